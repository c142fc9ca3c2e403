/*
 * Sends the companion above a spot and raises a shield dome there, which lasts until its time is
 * up, its hit points are gone or the owner is out of play. The owner's device takes his position
 * and announces it; other devices enter the same state with the position they receive. StartShield
 * prepares the dome, DoShield flies to its top and lets GrowDome open it, and EndShield puts it
 * away, with a blast from the high level on. The dome object is made once in init and reused.
 */
#include "game/companions/kinds/zy_void_heavy.h"

#include "engine/core/object.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "game/companions/shield_script.h"
#include "game/companions/zy_void_state.h"
#include "game/frame/animation_string.h"
#include "game/frame/effect_name.h"
#include "game/frame/game_world.h"
#include "game/fx/audio_name.h"
#include "game/player/player.h"
#include "game/player/player_context.h"
#include "game/weapons/weapon_fx.h"

namespace zy {

using namespace PlayerContext;
using namespace ZyVoidParameter;
using enum EZyVoidActiveSkillColumn;

namespace {

constexpr float RAISE_DISTANCE = 3;  // from the top of the dome
constexpr Vector3 BURST_LIFT{0, 0.5f, 0};

}  // namespace

const ZyVoidState& ZyVoidHeavy::SHIELD_STATE() {
    struct ZyVoidShieldState : ZyVoidStateOf<ZyVoidHeavy> {
        ZyVoidShieldState()
            : ZyVoidStateOf<ZyVoidHeavy>(&ZyVoidHeavy::StartShield, &ZyVoidHeavy::DoShield, &ZyVoidHeavy::EndShield) {}
    };
    static const ZyVoidShieldState state;
    return state;
}

void ZyVoidHeavy::init(Object& model, Player& owner) {
    SkilledZyVoid::init(model, owner);
    shieldTimer.SetTimer(SkillFloat(VALUE4), false);
    // The duration is held back until GrowDome starts it.
    shieldTimer.Pause();
    shieldRadius = SkillFloat(VALUE3);

    shieldEntity = Instantiate(EffectName::VD6_SHIELD);
    shieldEntity->SetName("Shield" + std::to_string(owner.GetChannelID()));
    shieldEntity->SetActive(false);
    shieldScript = shieldEntity->GetComponent<ShieldScript>();
    shieldScript->ownedPlayer = owner;
    shieldScript->ownedZyVoid = this;
    // The world's list holds this script until Destroy takes it out again.
    World()->GetCurrentShields().push_back(shieldScript);
}

void ZyVoidHeavy::Destroy() {
    ZyVoid::Destroy();
    // The world may already be gone when the companion is destroyed.
    if (!World() || !shieldEntity) return;
    std::erase(World()->GetCurrentShields(), shieldScript);
    // Qualified because the member of the same name hides the free function.
    zy::Destroy(shieldEntity);
}

void ZyVoidHeavy::ActiveSkill() {
    ActiveShieldSkill();
    RecordUse(EZyVoidStateID::HEAVY_SHIELD);
}

void ZyVoidHeavy::ActiveShieldSkill() {
    // Set before the state is entered, as the dome is placed by it.
    shieldPosition = mPlayer->GetPosition();
    Announce(EZyVoidStateID::HEAVY_SHIELD, shieldPosition);
    SetState(SHIELD_STATE());
}

void ZyVoidHeavy::ChangeStateFromResponse(EZyVoidStateID state, const Vector3& position, int targetID, int enemyID) {
    if (state != EZyVoidStateID::HEAVY_SHIELD)
        return ZyVoid::ChangeStateFromResponse(state, position, targetID, enemyID);
    shieldPosition = position;
    SetState(SHIELD_STATE());
}

void ZyVoidHeavy::StartShield() {
    PlayAnimation(AnimationString::ZYVOID_ATTACK, WrapMode::Loop);
    StopNavMesh();
    if (collider) collider->SetEnabled(false);
    skillTimer.Do();
    shieldTimer.Pause();
    currentShieldRadius = 0;
    if (IsHighLevel()) {
        mDamageType = static_cast<PlayerDamageType>(SkillInt(VALUE1));
        // VALUE6 is a percentage of the owner's maximum: 150 with 2000 hit points gives 3000.
        mDamage = ToInt(SkillFloat(VALUE6) * static_cast<float>(mPlayer->MaxHp()) / 100);
    }
    // Online the dome waits for the server to name its hit points.
    const int damageToDefend = CurrentMode().IsSingle() ? SkillInt(VALUE2) * mPlayer->MaxHp() / 100 : 0;
    shieldScript->InitShield(damageToDefend, shieldRadius, shieldTimer.GetInterval());
}

void ZyVoidHeavy::DoShield(float deltaTime) {
    // Hit points count only once the dome has started, since online it is set up with 0 to defend.
    const bool broken = shieldScript->shieldStarted && shieldScript->shieldCurrentHP < 1;
    if (shieldTimer.Ready() || broken || !mPlayer->InPlayingState()) return SetState(FLOATING_STATE());
    const Vector3 top = shieldPosition + Vector3::UP * shieldRadius;
    // Covers a share of the remaining way on each update and so only creeps up to the top. That is
    // why the dome opens within RAISE_DISTANCE and doesn't wait for arrival.
    SetPosition(Lerp(GetPosition(), top, HEAVE_VOID_DASH_RATE * deltaTime));
    if (shieldScript->shieldInited && Distance(GetPosition(), top) < RAISE_DISTANCE) GrowDome(deltaTime);
}

void ZyVoidHeavy::GrowDome(float deltaTime) {
    currentShieldRadius = MoveTowards(currentShieldRadius, shieldRadius, SHIELD_ENLARGE_RATE * deltaTime);
    // The scale is relative to the default radius: at half of it the scale is 0.5. The navigation
    // obstacle is kept in step below.
    shieldEntity->SetLocalScale(Vector3::ONE * (currentShieldRadius / SHIELD_DEFAULT_RADIUS));
    shieldEntity->GetComponent<NavObstacle>()->Radius = currentShieldRadius;
    // The rest runs once for each dome. It is sized and placed before it is activated, and its
    // time counts from here, not from the start of the flight.
    if (shieldScript->shieldStarted) return;
    shieldEntity->SetPosition(shieldPosition);
    shieldEntity->SetActive(true);
    shieldTimer.Do();
    shieldScript->StartShield();
}

void ZyVoidHeavy::ExplodeAttack(const Vector3& centre) { DealBlast(centre, SHIELD_EXPLODE_RADIUS); }

void ZyVoidHeavy::EndShield() {
    // The companion hovers near the dome's top, so going down by the radius finds the base. With a
    // radius of 4 and the companion at height 4, the blast is centred at 0.5.
    if (IsHighLevel()) {
        // Clear of the floor, which would otherwise stand between the blast and its targets.
        const Vector3 centre = GetPosition() + Vector3::DOWN * shieldRadius + BURST_LIFT;
        ExplodeAttack(centre);
        WeaponFx::Show(EffectPoolType::VOID_SHIELD_EXP, centre);
        WeaponFx::PlayAt(AudioName::VOID1_EXPLODE_END, centre);
    }
    if (collider) collider->SetEnabled(true);
    // Clearing the flag lets GrowDome place and start the dome afresh next time.
    shieldScript->shieldStarted = false;
    shieldEntity->SetActive(false);
}

}  // namespace zy

/*
 * One state carries the dash through a wind-up, a rush and a short settling of the camera.
 * ActiveSkill chooses the end point, announces it and enters DASH_STATE, while
 * ChangeStateFromResponse enters the same state with a point it is given. Either way
 * chargeTargetPosition must be set first, because StartDash sends the companion there at once.
 * DoDash calls Rush until waitCameraRecover is set, then lets the camera catch up and returns to
 * floating. Hits, camera changes and the downward pull are limited to the local companion.
 */
#include "game/companions/kinds/zy_void_scout.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/companions/zy_void_state.h"
#include "game/enemies/enemy.h"
#include "game/frame/animation_string.h"
#include "game/frame/damage_property.h"
#include "game/frame/effect_name.h"
#include "game/frame/game_world.h"
#include "game/fx/audio_name.h"
#include "game/net/battle/player_requests.h"
#include "game/player/input_controller.h"
#include "game/player/player_context.h"
#include "game/player/remote_player.h"
#include "game/player/third_person_standard_camera_script.h"
#include "game/skills/player_skill.h"
#include "game/weapons/weapon_fx.h"

namespace zy {

using namespace PlayerContext;
using namespace ZyVoidParameter;

namespace {

constexpr Vector3 CHEST{0, 1.2f, 0};
constexpr Vector3 RUSH_EFFECT_OFFSET{0, 1.2f, -0.3f};
constexpr float ARRIVAL_DISTANCE = 0.5f;
constexpr float SETTLE_SECONDS = 0.5f;
constexpr float CAMERA_SPEED = 100;
constexpr float CAMERA_RECOVERY_RATE = 90;

}  // namespace

const ZyVoidState& ZyVoidScout::DASH_STATE() {
    struct ZyVoidDashState : ZyVoidStateOf<ZyVoidScout> {
        ZyVoidDashState()
            : ZyVoidStateOf<ZyVoidScout>(&ZyVoidScout::StartDash, &ZyVoidScout::DoDash, &ZyVoidScout::EndDash) {}
    };
    static const ZyVoidDashState state;
    return state;
}

void ZyVoidScout::init(Object& model, Player& owner) {
    SkilledZyVoid::init(model, owner);
    mDashDistance = SkillFloat(EZyVoidActiveSkillColumn::VALUE4);
    // The effect is placed on the owner and not on the companion's model, so Destroy has to remove
    // it separately.
    rushVFX = Instantiate(EffectName::VD5_RUSH, *owner.GetObject());
    rushVFX->SetLocalPosition(RUSH_EFFECT_OFFSET);
    rushVFX->SetActive(false);
    if (IsHighLevel()) LoadDamage();
}

void ZyVoidScout::Destroy() {
    // EndDash makes a hidden owner visible again and still uses rushVFX, so it must run before the
    // effect is destroyed.
    if (IsIn(DASH_STATE())) EndDash();
    zy::Destroy(rushVFX);
    ZyVoid::Destroy();
}

void ZyVoidScout::ActiveSkill() {
    const InputInfo& input = mPlayer->inputController->inputInfo;
    const Vector3 heading = input.IsMoving() ? input.moveDirection : mPlayer->GetObject()->Forward();
    // The heading is flattened and brought to length 1, so a half-pressed stick does not shorten
    // the dash. From (2, 0, 3) with heading (0, 0, 0.5) and a distance of 8 the target is (2, 0,
    // 11).
    chargeTargetPosition = mPlayer->GetPosition() + heading.Flat().Normalized() * mDashDistance;
    Announce(EZyVoidStateID::SCOUT_DASH, chargeTargetPosition);
    SetState(DASH_STATE());
    RecordUse(EZyVoidStateID::SCOUT_DASH);
}

void ZyVoidScout::ChangeStateFromResponse(EZyVoidStateID state, const Vector3& position, int targetID, int enemyID) {
    if (state != EZyVoidStateID::SCOUT_DASH) return ZyVoid::ChangeStateFromResponse(state, position, targetID, enemyID);
    chargeTargetPosition = position;
    SetState(DASH_STATE());
}

void ZyVoidScout::StartDash() {
    StartNavMesh(chargeTargetPosition + CHEST, VOID_DASH_SPEED);
    skillTimer.Do();
    dashTimer.Do();
    lastActiveSkillTime = Time::Now();
    // Left true from an earlier dash, this would make DoDash skip the rush and go straight to the
    // settling.
    waitCameraRecover = false;
    // Forgets the units of the last rush, so that they can be hit again in this one.
    mPassed.clear();

    SetCameraSpeed(mPlayer->Speed());
    PlayAnimation(AnimationString::ZYVOID_ATTACK, WrapMode::Once);
    WeaponFx::SetShown(rushVFX, true);
    Flash();
    mPlayer->PlayerInvisible();
    WeaponFx::PlayAt(AudioName::VOID5_SCOUT, GetPosition());
}

void ZyVoidScout::DoDash(float deltaTime) {
    if (!waitCameraRecover) return Rush();
    const float settling = Time::Now() - cameraRecoverTime;
    // The follow speed climbs by 90 a second from the owner's own speed: with a speed of 6 it is
    // 28.5 after 0.25 seconds and about 51 at the end of the settling. EndDash then sets it to
    // 100.
    SetCameraSpeed(mPlayer->Speed() + settling * CAMERA_RECOVERY_RATE);
    DoIdleFloating(deltaTime);
    if (settling > SETTLE_SECONDS) SetState(FLOATING_STATE());
}

// The offset is measured again on each call and the movement is proportional to it, so the owner
// slows down as he nears the target: at 2 units he gets a quarter of the push he had at 8.
void ZyVoidScout::Rush() {
    const Vector3 offset = chargeTargetPosition - mPlayer->GetPosition();
    if (dashTimer.Ready()) {
        // Hits are checked before the move, so units beside the starting place count too.
        if (isLocal && IsHighLevel()) CheckHit();
        mPlayer->SimpleMove(offset * PLAYER_DASH_SPEED_RATE + Vector3::DOWN * (isLocal ? VOID_DASH_GRAVITY : 0));
    }
    // Because the push fades with the distance, arrival means coming within ARRIVAL_DISTANCE, and
    // the time limit ends a rush that is blocked. That limit counts from StartDash, so it includes
    // the wind-up. The length takes in height as well.
    if (Time::Now() - lastActiveSkillTime <= MAX_PLAYER_DASH_TIME && offset.Length() >= ARRIVAL_DISTANCE) return;
    Flash();
    mPlayer->PlayerAppear();
    // Also tells EndDash that the owner has already reappeared.
    waitCameraRecover = true;
    cameraRecoverTime = Time::Now();
}

void ZyVoidScout::EndDash() {
    // A rush that is cut short must not leave him invisible.
    if (!waitCameraRecover && mPlayer && mPlayer->GetObject()) mPlayer->PlayerAppear();
    SetCameraSpeed(CAMERA_SPEED);
    WeaponFx::SetShown(rushVFX, false);
    StopNavMesh();
}

// The distance is taken from the owner, not from the companion. A unit that is out of play or too
// far off is not remembered, so it can still be hit later in the same rush.
bool ZyVoidScout::Passes(GameUnit& unit) {
    if (!unit.InPlayingState() || Contains(mPassed, &unit)) return false;
    if (Distance(unit.GetPosition(), mPlayer->GetPosition()) >= DASH_ATTACK_RADIUS) return false;
    mPassed.emplace_back(unit);
    return true;
}

// Enemies are tried in every mode and remote players in VS mode alone. An enemy is hit directly,
// while a hit on a player goes out as a request, with the hit marker and the skill reactions
// handled here.
void ZyVoidScout::CheckHit() {
    for (const Ref<Enemy>& enemy : World()->GetEnemies()) {
        if (!Passes(*enemy)) continue;
        DamageProperty record = CreateDamageProperty();
        enemy->HitEnemy(*mPlayer, record);
    }
    if (!CurrentMode().IsVSMode()) return;
    for (const Ref<RemotePlayer>& other : World()->GetRemotePlayers()) {
        // The team is compared first, so team mates never enter mPassed.
        if (other->IsSameTeam(*mPlayer) || !Passes(*other)) continue;
        const DamageProperty record = CreateDamageProperty();
        mPlayer->HitTargetShowCrossHit(true);
        Send(PlayerHitPlayerRequest(record, other->GetChannelID(), 0));
        mPlayer->GetSkills().PlayerHitTheTargetByDamageType(record);
    }
}

void ZyVoidScout::Flash() const {
    const Object& owner = *mPlayer->GetObject();
    const Ref<Object> flash = WeaponFx::Show(EffectPoolType::VD5_FLASH, owner.Position() + CHEST, owner.Forward());
    // Show may yield no object. The scale is set each time, because an effect taken from a pool
    // can carry over what its last use left.
    if (flash) flash->SetLocalScale(Vector3::ONE);
}

void ZyVoidScout::SetCameraSpeed(float followSpeed) const {
    const auto camera = ThirdPersonStandardCameraScript::OnMainCamera();
    // A dash by another player's companion must not disturb the camera of this device.
    if (isLocal && camera) camera->smoothSpeed = followSpeed;
}

}  // namespace zy

/*
 * The drone alternates between floating and ATTACK_STATE, and a series of attacks may contain
 * several visits to that state. On the local device DoIdleFloating decides by the clock whether to
 * start a series or continue one, and TryToAttack finds a target, enters the state and announces
 * it. ChangeStateFromResponse enters the same state with a given target. Both set attackTarget and
 * isFirstRoundAttack before SetState, since StartAttack reads them. Aiming and the beam run for
 * every drone, but shots are fired by the local one alone.
 */
#include "game/companions/kinds/zy_void_soldier.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "game/companions/zy_void_state.h"
#include "game/enemies/enemy.h"
#include "game/frame/animation_string.h"
#include "game/frame/damage_property.h"
#include "game/frame/effect_name.h"
#include "game/frame/game_world.h"
#include "game/fx/audio_name.h"
#include "game/player/player_context.h"
#include "game/player/remote_player.h"
#include "game/weapons/bullet_script.h"
#include "game/weapons/weapon_fx.h"

namespace zy {

using namespace PlayerContext;
using namespace ZyVoidParameter;

namespace {

constexpr Vector3 EYE_HEIGHT{0, 1.6f, 0};
constexpr float BEAM_LENGTH = 5.4f;  // at scale 1
constexpr float STAND_OFF = 6;
constexpr float HIT_FORCE = 2;
constexpr float FAR_POINT = 80;
constexpr float RANGE = 1000;
constexpr int CRITICAL_RATE = 10;

// The middle of a low target, which a ray at eye height would pass over.
Vector3 AimPoint(const GameUnit& target) {
    const auto* enemy = dynamic_cast<const Enemy*>(&target);
    const Vector3 eye = target.GetPosition() + EYE_HEIGHT;
    // The lower of eye height and collider centre wins: for an enemy standing at height 0, a
    // centre at 0.5 gives 0.5, while a centre at 2.4 leaves the aim at 1.6. Units that are not
    // enemies are aimed at eye height.
    return enemy ? eye.WithY(std::min(eye.y, enemy->GetColliderCenterPosition().y)) : eye;
}

}  // namespace

const ZyVoidState& ZyVoidSoldier::ATTACK_STATE() {
    struct ZyVoidAttackState : ZyVoidStateOf<ZyVoidSoldier> {
        ZyVoidAttackState()
            : ZyVoidStateOf<ZyVoidSoldier>(&ZyVoidSoldier::StartAttack, &ZyVoidSoldier::DoAttack,
                                           &ZyVoidSoldier::EndAttack) {}
    };
    static const ZyVoidAttackState state;
    return state;
}

void ZyVoidSoldier::init(Object& model, Player& owner) {
    ZyVoid::init(model, owner);
    LoadDamage();
    mAttackAnimationTime = SkillFloat(EZyVoidActiveSkillColumn::VALUE4);
    gunFireObj = Instantiate(EffectName::VD1_SPARK, model);
    fireLineObj = Instantiate(EffectName::VD1_TRAJECTORY, model);
    // Hides the two new effects until the first attack.
    StopFire();
}

void ZyVoidSoldier::Destroy() {
    // StopFire needs entityObject to silence the loop, so it comes before the base class's
    // Destroy.
    StopFire();
    ZyVoid::Destroy();
}

void ZyVoidSoldier::ChangeStateFromResponse(EZyVoidStateID state, const Vector3& position, int targetID, int enemyID) {
    if (state != EZyVoidStateID::SOLDIER_ATTACK && state != EZyVoidStateID::SOLDIER_CHANGE_TARGET) {
        return ZyVoid::ChangeStateFromResponse(state, position, targetID, enemyID);
    }
    // A targetID of 0 means that the target is an enemy, which matches what TryToAttack announces.
    // If the lookup yields nothing, StartAttack breaks off.
    attackTarget = targetID != 0 ? Ref<GameUnit>(World()->GetPlayerByUserID(targetID))
                                 : Ref<GameUnit>(World()->GetEnemyByID(GameWorld::EnemyKey(enemyID)));
    isFirstRoundAttack = state == EZyVoidStateID::SOLDIER_ATTACK;
    SetState(ATTACK_STATE());
}

void ZyVoidSoldier::DoIdleFloating(float deltaTime) {
    ZyVoid::DoIdleFloating(deltaTime);
    if (!isLocal) return;
    const float rested = Time::Now() - lastAttackEndTime;
    // Two clocks decide. Suppose a series may last 5 seconds, began at 10 and lost its target at
    // 12: until 15 the drone may take a new target after the short CHANGE_TARGET_INTERVAL. Later
    // it must have rested for ATTACK_INTERVAL, and a new series begins. Both times start at minus
    // INFINITE, so the first series needs no rest.
    if (Time::Now() - lastAttackStartTime <= TOTAL_ATTACK_TIME && rested >= CHANGE_TARGET_INTERVAL) {
        TryToAttack(false);
    } else if (rested >= ATTACK_INTERVAL) {
        TryToAttack(true);
    }
}

void ZyVoidSoldier::TryToAttack(bool startsSeries) {
    isFirstRoundAttack = startsSeries;
    // Skips the search when the mode's kind of opponent is absent: remote players in VS mode,
    // enemies otherwise.
    if (CurrentMode().IsVSMode() ? World()->GetRemotePlayers().empty() : World()->GetEnemies().empty()) return;
    FindNewTarget();
    if (!attackTarget) return;
    SetState(ATTACK_STATE());

    const auto state = startsSeries ? EZyVoidStateID::SOLDIER_ATTACK : EZyVoidStateID::SOLDIER_CHANGE_TARGET;
    // A player's ID goes in the third argument. An enemy sends 0 there and its own ID in the
    // fourth, which is how the receiver tells them apart.
    if (const auto player = attackTarget.As<RemotePlayer>()) Announce(state, {}, player->GetChannelID());
    if (const auto enemy = attackTarget.As<Enemy>()) Announce(state, {}, 0, enemy->EnemyID);
}

bool ZyVoidSoldier::HasLiveTarget() const {
    return attackTarget && attackTarget->GetObject() && attackTarget->InPlayingState();
}

bool ZyVoidSoldier::CanHit(Ref<GameUnit> unit, float range) const {
    // The ray starts at the drone, although the search in FindNewTarget is made around the owner,
    // so a target that the drone itself cannot reach is refused.
    return unit && unit->InPlayingState() && unit->UnitCanBeHitByRay(GetPosition() + EYE_HEIGHT, range);
}

// Anything close to the owner, else what lies ahead of him; and only while he is fighting himself.
void ZyVoidSoldier::FindNewTarget() {
    if (HasLiveTarget()) return;
    // Drops a dead target first, so that each early exit and failed search below leaves null,
    // which TryToAttack takes as nothing to attack.
    attackTarget = nullptr;
    if (!mPlayer->InPlayingState() || Time::Now() - mPlayer->LastHitTargetTime > PLAYER_HAS_HIT_TARGET_MAX_TIME) return;
    const Ref<GameUnit> near = GameWorld::FindEnemyTarget(*mPlayer, false, ATTACK_RANGE, ATTACK_ANGLE, false);
    if (CanHit(near, ATTACK_RANGE)) {
        attackTarget = near;
        return;
    }
    const Ref<GameUnit> ahead = GameWorld::FindEnemyTarget(*mPlayer, true, CHECK_RANGE_WHEN_PLAYER_ATTACK,
                                                           CHECK_ANGLE_WHEN_PLAYER_ATTACK, false);
    if (CanHit(ahead, CHECK_RANGE_WHEN_PLAYER_ATTACK)) attackTarget = ahead;
}

void ZyVoidSoldier::StartAttack() {
    PlayAnimation(AnimationString::ZYVOID_ATTACK, WrapMode::ClampForever);
    // A change of target keeps the old start time, so the limit in DoAttack covers the whole
    // series and not each target.
    if (isFirstRoundAttack) lastAttackStartTime = Time::Now();
    if (!HasLiveTarget()) return BreakOff();
    WeaponFx::LoopOn(AudioName::VOID3_ATTACK, entityObject);
    isDash = true;
}

void ZyVoidSoldier::DoAttack(float deltaTime) {
    Floating(deltaTime);
    if (Time::Now() - lastAttackStartTime > TOTAL_ATTACK_TIME || !mPlayer->InPlayingState()) return BreakOff();
    // When the target is lost the last position stays, and the beam keeps pointing there until the
    // next shot falls due and the attack is broken off.
    if (HasLiveTarget()) attackPosition = AimPoint(*attackTarget);
    CloseIn();
    if (attackTarget) {
        entityObject->LookAt(attackPosition);
        gunFireObj->SetActive(true);
        fireLineObj->SetActive(true);
    }
    if (fireLineObj->ActiveSelf()) {
        // The beam is stretched along its z axis to end at the aim point: at a distance of 10.8
        // the scale is 10.8 / 5.4 = 2.
        fireLineObj->SetLocalScale({1, 1, Distance(GetPosition(), attackPosition) / BEAM_LENGTH});
    }

    tempAnimationTime += deltaTime;
    if (tempAnimationTime < mAttackAnimationTime) return;
    if (!HasLiveTarget()) return BreakOff();
    // Elsewhere the drone shows its beam without firing a shot that does damage.
    if (isLocal) Attack();
    tempAnimationTime = 0;
}

// It goes after a far target, but never strays far from its owner, nor into the target, which its beam would then miss.
void ZyVoidSoldier::CloseIn() {
    // Height is left out, so a drone floating above its target still counts as near.
    if ((attackPosition - GetPosition()).Flat().Length() < STAND_OFF) return mNavMeshAgent->Stop();
    // Without the transform the drone's own position stands in, its distance from home is 0, and
    // the target's distance alone decides.
    const Vector3 home = mPlayerZyVoidTransform ? mPlayerZyVoidTransform->Position() : GetPosition();
    // Both tests must pass: the target is out of range from home, and the drone has not yet gone
    // DISTANCE_FAR from it. Otherwise no new movement order is given here.
    if ((attackPosition - home).Flat().Length() > ATTACK_RANGE && Distance(GetPosition(), home) < DISTANCE_FAR) {
        StartNavMesh(attackPosition, Speed());
    }
}

void ZyVoidSoldier::Attack() {
    const Ray ray{GetPosition(), (attackPosition - GetPosition()).Normalized()};
    DamageProperty record = CreateDamageProperty();
    record.hitForce = ray.direction * HIT_FORCE;
    // This is a point 80 units along the ray, not the place where the beam strikes.
    record.hitpoint = ray.origin + ray.direction * FAR_POINT;
    // Without a beam for this drone the shot is dropped.
    if (const auto beam = BulletRay::For(this)) {
        beam->ShootDetect(record, {ray}, CRITICAL_RATE, nullptr, RANGE, 0, 1, IsHighLevel());
    }
}

void ZyVoidSoldier::BreakOff() {
    SetState(FLOATING_STATE());
    // With no target kept, the next FindNewTarget searches afresh.
    attackTarget = nullptr;
}

void ZyVoidSoldier::EndAttack() {
    // DoIdleFloating measures both kinds of rest from this moment, whatever ended the attack.
    lastAttackEndTime = Time::Now();
    isDash = false;
    StopFire();
    LevelOut();
}

void ZyVoidSoldier::StopFire() {
    WeaponFx::SetShown(gunFireObj, false);
    WeaponFx::SetShown(fireLineObj, false);
    WeaponFx::Stop(AudioName::VOID3_ATTACK, entityObject);
}

}  // namespace zy

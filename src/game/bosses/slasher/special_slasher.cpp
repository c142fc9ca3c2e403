/*
 * Runs a boss that rushes into the mission, fights for a limited time and rushes out again. Its
 * states call the Start, Do and End methods here, which hand the blows to mMoves and set the next
 * state once a move reports that it is done. On the way in it passes from the rush to a leap and a
 * taunt; between attacks the idle and catching decisions either pick a new attack or, when its
 * time is up, begin the step back that leads to its exit. StartRush must come before Rush, which
 * relies on the direction stored there.
 */
#include "game/bosses/slasher/special_slasher.h"

#include "base/numbers.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/bosses/slasher_parameter.h"
#include "game/enemies/enemy_factory.h"
#include "game/enemies/enemy_state.h"
#include "game/frame/animation_string.h"
#include "game/frame/bone_name.h"
#include "game/frame/effect_name.h"
#include "game/frame/physics_layer.h"
#include "game/frame/tag_name.h"
#include "game/fx/audio_name.h"
#include "game/fx/self_destruction_object.h"
#include "game/missions/mission_manager.h"
#include "game/player/player.h"

namespace zy {
namespace {

using Tuning = SlasherParameter;

constexpr float LEAP_FROM = 5;  // its distance from the end of the rush in
// Squared distances, compared without a root: 20 reaches about 4.5 m and 80 about 8.9 m.
constexpr float FENCE_DISTANCE_SQR = 20;
constexpr float ROCK_DISTANCE_SQR = 80;

// Holds no data of its own, as one shared instance serves the state; what it works on is reached
// through the enemy passed in. When the step back is over, the way out begins.
class SpecialSlasherStepbackState : public EnemyState {
public:
    void Start(Enemy& enemy) override { MovesOf(enemy).StartStepBack(); }

    void Update(Enemy& enemy, float /*deltaTime*/) override {
        if (MovesOf(enemy).DoStepBack(false)) enemy.SetState(EnemySpecial::ENEMY_SPECIAL_LEAVE_START_STATE());
    }

    void End(Enemy& enemy) override { MovesOf(enemy).EndStepBack(); }

private:
    // The cast is to a reference, so an enemy of another kind throws std::bad_cast instead of
    // giving null.
    static SlasherMoves& MovesOf(Enemy& enemy) { return dynamic_cast<SpecialSlasher&>(enemy).mMoves; }
};

// Breaks the props of one type strictly nearer than the distance. Both rushes call it after each
// step, with fences on the way in and stones on the way out; tagged objects without the component
// are passed over.
void SmashPropNear(Vector3 position, SelfDestructionObjectType type, float sqrDistance) {
    for (const Ref<Object>& object : Scene::FindAllWithTag(TagName::SELF_DESTRUCTION)) {
        const Ref<SelfDestructionObject> prop = object->GetComponent<SelfDestructionObject>();
        if (prop && prop->type == type && SqrDistance(object->Position(), position) < sqrDistance) prop->SelfDestroy();
    }
}

}  // namespace

ZY_ENEMY_KIND(SpecialSlasher, EnemyType::SPECIAL_SLASHER, nullptr);

EnemyState& SpecialSlasher::SPECIAL_SLASHER_STEPBACK_STATE() { return SharedState<SpecialSlasherStepbackState>(); }

void SpecialSlasher::Init(Object& body) {
    EnemySpecial::Init(body);
    bipObject = body.Find(BoneName::ENEMY_BIP01);
    // Must be set before mBossTouch.Init below, which is handed the object it points to. The local
    // player is dereferenced there as well and has to be known by then.
    mBossParameter = &Tuning::GetInstance();
    mMoves.Init();
    mBossTouch.Init(*this, *mLocalPlayer, *mBossParameter, Tuning::TOUCH, Tuning::TOUCH_RADIUS,
                    Tuning::TOUCH_KNOCK_SPEED);
}

void SpecialSlasher::loadParameters() {
    mTurnSpeed = Tuning::TURN_SPEED;
    mRunSpeed = Tuning::CATCHING_SPEED;
}

void SpecialSlasher::DoLogic(float deltaTime) {
    EnemySpecial::DoLogic(deltaTime);
    if (InPlayingState()) mBossTouch.Update();
}

// Covers the whole way out, from the step back to the last rush. OnHit asks it, so that a hit can
// neither hurt the boss nor throw it out of its exit.
bool SpecialSlasher::IsLeaving() const {
    return IsIn(SPECIAL_SLASHER_STEPBACK_STATE()) || IsIn(ENEMY_SPECIAL_LEAVE_START_STATE()) ||
           IsIn(ENEMY_SPECIAL_LEAVE_END_STATE());
}

void SpecialSlasher::OnHit(DamageProperty& dp) {
    if (!InPlayingState() || IsLeaving()) return;
    hp -= dp.damage;
    MissionManager::GetInstance().DamageToSpecialEnemy += dp.damage;
    if (const std::optional<Vector3> wound = GetHitPoint()) Instantiate(EffectName::BOSS_HIT_BLOOD, *wound);
    // Damage, the mission's tally and the wound come before this test, so hits in quick succession
    // still count; only the flinch and the burst of blood are held back.
    if (Time::Now() - mLastGotHitTime <= Tuning::SPECIAL_GOTHIT_INTERVAL) return;
    SetState(GOTHIT_STATE());
    Instantiate(EffectName::BOSS_BLOOD_BURST, bipObject->Position());
}

DamageProperty SpecialSlasher::CreateDamageProperty(int damageIndex) {
    return {this, mBossParameter->GetDamage(damageIndex), mBossParameter->GetDamageType(damageIndex)};
}

void SpecialSlasher::PlayGotHitSound() { PlaySound(AudioName::SLASHER_ATTACKED); }

void SpecialSlasher::PlayTauntSound() { PlaySound(AudioName::SLASHER_RAGE); }

void SpecialSlasher::StartDead() {
    EnemySpecial::StartDead();
    PlayAnimation(AnimationString::ENEMY_DEAD, WrapMode::ClampForever);
}

void SpecialSlasher::MakeDecisionInEnemyIdle() {
    // TryLeave is asked only once the idle time is over. When it returns true it has already
    // changed the state, and choosing an attack as well would override that.
    if (GetIdleTimeDuration() <= Tuning::SPECIAL_MAX_IDLE_TIME || TryLeave()) return;
    if (SqrDistanceFromPlayer() > Square(Tuning::SPECIAL_ATTACK_RADIUS)) {
        SetState(CATCHING_STATE());
    } else {
        ChooseAttack();
    }
}

void SpecialSlasher::MakeDecisionInCatching() {
    // The chase ends on time or on reach, so an attack can also start from outside the attack
    // radius.
    const bool chaseIsOver = GetCatchingTimeDuration() > Tuning::SPECIAL_MAX_CATCHING_TIME ||
                             SqrDistanceFromPlayer() < Square(Tuning::SPECIAL_ATTACK_RADIUS);
    if (chaseIsOver && !TryLeave()) ChooseAttack();
}

// True means that the state has been changed and the caller must not set another.
bool SpecialSlasher::TryLeave() {
    if (Time::Now() - mStartTime <= Tuning::SPECIAL_LEAVE_TIME) return false;
    SetState(SPECIAL_SLASHER_STEPBACK_STATE());
    return true;
}

void SpecialSlasher::ChooseAttack() {
    const int draw = DrawPercent();
    // The second bound is a running total, not a share of its own: were the two 30 and 60, a draw
    // of 45 would give the second attack, and 60 or more the third.
    if (draw < Tuning::SPECIAL_PROBABILITY_BLADE) {
        SetState(ENEMY_SPECIAL_ATTACK1_STATE());
    } else if (draw < Tuning::SPECIAL_PROBABILITY_WAVE) {
        SetState(ENEMY_SPECIAL_ATTACK2_STATE());
    } else {
        SetState(ENEMY_SPECIAL_ATTACK3_STATE());
    }
}

void SpecialSlasher::StartRush(const Object& goal) {
    LookAtPointHorizontalAtOnce(goal.Position());
    PlayAnimation(AnimationString::BOSS_DASH02, WrapMode::Loop);
    // Fixed once for the whole rush, height included; Rush moves along it and uses it to tell
    // whether the goal has been passed.
    mRushDirection = (goal.Position() - GetPosition()).Normalized();
}

// True on arrival. Nothing stops it: the rush leads through the walls that keep the players in.
bool SpecialSlasher::Rush(const Object& goal, float rushSpeed, float arrivalDistance) {
    entityObject->Translate(mRushDirection * (rushSpeed * Time::Delta()), Space::World);
    const Vector3 way = goal.Position() - GetPosition();
    // The second test catches a step that jumps over the goal. With an arrival distance of 1, a
    // step of 4 m from 2 m before it ends 2 m beyond, never within reach, but the way back then
    // points against the rush.
    return way.SqrLength() < Square(arrivalDistance) || Dot(way, mRushDirection) < 0;
}

void SpecialSlasher::StartEnemySpecialBornStart() {
    StartRush(*PositionScript->BornEnd);
    mIsShoot = false;
}

void SpecialSlasher::DoEnemySpecialBornStart() {
    const bool arrived = Rush(*PositionScript->BornEnd, Tuning::SPECIAL_APPEAR_SPEED, LEAP_FROM);
    mMoves.CheckDashHit();
    SmashPropNear(GetPosition(), SelfDestructionObjectType::FENCE, FENCE_DISTANCE_SQR);
    if (arrived) SetState(ENEMY_SPECIAL_BORN_END_STATE());
}

void SpecialSlasher::StartEnemySpecialBornEnd() {
    // The agent is made only after the rush, which moves the body by Translate, and before the
    // leap starts.
    CreateNavMeshAgent();
    mMoves.StartLeap();
}

void SpecialSlasher::DoEnemySpecialBornEnd() {
    if (mMoves.DoLeap(PositionScript->BornEnd->Position())) SetState(ENEMY_SPECIAL_TAUNT_STATE());
}

void SpecialSlasher::EndEnemySpecialBornEnd() { mMoves.EndLeap(); }

void SpecialSlasher::StartEnemySpecialLeaveStart() {
    MoveToward(PositionScript->LeaveStart->Position(), Tuning::SPECIAL_LEAVE_SPEED);
    mIsShoot = false;
}

void SpecialSlasher::DoEnemySpecialLeaveStart() {
    PlayAnimation(AnimationString::BOSS_DASH02, WrapMode::Loop);
    mMoves.CheckDashHit();
    // Compared with the square of 1 m.
    if (SqrDistance(GetPosition(), PositionScript->LeaveStart->Position()) < 1)
        SetState(ENEMY_SPECIAL_LEAVE_END_STATE());
}

void SpecialSlasher::StartEnemySpecialLeaveEnd() {
    StartRush(*PositionScript->LeaveEnd);
    entityObject->SetLayer(PhysicsLayer::DEFAULT);
}

void SpecialSlasher::DoEnemySpecialLeaveEnd() {
    const bool gone = Rush(*PositionScript->LeaveEnd, Tuning::SPECIAL_LEAVE_SPEED, 1);
    SmashPropNear(GetPosition(), SelfDestructionObjectType::STONE, ROCK_DISTANCE_SQR);
    // The props are smashed before this return, on the last step too. The mission hears of the
    // leaving before the boss is destroyed.
    if (!gone) return;
    MissionManager::GetInstance().OnSpecialBossLeave();
    Destroy();
}

void SpecialSlasher::StartEnemySpecialAttack1() {
    LookAtTargetHorizontal();
    mIsShoot = false;
    PlaySound(AudioName::SLASHER_ATTACK01);
}

void SpecialSlasher::DoEnemySpecialAttack1() {
    if (mMoves.DoBlade(AnimationString::BOSS_ATTACK02, 1)) SetState(IDLE_STATE());
}

// The sound may still be playing when a hit breaks the attack off.
void SpecialSlasher::EndEnemySpecialAttack1() { StopSound(AudioName::SLASHER_ATTACK01); }

void SpecialSlasher::StartEnemySpecialAttack2() { mMoves.StartWave(); }

void SpecialSlasher::DoEnemySpecialAttack2() {
    if (mMoves.DoWave()) SetState(IDLE_STATE());
}

void SpecialSlasher::EndEnemySpecialAttack2() { mMoves.EndWave(); }

void SpecialSlasher::StartEnemySpecialAttack3() { mMoves.StartRain(); }

void SpecialSlasher::DoEnemySpecialAttack3() {
    if (mMoves.DoRain(AnimationString::SLASHER_RANGE01)) SetState(IDLE_STATE());
}

void SpecialSlasher::EndEnemySpecialAttack3() { mMoves.EndRain(); }

}  // namespace zy

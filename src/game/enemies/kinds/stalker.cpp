/*
 * Drives a hunter whose chase is broken by a random draw between chasing on, leaping and hopping
 * aside. The chase node sends a message when a target comes in range, and HandleMessage makes the
 * draw and sets the next state. The leap keeps correcting its aim early on and then holds its
 * course until the graph stops it. The hop hands over to a melee strike or a leap, depending on
 * the distance left. The point that others aim at is worked out from the feet, so that it rises
 * with the body in a leap.
 */
#include "game/enemies/kinds/stalker.h"

#include <algorithm>

#include "base/random.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/enemies/enemy_factory.h"
#include "game/enemies/enemy_state.h"
#include "game/enemies/graphs/condition_state_manager.h"
#include "game/frame/animation_string.h"
#include "game/frame/game_world.h"

namespace zy {
namespace {

using namespace StalkerParameter;

// A chase that no longer asks whether to leap.
constexpr const char* CONTINUE_CATCH = "ContinueCatch";

// The leap follows a moving target through its first half, timed to land when the blow falls.
class StalkerJumpAttackState : public EnemyState {
public:
    void Start(Enemy& enemy) override {
        MyData& data = GetData<MyData>(enemy);
        data.AimTimer.SetTimer(0.1f, false);
        // Must be set before the call to Move below, which works out the time left from it.
        data.StartTime = Time::Now();
        enemy.PlayAnimation(AnimationString::STALKER_JUMP_ATTACK, WrapMode::ClampForever);
        enemy.ResetAttack(SkillOf(enemy));
        Move(enemy);
    }

    void Update(Enemy& enemy, float /*deltaTime*/) override {
        enemy.CheckHit2(SkillOf(enemy));
        // The aim is corrected on a 0.1 second timer and not in each frame. Past 0.55 of the clip
        // the last course stands, which gives the target a chance to step away.
        if (GetData<MyData>(enemy).AimTimer.Ready2() && !enemy.IsAnimationPlayed(JUMP_ATTACK_STOP_AUTO_TARGET_TIME))
            Move(enemy);
    }

private:
    struct MyData : GameUnitStateData {
        Timer AimTimer;
        float StartTime = 0;
    };

    // The reference cast throws for a unit of another kind, so this state may only be given to a
    // Stalker.
    static const CreatureMeleeAttackSkill& SkillOf(Enemy& enemy) {
        return dynamic_cast<Stalker&>(enemy).JumpAttackSkill;
    }

    // Picks the speed that closes the gap by 0.7 of the clip, which is 1.267 * 0.7 or about 0.887
    // seconds after the start. From 8 m away that is 8 / 0.887 * 1.1, about 9.9 m/s, where the
    // extra tenth brings it in slightly early. Later calls divide the gap that is left by the time
    // that is left.
    void Move(Enemy& enemy) {
        constexpr float HASTE = 1.1f;
        // Points from the target to the enemy, so a positive offset would make it land short on
        // its own side.
        const Vector3 back = enemy.GetPosition() - enemy.GetTargetPosition();
        const float inFlight = Time::Now() - GetData<MyData>(enemy).StartTime;
        // The lower bound of 0.1 keeps the division below from a zero or negative time once the
        // landing moment has passed.
        const float secondsLeft = std::max(JUMP_ATTACK_DURATION * JUMP_ATTACK_STOP_MOVE_TIME - inFlight, 0.1f);
        enemy.MoveToward(enemy.GetTargetPosition() + back.Normalized() * JUMP_ATTACK_OFFSET,
                         (back.Length() - JUMP_ATTACK_OFFSET) / secondsLeft * HASTE);
    }
};

// A hop to a random point about half way to the target.
class StalkerJumpCatchState : public EnemyState {
public:
    void Start(Enemy& enemy) override {
        enemy.SetCatchingTimeNow();
        enemy.SetUpdatePosTimeNow();
        const Vector3 middle = Lerp(enemy.GetPosition(), enemy.GetTargetPosition(), 0.5f);
        const Vector3 aside{Random::Range(-1.0f, 1.0f), 0, Random::Range(-1.0f, 1.0f)};
        // The sideways shift grows with the distance. From 10 m away the middle lies 5 m ahead,
        // and each horizontal axis moves it by up to 5 m either way.
        enemy.MoveToward(middle + aside * (enemy.GetDistanceFromTarget() / 2));
        enemy.PlayAnimation(AnimationString::STALKER_JUMP_CATCH, WrapMode::ClampForever);
        enemy.LookAtTargetHorizontal();
    }

    // The hop may carry it sideways, so it is turned to the target again in each frame.
    void Update(Enemy& enemy, float /*deltaTime*/) override { enemy.LookAtTargetHorizontal(); }

    bool IsFinish(GameUnit& unit) override { return unit.IsAnimationFinish(); }
};

void BuildGraph(ConditionStateManager& graph) {
    graph.CreateConditionState(Enemy::GRAVEBORN_STATE());
    ConditionState& idle = graph.CreateConditionState(Enemy::IDLE_STATE());
    ConditionState& chase = graph.CreateConditionState(Enemy::CATCHING_STATE());
    // A second node for the same chase state, told apart by its name. It gets no ETryAttack
    // condition, so the draw is not repeated while the enemy stays on it.
    graph.CreateConditionState(Enemy::CATCHING_STATE(), CONTINUE_CATCH);
    ConditionState& hop = graph.CreateConditionState(Stalker::JUMP_CATCH_STATE());
    ConditionState& attack = graph.CreateConditionState(Enemy::ATTACK_STATE());
    ConditionState& leap = graph.CreateConditionState(Stalker::JUMP_ATTACK_STATE());
    graph.CreateConditionState(Enemy::GOTHIT_STATE());
    graph.CreateConditionState(Enemy::DEAD_STATE());
    graph.CreateConditionState(Enemy::FADE_OUT_STATE());
    graph.CreateConditionState(Enemy::BLACK_HOLE_STATE());
    graph.CreateConditionState(Enemy::STUN_STATE());
    graph.CreateConditionState(Enemy::ROUTE_STATE());

    chase.AddCondition(Condition::IsHaveTarget, Condition::IsInRangeAttackRange, EConditionMessage::ETryAttack);
    leap.AddCondition(Condition::IsAnimationFinished, idle);
    // The same share that Move aims to arrive at. The clip plays on after this, but the body no
    // longer travels.
    leap.AddCondition(Condition::IsAnimationPlayed, JUMP_ATTACK_STOP_MOVE_TIME, EConditionMessage::EStopMove);
    // A finished hop strikes if the target is within melee range; the edge without a condition,
    // added after it, covers the other case.
    hop.AddConditonStateFinish(Condition::IsInMeleeAttackRange, attack);
    hop.AddConditonStateFinish(leap);
}

}  // namespace

ZY_ENEMY_KIND(Stalker, EnemyType::STALKER, BuildGraph);
ZY_ENEMY_STATE_ID(STALKER_JUMP_CATCH, Stalker::JUMP_CATCH_STATE);
ZY_ENEMY_STATE_ID(STALKER_JUMP_ATTACK, Stalker::JUMP_ATTACK_STATE);

EnemyState& Stalker::JUMP_ATTACK_STATE() { return SharedState<StalkerJumpAttackState>(); }
EnemyState& Stalker::JUMP_CATCH_STATE() { return SharedState<StalkerJumpCatchState>(); }

namespace {

constexpr const char* LEFT_FOOT = "Bip01 L Foot";
constexpr const char* RIGHT_FOOT = "Bip01 R Foot";
// Metres over the ground that its ankles reach as it stands, runs or strikes, and that its leap lifts it. From the one
// to the other its middle rises faster than its feet, and stands as high over them as ever at the top of the leap.
constexpr float FEET_STANDING = 0.5f;
constexpr float LEAP_HEIGHT = 2;

}  // namespace

void Stalker::Init(Object& body) {
    Enemy::Init(body);
    SetShoutTimer("_Old/_Audio/enemy/xeiweichong", 5);
    attackRange = 3;
    ConditionStateManager::GetInstance().InitConditionState(*this);
    MakeFrontalMeleeAttack(3);
    JumpAttackSkill = MakeAttack(mAttackDamages[1], 0.6f, 0.7f);
    JumpAttackSkill.SetRadius(JUMP_ATTACK_RADIUS);
    JumpAttackSkill.SetAngle(120);
    // Either foot may be missing from a body, and GetColliderCenterPosition then uses the standing
    // centre.
    mFeet[0] = body.FindDescendant(LEFT_FOOT);
    mFeet[1] = body.FindDescendant(RIGHT_FOOT);
}

Vector3 Stalker::GetColliderCenterPosition() const {
    const Vector3 standing = Enemy::GetColliderCenterPosition();
    if (!mFeet[0] || !mFeet[1]) return standing;
    // The lower foot decides, so a single foot raised in a stride does not count as a leap.
    const float lowest = std::min(mFeet[0]->Position().y, mFeet[1]->Position().y) - GetPosition().y;
    // Stretches foot heights from 0.5 to 2 onto lifts from 0 to 2. Feet at 1.25 give 0.75 * 2 /
    // 1.5, a lift of 1, and feet at 2 give the full 2. Lower feet are held at 0, so the centre
    // never sinks below its standing place.
    const float lift = std::max(lowest - FEET_STANDING, 0.0f) * LEAP_HEIGHT / (LEAP_HEIGHT - FEET_STANDING);
    return standing + Vector3::UP * lift;
}

bool Stalker::HandleMessage(EConditionMessage message) {
    if (Enemy::HandleMessage(message)) return true;
    if (message != EConditionMessage::ETryAttack) return false;
    constexpr float CHANCES[] = {ATTACK_CHANCE1, ATTACK_CHANCE2, ATTACK_CHANCE3};
    // The cases follow the order of CHANCES, so the two must be changed together.
    switch (GameWorld::GetRandomIndex(CHANCES)) {
        // Chosen by name, because the state alone would not tell this node from the first chase
        // node.
        case 0: SetState(CONTINUE_CATCH); break;
        case 1: SetState(JUMP_ATTACK_STATE()); break;
        case 2: SetState(JUMP_CATCH_STATE()); break;
        // No state was set, so nothing is announced and the message is reported as unhandled.
        default: return false;
    }
    SendStateChangeRequest();
    return true;
}

void Stalker::StartDead() {
    Enemy::StartDead();
    PlayDeathAnimation(AnimationString::ENEMY_DEAD, AnimationString::ENEMY_DEAD01);
}

}  // namespace zy

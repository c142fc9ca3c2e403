/*
 * Builds the boss's state graph and makes the choices that the graph leaves open. Nodes move on by
 * themselves when a clip, a state or a time ends, or they send a message, which HandleMessage
 * turns into a drawn attack and a request to the other side. The fight alternates between floor
 * and ceiling: low health and a timer send the boss up, the same timer or a hit brings it down,
 * and IsOnRoof decides which versions of being hit, dying and being aimed at apply. Weights and
 * speeds are mostly picked by the boss's state of mind.
 */
#include "game/bosses/dead_eye/dead_eye.h"

#include <algorithm>
#include <span>

#include "base/random.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "game/bosses/boss_body_script.h"
#include "game/bosses/boss_graph.h"
#include "game/bosses/boss_moves.h"
#include "game/bosses/dead_eye/dead_eye_parameter.h"
#include "game/bosses/slasher_parameter.h"
#include "game/enemies/enemy_factory.h"
#include "game/enemies/enemy_state.h"
#include "game/frame/bone_name.h"
#include "game/frame/game_world.h"
#include "game/frame/physics_layer.h"
#include "game/fx/audio_name.h"
#include "game/player/player.h"

namespace zy {
namespace {

using Tuning = DeadEyeParameter;

// These tags tell apart nodes that run the same state, so that SetState can name one of them.
constexpr const char* CONTINUE_CATCH = "ContinueCatch";
constexpr const char* LASER_CATCH = "LaserCatch";
constexpr const char* DASH_UP = "DashUp";
constexpr const char* ROOF_FALL = "RoofFall";
constexpr const char* ROOF_DEAD_FALL = "RoofDeadFall";

// Both in the order of their weights.
std::array<EnemyState*, 3> GroundLasers() {
    // Entry i here has its weight at i + 1 in MIDDLE_ATTACK_CHANCES, whose entry 0 stands for
    // running on.
    return {&DeadEye::DEAD_EYE_X_RAY_STATE(), &DeadEye::DEAD_EYE_4_RAY_STATE(),
            &DeadEye::DEAD_EYE_SHOULDER_RAY_STATE()};
}

std::array<EnemyState*, 4> RoofLasers() {
    return {&DeadEye::DEAD_EYE_ROOF_X_RAY_STATE(), &DeadEye::DEAD_EYE_ROOF_4_RAY_STATE(),
            &DeadEye::DEAD_EYE_ROOF_CONTINUE_RAY_STATE(), &DeadEye::DEAD_EYE_ROOF_NET_RAY_STATE()};
}

// Compares states and not nodes, so another node running the same laser counts as well. No node at
// all answers false.
bool RunsOneOf(const ConditionState* node, std::span<EnemyState* const> states) {
    return node && std::find(states.begin(), states.end(), node->mState) != states.end();
}

// Nodes 3 to 16.
void CreateGroundNodes(ConditionStateManager& graph, ConditionState& idle) {
    graph.CreateConditionState(Enemy::CATCHING_STATE());
    graph.CreateConditionState(Enemy::CATCHING_STATE(), CONTINUE_CATCH);
    // When its time is up the message leads to TryLaserAfterRun, which draws the next laser.
    graph.CreateConditionState(Enemy::CONDITON_CATCH_STATE(), LASER_CATCH)
        .AddCondition(Condition::IsStatePassTime, Tuning::CATCH_BETWEEN_LASER_ATTACK_TIME,
                      EConditionMessage::ETryRangeAttack);
    CreateClipNodes(graph,
                    {&DeadEye::DEAD_EYE_MELEE_ATTACK01_STATE(), &DeadEye::DEAD_EYE_MELEE_ATTACK02_STATE(),
                     &DeadEye::DEAD_EYE_X_RAY_STATE(), &DeadEye::DEAD_EYE_4_RAY_STATE(),
                     &DeadEye::DEAD_EYE_SHOULDER_RAY_STATE(), &DeadEye::DEAD_EYE_LEAP_ATTACK_STATE()},
                    idle);
    ConditionState& windUp = graph.CreateConditionState(DeadEye::DEAD_EYE_DASH01_ATTACK_STATE());
    ConditionState& rush = graph.CreateConditionState(DeadEye::DEAD_EYE_DASH02_ATTACK_STATE());
    // Only the wind-up gets an exit here; this graph sets no end for the rush.
    windUp.AddCondition(Condition::IsAnimationFinished, rush);
    CreateClipNodes(graph,
                    {&DeadEye::DEAD_EYE_DASH03_ATTACK_STATE(), &DeadEye::DEAD_EYE_ROCK_ATTACK_STATE(),
                     &EnemyBoss::BOSS_STEP_BACK_STATE()},
                    idle);
}

// Nodes 17 to 21. Answers the roof idle.
ConditionState& CreateClimbNodes(ConditionStateManager& graph) {
    // The same wind-up as for the dash on the ground, but under its own tag, so that it ends in
    // the run to the roof and not in the rush.
    ConditionState& windUp = graph.CreateConditionState(DeadEye::DEAD_EYE_DASH01_ATTACK_STATE(), DASH_UP);
    ConditionState& run = graph.CreateConditionState(DeadEye::DEAD_EYE_DASH_UP_STATE());
    ConditionState& rise = graph.CreateConditionState(DeadEye::DEAD_EYE_UP_STATE());
    ConditionState& grip = graph.CreateConditionState(DeadEye::DEAD_EYE_ROOF_ROCK_ATTACK_STATE());
    ConditionState& roofIdle = graph.CreateConditionState(DeadEye::DEAD_EYE_ROOF_IDLE_STATE());

    windUp.AddCondition(Condition::IsAnimationFinished, run);
    run.AddConditonStateFinish(rise);
    rise.AddConditonStateFinish(grip);
    grip.AddCondition(Condition::IsAnimationFinished, roofIdle);
    // The message reaches TryRoofAttack, which chooses the next laser, a retreat or the way down.
    roofIdle.AddConditonStateFinish(EConditionMessage::ETryAttack2);
    return roofIdle;
}

// Nodes 22 to 29. On the heroic difficulty the net is cast three times.
void CreateRoofLaserNodes(ConditionStateManager& graph, ConditionState& roofIdle) {
    constexpr float PAUSE = 0.5f;
    CreateClipNodes(graph, {&DeadEye::DEAD_EYE_ROOF_X_RAY_STATE(), &DeadEye::DEAD_EYE_ROOF_4_RAY_STATE()}, roofIdle);
    graph.CreateConditionState(DeadEye::DEAD_EYE_ROOF_CONTINUE_RAY_STATE()).AddConditonStateFinish(roofIdle);
    ConditionState& net = graph.CreateConditionState(DeadEye::DEAD_EYE_ROOF_NET_RAY_STATE());
    ConditionState& secondNet = graph.CreateConditionState(DeadEye::DEAD_EYE_ROOF_NET_RAY_STATE(), false);
    ConditionState& thirdNet = graph.CreateConditionState(DeadEye::DEAD_EYE_ROOF_NET_RAY_STATE(), false);
    ConditionState& firstPause = graph.CreateConditionState(DeadEye::DEAD_EYE_ROOF_IDLE_STATE(), false);
    ConditionState& secondPause = graph.CreateConditionState(DeadEye::DEAD_EYE_ROOF_IDLE_STATE(), false);

    // When the clip ends on the hard difficulty, this condition and the next are both met, so the
    // one that leads to the repeats is added first. The chain is then net, half a second, net,
    // half a second, net, roof idle.
    net.AddCondition(Condition::IsHardMode, Condition::IsAnimationFinished, firstPause);
    net.AddCondition(Condition::IsAnimationFinished, roofIdle);
    firstPause.AddCondition(Condition::IsStatePassTime, PAUSE, secondNet);
    secondNet.AddCondition(Condition::IsAnimationFinished, secondPause);
    secondPause.AddCondition(Condition::IsStatePassTime, PAUSE, thirdNet);
    thirdNet.AddCondition(Condition::IsAnimationFinished, roofIdle);
}

// Nodes 30 to 35.
void CreateDescentNodes(ConditionStateManager& graph, ConditionState& idle) {
    constexpr float OVERHEAD = 2;
    constexpr float LONGEST_RUN = 3;
    ConditionState& run = graph.CreateConditionState(DeadEye::DEAD_EYE_ROOF_CATCH_STATE());
    ConditionState& moveBack = graph.CreateConditionState(DeadEye::DEAD_EYE_ROOF_MOVE_BACK_STATE());
    ConditionState& drop = graph.CreateConditionState(DeadEye::DEAD_EYE_ROOF_DOWN_STATE());
    ConditionState& fall = graph.CreateConditionState(DeadEye::DEAD_EYE_ROOF_FALL_STATE(), ROOF_FALL);
    // Runs the same state as the fall above but gets no way into the recovery, so a dead boss does
    // not stand up again.
    graph.CreateConditionState(DeadEye::DEAD_EYE_ROOF_FALL_STATE(), ROOF_DEAD_FALL);
    ConditionState& recover = graph.CreateConditionState(DeadEye::DEAD_EYE_FALL_RECOVER_STATE());

    // The message asks TryRoofAttack without leave to back off, so one retreat never leads
    // straight into another.
    moveBack.AddCondition(Condition::IsStatePassTime, Tuning::ROOF_RUN_BACK_TIME, EConditionMessage::ETryRangeAttack2);
    // The range is squared, 2 becoming 4, and horizontal, since the height of the roof would
    // otherwise always count.
    run.AddCondition(Condition::IsTargetInRangeSqrHorizontal, Square(OVERHEAD), drop);
    // A target that keeps running away delays the drop by three seconds at most.
    run.AddCondition(Condition::IsStatePassTime, LONGEST_RUN, drop);
    drop.AddConditonStateFinish(idle);
    fall.AddConditonStateFinish(recover);
    recover.AddCondition(Condition::IsAnimationFinished, idle);
}

// Nodes 41 to 53.
void CreateCoopNodes(ConditionStateManager& graph, ConditionState& idle) {
    const CoopIdleNodes coop = CreateCoopIdleNodes(graph);
    // Answered by TryCoopLongIdleDecision, which acts only after the partner's death.
    coop.longIdle.AddCondition(EConditionMessage::EMakeDecisionInCoopLongIdle);
    CreateCoopDashNodes(graph, DeadEye::DEAD_EYE_DASH01_ATTACK_STATE(), DeadEye::DEAD_EYE_DASH_MOVE_STATE(), coop);
    const auto [cross, volley, shoulders] = GroundLasers();
    // Their order matters: TryCoopRangeAttack finds these nodes by a number drawn from the same
    // list.
    CreateCoopRangeNodes(graph, {cross, volley, shoulders}, coop);
    CreateCoopSkillNodes(graph, {cross, volley, shoulders, &DeadEye::DEAD_EYE_ROCK_ATTACK_STATE()}, idle);
}

// Creation order gives the nodes the numbers counted above the helpers. Born and idle are 1 and 2,
// and the five single nodes between the descent and the coop part are 36 to 40; a node added in
// the middle shifts all that follow.
void BuildGraph(ConditionStateManager& graph) {
    ConditionState& born = graph.CreateConditionState(DeadEye::DEAD_EYE_BORN_STATE());
    ConditionState& idle = graph.CreateConditionState(Enemy::IDLE_STATE());
    born.AddCondition(Condition::IsAnimationFinished, idle);
    idle.AddCondition(EConditionMessage::EMakeDecisionInIdle);

    CreateGroundNodes(graph, idle);
    // The climb nodes are made first, as the argument is evaluated before the call, and so come
    // before the roof lasers in the count.
    CreateRoofLaserNodes(graph, CreateClimbNodes(graph));
    CreateDescentNodes(graph, idle);
    graph.CreateConditionState(Enemy::GOTHIT_STATE());
    CreateClipNodes(graph, {&EnemyBoss::BOSS_RAGE_STATE()}, idle);
    graph.CreateConditionState(Enemy::DEAD_STATE());
    graph.CreateConditionState(DeadEye::DEAD_EYE_ROOF_DEAD_STATE());
    graph.CreateConditionState(Enemy::FADE_OUT_STATE());
    CreateCoopNodes(graph, idle);
}

}  // namespace

// The one place that hands BuildGraph on; nothing else here calls it.
ZY_ENEMY_KIND(DeadEye, EnemyType::DEAD_EYE, BuildGraph);

// The two melee attacks hit through the arms' colliders, the first with the left arm alone. The
// leap and the drop from the roof are given radii instead.
void DeadEye::Skill::Init(Object& model) {
    const Tuning& tuning = Tuning::GetInstance();
    const sDashAttack& dash = Tuning::DASH_ATTACK;
    const Ref<Collider> leftArm = model.Find<Collider>(BoneName::DEADEYE_LEFT_ARM);
    const Ref<Collider> rightArm = model.Find<Collider>(BoneName::DEADEYE_RIGHT_ARM);
    MoveAudioName = AudioName::DEADEYE_RUN;

    MeleeAttackSkill =
        BossAttack(tuning, Tuning::MELEE_ATTACK01, Tuning::MELEE_ATTACK_KNOCK_SPEED1, Tuning::MELEE_ATTACK_CHECK_TIME1);
    MeleeAttackSkill.Colliders = {leftArm};

    MeleeAttackSkill1 =
        BossAttack(tuning, Tuning::MELEE_ATTACK02, Tuning::MELEE_ATTACK_KNOCK_SPEED2, Tuning::MELEE_ATTACK_CHECK_TIME2);
    MeleeAttackSkill1.Colliders = {leftArm, rightArm};
    MeleeAttackSkill1.KnockDownCheckTime = Tuning::MELEE_ATTACK_KNOCK_CHECK_TIME2;
    MeleeAttackSkill1.Interval = Tuning::MELEE_ATTACK_2_INTERVAL;

    LeapAttackSkill = BossAttack(tuning, Tuning::LEAP_ATTACK, Tuning::LEAP_KNOCK_SPEED, Tuning::LEAP_ATTACK_CHECK_TIME);
    LeapAttackSkill.SetHitRadius(Tuning::LEAP_CHECK_RADIUS);
    LeapAttackSkill.SetRadius(Tuning::LEAP_SECTOR_RADIUS);
    LeapAttackSkill.SetAngle(Tuning::LEAP_SECTOR_ANGLE);

    DashAttackSkill = BossDashAttack(tuning, Tuning::DASH, dash);

    DownAttackSkill = BossAttack(tuning, Tuning::DOWN_ATTACK, Tuning::DEAD_EYE_DOWN_ATTACK_KNOCK_DOWN_SPEED);
    DownAttackSkill.SetHitRadius(Tuning::DEAD_EYE_DOWN_ATTACK_HIT_RADIUS);
}

DeadEye::DeadEye() {
    EnemyType = EnemyType::DEAD_EYE;
    IsNewState = true;
}

void DeadEye::Init(Object& body) {
    EnemyBoss::Init(body);
    TakeTuning<Tuning>();
    RageSoundName = AudioName::DEADEYE_RAGE;
    RunSoundName = AudioName::DEADEYE_RUN;
    HitSoundName = AudioName::DEADEYE_ATTACKED;
    DeadSoundName = AudioName::DEADEYE_DEAD;

    CreateShadow(1);
    // Height and scale are read from the shadow just made, so CreateShadow has to come first.
    ShadowLocalY = Shadow->LocalPosition().y;
    ShadowScale = Shadow->LocalScale().x;
    InitBossParts(Tuning::GetInstance(), Tuning::TOUCH_RADIUS, Tuning::TOUCH_KNOCK_SPEED, "Bone01");
    mSkill.Init(body);
    // Here and not at its birth, which a twin boss skips.
    CreateNavMeshAgent();
    KeepBodyOutOfWalls(body);
}

// The walls stand out further at their foot than where they meet the ceiling: dropped from there, its body lands in
// them, and is eased out at once, across the floor that it has landed on.
void DeadEye::HangsFromTheCeiling(bool hanging) {
    // The keeper that holds the body out of the walls is off while it hangs and on again once it
    // lets go.
    if (const Ref<BossBodyScript> keeper = entityObject->GetComponent<BossBodyScript>()) keeper->SetEnabled(!hanging);
    const Ref<CharacterController> body = GetCharacterController();
    if (hanging || !body) return;
    const float floor = GetPosition().y;
    // A move of zero length still lets the controller push the body out of what it overlaps. That
    // push may change the height too, so the old one is put back afterwards.
    body->Move(Vector3::ZERO, PhysicsLayer::WALKER_WALLS);
    SetPosition(GetPosition().WithY(floor));
}

// Its dashes go through the soldier, not round him, and the run-up to the roof ends only right on its goal.
void DeadEye::CreateNavMeshAgent() {
    // The base makes the agent that the next lines adjust.
    EnemyBoss::CreateNavMeshAgent();
    mNavMeshAgent->StoppingDistance = 0.1f;
    mNavMeshAgent->Avoidance = false;
}

void DeadEye::DoLogic(float deltaTime) {
    EnemyBoss::DoLogic(deltaTime);
    // Comes after the base logic, so that any tilt it leaves in the facing is gone by the end of
    // the frame and the boss stays level.
    entityObject->SetForward(entityObject->Forward().Flat());
}

// Both the fall from a hit and the deadly one run DEAD_EYE_ROOF_FALL_STATE, so neither counts as
// playing.
bool DeadEye::InPlayingState() const {
    return EnemyBoss::InPlayingState() && !IsIn(DEAD_EYE_ROOF_DEAD_STATE()) && !IsIn(DEAD_EYE_ROOF_FALL_STATE());
}

// Judged by the running node and not by height. The rise, the drop and the fall count as roof,
// while the run-up before them and DEAD_EYE_ROOF_DEAD_STATE do not.
bool DeadEye::IsOnRoof() const {
    const std::array others{&DEAD_EYE_UP_STATE(),        &DEAD_EYE_ROOF_ROCK_ATTACK_STATE(),
                            &DEAD_EYE_ROOF_IDLE_STATE(), &DEAD_EYE_ROOF_CATCH_STATE(),
                            &DEAD_EYE_ROOF_DOWN_STATE(), &DEAD_EYE_ROOF_MOVE_BACK_STATE(),
                            &DEAD_EYE_ROOF_FALL_STATE()};
    return RunsOneOf(mConditionState, RoofLasers()) || RunsOneOf(mConditionState, others);
}

bool DeadEye::CanTurn() const { return EnemyBoss::CanTurn() && !IsIn(DEAD_EYE_ROOF_DEAD_STATE()); }

// On the roof, the point above its position that stands for any other boss is inside the ceiling.
Vector3 DeadEye::GetColliderCenterPosition() const {
    return IsOnRoof() ? bipObject->Position() : EnemyBoss::GetColliderCenterPosition();
}

bool DeadEye::UnitCanBeHitByRay(const Vector3& origin, float distance) const {
    if (!IsOnRoof()) return EnemyBoss::UnitCanBeHitByRay(origin, distance);
    const Vector3 hip = bipObject->Position();
    // The reach is measured to the edge of the body: with the hip 12 away and a radius of 2, a
    // distance of 10 is just enough. Scenery between the two still blocks the hit.
    return Distance(origin, hip) - GetHitColliderRadius() <= distance &&
           !Physics::Linecast(origin, hip, PhysicsLayer::SCENERY_MASK);
}

void DeadEye::OnHitTarget(GameUnit& target, const CreatureSkill& skill, int count) {
    EnemyBoss::OnHitTarget(target, skill, count);
    // Hits of the drop from the roof are left out of this tally.
    if (mLocalPlayer == &target && count == 0 && &skill != &mSkill.DownAttackSkill) ++mMeleeAttackHasHitPlayer;
}

void DeadEye::UpdateNavMeshInCatching(bool force) {
    if (IsRepathDue(force, mRunSpeed) && mTarget) MoveToward(mTargetPosition, At(Tuning::RUN_SPEED, GetMindStateInt()));
}

void DeadEye::ChangeToHitState() {
    // These three count as being on the roof, so without this check a hit could start the fall in
    // the middle of the way up or down, or start it anew.
    if (IsIn(DEAD_EYE_UP_STATE()) || IsIn(DEAD_EYE_ROOF_DOWN_STATE()) || IsIn(DEAD_EYE_ROOF_FALL_STATE())) return;
    if (!IsOnRoof()) {
        EnemyBoss::ChangeToHitState();
    } else if (SecondsSinceGroundRoofChange() > Tuning::ROOF_MIN_DURATION) {
        // Before the minimum time on the roof is over, a hit changes no state at all.
        SetState(ROOF_FALL);
    }
}

void DeadEye::ChangeToDeadState() {
    if (IsOnRoof()) {
        // IsOnRoof is true in a fall as well, so a boss killed while falling changes from the
        // plain fall to the deadly one.
        SetState(ROOF_DEAD_FALL);
    } else {
        SetState(DEAD_STATE());
    }
}

// The base has the first say, and what it handles goes no further. The methods called below only
// set a state and answer whether they did; the request is sent once, here, so they must not send
// it themselves.
bool DeadEye::HandleMessage(EConditionMessage message) {
    if (EnemyBoss::HandleMessage(message)) return true;
    bool decided = false;
    switch (message) {
        // From the roof idle, where backing off is allowed; the next message comes at the end of
        // such a retreat.
        case EConditionMessage::ETryAttack2: decided = TryRoofAttack(true); break;
        case EConditionMessage::ETryRangeAttack2: decided = TryRoofAttack(false); break;
        case EConditionMessage::ETryRangeAttack: decided = TryLaserAfterRun(); break;
        case EConditionMessage::EMakeDecisionInCoopLongIdle: decided = TryCoopLongIdleDecision(); break;
        case EConditionMessage::ETryCoopRangeAttack: decided = TryCoopRangeAttack(); break;
        default: break;
    }
    if (decided) SendStateChangeRequest();
    return decided;
}

// The order is the priority: a partner's death, the roof, a step back, and only then an attack.
// One request at the end covers whichever was chosen.
void DeadEye::MakeDecisionInEnemyIdle() {
    if (!EnsureTarget() || !HasIdledEnough()) return;
    // The target is chosen again before its position is used to measure the distance.
    ChooseTargetPlayer(true);
    if (!TryDefendAfterPartnerDeath()) {
        if (WantsRoof()) {
            SetState(DASH_UP);
        } else if (!TryStepBack()) {
            StartAttackByDistance(SqrDistance(GetPosition(), mTargetPosition));
        }
    }
    SendStateChangeRequest();
}

void DeadEye::MakeDecisionInCatching() {
    const float sqrDistance = SqrDistanceFromPlayer();
    // The run goes on while the target is out of range and the time limit has not passed. At the
    // limit the target may still be far off, and the distance then selects a ranged attack.
    if (sqrDistance >= AttackRangeSqr() && GetCatchingTimeDuration() <= SlasherParameter::MAX_CATCHING_TIME) return;
    StartAttackByDistance(sqrDistance);
    SendStateChangeRequest();
}

void DeadEye::StartAttackByDistance(float sqrDistance) {
    // Squares are compared with squares. A target exactly at MELEE_ATTACK_RADIUS already falls to
    // the middle attacks.
    if (sqrDistance < Square(Tuning::MELEE_ATTACK_RADIUS)) {
        StartMeleeAttack();
    } else if (sqrDistance < Square(Tuning::RANGE_ATTACK_RADIUS)) {
        StartMiddleAttack();
    } else {
        StartRangeAttack();
    }
}

void DeadEye::StartMeleeAttack() {
    const int choice = GameWorld::GetRandomIndex(Tuning::MELEE_ATTACK_CHANCES[GetMindStateInt()]);
    SetState(choice == 0 ? DEAD_EYE_MELEE_ATTACK01_STATE() : DEAD_EYE_MELEE_ATTACK02_STATE());
}

// After one laser it will often run a few steps before the next.
void DeadEye::StartMiddleAttack() {
    const auto lasers = GroundLasers();
    const int choice = GameWorld::GetRandomIndex(Tuning::MIDDLE_ATTACK_CHANCES[GetMindStateInt()]);
    // Choice 0, or a negative one, runs on; 1 to 3 are the lasers and anything above is the rock.
    // Choice 2 therefore gives lasers[1], the four rays.
    if (choice <= 0) {
        SetState(CONTINUE_CATCH);
    } else if (choice > Count(lasers)) {
        SetState(DEAD_EYE_ROCK_ATTACK_STATE());
    } else if (Random::Value() <= Tuning::CATCH_BETWEEN_LASER_ATTACK_CHANCE && RunsOneOf(mLastConditionState, lasers)) {
        SetState(LASER_CATCH);
    } else {
        SetState(*lasers[choice - 1]);
    }
}

void DeadEye::StartRangeAttack() {
    const int choice = GameWorld::GetRandomIndex(Tuning::RANGE_ATTACK_CHANCES[GetMindStateInt()]);
    // The dash begins with its wind-up node, which the graph leads into the rush.
    SetState(choice == 0 ? DEAD_EYE_DASH01_ATTACK_STATE() : DEAD_EYE_LEAP_ATTACK_STATE());
}

bool DeadEye::TryRoofAttack(bool moveBack) {
    ChooseTargetPlayer(true);
    // Time to come down: this run goes on until the target is below or three seconds have passed,
    // and then becomes the drop.
    if (SecondsSinceGroundRoofChange() > Tuning::CHANGE_TO_GROUND_INTERVAL) {
        SetState(DEAD_EYE_ROOF_CATCH_STATE());
        return true;
    }
    const auto lasers = RoofLasers();
    const int choice = GameWorld::GetRandomIndex(Tuning::ROOF_ATTACK_CHANCES[GetMindStateInt()]);
    // Without a usable choice no state is set, and the false answer keeps HandleMessage from
    // sending a request.
    if (!HasIndex(lasers, choice)) return false;
    const bool backsOff =
        moveBack && Random::Value() <= Tuning::ROOF_RUN_BACK_CHANCE && RunsOneOf(mLastConditionState, lasers);
    // When the boss backs off, the laser just drawn is discarded and another is drawn after the
    // retreat.
    SetState(backsOff ? DEAD_EYE_ROOF_MOVE_BACK_STATE() : *lasers[choice]);
    return true;
}

bool DeadEye::TryLaserAfterRun() {
    if (!EnsureTarget()) return false;
    ChooseTargetPlayer(true);
    const auto lasers = GroundLasers();
    SetState(*At(lasers, DrawGroundLaser()));
    return true;
}

bool DeadEye::TryCoopLongIdleDecision() {
    // Unless the partner's death is the next action, the long idle is left to run on.
    if (!EnsureTarget() || !HasIdledEnough() || mNextAction != ENextAction::CoopDead) return false;
    ChooseTargetPlayer(true);
    return TryDefendAfterPartnerDeath();
}

bool DeadEye::TryCoopRangeAttack() {
    if (!EnsureTarget() || !HasIdledEnough()) return false;
    ChooseTargetPlayer(true);
    // The tags count from 1 and the draw from 0, so a draw of 0 enters the node tagged RANGE with
    // a 1. If the defence took over, it has set the state, and the answer is true all the same.
    if (!TryDefendAfterPartnerDeath()) SetState(CoopTag::RANGE + std::to_string(DrawGroundLaser() + 1));
    return true;
}

void DeadEye::CoopCastSkill() { EnterRandomCoopSkill(Count(GroundLasers())); }

// By the weights that the lasers have among the middle attacks.
int DeadEye::DrawGroundLaser() const {
    const std::span<const float> middle = Tuning::MIDDLE_ATTACK_CHANCES[GetMindStateInt()];
    // Cuts off entry 0, running on, and what follows the three lasers. The result counts from 0
    // within GroundLasers, so a 1 here is the same laser as choice 2 in StartMiddleAttack.
    return GameWorld::GetRandomIndex(middle.subspan(1, GroundLasers().size()));
}

bool DeadEye::HasIdledEnough() const { return GetIdleTimeDuration() > At(Tuning::IDLE_TIME, GetMindStateInt()); }

bool DeadEye::WantsRoof() const {
    // The threshold is a share of full health: at 1000 maxHp a share of 0.5 would open the roof
    // below 500. In a fight with a partner boss it stays on the floor.
    return !IsInBossCoop && hp < maxHp * Tuning::CHANGE_TO_ROOF_HP &&
           SecondsSinceGroundRoofChange() > Tuning::CHANGE_TO_ROOF_INTERVAL;
}

// One clock serves three limits: how soon it may climb, how long it stays up, and how long a hit
// cannot bring it down.
float DeadEye::SecondsSinceGroundRoofChange() const { return Time::Now() - GroundRoofStartTime; }

}  // namespace zy

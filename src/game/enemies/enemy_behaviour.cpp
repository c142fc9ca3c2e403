// Enemy: the frame, changes of state, and the handlers of the states that every kind shares.
#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "base/log.h"
#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/math/scalar.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_state.h"
#include "game/enemies/graphs/condition_graph.h"
#include "game/frame/animation_string.h"
#include "game/frame/game_world.h"
#include "game/frame/physics_layer.h"
#include "game/player/player.h"
#include "game/vehicles/vehicle.h"

namespace zy {
namespace {

constexpr float CROSS_FADE_SECONDS = 0.1f;
constexpr float MIN_IDLE_SECONDS = 0.1f;
// Accelerate tests a clip's speed against MAX_CLIP_SPEED before it adds this step, so the last
// step may carry the speed a little past the limit.
constexpr float CLIP_SPEED_STEP = 0.2f;
constexpr float MAX_CLIP_SPEED = 2;
constexpr float GRAVE_DEPTH = 2;
constexpr float GRAVE_RISE_SPEED = 2;
// The distance run between two path updates, which IsRepathDue turns into a time: 3 at a speed of
// 6 gives half a second.
constexpr float REPATH_DISTANCE = 3;
constexpr float FAST_TURN = 720;  // degrees a second
constexpr float SLOW_TURN = 120;
constexpr float ONCE_PER_SWING = 99;

}  // namespace

// The fading state doesn't count: once the body has gone on to FADE_OUT_STATE this answers false,
// and InPlayingState is the test that excludes both.
bool Enemy::IsDead() const { return IsIn(DEAD_STATE()); }

// Before its first state is set, none of the three comparisons match, so an active object alone
// puts it in play.
bool Enemy::InPlayingState() const {
    if (IsIn(GRAVEBORN_STATE()) || IsIn(DEAD_STATE()) || IsIn(FADE_OUT_STATE())) return false;
    return entityObject && entityObject->ActiveSelf();
}

std::optional<Bounds> Enemy::LivingBody() const {
    const bool rising = IsIn(GRAVEBORN_STATE()) && entityObject && entityObject->ActiveSelf();
    if (!rising && !InPlayingState()) return std::nullopt;
    const Ref<Collider> body = GetCollider();
    // A disabled collider means there is nothing to hit, except while it rises, when the box is
    // wanted for what the picture shows.
    if (!body || (!body->Enabled() && !rising)) return std::nullopt;
    Bounds box = body->WorldBounds();
    if (!rising) return box;
    // Cuts off what is still under the floor: a box from -1.5 to 0.4 over a floor at 0 becomes 0
    // to 0.4. One wholly below it gives none.
    box.min.y = std::max(box.min.y, mFloorHeight);
    if (box.max.y <= box.min.y) return std::nullopt;
    return box;
}

bool Enemy::CanBeImmobilised() const {
    return EnemyType != EnemyType::TANK && !IsBoss(EnemyType) && !IsIn(ROUTE_STATE());
}

// The order matters: the target is checked first, so that the turn and the state's update see
// either a unit in play or null, and giving way to the camera comes last, after the state has
// moved the body.
void Enemy::DoLogic(float deltaTime) {
    UpdateAnimationTime();
    KeepTarget();
    // A client that isn't the master walks an equal share of the reported gap each frame, whatever
    // the frame's length: with 30 steps, a gap of 3 metres closes by 0.1 a frame.
    if (!IsMasterPlayer() && mRemoteEnemyMove && mCurrentDeltaCount < mMaxDeltaCount) {
        entityObject->Translate(mDeltaPosition / mMaxDeltaCount, Space::World);
        ++mCurrentDeltaCount;
    }
    if (CanTurn()) TurnTowardLookAtPoint();
    if (mCanAccelerate && mAccelerateTimer.Ready2()) Accelerate();
    // InPlayingState is already false in the dead and fading states, so a body there isn't sent to
    // its death again each frame.
    if (hp < 1 && InPlayingState()) ChangeToDeadState();

    // With a graph, the node is updated in place of the state. A kind whose graph has no current
    // node yet does nothing here.
    if (IsNewState) {
        if (mConditionState) mConditionState->Update(*this);
    } else if (mState) {
        mState->Update(*this, deltaTime);
    }

    DoShoutAudio();
    // The division raises a speed of 3.5 back to 5, and clearing the flag makes it happen once.
    // The agent takes up the new speed at the next MoveToward.
    if (mIsSlowDown && mSlowDownTimer.Ready()) {
        mIsSlowDown = false;
        mRunSpeed /= SLOW_DOWN_EFFECT;
    }
    GiveWayToTheCamera();
}

namespace {

// Magnitudes, since a mirrored axis has a negative scale.
float LargestScale(Vector3 scale) { return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}); }

// How far from its rest place each of its clips may move a bone, by the bone's name: a Stalker's leap lifts the whole
// of it two metres, and with it the shapes on its head and blades that shots meet. A clip's curve runs through its keys
// and may swing a little past them on its way.
using Moves = std::map<std::string, float, std::less<>>;

// Gives an upper bound rather than a pose: the largest key of each curve is weighted, widened by a
// quarter and summed, as if all curves peaked together. Curves with keys of 1 and 2 metres, at
// weights 0.5 and 1, give 0.625 + 2.5 = 3.125. Across clips the largest such sum is kept.
Moves FarthestMoves(const Object& root) {
    constexpr float SWING_PAST_THE_KEYS = 1.25f;
    Moves moves;
    const Ref<Animation> animation = root.GetComponent<Animation>();
    if (!animation) return moves;
    for (const Ref<AnimationState>& state : animation->States()) {
        for (const AnimationClip::Track& track : state->Clip()->Tracks()) {
            if (!track.moves) continue;
            float farthest = 0;
            for (const AnimationClip::Curve& curve : track.curves) {
                float most = 0;
                for (const AnimationClip::Key& key : curve.keys) most = std::max(most, key.offset.move.Length());
                farthest += most * std::abs(curve.weight) * SWING_PAST_THE_KEYS;
            }
            // Keeps what follows the last slash, so "Hips/Head" is filed under "Head"; a path
            // without a slash is kept whole, as npos + 1 is 0. Bones that share a name share the
            // larger move.
            float& move = moves[track.bone.substr(track.bone.rfind('/') + 1)];
            move = std::max(move, farthest);
        }
    }
    return moves;
}

float MoveOf(const Moves& moves, const std::string& bone) {
    const auto found = moves.find(bone);
    return found == moves.end() ? 0 : found->second;
}

// The farthest that a collider under `object`, which lies `along` from the root and is scaled by up to `scale`,
// reaches, where its bones stand as far from their rest places as its clips move them.
float ReachBelow(const Object& object, float along, float scale, const Moves& moves) {
    // Adds lengths instead of following directions, since no turn of the bones can put a shape
    // farther away than the straightened chain. The result is thus never too short for the moves
    // given, though often longer than the body really reaches.
    float reach = 0;
    for (int i = 0; i < object.ComponentCount(); ++i) {
        const auto* collider = dynamic_cast<const Collider*>(&object.ComponentAt(i));
        if (!collider) continue;
        const Bounds local = collider->LocalBounds();
        // The corner of the box farthest from the object's own origin: for a min of (-1, 0, -2)
        // and a max of (0.5, 3, 1) it is (1, 3, 2).
        const Vector3 corner = Max(Abs(local.min), Abs(local.max));
        reach = std::max(reach, along + corner.Length() * scale);
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        const Object& child = object.Child(i);
        // The child's offset is measured in its parent's space, so it takes the scale gathered so
        // far; the child's own scale applies from there down.
        const float away = child.LocalPosition().Length() + MoveOf(moves, child.Name());
        reach = std::max(reach, ReachBelow(child, along + away * scale, scale * LargestScale(child.LocalScale()), moves));
    }
    return reach;
}

}  // namespace

// Measuring walks every clip and the whole tree, so the result is kept until the body's object or
// the number of its direct children changes. Something hung deeper, on a bone, doesn't cause a new
// measurement.
float Enemy::BodyReach() const {
    if (!entityObject) return 0;
    // What is hung on it later, such as a mission's flag, is measured with it.
    if (mBodyReachOf != entityObject.Get() || mBodyReachChildren != entityObject->ChildCount()) {
        mBodyReachOf = entityObject.Get();
        mBodyReachChildren = entityObject->ChildCount();
        const Moves moves = FarthestMoves(*entityObject);
        // Starts at a scale of 1, leaving the root's own scale to the return below, so that
        // growing needs no new measurement. The name "." looks up how far clips move the root
        // itself.
        mBodyReach = ReachBelow(*entityObject, MoveOf(moves, "."), 1, moves);
    }
    // A body may grow or shrink as a whole, as it rises or as it is elite.
    return mBodyReach * LargestScale(entityObject->WorldScale());
}

// The reference is to the cache, which a later call may refill: don't hold it, or loop over it,
// while the tree may change and this may be called again.
const std::vector<Ref<Collider>>& Enemy::BodyColliders() const {
    const Object* object = entityObject.Get();
    if (!object) {
        mBodyColliders.clear();
    } else if (object != mBodyCollidersOf || object->ContentStamp() != mBodyCollidersStamp) {
        mBodyColliders = object->GetComponentsInChildren<Collider>();
        mBodyCollidersStamp = object->ContentStamp();
    }
    mBodyCollidersOf = object;
    return mBodyColliders;
}

// The segment joins the centres of the two round ends. A height of 2 and a radius of 0.5 at a
// scale of 1.2 give a radius of 0.6 and ends 0.6 either side of the centre. A capsule no taller
// than it is wide becomes a sphere, its ends together. One axis of the scale serves for all, and
// entityObject must be set.
auto Enemy::BodyCapsule() const -> std::optional<Capsule> {
    const Ref<CapsuleCollider> capsule = entityObject->GetComponentInChildren<CapsuleCollider>(Search::IncludeInactive);
    if (!capsule) return std::nullopt;
    const Object& holder = capsule->Owner();
    const float scale = holder.WorldScale().x;
    const float radius = capsule->Radius() * scale;
    Vector3 axis;
    axis[capsule->Axis()] = std::max(0.0f, capsule->Height() / 2 * scale - radius);
    const Vector3 centre = holder.TransformPoint(capsule->Center());
    const Vector3 spine = holder.TransformDirection(axis);
    return Capsule{centre - spine, centre + spine, radius};
}

namespace {

// What a creature that closes in on the soldier stops against: an upright body, from its foot up.
struct Upright {
    Vector3 foot;
    float radius = 0;
    float height = 0;
};

// His own body, or while he rides, the vehicle's solid body round him: a turret's is wider than he is, and a creature
// kept out of his alone stood inside the turret, by the middle that the view turns about, where it hardly moved in the
// picture however far he turned.
Upright SolidOf(const Player& soldier) {
    constexpr float SOLDIER_HEIGHT = 2;
    constexpr float DEFAULT_SOLDIER_RADIUS = 0.4f;
    // A vehicle counts when its solid body is a capsule along the y axis; with any other shape the
    // soldier's own body is used, even while he rides.
    if (const Ref<Vehicle> vehicle = soldier.mVehicle) {
        if (const Ref<CapsuleCollider> body = vehicle->SolidBody().As<CapsuleCollider>(); body && body->Axis() == 1) {
            const Object& holder = body->Owner();
            const float scale = holder.WorldScale().y;
            // A capsule is at least as tall as its two round ends: a height of 1 with a radius of
            // 0.8 counts as 1.6, which puts the foot 0.8 below the centre.
            const float height = std::max(body->Height(), body->Radius() * 2) * scale;
            return {holder.TransformPoint(body->Center()) + Vector3::DOWN * (height / 2), body->Radius() * scale,
                    height};
        }
    }
    const Ref<CharacterController> controller = soldier.GetCharacterController();
    return {soldier.GetPosition(), controller ? controller->Radius() : DEFAULT_SOLDIER_RADIUS, SOLDIER_HEIGHT};
}

}  // namespace

// A creature that closes in stops at the soldier's body, and never stands inside it.
void Enemy::KeepClearOfTheSoldier() {
    if (IsBoss() || !InPlayingState() || !mLocalPlayer || !mLocalPlayer->InPlayingState()) return;
    const Upright solid = SolidOf(*mLocalPlayer);
    const Vector3 feet = solid.foot;
    // The body lies within its reach of its position: farther off than that and his radius, it cannot touch him.
    const float touching = BodyReach() + solid.radius + REACH_SLACK;
    // Settles most cases cheaply, by distance across the floor, before the capsule is looked up.
    if (SqrDistance(GetPosition().Flat(), feet.Flat()) > touching * touching) return;
    const std::optional<Capsule> body = BodyCapsule();
    if (!body) return;
    const Vector3 spine = (body->to - body->from).Flat();
    const float length = spine.SqrLength();
    // How far along the spine, seen from above, the point nearest him lies; `length` is squared.
    // With a spine from (0, 0) to (2, 0) and his feet at (1.5, 1), it is 3 / 4 = 0.75. An upright
    // spine has no length on the floor, and the test avoids dividing by zero.
    const float along = length > 0 ? Clamp(Dot((feet - body->from).Flat(), spine) / length, 0.0f, 1.0f) : 0;
    const Vector3 nearest = body->from + (body->to - body->from) * along;
    // A body wholly over his head or under his feet isn't pushed aside, however near it is across
    // the floor.
    if (nearest.y - body->radius > feet.y + solid.height || nearest.y + body->radius < feet.y) return;

    const float least = body->radius + solid.radius;
    Vector3 away = (nearest - feet).Flat();
    const float gap = away.Length();
    if (gap >= least) return;
    // With the two almost on one spot there is no direction to divide out, so it backs away from
    // where it faces.
    away = gap > 0.001f ? away / gap : -GetTransform()->Forward().Flat().Normalized();
    // Just the overlap: radii of 0.5 and 0.4 with a gap of 0.6 push it 0.3 metres.
    const Vector3 push = away * (least - gap);
    // An enabled agent must make the move itself, or its own idea of the position would part from
    // the body's.
    if (mNavMeshAgent && mNavMeshAgent->Enabled()) {
        mNavMeshAgent->Move(push);
    } else {
        entityObject->Translate(push, Space::World);
    }
}

// Losing the target leaves mTargetPosition as it was, so turns ordered towards it still aim at the
// last known place.
void Enemy::KeepTarget() {
    if (!mTarget || !mTarget->InPlayingState() || !mTarget->GetTransform()) {
        mTarget = nullptr;
    } else if (NeedUpdateTargetPosition) {
        mTargetPosition = mTarget->GetPosition();
    }
}

void Enemy::Accelerate() {
    // The limit is tested before the step, so the last step may pass it by less than one
    // mAcceleration.
    if (mRunSpeed < mMaxSpeed) {
        mRunSpeed += mAcceleration;
        if (mNavMeshAgent) mNavMeshAgent->Speed += mAcceleration;
    }
    if (!animation) return;
    for (const char* clip : {AnimationString::ENEMY_RUN, AnimationString::ENEMY_ATTACK}) {
        const Ref<AnimationState> state = animation->State(clip);
        if (state && state->speed < MAX_CLIP_SPEED) state->speed += CLIP_SPEED_STEP;
    }
}

void Enemy::DoShoutAudio() {
    // The timer is shared by the whole kind, so it is asked last: a creature out of play must not
    // touch it.
    if (mShoutAudioTimer && InPlayingState() && mShoutAudioTimer->Ready2()) PlaySound(shoutAudioName);
}

// The node is looked up before anything changes, so a failed search leaves the old state running.
// Then the old state ends, the new state and node are put in place, and Start runs, so that Start
// already finds both current. The node's messages follow last. Passing false skips the graph, for
// a caller that has set the node itself, as EnterNode does.
void Enemy::SetState(EnemyState& newState, bool changeConditionState) {
    const bool followGraph = IsNewState && changeConditionState;
    ConditionState* node = followGraph ? mGraph->FindByState(newState) : nullptr;
    if (followGraph && !node) {
        LogError("{}: its graph has no node for the state asked for", Name);
        return;
    }
    if (mState) mState->End(*this);
    mState = &newState;
    IsStateRotateFinish = false;
    if (node) ChangeToConditionState(*node);
    newState.Start(*this);
    StateStartTime = Time::Now();
    if (node) SetNextConditionState();
}

void Enemy::SetState(const std::string& stateTag) {
    if (ConditionState* node = mGraph ? mGraph->FindByTag(stateTag) : nullptr) {
        EnterNode(*node);
    } else {
        LogError("No StateTag: {}", stateTag);
    }
}

void Enemy::EnterNode(ConditionState& node) {
    ChangeToConditionState(node);
    // The cast is to a reference, so a node whose state isn't an EnemyState throws std::bad_cast
    // instead of giving null.
    SetState(dynamic_cast<EnemyState&>(*node.mState), false);
    SetNextConditionState();
}

void Enemy::ChangeToConditionState(ConditionState& node) {
    // One step of history is kept. Entering the current node again makes it both the one left and
    // the one entered, so its start and end messages both run.
    mLastConditionState = mConditionState;
    mConditionState = &node;
}

void Enemy::SetNextConditionState() {
    // Copied first, because handling a message may change the node; both loops then still run over
    // this change's lists. The entered node's start messages come before the left node's end
    // messages.
    const ConditionState* entered = mConditionState;
    const ConditionState* left = mLastConditionState;
    if (entered) {
        for (EConditionMessage message : entered->mStartMessageList) HandleMessage(message);
    }
    if (left) {
        for (EConditionMessage message : left->mEndMessageList) HandleMessage(message);
    }
}

bool Enemy::IsStateMatch(const std::string& tag) const {
    // Without a current node the answer is false, which also keeps an unknown tag, found as null,
    // from matching a null node.
    return mConditionState && mGraph->FindByTag(tag) == mConditionState;
}

std::uint8_t Enemy::GetConditionStateId(const EnemyState& state) const {
    if (mConditionState && mConditionState->mState == &state) return mConditionState->ID;
    LogError("{}: the current node does not wrap the state asked for", Name);
    return 0;
}

float Enemy::GetIdleTimeDuration() const { return Time::Now() - mLastIdleTime; }
float Enemy::GetCatchingTimeDuration() const { return Time::Now() - mLastCatchingTime; }
float Enemy::GetUpdatePosTimeDuration() const { return Time::Now() - mLastUpdatePosTime; }
float Enemy::GetAttackTimeDuration() const { return Time::Now() - mLastAttackTime; }
void Enemy::SetIdleTimeNow() { mLastIdleTime = Time::Now(); }
void Enemy::SetCatchingTimeNow() { mLastCatchingTime = Time::Now(); }
void Enemy::SetUpdatePosTimeNow() { mLastUpdatePosTime = Time::Now(); }
void Enemy::SetAttackTimeNow() { mLastAttackTime = Time::Now(); }

// Despite its name, attackFrequency is a wait in seconds: at 2, the next attack may come once more
// than two seconds have passed.
bool Enemy::CouldMakeNextAttack() const { return GetAttackTimeDuration() > attackFrequency; }

bool Enemy::CouldEnterAttackState() const { return SqrDistanceFromPlayer() < AttackRangeSqr(); }

bool Enemy::AttackAnimationEnds(const std::string& name) const {
    const Ref<AnimationState> clip = animation->State(name);
    // A missing clip counts as ended, so an attack without one can't last for ever. The time runs
    // from the attack's stamp, not from the clip's own position.
    return !clip || GetAttackTimeDuration() > clip->Length();
}

void Enemy::OnIdle() { SetState(CATCHING_STATE()); }

void Enemy::StartEnemyIdle() {
    SetIdleTimeNow();
    if (IsMasterPlayer()) ChooseTargetPlayer(false);
}

void Enemy::StartEnemyIdleFromDoor() {
    // Refreshes mFloorHeight, which the next line stands it on.
    GetGround();
    SetPosition(GetPosition().WithY(mFloorHeight + STANDING_HEIGHT));
    mGameWorld->CreateEnemyEffect(EEnemyEffectType::GRAVE_ROCK2, GetPosition(), Quaternion::IDENTITY);
    EnterBattle();
}

void Enemy::StartEnemyIdleFromGrave() { EnterBattle(); }

// Called once the body stands at its height, since the agent is created where it is; until then it
// is moved without one.
void Enemy::EnterBattle() {
    SetBodyLayer(PhysicsLayer::ENEMY);
    mAccelerateTimer.Do();
    CreateNavMeshAgent();
    if (IsMasterPlayer() && mHasMission) AssignMission();
}

void Enemy::DoEnemyIdle() {
    PlayAnimation(AnimationString::ENEMY_IDLE, WrapMode::Loop);
    LookAtTargetHorizontal();
    if (IsMasterPlayer() && CheckTargetInEnemyIdle()) MakeDecisionInEnemyIdle();
}

bool Enemy::CheckTargetInEnemyIdle() {
    if (!mTarget || !mTarget->InPlayingState()) ChooseTargetPlayer(true);
    return mTarget != nullptr;
}

// Out of range it gives chase. In range and ready, it strikes if a ray reaches the target and
// otherwise chases. In range but not ready, it restarts the idle clock and asks again after
// MIN_IDLE_SECONDS. As canHitTarget also answers false between its casts, a chase may begin with
// nothing in the way.
void Enemy::MakeDecisionInEnemyIdle() {
    if (GetIdleTimeDuration() <= MIN_IDLE_SECONDS) return;
    if (!CouldEnterAttackState()) {
        DecideState(EEnemyStateID::CATCHING);
    } else if (CouldMakeNextAttack()) {
        DecideState(canHitTarget() ? EEnemyStateID::ATTACK : EEnemyStateID::CATCHING);
    } else {
        SetIdleTimeNow();
    }
}

void Enemy::StartCatching() {
    SetCatchingTimeNow();
    SetUpdatePosTimeNow();
    UpdateNavMeshInCatching(true);
    DisplayFootParticles();
}

void Enemy::DoCatching() {
    PlayRunAnimation();
    UpdateNavMeshInCatching(false);
    if (!IsMasterPlayer()) return;
    // A frame that reports the position makes no decision, so at most one of the two is done a
    // frame.
    if (TakePositionReportTurn()) {
        ReportState(GetID(EEnemyStateID::CATCHING));
    } else if (CheckTargetInCatching()) {
        MakeDecisionInCatching();
    }
}

bool Enemy::CheckTargetInCatching() {
    if (!mTarget) ChooseTargetPlayer(true);
    if (mTarget) return true;
    // This has already left the chase; the false tells DoCatching to decide nothing more in this
    // frame.
    DecideState(EEnemyStateID::IDLE);
    return false;
}

void Enemy::MakeDecisionInCatching() {
    // In range but without a clear ray it keeps running, which may bring it round what stands
    // between them.
    if (CouldEnterAttackState() && canHitTarget()) {
        DecideState(CouldMakeNextAttack() ? EEnemyStateID::ATTACK : EEnemyStateID::IDLE);
    }
}

void Enemy::EndCatching() {
    StopNavMesh();
    HideFootParticles();
}

void Enemy::StartEnemyAttack() {
    SetAttackTimeNow();
    LookAtTargetHorizontal();
    // Both must be cleared for each swing, or what the last one struck would still count.
    attacked = false;
    ResetCheckHitList(ONCE_PER_SWING);
}

void Enemy::DoEnemyAttack() {
    PlayAnimation(AnimationString::ENEMY_ATTACK, WrapMode::ClampForever);
    CheckHit();
    // SetState rather than DecideState: each client ends the swing by its own clip, with no
    // message from here.
    if (AnimationPlayed(AnimationString::ENEMY_ATTACK, 1)) SetState(IDLE_STATE());
}

void Enemy::StartGotHit() {
    StopNavMesh();
    PlayGotHitSound();
    mLastGotHitTime = Time::Now();
}

void Enemy::DoGotHit() {
    PlayAnimation(AnimationString::ENEMY_GOTHIT, WrapMode::ClampForever);
    if (AnimationPlayed(AnimationString::ENEMY_GOTHIT, 1)) SetState(IDLE_STATE());
}

void Enemy::StartGraveBorn() {
    entityObject->Translate(Vector3::DOWN * GRAVE_DEPTH);
    SetBodyLayer(PhysicsLayer::DEFAULT);
    GetGround();
}

void Enemy::DoGraveBorn() { RiseFromGrave(GRAVE_RISE_SPEED); }

// Sunk by GRAVE_DEPTH from floor level, it has 2 + 0.2 metres to climb, about 1.1 seconds at a
// speed of 2. The last step may overshoot, so the height is then set exactly. The idle state is
// entered before the agent is made.
void Enemy::RiseFromGrave(float riseSpeed) {
    PlayAnimation(AnimationString::ENEMY_RUN, WrapMode::Loop);
    entityObject->Translate(Vector3::UP * (riseSpeed * Time::Delta()));
    if (GetPosition().y < mFloorHeight + STANDING_HEIGHT) return;
    SetPosition(GetPosition().WithY(mFloorHeight + STANDING_HEIGHT));
    SetState(IDLE_STATE());
    StartEnemyIdleFromGrave();
}

void Enemy::EndGraveBorn() {
    const float standing = mFloorHeight + STANDING_HEIGHT;
    // Lifts a body that leaves the state before it has finished rising; one that rose fully is
    // already at this height.
    if (GetPosition().y < standing) SetPosition(GetPosition().WithY(standing));
    SetBodyLayer(PhysicsLayer::ENEMY);
}

void Enemy::PlayAnimation(const std::string& name) {
    animation->CrossFade(name, CROSS_FADE_SECONDS);
    SetCurrentAnimationName(name);
}

void Enemy::PlayAnimation(const std::string& name, WrapMode mode) {
    const Ref<AnimationState> clip = animation ? animation->State(name) : nullptr;
    if (!clip) return;
    // Called every frame, a clamped clip must not be started again, or it would never reach its
    // end. Looping clips go on to the cross-fade each time.
    if (mode == WrapMode::ClampForever && animation->IsPlaying(name)) {
        if (name == CurrentAnimationName()) return;
        clip->time = 0;  // it is still fading out from its last use, and would count as over at once
    }
    clip->wrap = mode;
    PlayAnimation(name);
}

void Enemy::PlayAnimationAtSpeed(const std::string& name, WrapMode mode, float clipSpeed) {
    // The speed stays on the clip for later plays, and is set even when the clip is already
    // playing and is left alone.
    if (const Ref<AnimationState> clip = animation ? animation->State(name) : nullptr) clip->speed = clipSpeed;
    PlayAnimation(name, mode);
}

bool Enemy::AnimationPlayed(const std::string& name, float percent) const {
    return IsPlayingAnimation(name) && GameEntity::AnimationPlayed(name, percent);
}

void Enemy::PlayRunAnimation() { PlayAnimation(runAnimationName, WrapMode::Loop); }

void Enemy::EnemyGotHitAnimation() {
    PlayGotHitSound();
    PlayAnimation(AnimationString::ENEMY_GOTHIT, WrapMode::Once);
}

void Enemy::CreateNavMeshAgent() {
    // Put back after the agent is made, so that creating it can't leave the body somewhere else.
    const Vector3 position = GetPosition();
    GameUnit::CreateNavMeshAgent();
    SetPosition(position);
    mNavMeshAgent->Speed = mRunSpeed;
    // As wide as its body, so that a swarm fans out.
    const Ref<CapsuleCollider> body = IsBoss() ? nullptr : entityObject->GetComponentInChildren<CapsuleCollider>();
    if (body) mNavMeshAgent->Radius = body->Radius() * entityObject->LocalScale().x;
}

void Enemy::KeepItsHideClear(float room) {
    if (!mNavMeshAgent || !mSkin) return;
    // Across the floor, to the farthest side of the box round what is drawn of it.
    const Bounds box = mSkin->WorldBounds();
    const Vector3 at = GetPosition();
    const float hide = std::max({at.x - box.min.x, box.max.x - at.x, at.z - box.min.z, box.max.z - at.z});
    // The berth comes on top of the agent's radius: a hide reaching 1.2 metres, a radius of 0.5
    // and a room of 0.3 give 0.7 + 0.3 = 1. A hide narrower than the radius adds nothing.
    mNavMeshAgent->Berth = std::max(0.0f, hide - mNavMeshAgent->Radius) + room;
}

bool Enemy::IsRepathDue(bool force, float moveSpeed) {
    // Faster bodies look for a new path more often. At a speed of 0 the wait is infinite, and only
    // `force` makes it due.
    if (!force && Time::Now() - mLastUpdateNavMeshTime <= REPATH_DISTANCE / moveSpeed) return false;
    mLastUpdateNavMeshTime = Time::Now();
    return true;
}

void Enemy::UpdateNavMeshInCatching(bool force) {
    // The forced call at the start of a chase turns it quickly towards the target; later updates
    // steer it gently.
    if (IsRepathDue(force, mRunSpeed)) HeadForTarget(mRunSpeed, force ? FAST_TURN : SLOW_TURN);
}

void Enemy::UpdateNavMeshInDash(bool force, float dashSpeed) {
    if (IsRepathDue(force, dashSpeed)) HeadForTarget(dashSpeed, FAST_TURN);
}

void Enemy::HeadForTarget(float moveSpeed, float angularSpeed) {
    if (!mTarget || !mNavMeshAgent) return;
    mNavMeshAgent->AngularSpeed = angularSpeed;
    MoveToward(mTargetPosition, moveSpeed);
}

void Enemy::MoveToward(Vector3 position, float moveSpeed) {
    mLastUpdateNavMeshTime = Time::Now();
    if (!mNavMeshAgent) return;
    mNavMeshAgent->SetEnabled(true);
    mNavMeshAgent->SetDestination(position);
    mNavMeshAgent->Speed = moveSpeed < 0 ? mRunSpeed : moveSpeed;
    // From here the agent turns the body as it walks; ordered turns stay off until LookAtPoint
    // allows them again.
    SetCanTurn(false);
}

void Enemy::ChangeNavigationSpeed(float moveSpeed) {
    if (mNavMeshAgent) mNavMeshAgent->Speed = moveSpeed;
}

void Enemy::DoMove(float deltaTime) {
    entityObject->Translate(dir * (mRunSpeed * deltaTime), Space::World);
    // Tilts the body to the floor's slope over its own heading. GetGround runs after the move, so
    // the slope and mFloorHeight belong to the new place.
    entityObject->SetRotation(Quaternion::FromTo(Vector3::UP, GetGround()) * enemyRotation);
}

void Enemy::LookAtPoint(Vector3 point) {
    if (!mLookAtTimer.Ready2()) return;
    mTargetToLookAt = point;
    // Fixes the step when the turn is ordered: at a share of 0.1, a turn of 90 degrees goes 9
    // degrees a frame, and takes ten frames unless a new order comes.
    mMaxTurnRadian = Angle(point - GetPosition(), entityObject->Forward()) * DEG_TO_RAD * mTurnSpeed;
    SetCanTurn(true);
}

void Enemy::LookAtPointHorizontal(Vector3 point) { LookAtPoint(point.WithY(GetPosition().y)); }
void Enemy::LookAtPointAtOnce(Vector3 point) { entityObject->LookAt(point); }
void Enemy::LookAtPointHorizontalAtOnce(Vector3 point) { LookAtPointAtOnce(point.WithY(GetPosition().y)); }
void Enemy::LookAtTarget() { LookAtPoint(mTargetPosition); }
void Enemy::LookAtTargetHorizontal() { LookAtPointHorizontal(mTargetPosition); }

bool Enemy::CanTurn() const { return mCanTurn && !IsIn(DEAD_STATE()) && !IsIn(FADE_OUT_STATE()); }

void Enemy::TurnTowardLookAtPoint() {
    // Flattening the direction keeps the body upright, even when the point lies above or below it.
    entityObject->SetForward(
        RotateTowards(entityObject->Forward(), mTargetToLookAt - GetPosition(), mMaxTurnRadian, 0).Flat());
}

bool Enemy::IsReachLookAtAngle() const {
    // The cosine of about 18 degrees, the widest angle that still counts as facing the point.
    constexpr float FACING = 0.95f;
    return Dot((mTargetToLookAt - GetPosition()).Normalized(), entityObject->Forward()) >= FACING;
}

}  // namespace zy

/*
 * Gives a fighting unit its strikes, clip timing, movement, navigation agent and shadow. Starting
 * a clip records its name, and UpdateAnimationTime then samples that clip into CurrentAnimTime and
 * LastAnimTime, which the strike windows and IsAnimationTriggered read, so it has to run before
 * them in a frame. The two hit checks share StrikeHitList and differ only in the reach test they
 * hand it. The movement methods and the second animation all end in MoveDelta, which needs a
 * character controller.
 */
#include "game/frame/game_unit.h"

#include "engine/animation/animation.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/character_controller.h"
#include "game/enemies/graphs/compare_data.h"
#include "game/enemies/graphs/condition_message.h"
#include "game/frame/creature_skill.h"
#include "game/frame/effect_name.h"
#include "game/frame/game_unit_state.h"
#include "game/frame/physics_layer.h"

namespace zy {

namespace {

// A steady speed, not an acceleration: a unit falls no faster the longer it falls.
constexpr float FALL_SPEED = 15;

bool IsInWindow(float time, Vector2 window) { return time >= window.x && time <= window.y; }

}  // namespace

GameUnit::CountTimer::CountTimer(GameUnit& target, float interval) : Target(target), Timer(interval, true) {}

void GameUnit::SecondAnimation::Init(GameUnit& owner, Object& object) {
    mOwner = owner;
    mObject = object;
    mAnimation = object.GetComponent<Animation>();
    // Stop puts the object back here, so Init must run while the object stands in its rest pose.
    mRestPosition = object.LocalPosition();
}

void GameUnit::SecondAnimation::Play(const std::string& name) {
    // Comes before the clip check, so asking for a clip that does not exist still ends the present
    // one.
    Stop();
    if (!mAnimation || !mAnimation->State(name)) return;
    mClip = name;
    mAnimation->State(name)->wrap = WrapMode::ClampForever;
    mAnimation->Play(name);
}

void GameUnit::SecondAnimation::Stop() {
    mClip.clear();
    // Reset together with the object's position, so that the jump back to rest is not taken for a
    // step and does not move the unit.
    mLastPosition = mRestPosition;
    if (mAnimation) mAnimation->Stop();
    if (mObject) mObject->SetLocalPosition(mRestPosition);
}

void GameUnit::SecondAnimation::Update() {
    if (mClip.empty() || !mObject || !mOwner) return;
    // Only the change since the last update is passed on. If the object's local z goes from 0.5 to
    // 0.8, the unit is moved by 0.3, turned from the parent's space into the world's.
    const Vector3 step = mObject->LocalPosition() - mLastPosition;
    mLastPosition += step;
    mOwner->MoveDelta(mObject->Parent()->LocalToWorld().TransformVector(step));
}

GameUnit::GameUnit() = default;

GameUnit::~GameUnit() = default;

void GameUnit::SetObject(Object& model) {
    GameEntity::SetObject(model);
    collider = model.GetComponent<Collider>();
    if (const Ref<CharacterController> controller = model.GetComponent<CharacterController>()) {
        cc = controller;
        ccCenter = controller->Center();
    }
}

bool GameUnit::HandleMessage(EConditionMessage message) {
    if (message == EConditionMessage::EStopMove) StopNavMesh();
    // False even after stopping the agent, so the message still counts as not taken.
    return false;
}

void GameUnit::AddToHitList(GameUnit& target, float interval) { mCheckHitList.emplace_back(target, interval); }

void GameUnit::CheckHit2(const CreatureMeleeAttackSkill& skill) { StrikeHitList(skill, &GameUnit::ReachesByDistance); }

void GameUnit::CheckColliderHit(const CreatureMeleeAttackSkill& skill) {
    StrikeHitList(skill, &GameUnit::ReachesByColliders);
}

void GameUnit::StrikeHitList(const CreatureMeleeAttackSkill& skill, Reach reaches) {
    // Both ends of the window count. CurrentAnimTime is -1 until the new clip is first sampled, so
    // a window that starts at 0 or later stays shut until then.
    if (!IsInWindow(CurrentAnimTime, skill.CheckTime)) return;
    // By index, and counted before it lands: a hit can end the swing and refill the list.
    for (size_t i = 0; i < mCheckHitList.size(); ++i) {
        CountTimer& entry = mCheckHitList[i];
        // A reference of its own, because the calls below may refill the list and leave the entry
        // dangling. For the same reason the entry is not touched after its count goes up.
        const Ref<GameUnit> target = entry.Target;
        if (!target || !target->InPlayingState() || !entry.Timer.Ready() || !(this->*reaches)(*target, skill)) continue;
        entry.Timer.Do();
        // The count from before this strike, so OnHitTarget gets 0 for the first hit on a target.
        const int earlierHits = entry.Count++;
        if (skill.KnockDownSpeed > 0 && IsInWindow(CurrentAnimTime, skill.KnockDownCheckTime))
            CheckKnocked(skill.KnockDownSpeed, *target);
        OnHitTarget(*target, skill, earlierHits);
    }
}

bool GameUnit::ReachesByDistance(const GameUnit& target, const CreatureMeleeAttackSkill& skill) const {
    const Vector3 toCenter = target.GetPosition() - GetPosition();
    // The distance from this unit's position to the edge of the target: 5 apart with a target
    // radius of 1 and no allowance gives 4. Within HitRadius that is enough in any direction.
    const float gap = toCenter.Length() - target.GetHitColliderRadius() - ReachAllowance(target);
    if (gap <= skill.HitRadius()) return true;
    const Vector3 local = entityObject->InverseTransformDirection(toCenter);
    // The angle is measured from the sideways axis, so a larger one narrows the cone. At 45
    // degrees the tangent is 1: a target at x 1, z 2 is reached, one at x 2, z 1 is not. With x at
    // 0 the quotient is infinite, so straight ahead passes. Height counts in the distance but not
    // in the angle.
    return gap <= skill.Radius() && local.z > 0 && std::tan(skill.AngleRad) < std::abs(local.z / local.x);
}

bool GameUnit::ReachesByColliders(const GameUnit& target, const CreatureMeleeAttackSkill& skill) const {
    const Ref<Collider> body = target.GetCollider();
    if (!body) return false;
    for (const Ref<Collider>& limb : skill.Colliders) {
        // Compares world bounds, not exact shapes. Empty limb entries are skipped.
        if (limb && limb->WorldBounds().Intersects(body->WorldBounds())) return true;
    }
    return false;
}

bool GameUnit::HasHitEnemy() const {
    for (const CountTimer& entry : mCheckHitList) {
        if (entry.Count > 0) return true;
    }
    return false;
}

void GameUnit::SetCurrentAnimationName(const std::string& name) {
    // Starting the same clip again keeps its times, so they do not fall back to -1.
    if (name == mCurrentAnimationName) return;
    mCurrentAnimationName = name;
    mCurrentClip = nullptr;
    CurrentAnimTime = -1;
    // With -1 as the last time, a first sample of 0 still triggers a fraction of 0.
    LastAnimTime = -1;
}

void GameUnit::UpdateAnimationTime() {
    // A clip lives as long as its animation has it under that name, so a live one is still the one found.
    if (!mCurrentClip || mCurrentClipOf != animation.Get()) {
        mCurrentClip = FindClip(mCurrentAnimationName);
        mCurrentClipOf = animation.Get();
    }
    const Ref<AnimationState>& clip = mCurrentClip;
    // Without a clip both times keep their old values.
    if (!clip) return;
    LastAnimTime = CurrentAnimTime;
    // A looping clip at 2.3 lengths reads as 0.3.
    CurrentAnimTime = clip->wrap == WrapMode::Loop ? Repeat(clip->NormalizedTime(), 1) : clip->NormalizedTime();
}

bool GameUnit::IsAnimationFinish() const { return IsAnimationPlayed(1); }

bool GameUnit::IsAnimationPlayed(float fraction) const { return AnimationPlayed(mCurrentAnimationName, fraction); }

bool GameUnit::IsAnimationTriggered(float fraction) const {
    // The loop has wrapped. Going from 0.9 to 0.1 triggers 0.95 and 0.05, but not 0.5.
    if (CurrentAnimTime < LastAnimTime) return fraction <= CurrentAnimTime || fraction >= LastAnimTime;
    return LastAnimTime < fraction && fraction <= CurrentAnimTime;
}

void GameUnit::PlaySecondAnimation(const std::string& name) {
    if (mSecondAnim) mSecondAnim->Play(name);
}

void GameUnit::StopSecondAnimation() {
    if (mSecondAnim) mSecondAnim->Stop();
}

// Scaled by speed and then by frame time: a unit vector at speed 4 in a frame of 0.02 seconds
// moves 0.08.
void GameUnit::Move(const Vector3& motion) { SimpleMove(motion * Speed()); }

void GameUnit::SimpleMove(const Vector3& velocity) { MoveDelta(velocity * Time::Delta()); }

void GameUnit::SimpleMoveWithGravity(const Vector3& velocity) { SimpleMove(velocity + Vector3::DOWN * FALL_SPEED); }

void GameUnit::MoveDelta(const Vector3& delta) {
    if (cc) cc->Move(delta);
}

bool GameUnit::IsOnGround() const { return cc && cc->IsGrounded(); }

void GameUnit::CreateNavMeshAgent() {
    mNavMeshAgent = entityObject->GetComponent<NavAgent>();
    // Only a new agent gets these settings; one already on the object keeps its own.
    if (!mNavMeshAgent) {
        mNavMeshAgent = entityObject->AddComponent<NavAgent>();
        mNavMeshAgent->Speed = 10;
        mNavMeshAgent->AngularSpeed = 720;
        mNavMeshAgent->Acceleration = 100000;
        mNavMeshAgent->BaseOffset = -0.1f;
        mNavMeshAgent->StoppingDistance = 0.5f;
        // One bit for each area. The shifts bind tighter than the bitwise or, so no parentheses
        // are needed.
        mNavMeshAgent->AreaMask = 1 << NavMeshLayer::NORMAL_GROUND | 1 << NavMeshLayer::JUMP;
    }
    // Leaves the agent disabled, whether found or new, so it must be enabled before it can steer.
    StopNavMesh();
}

void GameUnit::StopNavMesh() {
    if (!mNavMeshAgent || !mNavMeshAgent->Enabled()) return;
    mNavMeshAgent->Stop();
    mNavMeshAgent->SetEnabled(false);
}

void GameUnit::DestroyNavMeshAgent() {
    // At once: the body may go to another unit in this very frame.
    DestroyNow(Ref<Component>(std::exchange(mNavMeshAgent, nullptr)));
}

void GameUnit::SetCanTurn(bool canTurn) {
    mCanTurn = canTurn;
    // Reaches only an agent that exists now, so create the agent first.
    if (mNavMeshAgent) mNavMeshAgent->UpdateRotation = !canTurn;
}

void GameUnit::CreateShadow(float size) {
    constexpr const char* NAME = "Shadow";
    Shadow = entityObject->Find(NAME);  // a pooled body still has its own
    if (!Shadow) Shadow = Instantiate(EffectName::SHADOW, *entityObject);
    if (!Shadow) return;
    // The name is what lets the next call find this shadow and resize it instead of adding
    // another.
    Shadow->SetName(NAME);
    Shadow->SetLocalScale(Vector3::ONE * size);
    Shadow->SetLocalPosition({0, ShadowHeight, 0});
}

}  // namespace zy

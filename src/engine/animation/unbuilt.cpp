// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/two_bone_ik.h"
#include "engine/math/vector.h"

namespace zy {

// Defaulted out of line: this is a complete definition that destroys the members as usual and does
// not go through Unbuilt.
AnimationState::~AnimationState() = default;
// The result type is spelt out for Unbuilt because its only argument is a name, from which the
// compiler could not deduce what to return.
auto AnimationState::Length() const -> float { return Unbuilt<float>("AnimationState::Length"); }
// A program may hold one definition of each of these members. Whoever defines one in another
// source file has to take its line out here, or the link fails on the duplicate.
void AnimationState::AddMask(Object&, bool) { Unbuilt("AnimationState::AddMask"); }
void AnimationState::RemoveMask(Object&) { Unbuilt("AnimationState::RemoveMask"); }
void AnimationState::ClearMasks() { Unbuilt("AnimationState::ClearMasks"); }
void AnimationState::Stop() { Unbuilt("AnimationState::Stop"); }
// Parameters stay unnamed because the bodies do not use them. Their types and any const must still
// match the class declaration, or this does not compile.
void AnimationState::FadeTo(float, float, bool) { Unbuilt("AnimationState::FadeTo"); }
void AnimationState::Advance(float, WrapMode) { Unbuilt("AnimationState::Advance"); }
void Animation::Describe(Fields&) { Unbuilt("Animation::Describe"); }
void Animation::OnEnable() { Unbuilt("Animation::OnEnable"); }
void Animation::OnDisable() { Unbuilt("Animation::OnDisable"); }
void Animation::AddClip(std::shared_ptr<const AnimationClip>, std::string_view) { Unbuilt("Animation::AddClip"); }
void Animation::RemoveClip(std::string_view) { Unbuilt("Animation::RemoveClip"); }
auto Animation::State(std::string_view) -> Ref<AnimationState> { return Unbuilt<Ref<AnimationState>>("Animation::State"); }
auto Animation::States() -> std::vector<Ref<AnimationState>> { return Unbuilt<std::vector<Ref<AnimationState>>>("Animation::States"); }
auto Animation::Play(std::string_view, PlayMode) -> bool { return Unbuilt<bool>("Animation::Play"); }
void Animation::CrossFade(std::string_view, float, PlayMode) { Unbuilt("Animation::CrossFade"); }
void Animation::Blend(std::string_view, float, float) { Unbuilt("Animation::Blend"); }
void Animation::Stop() { Unbuilt("Animation::Stop"); }
// Both overloads of Stop report the same name, so the name alone does not tell which was called.
// The two of IsPlaying do likewise.
void Animation::Stop(std::string_view) { Unbuilt("Animation::Stop"); }
void Animation::Rewind(std::string_view) { Unbuilt("Animation::Rewind"); }
auto Animation::IsPlaying() -> bool { return Unbuilt<bool>("Animation::IsPlaying"); }
auto Animation::IsPlaying(std::string_view) -> bool { return Unbuilt<bool>("Animation::IsPlaying"); }
void Animation::Sample() { Unbuilt("Animation::Sample"); }
void Animation::Rebind() { Unbuilt("Animation::Rebind"); }
void Animation::Advance(float) { Unbuilt("Animation::Advance"); }
void Animation::AddAuthoredClips() { Unbuilt("Animation::AddAuthoredClips"); }
auto Animation::Required(std::string_view) -> AnimationState* { return Unbuilt<AnimationState*>("Animation::Required"); }
auto Animation::ModeOf(const AnimationState&) const -> WrapMode { return Unbuilt<WrapMode>("Animation::ModeOf"); }
// A trailing return type is looked up in the scope of the class, so a type nested there needs no
// qualifier.
auto AnimationClip::Evaluate(const AnimationClip::Track&, float) const -> BoneOffset { return Unbuilt<BoneOffset>("AnimationClip::Evaluate"); }
void Animator::Describe(Fields&) { Unbuilt("Animator::Describe"); }
void Animator::OnEnable() { Unbuilt("Animator::OnEnable"); }
void Animator::Update() { Unbuilt("Animator::Update"); }
void Animator::SetInteger(std::string_view, int) { Unbuilt("Animator::SetInteger"); }
auto Animator::GetInteger(std::string_view) const -> int { return Unbuilt<int>("Animator::GetInteger"); }
auto Animator::Snapshot(int) const -> AnimatorState { return Unbuilt<AnimatorState>("Animator::Snapshot"); }
// This has the same signature as the function in two_bone_ik.cpp, so one program can link only one
// of the two.
void SolveTwoBoneIk(Object&, Object&, Object&, Vector3, std::optional<Vector3>) { Unbuilt("SolveTwoBoneIk"); }

}  // namespace zy

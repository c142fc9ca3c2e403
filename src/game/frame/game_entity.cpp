/*
 * Ties a scene object to its animation component and starts, stops and queries clips by name. The
 * play methods go through ReadyClip, which finds the clip, sets its wrap mode and tells the
 * derived class, before the cross-fade begins. Without an animation component or the named clip,
 * they do nothing.
 */
#include "game/frame/game_entity.h"

#include "engine/animation/animation.h"
#include "engine/core/object.h"

namespace zy {

namespace {

constexpr float BLEND_TIME = 0.2f;
constexpr float ALL_LAYERS_BLEND_TIME = 0.1f;

}  // namespace

GameEntity::GameEntity() = default;

GameEntity::~GameEntity() = default;

void GameEntity::SetObject(Object& model) {
    entityObject = model;
    // Replaced on each call, so a model without the component also drops the animation of the one
    // before.
    animation = model.GetComponent<Animation>();
}

Vector3 GameEntity::GetPosition() const { return entityObject->Position(); }

void GameEntity::SetPosition(const Vector3& position) { entityObject->SetPosition(position); }

void GameEntity::SetPosition(float x, float y, float z) { SetPosition({x, y, z}); }

void GameEntity::Hide() {
    if (entityObject) entityObject->SetActive(false);
}

void GameEntity::PlayAnimation(const std::string& name, WrapMode mode) { PlayAnimation(name, mode, BLEND_TIME); }

// The other blending overload and PlayAnimationWithoutBlend both end here through the virtual
// call, so overriding this one changes all three.
void GameEntity::PlayAnimation(const std::string& name, WrapMode mode, float blendTime) {
    if (mode == WrapMode::ClampForever && IsPlayingAnimation(name) && !AnimationPlayed(name, 1)) return;
    if (ReadyClip(name, mode)) animation->CrossFade(name, blendTime);
}

void GameEntity::PlayAnimationWithoutBlend(const std::string& name, WrapMode mode) { PlayAnimation(name, mode, 0); }

void GameEntity::PlayAnimationAllLayers(const std::string& name, WrapMode mode) {
    if (mode == WrapMode::ClampForever && IsPlayingAnimation(name)) return;
    if (ReadyClip(name, mode)) animation->CrossFade(name, ALL_LAYERS_BLEND_TIME, PlayMode::StopAll);
}

bool GameEntity::ReadyClip(const std::string& name, WrapMode mode) {
    const Ref<AnimationState> clip = FindClip(name);
    if (!clip) return false;
    clip->wrap = mode;
    // Runs on each accepted request, even for a clip that is already playing, so an override must
    // put up with repeats of the same name.
    OnAnimationStarted(name);
    return true;
}

Ref<AnimationState> GameEntity::FindClip(const std::string& name) const {
    return animation ? animation->State(name) : nullptr;
}

bool GameEntity::IsPlayingAnimation(const std::string& name) const {
    // FindClip also fails when there is no animation component, which guards the dereference after
    // it.
    return FindClip(name) && animation->IsPlaying(name);
}

void GameEntity::StopAnimation(const std::string& name) {
    if (FindClip(name)) animation->Stop(name);
}

void GameEntity::StopAnimation() {
    if (animation) animation->Stop();
}

bool GameEntity::AnimationPlayed(const std::string& name, float fraction) const {
    const Ref<AnimationState> clip = FindClip(name);
    if (!clip) return false;
    // A clip played backwards starts at its end and runs down to 0. For a fraction of 0.25 and a
    // length of 2, forward play needs a time of at least 0.5, backward play one of at most 1.5.
    return clip->speed >= 0 ? clip->time >= fraction * clip->Length() : clip->time <= (1 - fraction) * clip->Length();
}

}  // namespace zy

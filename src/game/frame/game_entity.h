#pragma once

#include <string>

#include "base/ref.h"
#include "engine/animation/wrap_mode.h"
#include "engine/math/vector.h"

namespace zy {

class Animation;
class AnimationState;
class Object;

// The base of everything placed in a battle: one scene object and the clips that it plays.
class GameEntity : public Referable {
public:
    GameEntity();
    ~GameEntity() override;

    // Binds the model, and takes its animation component if it has one.
    virtual void SetObject(Object& model);
    Ref<Object> GetObject() const { return entityObject; }
    Ref<Object> GetTransform() const { return entityObject; }
    Ref<Animation> GetAnimation() const { return animation; }
    // None when the model has no such clip.
    Ref<AnimationState> FindClip(const std::string& name) const;

    Vector3 GetPosition() const;
    void SetPosition(const Vector3& position);
    void SetPosition(float x, float y, float z);
    void Hide();

    // A clamped clip is left alone until it has played through. A clip that the model lacks is ignored.
    virtual void PlayAnimation(const std::string& name, WrapMode mode);
    virtual void PlayAnimation(const std::string& name, WrapMode mode, float blendTime);
    virtual void PlayAnimationWithoutBlend(const std::string& name, WrapMode mode);
    // Fades out the clips of every layer. A clamped clip is left alone for as long as it plays.
    virtual void PlayAnimationAllLayers(const std::string& name, WrapMode mode);
    virtual bool IsPlayingAnimation(const std::string& name) const;
    virtual void StopAnimation(const std::string& name);
    void StopAnimation();
    // Whether the clip has run that fraction of its length, in the direction in which it plays.
    bool AnimationPlayed(const std::string& name, float fraction) const;

    std::string Name;

protected:
    virtual void OnAnimationStarted(const std::string& /*name*/) {}

    Ref<Object> entityObject;
    Ref<Animation> animation;

private:
    bool ReadyClip(const std::string& name, WrapMode mode);
};

}  // namespace zy

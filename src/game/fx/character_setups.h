// Bone and clip set-ups that can be put on a character's model.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace zy {

class SkinnedMeshRenderer;

class SkinBoneScript : public Component {
public:
    // Appends the object and everything below it, parents first.
    static void TraverseBones(Object& transform, std::vector<Ref<Object>>& bones);
    // Gives the mesh the first of `bones` of each of its bones' names, and puts it under `parent`.
    static void BindBones(SkinnedMeshRenderer& mesh, const std::vector<Ref<Object>>& bones, Object& parent);

    void Describe(Fields& f) override;

    std::vector<int> AvatarSelection;
    std::string aniName = "run";
    bool binded = false;
    Ref<Object> player;
};

// Adds "shoot45" to "stand_shoot".
class AdditiveAnimationScript : public Component {
public:
    void Describe(Fields& f) override;
    void Start() override;

    float weight = 0.5f;
};

// Shoots with the upper body while the legs run.
class AnimationMixScript : public Component {
public:
    void Start() override;
    void Update() override;
};

}  // namespace zy

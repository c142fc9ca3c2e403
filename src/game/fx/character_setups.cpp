/*
 * Refits skinned meshes to another skeleton and layers animation clips on a character.
 * TraverseBones gathers the bone list that BindBones then searches by name. The two animation
 * components set up the states of their own object's Animation in Start, and need the clips they
 * name to be there.
 */
#include "game/fx/character_setups.h"

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/core/fields.h"
#include "engine/render/renderer.h"

namespace zy {
namespace {

constexpr int SHOOTING_LAYER = 10;
constexpr const char* UPPER_BODY_CLIP = "shootUpperBody";

}  // namespace

ZY_COMPONENT(SkinBoneScript);
ZY_COMPONENT(AdditiveAnimationScript);
ZY_COMPONENT(AnimationMixScript);

void SkinBoneScript::Describe(Fields& f) {
    f("AvatarSelection", AvatarSelection)("aniName", aniName)("binded", binded)("player", player);
}

void SkinBoneScript::TraverseBones(Object& transform, std::vector<Ref<Object>>& bones) {
    bones.emplace_back(transform);
    for (const Ref<Object>& child : transform.Children()) TraverseBones(*child, bones);
}

void SkinBoneScript::BindBones(SkinnedMeshRenderer& mesh, const std::vector<Ref<Object>>& bones, Object& parent) {
    std::vector<Ref<Object>> bound;
    for (const std::string& name : mesh.BoneNames()) {
        const auto match =
            std::find_if(bones.begin(), bones.end(), [&](const Ref<Object>& bone) { return bone->Name() == name; });
        // Adds one entry per bone name, even when it is null, because the mesh finds its bones by
        // position. An unnamed bone becomes the mesh's own object.
        bound.push_back(name.empty() ? mesh.Owner() : match != bones.end() ? *match : nullptr);
    }
    mesh.SetBones(std::move(bound));
    mesh.Owner().SetParent(parent);
}

void AdditiveAnimationScript::Describe(Fields& f) { f("weight", weight); }

void AdditiveAnimationScript::Start() {
    const Ref<Animation> animation = Owner().GetComponent<Animation>();
    animation->State("shoot45")->additive = true;
    for (const char* clip : {"shoot45", "stand_shoot"}) {
        const Ref<AnimationState> state = animation->State(clip);
        state->layer = SHOOTING_LAYER;
        state->wrap = WrapMode::Loop;
        state->weight = 1;
        animation->Play(clip);
    }
}

void AnimationMixScript::Start() {
    const Ref<Animation> animation = Owner().GetComponent<Animation>();
    // Registers the shoot clip under a second name, so the mask below limits only that state and
    // leaves "shoot" whole.
    animation->AddClip(animation->State("shoot")->Clip(), UPPER_BODY_CLIP);
    animation->State(UPPER_BODY_CLIP)->AddMask(*Owner().Find("Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1"));
    // Puts running below the default layer, so the masked shooting wins on the upper body and the
    // legs keep running.
    animation->State("run")->layer = -1;
    animation->Play("run");
}

void AnimationMixScript::Update() { Owner().GetComponent<Animation>()->CrossFade(UPPER_BODY_CLIP); }

}  // namespace zy

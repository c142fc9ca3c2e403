/*
 * Shows one of two sets of decorations and fades to a matching clip, by whether the wearer's input
 * moves. Start makes the clips loop; Update then reads the player's inputInfo, and leaves
 * everything as it stands while there is no player, input controller or playing state.
 */
#include "game/player/fly_bag_animation_script.h"

#include "engine/animation/animation.h"
#include "engine/core/fields.h"
#include "game/player/input_controller.h"
#include "game/player/player.h"

namespace zy {

ZY_COMPONENT(FlyBagAnimationScript);

namespace {

constexpr std::array MOVE_CLIPS = {"front", "back", "left", "right"};  // by MoveDirection
constexpr const char* IDLE_CLIP = "idle";
constexpr float FADE_SECONDS = 1;

}  // namespace

void FlyBagAnimationScript::Describe(Fields& f) {
    f("BagFloat", BagFloat);
    f("BagFloatMove", BagFloatMove);
}

void FlyBagAnimationScript::Start() {
    const Ref<Animation> animation = Owner().GetComponent<Animation>();
    if (!animation) return;
    for (const char* clip : MOVE_CLIPS) animation->State(clip)->wrap = WrapMode::Loop;
    animation->State(IDLE_CLIP)->wrap = WrapMode::Loop;
}

void FlyBagAnimationScript::Update() {
    if (!player || !player->inputController || !player->InPlayingState()) return;
    const InputInfo& input = player->inputController->inputInfo;
    for (const Ref<Object>& decoration : BagFloat) decoration->SetActive(!input.IsMoving());
    for (const Ref<Object>& decoration : BagFloatMove) decoration->SetActive(input.IsMoving());
    if (const Ref<Animation> animation = Owner().GetComponent<Animation>()) {
        // IsMoving has to be asked first, since dir names a direction even at rest:
        // DominantDirection in InputController gives Backward for a zero move.
        animation->CrossFade(input.IsMoving() ? At(MOVE_CLIPS, input.dir) : IDLE_CLIP, FADE_SECONDS);
    }
}

}  // namespace zy

/*
 * Opens a heal bag when its player's health falls below a threshold and closes it when health
 * rises above it. Update is a state machine that lets an opening or closing clip finish before it
 * chooses the next state. The player has to be set before Init, which reads the threshold once, so
 * a changed heal value needs another Init.
 */
#include "game/skills/heal_bag_animation_script.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/animation/animation.h"
#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "game/player/player.h"
#include "game/skills/player_skill.h"

namespace zy {

ZY_COMPONENT(HealBagAnimationScript);

namespace {

constexpr const char* OPENING = "fang";
constexpr const char* OPENED = "fang_idle";
constexpr const char* CLOSING = "shou";
constexpr const char* CLOSED = "shou_idle";
// Enter picks the clip by the state's number, so the order here has to follow that of State.
constexpr const char* CLIP_OF_STATE[] = {CLOSED, OPENING, OPENED, CLOSING, CLOSED};

constexpr float FADE_SECONDS = 0.5f;
constexpr float MOVE_SECONDS = 1;

}  // namespace

void HealBagAnimationScript::Describe(Fields& f) { f("RotateSpeed", RotateSpeed); }

void HealBagAnimationScript::OnCreate() {
    Animation& animation = *Owner().GetComponent<Animation>();
    for (const char* clip : {OPENING, CLOSING}) animation.State(clip)->wrap = WrapMode::ClampForever;
    for (const char* clip : {OPENED, CLOSED}) animation.State(clip)->wrap = WrapMode::Loop;
    animation.State(OPENED)->speed = RotateSpeed;
    animation.Play(CLOSED);
}

void HealBagAnimationScript::Init() {
    mValue = player->GetSkills().GetHealValue();
    Log("...........{}", FloatText(mValue));
}

void HealBagAnimationScript::Update() {
    if (!player) return;
    if (!player->InPlayingState()) return Owner().GetComponent<Animation>()->CrossFade(CLOSED, FADE_SECONDS);

    // The cast keeps the fraction, which division of whole numbers would drop: 30 of 100 gives
    // 0.3, and with a threshold of 0.5 the bag opens.
    const float rate = static_cast<float>(player->Hp()) / player->MaxHp();
    const bool needed = rate < mValue;
    switch (mState) {
        case State::None:
        case State::CloseIdle:
            if (needed) Enter(State::Open);
            break;
        case State::Open:
            // Health may have changed while the clip ran, so a player healed in the meantime sends
            // the bag straight on to closing.
            if (HasPlayed(OPENING)) Enter(needed ? State::OpenIdle : State::Close);
            break;
        case State::Close:
            if (HasPlayed(CLOSING)) Enter(needed ? State::Open : State::CloseIdle);
            break;
        case State::OpenIdle:
            // A rate exactly at the threshold changes neither an open nor a closed bag, since
            // opening needs less and closing needs more.
            if (rate > mValue) Enter(State::Close);
            break;
    }
}

void HealBagAnimationScript::Enter(State state) {
    mState = state;
    Owner().GetComponent<Animation>()->CrossFade(At(CLIP_OF_STATE, state), FADE_SECONDS);
}

// A clip that a death has faded out will never get there, and counts as done.
bool HealBagAnimationScript::HasPlayed(const char* clip) const {
    Animation& animation = *Owner().GetComponent<Animation>();
    return !animation.IsPlaying(clip) || animation.State(clip)->time >= MOVE_SECONDS;
}

}  // namespace zy

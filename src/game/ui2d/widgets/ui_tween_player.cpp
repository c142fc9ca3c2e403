/*
 * Starts a group of tweens on a target and waits for them to end. Play gathers them into mTweens,
 * which also marks that a play is under way. Update polls that set, and once nothing in it runs,
 * clears it, may deactivate the target and calls the callback. Reset clears the set too, so a play
 * cut short that way ends without its callback.
 */
#include "game/ui2d/widgets/ui_tween_player.h"

#include <algorithm>

#include "gui/tween.h"

namespace zy {

ZY_COMPONENT(UITweenPlayer);
ZY_COMPONENT(UITweenX);

void UITweenPlayer::Describe(Fields& f) {
    f("tweenTarget", tweenTarget);
    f("tweenGroup", tweenGroup);
    f("playDirection", playDirection);
    f("resetOnPlay", resetOnPlay);
    f("ifDisabledOnPlay", ifDisabledOnPlay);
    f("disableWhenFinished", disableWhenFinished);
    f("includeChildren", includeChildren);
    f("timeToPlay", timeToPlay);
    f.Method("Play", [this] { Play(); });
    f.Method("PlayForward", [this] { PlayForward(); });
    f.Method("PlayReverse", [this] { PlayReverse(); });
    f.Method("Reset", [this] { Reset(); });
}

void UITweenPlayer::OnEnable() {
    if (timeToPlay == TimeToPlay::OnEnable) Play();
}

void UITweenPlayer::Start() {
    tweenTarget = Target();
    if (timeToPlay == TimeToPlay::OnStart) Play();
}

void UITweenPlayer::Update() {
    if (!mTweens) return;
    // A tween that has been destroyed counts as finished, so it cannot hold up the end.
    const auto isRunning = [](const Ref<gui::Tween>& tween) { return tween && tween->Enabled(); };
    if (std::any_of(mTweens->begin(), mTweens->end(), isRunning)) return;

    // With no tweens at all this holds, whatever the condition.
    const bool deactivates = std::all_of(mTweens->begin(), mTweens->end(), [this](const Ref<gui::Tween>& tween) {
        // The enum's values are compared with the tween's direction number, so they have to stay
        // in step. One destroyed tween is enough to keep the target active.
        return tween && tween->Direction() == static_cast<int>(disableWhenFinished);
    });
    // Cleared before the callback, as a play started there fills the set again and must not lose
    // it.
    mTweens.reset();
    if (deactivates) Target().SetActive(false);
    // A copy: the callback may start the next play.
    if (const VoidAction finished = act) finished();
}

void UITweenPlayer::Play(VoidAction doAfterFinish) {
    act = std::move(doAfterFinish);
    Object& target = Target();
    if (!target.ActiveSelf()) {
        if (ifDisabledOnPlay != TweenEnableCondition::EnableThenPlay) return;
        target.SetActive(true);
    }

    mTweens = Gather();
    if (mTweens->empty() && disableWhenFinished != TweenDisableCondition::Never) target.SetActive(false);
    for (const Ref<gui::Tween>& tween : *mTweens) {
        // Other groups are not started, but they are in the set, so one that is already running
        // delays the end.
        if (tween->group != tweenGroup) continue;
        if (playDirection == TweenPlayDirection::Toggle) {
            tween->Toggle();
        } else {
            tween->Play(playDirection == TweenPlayDirection::Forward);
        }
        if (resetOnPlay) tween->Reset();
    }
}

void UITweenPlayer::PlayForward(VoidAction doAfterFinish) { PlayForward(tweenGroup, std::move(doAfterFinish)); }

void UITweenPlayer::PlayReverse(VoidAction doAfterFinish) { PlayReverse(tweenGroup, std::move(doAfterFinish)); }

// Group and direction are stored, so a later plain Play repeats them.
void UITweenPlayer::PlayForward(int group, VoidAction doAfterFinish) {
    tweenGroup = group;
    playDirection = TweenPlayDirection::Forward;
    Play(std::move(doAfterFinish));
}

void UITweenPlayer::PlayReverse(int group, VoidAction doAfterFinish) {
    tweenGroup = group;
    playDirection = TweenPlayDirection::Reverse;
    Play(std::move(doAfterFinish));
}

void UITweenPlayer::Reset() {
    // Gathers afresh, so this works before the first play as well.
    for (const Ref<gui::Tween>& tween : Gather()) {
        if (tween->group == tweenGroup) tween->Reset();
    }
    mTweens.reset();
}

UITweenPlayer::Tweens UITweenPlayer::Gather() const {
    return includeChildren ? Target().GetComponentsInChildren<gui::Tween>() : Target().GetComponents<gui::Tween>();
}

}  // namespace zy

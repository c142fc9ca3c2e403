// Plays one group of the tweens on a target object, and watches until they have all finished.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/enum_names.h"
#include "engine/core/component.h"

namespace zy {

namespace gui {
class Tween;
}

// The outer values are each other's negation, so the opposite of a direction is its number with
// the sign turned, and 0 has no opposite.
ZY_ENUM(TweenPlayDirection, Reverse = -1, Toggle = 0, Forward = 1);
ZY_ENUM(TweenEnableCondition, DoNothing, EnableThenPlay);
// Numbered like TweenPlayDirection: -1 goes with Reverse and 1 with Forward, and Never shares its
// 0 with Toggle. Renumbering one enum breaks that match.
ZY_ENUM(TweenDisableCondition, AfterReverse = -1, Never = 0, AfterForward = 1);
ZY_ENUM(TweenTimeToPlay, None, OnStart, OnEnable);

class UITweenPlayer : public Component {
public:
    using VoidAction = std::function<void()>;
    using TimeToPlay = TweenTimeToPlay;

    Ref<Object> tweenTarget;  // none: its own object
    int tweenGroup = 0;
    TweenPlayDirection playDirection = TweenPlayDirection::Forward;
    bool resetOnPlay = false;
    TweenEnableCondition ifDisabledOnPlay = TweenEnableCondition::DoNothing;
    TweenDisableCondition disableWhenFinished = TweenDisableCondition::Never;
    bool includeChildren = false;
    TimeToPlay timeToPlay = TimeToPlay::None;

    void Describe(Fields& f) override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void Play(VoidAction doAfterFinish = {});
    void PlayForward(VoidAction doAfterFinish = {});
    void PlayReverse(VoidAction doAfterFinish = {});
    // Without a default here, a call that names a group has to pass an action too, if only an
    // empty one.
    void PlayForward(int group, VoidAction doAfterFinish);
    void PlayReverse(int group, VoidAction doAfterFinish);
    void Reset();

private:
    using Tweens = std::vector<Ref<gui::Tween>>;

    // Looked up at each call, so a target set later counts from the next call on.
    Object& Target() const { return tweenTarget ? *tweenTarget : Owner(); }
    Tweens Gather() const;

    VoidAction act;
    // An empty list is not the same as none: it is a watched play that found no tweens.
    std::optional<Tweens> mTweens;  // none while no play is watched
};

class UITweenX : public UITweenPlayer {};

}  // namespace zy

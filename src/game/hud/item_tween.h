// Slides the HUD's item bar out of the way and back.
#pragma once

#include "engine/core/component.h"
#include "game/frame/timer.h"

namespace zy {

namespace gui {
class TweenPosition;
}

class ItemTween : public Component {
public:
    static Ref<ItemTween> GetInstance();

    // Reads the option that lets the bar hide.
    void Fresh();
    void RefreshAfterAddKillStreak() { SlideIn(); }
    // Slides the bar in when it holds something that heals.
    void AutoPopupWhenLowHp();

    void Describe(Fields& f) override;
    void OnCreate() override;
    void Update() override;

private:
    void SlideIn();
    void OnFinished();

    Ref<Object> ItemBarBtn;  // shown while the bar is out
    Ref<Object> Items;
    Ref<Object> KillStreaks;
    Ref<gui::TweenPosition> tween;  // from out to in
    Timer tweenTimer;
    bool enableHide = false;
};

}  // namespace zy

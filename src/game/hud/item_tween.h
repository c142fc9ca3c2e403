// Slides the HUD's item bar out of the way and back.
#pragma once

#include <utility>
#include <vector>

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
    // Brings the bar back to show what is in it.
    void ShowItems() { SlideIn(); }
    // An item of the bar was used: from now on the tab has something to say while the bar is away, if only that
    // they are used up.
    void NoteItemUsed();
    // Slides the bar in when it holds something that heals.
    void AutoPopupWhenLowHp();

    void Describe(Fields& f) override;
    void OnCreate() override;
    void Update() override;

private:
    void SlideIn();
    void OnFinished();
    bool HoldsButtons() const;
    void ShowSpentWordsAWhile();

    Ref<Object> ItemBarBtn;  // shown while the bar is out
    Ref<Object> Items;
    Ref<Object> KillStreaks;
    Ref<gui::TweenPosition> tween;  // from out to in
    Timer tweenTimer;
    bool enableHide = false;
    bool mItemUsed = false;
    float mSpentWordsSince = 0;  // when the tab last began to say that the bar is spent
};

// The tab that stands for the bar while it is away: it shows each item still to use, with its key, so that the player
// sees what he has left. With nothing left it says so in words beside its arrow, which slides the bar back: a bare
// arrow told him nothing, and a key pressed for an item already used seemed not to work.
class ItemBarTab : public Component {
public:
    void Describe(Fields& f) override;
    void OnCreate() override;
    void LateUpdate() override;

private:
    Ref<Object> Items;  // the bar's row of item cells
    Ref<Object> Row;    // where the tab's cells go
    Ref<Object> Cell;   // the template of one
    Ref<Object> Arrow;
    Ref<Object> Empty;  // the words for a bar with nothing left
    float mTouchCellWidth = 0;
    std::vector<std::pair<int, int>> mShown;  // the items shown, each with its key's place
    int mWords = 0;                           // the width the words take, 0 while items are shown
    bool mBuilt = false;
};

}  // namespace zy

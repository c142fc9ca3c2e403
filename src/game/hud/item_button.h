// The HUD button of one battle item. Each slot of the loadout is used once a battle: the button then goes, and leaves
// its cell in the row marked as used, so that the others keep their places and keys. The level before a boss and the
// boss are one battle for items: the boss's row shows the cells used before it as used too.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "gui/event_listener.h"

namespace zy {

namespace gui {
class Label;
class Sprite;
}  // namespace gui

class ItemButton : public Component, public gui::PointerHandler {
public:
    // The place is the item's slot in the loadout, or in what a boss level was handed: its key, for the whole battle.
    void Init(int itemId, int place);
    int ItemID() const { return m_ItemID; }
    int Place() const { return mPlace; }
    void OnClick() override;
    // The cell is left marked as used, and the button goes.
    void LeaveUsed();

    void Describe(Fields& f) override;

private:
    void MarkUsed();

    Ref<gui::Sprite> Icon;
    Ref<Object> UsedMark;  // shown once the item is used
    Ref<Object> KeyCap;
    int m_ItemID = 0;
    int mPlace = 0;
};

// Left on a used cell: the item that it held. While more of it are owned, the cell says that it comes back in the
// next battle, so that a stack bought for several battles is not taken for several uses in this one.
class UsedItemCell : public Component {
public:
    int itemId = 0;
    int place = 0;  // its key's place, as the button had it
    Ref<gui::Label> words;

    // Its key pressed again is answered, not ignored: a short refusal and a note over the bar of what the cell says.
    void Update() override;
    void LateUpdate() override;

private:
    bool mShowsMore = false;
    bool mWritten = false;
};

// The note over the item bar that answers the key of a used cell, even while the bar is away: the item and its cell's
// words, for a moment.
class UsedItemNote : public Component {
public:
    static Ref<UsedItemNote> GetInstance();
    void Show(int itemId, const std::string& wordsKey);

    void Describe(Fields& f) override;
    void OnCreate() override;
    void Update() override;

private:
    Ref<gui::Sprite> Icon;
    Ref<gui::Label> Words;
    float mShownUntil = 0;
};

// A cell of the folded bar's tab: an item still to use, and the key it takes.
class FoldedItemCell : public Component {
public:
    int place = 0;
};

}  // namespace zy

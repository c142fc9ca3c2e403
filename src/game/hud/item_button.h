// The HUD button of one battle item. A tap uses the item once and the button goes at once, however many of that item
// are owned, and the row closes up. Each button has the key of its item's slot in the loadout, so that one going, or a
// slot left empty, does not move the others' keys.
#pragma once

#include "engine/core/component.h"
#include "gui/event_listener.h"

namespace zy {

namespace gui {
class Sprite;
}

class ItemButton : public Component, public gui::PointerHandler {
public:
    // The place is the slot of the loadout that the item was carried in: its key, for the whole battle.
    void Init(int itemId, int place);
    int ItemID() const { return m_ItemID; }
    int Place() const { return mPlace; }
    void OnClick() override;
    // Its key cap swells and settles back, to show which key uses it.
    void PointOutKey();

    void Describe(Fields& f) override;

private:
    Ref<gui::Sprite> Icon;
    int m_ItemID = 0;
    int mPlace = 0;
};

// A cell of the folded bar's tab: an item still to use, and the key it takes.
class FoldedItemCell : public Component {
public:
    int place = 0;
};

}  // namespace zy

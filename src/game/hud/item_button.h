// The HUD button of one battle item. A tap uses the item once and the button goes at once, however many of that item
// are owned: the row closes up, and each key is the place of its button in the row as it now stands.
#pragma once

#include "engine/core/component.h"
#include "gui/event_listener.h"

namespace zy {

namespace gui {
class Sprite;
}

class ItemButton : public Component, public gui::PointerHandler {
public:
    void Init(int itemId);
    int ItemID() const { return m_ItemID; }
    void OnClick() override;

    void Describe(Fields& f) override;

private:
    Ref<gui::Sprite> Icon;
    int m_ItemID = 0;
};

}  // namespace zy

// The HUD button of one battle item. It goes when it has been used, and the others keep their keys.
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
    // Where it stood in the row when the row was built: its key, for the whole battle.
    int Place() const { return mPlace; }
    void OnClick() override;

    void Describe(Fields& f) override;

private:
    Ref<gui::Sprite> Icon;
    int m_ItemID = 0;
    int mPlace = 0;
};

}  // namespace zy

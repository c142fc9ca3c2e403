// The HUD's bar of battle items.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"

namespace zy {

class StateItem : public Component {
public:
    void Init();
    void Reposition();
    // The ids of the items not yet used, in the bar's order: one per child of the row, 0 for a child that is not an
    // item's button.
    std::vector<int> GetRemainedItemArray() const;
    // Beside it, child for child: the place of each one's key (-1 for a child that is not an item's button).
    std::vector<int> GetRemainedItemPlaces() const;
    // A key pressed for a slot with nothing in it: each item still in the bar shows its own key, its cap swelling
    // and settling back, and a bar that was away comes back to show them. A player who had bought three medkits read
    // the lone medkit's key 3 as the three he had, pressed 1 for it, and saw nothing happen.
    void PointOutKeys();

    void Describe(Fields& f) override;
    void Start() override { Init(); }

    Ref<Object> ItemsGrid;  // its children carry the ItemButtons

private:
    Ref<Object> ItemTemplete;
};

}  // namespace zy

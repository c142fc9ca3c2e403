// The HUD's bar of battle items.
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace zy {

class StateItem : public Component {
public:
    void Init();
    void Reposition();
    // The ids of the items not yet used, in the bar's order.
    std::vector<int> GetRemainedItemArray() const;

    Ref<Object> ItemsGrid;  // its children carry the ItemButtons
};

}  // namespace zy

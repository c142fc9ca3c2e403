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
    // The ids of the items not yet used, in the bar's order.
    std::vector<int> GetRemainedItemArray() const;

    void Describe(Fields& f) override;
    void Start() override { Init(); }

    Ref<Object> ItemsGrid;  // its children carry the ItemButtons

private:
    Ref<Object> ItemTemplete;
};

}  // namespace zy

// The HUD button of one battle item.
#pragma once

#include "engine/core/component.h"

namespace zy {

class StateItem;

class ItemButton : public Component {
public:
    void Init(int itemId, Ref<StateItem> owner);
    void OnClick();
};

}  // namespace zy

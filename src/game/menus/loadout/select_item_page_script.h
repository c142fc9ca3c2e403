// The page on which the player picks a piece of equipment.
#pragma once

#include "engine/core/component.h"

namespace zy {

class SelectItemPageScript : public Component {
public:
    static inline Ref<SelectItemPageScript> mInstance;
};

}  // namespace zy

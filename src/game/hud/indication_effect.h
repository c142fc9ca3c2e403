#pragma once

#include "engine/core/component.h"

namespace zy {

// The arrow that shows the way to a mission's goal.
class IndicationEffect : public Component {
public:
    void SelfDestroy();
};

}  // namespace zy

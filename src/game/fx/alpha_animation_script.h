// Pulses the brightness or alpha of its renderer's materials.
#pragma once

#include "engine/core/component.h"

namespace zy {

class AlphaAnimationScript : public Component {
public:
    void StartAnimation();
};

}  // namespace zy

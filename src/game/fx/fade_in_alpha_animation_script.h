// Flashes its renderer's materials, which then fade out.
#pragma once

#include "engine/core/component.h"

namespace zy {

class FadeInAlphaAnimationScript : public Component {
public:
    void FadeIn();
};

}  // namespace zy

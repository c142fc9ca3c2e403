// Draws the shadows around the local player.
#pragma once

#include "engine/core/component.h"

namespace zy {

class ShadowCamera : public Component {
public:
    // None at low quality.
    static Ref<ShadowCamera> GetInstance();

    Ref<Object> target;
};

}  // namespace zy

// The blood on the screen when the player is hurt.
#pragma once

#include "engine/core/component.h"

namespace zy {

class ScreenBloodScript : public Component {
public:
    // The strength is the damage, clamped to 0..1.
    void NewBlood(float damage);
};

}  // namespace zy

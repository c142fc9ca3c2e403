#pragma once

#include "engine/core/component.h"

namespace zy {

// The hit-point bar over a protected object, an escorted ally or a marked enemy.
class ProtectedItemHpScript : public Component {
public:
    void SetHpFillAmount(float amount);
};

}  // namespace zy

// Applies a level's graphics settings.
#pragma once

#include "engine/core/component.h"

namespace zy {

class GraphicsConfig : public Component {
public:
    static bool IsBossLevel();
};

}  // namespace zy

// Grows its object at a steady rate.
#pragma once

#include "engine/core/component.h"

namespace zy {

class ScaleScript : public Component {
public:
    float scaleSpeed = 0;  // a second, on every axis
    bool enableMaxScale = false;
    float maxScale = 0;
};

}  // namespace zy

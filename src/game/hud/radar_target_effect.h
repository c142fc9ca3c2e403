#pragma once

#include "engine/core/component.h"

namespace zy {

// The marker that flies from a new goal in the world to its place on the radar.
class RadarTargetEffect : public Component {};

}  // namespace zy

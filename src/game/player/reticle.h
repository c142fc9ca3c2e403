#pragma once

#include "engine/math/shapes.h"

namespace zy {

// From the battle camera through the reticle.
Ray ReticleRay();

}  // namespace zy

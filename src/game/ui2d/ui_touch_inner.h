#pragma once

#include "engine/input/input.h"

namespace zy::ui2d {

// One finger in one frame, as the toolkit routes it.
using UITouchInner = Touch;

}  // namespace zy::ui2d

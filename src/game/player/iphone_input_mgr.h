// The touches of the 2D toolkit, made from mouse button 0 (which a first finger also presses).
#pragma once

#include <vector>

#include "game/ui2d/ui_touch_inner.h"

namespace zy::iPhoneInputMgr {

// At most one record, the same for every call in a frame. A button held still gives none.
const std::vector<ui2d::UITouchInner>& MockTouches();

}  // namespace zy::iPhoneInputMgr

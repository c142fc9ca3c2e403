// The markers that the radar puts over goals in the world.
#pragma once

#include <optional>

#include "engine/math/shapes.h"

namespace zy {

namespace gui {
class Widget;
}  // namespace gui

// Where a marker's picture is drawn on the screen, in pixels from the bottom left: the box round its four corners, as
// it may be turned. None without a root above it; a hidden picture still has its box.
std::optional<Rect> DrawnAt(const gui::Widget& picture);

}  // namespace zy

// The markers that the radar puts over goals in the world.
#pragma once

#include <optional>

#include "engine/math/shapes.h"
#include "engine/math/vector.h"

namespace zy {

class Camera;

namespace gui {
class Widget;
}  // namespace gui

// Where a marker's picture is drawn on the screen, in pixels from the bottom left: the box round its four corners, as
// it may be turned. None without a root above it; a hidden picture still has its box.
std::optional<Rect> DrawnAt(const gui::Widget& picture);

// The side edge of the picture towards which a goal behind the lens lies, -1 the left, 1 the right. `waiting` is the
// side at which its mark waits already (0 for none): once at an edge it stays there until the goal lies clearly beyond
// the other side, so that turning the way it points brings the goal round.
int SideBehindTheLens(const Camera& lens, Vector3 goal, int waiting);

}  // namespace zy

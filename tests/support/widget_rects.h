// Where the screens' widgets lie, for tests that ask how one stands beside another.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/math/shapes.h"
#include "gui/panel.h"
#include "gui/widget.h"

namespace zy {

// The widget's rectangle in the space of its root, which every widget under that root shares.
inline Rect RectInRoot(const Object& object) {
    const Rect local = object.GetComponent<gui::Widget>()->LocalRect();
    const Vector3 low = object.TransformPoint({local.x, local.y, 0});
    const Vector3 high = object.TransformPoint({local.Right(), local.Top(), 0});
    return {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y)};
}

// Where a widget lies on the screen, in pixels from the bottom left.
inline Rect ScreenRectOf(const gui::Widget& widget) {
    const Rect local = widget.LocalRect();
    const gui::Root& root = *gui::Root::Of(widget.Owner());
    const Vector2 low = root.WorldToScreen(widget.Owner().TransformPoint({local.x, local.y, 0}));
    const Vector2 high = root.WorldToScreen(widget.Owner().TransformPoint({local.Right(), local.Top(), 0}));
    return {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y)};
}

}  // namespace zy

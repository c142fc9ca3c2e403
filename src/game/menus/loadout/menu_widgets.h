// The widgets that the headers of the loadout menus refer to.
#pragma once

#include "engine/core/component.h"

namespace zy {

namespace gui {
class CenterOnChild;
class ColorSlider;
class DragPanel;
class Grid;
class Label;
class Root;
class Sprite;
class Tween;
class TweenPosition;
}  // namespace gui

}  // namespace zy

// Everything that a screen's .cpp needs of the widgets. docs/screens.md shows how a screen is made.
#pragma once

#include "gui/anchor.h"
#include "gui/button.h"
#include "gui/carousel.h"
#include "gui/drag_panel.h"
#include "gui/event_listener.h"
#include "gui/grid.h"
#include "gui/label.h"
#include "gui/panel.h"
#include "gui/pointers.h"
#include "gui/slider.h"
#include "gui/sprite.h"
#include "gui/text_input.h"
#include "gui/tween.h"

// The base of behaviours that only change how their object looks and need nothing of the game. They are kept when
// a template is shown on its own (see Studio).
#pragma once

#include "engine/core/component.h"

namespace zy {

class Decoration : public Component {};

}  // namespace zy

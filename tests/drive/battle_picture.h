#pragma once

#include "base/ref.h"

namespace zy {

class Camera;

// The camera whose picture of the battle is on the screen: a level's camera shot while it runs, else the lens.
Ref<Camera> ShowingTheBattle();

}  // namespace zy

// Steps its material's texture through a sheet of frames.
#pragma once

#include "engine/core/component.h"

namespace zy {

class UVOffsetScript : public Component {};

}  // namespace zy

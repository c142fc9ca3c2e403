#pragma once

#include "base/enum_names.h"

namespace zy {

// The sides of a team match. The numbers travel on the wire.
ZY_ENUM(TeamName, Blue, Red, TeamCount);

}  // namespace zy

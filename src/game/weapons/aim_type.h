#pragma once

namespace zy {

// How a carrier's upper body follows the aim.
enum class EAimType { NONE = 0, ANGLE = 1, LOOK_AT = 2 };

}  // namespace zy

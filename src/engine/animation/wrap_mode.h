#pragma once

#include "base/enum_names.h"

namespace zy {

// What a clip does at its end. Once stops and rewinds; ClampForever holds the last pose while its time runs on.
ZY_ENUM(WrapMode, Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8);

}  // namespace zy

#pragma once

#include "base/enum_names.h"

namespace zy {

// What a pickup lying in a level gives. The numbers travel on the wire.
ZY_ENUM(LootType, NONE, MONEY, VEHICLE, PICKUP);

}  // namespace zy

#pragma once

#include "base/enum_names.h"

namespace zy {

// The kind of harm a hit does; armour and skills resist or boost each kind separately.
ZY_ENUM(PlayerDamageType, NORMAL, BULLET, ENERGY, EXPLOSION, MELEE);

// Who dealt a hit. The numbers travel on the wire.
enum class AttackerType { PLAYER = 0, VEHICLE = 1, ZY_VOID = 2, PLAYER_SPECIAL_SKILL = 3, PLAYER_BOSS = 4 };

}  // namespace zy

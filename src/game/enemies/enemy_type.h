#pragma once

#include "base/enum_names.h"

namespace zy {

// The kinds of enemies and bosses. The value is also the row of the enemy table and travels on the wire.
ZY_ENUM(EnemyType, NA = -1, DRONE, STALKER, SCORPION, BANELING, TANK, MYTH370, BIGBEE, DEMSTER, SPECIAL_SLASHER,
        SLASHER, DEAD_EYE, FROST_STONE, VEREZAROZI, CRIMSON_QUEEN, NUM);

}  // namespace zy

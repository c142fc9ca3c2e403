#pragma once

#include "base/enum_names.h"

namespace zy {

// The things that skills put into a battle.
ZY_ENUM(ESpawnObjectType, BOMB = 0, FLASH = 1, MISSLE = 2, NUCLEAR = 3, SLOW_AREA = 4, TRIPPLE_MISSLE = 5,
        SMALL_MISSLE = 6, MINE = 7, IMPACT_WAVE = 8, SLOW_BOMB = 9, HOOK = 10);

}  // namespace zy

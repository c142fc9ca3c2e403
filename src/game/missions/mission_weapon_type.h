#pragma once

#include "base/enum_names.h"

namespace zy {

// The families of weapons whose kills a mission can ask for.
ZY_ENUM(MissionWeaponType, NO_MISSION, NO_GUN, ASSAULT_RIFLE, SHOTGUN, RPG, LASER_RIFLE, BOW_SWORD, FIST, SNIPER,
        RAIL_BLASTER, SPECIAL_GUN);

}  // namespace zy

// The kinds of vehicles and of their weapons.
#pragma once

#include "base/enum_names.h"

namespace zy {

// The value is also the row of the vehicle sheet.
ZY_ENUM(EVehicleType, NA = -1, ZAVE_TURRET, RPG_TURRET, ATV_MINI, ATV_LASER, ZAVE_TURRET_FOR_MISSION, LONG_SWORD,
        LONG_SWORD_CANNON, NUM);

ZY_ENUM(EVehicleWeaponType, ATV_MINI_ASSAULT_RIFLE, ATV_MINI_RPG, ATV_MINI_SAW, ZAVE_TURRET_MACHINE_GUN);

}  // namespace zy

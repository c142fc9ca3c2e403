// The kinds of vehicles and of their weapons.
#pragma once

namespace zy {

// The value is also the row of the vehicle sheet.
enum class EVehicleType {
    NA = -1,
    ZAVE_TURRET,
    RPG_TURRET,
    ATV_MINI,
    ATV_LASER,
    ZAVE_TURRET_FOR_MISSION,
    LONG_SWORD,
    LONG_SWORD_CANNON,
    NUM
};

enum class EVehicleWeaponType { ATV_MINI_ASSAULT_RIFLE, ATV_MINI_RPG, ATV_MINI_SAW, ZAVE_TURRET_MACHINE_GUN };

}  // namespace zy

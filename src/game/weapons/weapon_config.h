#pragma once

#include "game/weapons/weapon_type.h"

namespace zy {

// What messages need to know of a weapon id when no weapon object is at hand.
struct WeaponConfig {
    WeaponType mWeaponType = WeaponType::NoGun;
    float mBulletSpeed = 0;
    float mExplodeRadius = 0;
};

}  // namespace zy

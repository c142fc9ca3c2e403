#pragma once

#include <cstdint>
#include <memory>

#include "game/weapons/weapon_type.h"

namespace zy {

class Weapon;

// Makes the weapon object of a kind. The caller owns it.
class WeaponFactory {
public:
    static WeaponFactory& GetInstance();

    // The weapon of a row of the weapon sheet, not yet configured; none without the sheet.
    std::unique_ptr<Weapon> CreateWeapon(uint8_t weaponRow) const;
    // None for a type that has no kind of weapon.
    std::unique_ptr<Weapon> CreateWeapon(WeaponType wType, uint8_t wID) const;
};

}  // namespace zy

#pragma once

#include <array>

namespace zy {

// How the arms hold one weapon while they aim it.
struct WeaponAdjuster {
    float mOffsetStand = 0;  // distance of the aim pivot behind the muzzle
    float mOffsetRun = 0;
    float mAngleHStand = 0;  // extra yaw, in degrees
    float mAngleHRun = 0;
    float mAngleVOffset = 0;  // the pitch is -(aim angle * mAngleVSclae + mAngleVOffset)
    float mAngleVSclae = 1;
};

namespace WeaponDirection {
// One entry for each row of the weapon sheet.
extern const std::array<WeaponAdjuster, 33> adjusters;
}  // namespace WeaponDirection

}  // namespace zy

/*
 * Gives the rows of the weapon sheet their arm poses out of seven shared presets, matched by
 * position alone, so the table must keep the order of the sheet.
 */
#include "game/weapons/weapon_adjuster.h"

namespace zy {

namespace {

constexpr WeaponAdjuster RIFLE{1.5f, 1.2f};
constexpr WeaponAdjuster PISTOL{1.2f, 1};
constexpr WeaponAdjuster SHORT{1.2f, 1, 10, 12, 8, 0.58f};  // shotguns and fists
// At an aim angle of 10 the last two numbers give a pitch of -(10 * 0.62 + 3) = -9.2.
constexpr WeaponAdjuster LAUNCHER{1.5f, 1.5f, 10, 10, 3, 0.62f};
constexpr WeaponAdjuster HEAVY{1.8f, 1.5f, 10, 12, 14, 0.7f};
constexpr WeaponAdjuster SNIPER{2.5f, 2.5f, 0.1f, -0.1f, -0.1f, 0.8f};
constexpr WeaponAdjuster BLADE{};

}  // namespace

// clang-format off
const std::array<WeaponAdjuster, 33> WeaponDirection::adjusters = {
    RIFLE,    SHORT,  LAUNCHER, SHORT,  RIFLE, PISTOL,   HEAVY,    RIFLE,    LAUNCHER, RIFLE, // guns 1 to 10
    RIFLE,    SHORT,  SNIPER,   BLADE,  SHORT, LAUNCHER, LAUNCHER, RIFLE,    SHORT,    RIFLE, // 11 to 20
    LAUNCHER, SHORT,  SHORT,    SNIPER, RIFLE, BLADE,    SNIPER,   LAUNCHER, SHORT,    HEAVY, // 21 to 30
    SHORT,    PISTOL, SHORT,
};
// clang-format on

}  // namespace zy

/*
 * Keeps a table of when firing starts and stops in the showroom's clips, and looks it up by the
 * weapon's animation suffix.
 */
#include "game/menus/loadout/weapon_show_manager.h"

#include "base/log.h"
#include "game/weapons/weapon.h"

namespace zy {
namespace {

struct ShowTimes {
    std::string_view suffix;
    float firstShot;
    float lastShot;
    bool firesInSecondShow = false;
};

// Suffixes are matched exactly, including case.
constexpr ShowTimes SHOWS[] = {
    {"shotgun", 2.23f, 2.6f, true}, {"assault", 1.67f, 3.27f},        {"RPG", 4.18f, 4.5f}, {"DoubleP", 1.4f, 2.62f},
    {"LaserBow", 1.03f, 1.5f},      {"Sniper", 1.36f, 1.5f},          {"fist", 1, 2.5f},    {"RailGun", 1, 2.5f},
    {"jiatelin", 1, 2.5f},          {"LaserSword", 0.8f, 4.5f, true},
};

}  // namespace

WeaponShowManager& WeaponShowManager::GetInstance() {
    static WeaponShowManager instance;
    return instance;
}

std::vector<float> WeaponShowManager::GetTimeList(const Weapon& weapon, int showNum) const {
    if (showNum != 1 && showNum != 2) return {};
    const std::string suffix = weapon.GetAnimationSuffix();
    for (const ShowTimes& show : SHOWS) {
        if (show.suffix != suffix) continue;
        // Both shows share one pair of times: "shotgun" gives 2.23 and 2.6 for either, while
        // "Sniper" gives nothing for show 2. Callers must check for an empty list before they
        // index it.
        if (showNum == 2 && !show.firesInSecondShow) return {};
        return {show.firstShot, show.lastShot};
    }
    Log("Weapon Show Manager doesn't contain data for " + suffix);
    return {};
}

}  // namespace zy

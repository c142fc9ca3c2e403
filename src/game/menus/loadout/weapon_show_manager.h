// When the soldier fires during the showroom's shows.
#pragma once

#include <vector>

namespace zy {

class Weapon;

class WeaponShowManager {
public:
    static WeaponShowManager& GetInstance();

    // The clip times at which show 1 or 2 opens and ceases fire. Empty for a show without shots, and for other numbers.
    std::vector<float> GetTimeList(const Weapon& weapon, int showNum) const;
};

}  // namespace zy

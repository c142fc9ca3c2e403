#pragma once

#include <vector>

namespace zy {

// The upgrade table that all weapons share, indexed by the level an upgrade starts from.
class WeaponUpgrade {
public:
    void LoadConfig();

    // Percent of the base damage that the upgrade adds; 0 outside the table.
    int GetDamage(int level) const;
    // Percent of the weapon's cash price that the upgrade costs; 0 outside the table.
    int GetPrice(int level) const;

    std::vector<int> damage;
    std::vector<int> price;
};

// An upgrade curve of the legacy configuration format.
struct UpgradeConfig {
    float baseData = 0;
    float upFactor = 0;
    float basePrice = 0;
    float upPriceFactor = 0;
    float maxLevel = 0;
};

}  // namespace zy

#pragma once

#include <array>

namespace zy {

// What the player has done with the companions of one kind. Entry i is about level i + 1.
struct ZyVoidAnalysisInfo {
    std::array<int, 6> UpgradeNum{};  // reached the level; making one counts as reaching level 1
    std::array<int, 6> CancelNum{};   // declined the upgrade to the level
    std::array<int, 6> ResolveNum{};  // dismantled at the level
};

}  // namespace zy

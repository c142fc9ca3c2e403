#pragma once

#include <compare>
#include <cstdint>

#include "game/profile/difficult_mode.h"

namespace zy {

// One campaign level. Levels compare in the order they are played.
struct LevelID {
    EDifficultMode Difficult = EDifficultMode::NORMAL;
    uint8_t StageID = 0;
    uint8_t SubStageID = 0;

    auto operator<=>(const LevelID&) const = default;
};

}  // namespace zy

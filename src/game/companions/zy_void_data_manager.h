// The companions' tables, and the plan of the materials that drop in the present battle.
#pragma once

#include <string>

#include "engine/math/vector.h"
#include "game/profile/difficult_mode.h"

namespace zy {

class ZyVoidDataManager {
public:
    // Asks for the drop plan of the battle about to be played.
    static void TryGetRandomDropFromOnline(EDifficultMode mode, int stage, int subStage, bool isCoopMode);
    // Counts a kill, and drops a material there when the plan has one for it.
    static void CheckDropMaterial(const Vector3& position);
    static void DropBossMaterial(const Vector3& position);
};

}  // namespace zy

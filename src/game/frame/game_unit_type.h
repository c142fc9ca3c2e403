/*
 * Tells apart the kinds of unit that a battle holds.
 */
#pragma once

namespace zy {

enum class EGameUnitType { NONE = 0, REMOTE_PLAYER = 1, LOCAL_PLAYER = 2, ENEMY = 3, VEHICLE = 4, ROBOT = 5 };

}  // namespace zy

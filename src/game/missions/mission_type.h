#pragma once

#include "base/enum_names.h"

namespace zy {

// The kinds of mission. Each name is also that of the kind's parameter sheet.
ZY_ENUM(MissionType, NONE = -1, EMPTY, INFINITE, DESTINATION, PROTECTION, PROTECTION_MOVE, PROTECTION_NPC,
        KILL_ENEMIES_AREA, CHARGE_DESTROY, SURVIVAL, BASE_DESTRUCTION, KILL_SPECIAL_ENEMY, ITEM_DESTRUCTION,
        RANDOM_DESTRUCTION, WEAPON_KILL_ENEMY, VEHICLE_KILL_ENEMY, VEHICLE_WEAPON_KILL_ENEMY, EXPLOSION_KILL_ENEMY,
        PLAYER_STATUS, KILL_ROUTE_ENEMY, PICK_UP, PRE_BOSS, BOSS, NUM);

// Saved progress. A side mission is half completed until the main mission succeeds.
enum class EMissionStatus { UMCOMPLETED = 0, HALF_COMPLETED = 1, COMPLETED = 2 };

// How a mission stands in the running battle.
enum class EMissionProcess { NORMAL = 0, SUCCESS = 1, FAIL = 2 };

}  // namespace zy

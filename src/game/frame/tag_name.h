/*
 * Gathers the strings by which code finds scene objects, as whole tags or as the start of a name
 * that a number completes. They have to match the scene data letter for letter, so changing one
 * here means changing the scenes too. As they are plain char pointers, == between two of them
 * compares addresses; compare through std::string or std::string_view.
 */
#pragma once

namespace zy {

// Tags of scene objects.
namespace TagName {

inline constexpr const char* PLAYER_ROOT = "PlayerRoot";
// The text differs from the constant's name here, as it does for FLAG_RESPAWN, MISSION_DESTRUCTION
// and ACTION_ENEMY_ROUTE, so search the scenes for the value.
inline constexpr const char* VEHICLE_ROOT = "VehicleHit";
inline constexpr const char* ENEMY_ROOT = "EnemyRoot";
inline constexpr const char* FUNNEL = "Funnel";
inline constexpr const char* DESTRUCTIBLE = "Destructible";
inline constexpr const char* SELF_DESTRUCTION = "SelfDestructionObject";
inline constexpr const char* SLASHER_STICK = "SlasherStick";
inline constexpr const char* ITEM = "Item";
inline constexpr const char* PICKUP_VEHICLE = "PickupVehicle";

inline constexpr const char* RESPAWN = "Respawn";
inline constexpr const char* PLAYER_SPAWN_POINT = "PlayerSpawnPoint";
inline constexpr const char* ENEMY_SPAWN_POINT = "EnemySpawnPoint";
inline constexpr const char* GRAVE = "Grave";
inline constexpr const char* BOSS_SPAWN_POINT = "BossSpawnPoint";
inline constexpr const char* FLAG_RESPAWN = "FlagSpawn";
inline constexpr const char* PVP_DOMINATION_POINT = "PVPDominationPoint";
inline constexpr const char* ZYVOID_DEFAULT_SPAWN_POINT = "ZyVoidDefaultSpawnPoint";

inline constexpr const char* MISSION_DESTINATION = "MissionDestination";
inline constexpr const char* MISSION_ENEMY_AREA = "MissionEnemyArea";
inline constexpr const char* MISSION_ENEMY_BASE = "MissionEnemyBase";
inline constexpr const char* MISSION_BOMB = "MissionBomb";
inline constexpr const char* MISSION_PROTECTED_ITEM = "MissionProtectedItem";
inline constexpr const char* MISSION_POWER_CHARGER = "MissionPowerCharger";
inline constexpr const char* MISSION_ACTION_PICKUP = "MissionActionPickup";
inline constexpr const char* MISSION_ACTION_OBJECT = "MissionActionObject";
inline constexpr const char* MISSION_ACTION_VFX = "MissionActionVFX";
inline constexpr const char* MISSION_ACTION_CAMERA = "MissionActionCamera";
inline constexpr const char* MISSION_ACTION_BOSS = "MissionActionBoss";
inline constexpr const char* MISSION_DESTRUCTION = "MissionSelfDestruction";
inline constexpr const char* ACTION_ENEMY_ROUTE = "MissionActionEnemyRoute";

}  // namespace TagName

// Beginnings of the names of numbered scene objects.
namespace ObjectNamePrefix {

// Not the tag of the same name in TagName: this one begins an object's name, so number 3 gives
// "SP_3".
inline constexpr const char* PLAYER_SPAWN_POINT = "SP_";
inline constexpr const char* TEAM_SPAWN_POINT = "Team_";
// The short prefix with its parent in front, so number 3 gives "PlayerSpawnPoints/SP_3". This and
// the team path below repeat the short prefixes and must change together with them.
inline constexpr const char* PLAYER_SPAWN_POINT_FULL_PATH = "PlayerSpawnPoints/SP_";
inline constexpr const char* TEAM_SPAWN_POINT_FULL_NAME = "PlayerSpawnPoints/Team_";
inline constexpr const char* ENEMY = "E_";
inline constexpr const char* LOOT = "Loot_";

}  // namespace ObjectNamePrefix

}  // namespace zy

#pragma once

#include "engine/math/vector.h"

// The fixed tuning of the companions in battle, in metres and seconds.
namespace zy::ZyVoidParameter {

// The child of each kind's model that is its centre.
inline constexpr const char* SoldierCenterBone = "VoidEntity/Point00";
inline constexpr const char* ScoutCenterBone = "VoidEntity/Bone01";
inline constexpr const char* MedicCenterBone = "VoidEntity/Bone01";
inline constexpr const char* HeavyCenterBone = "VoidEntity/Bone01";
inline constexpr const char* DemomanCenterBone = "VoidEntity/Point01";

// Following the owner.
inline constexpr float DISTANCE_CLOSE = 1.5f;
inline constexpr float DISTANCE_MIDDLE = 5;
inline constexpr float DISTANCE_FAR = 15;
inline constexpr float SPEED = 5;
inline constexpr float FAR_SPEED = 10;
inline constexpr Vector3 DELTA_POSITION_OF_PLAYER{0.5f, 0.5f, -1};
inline constexpr float Y_DEFAULT_OFFSET = 2;
inline constexpr float FLOATING_SPEED = 0.5f;
inline constexpr float FLOATING_RANGE = 0.5f;

// From this level on a companion has its grander model and skills.
inline constexpr int HIGH_LEVEL = 3;

// Passive skills that the companion itself acts on.
inline constexpr int AUTO_PICKUP_SKILL = 3;
inline constexpr int STEEL_ARMOR_SKILL = 11;
inline constexpr float AUTO_PICKUP_DISTANCE = 30;
inline constexpr float AUTO_PICKUP_INTERVAL = 1;
inline constexpr float AUTO_PICKUP_MAX_TIME = 7;

// The soldier.
inline constexpr float ATTACK_RANGE = 10;
inline constexpr float ATTACK_ANGLE = 360;
inline constexpr float CHECK_RANGE_WHEN_PLAYER_ATTACK = 30;
inline constexpr float CHECK_ANGLE_WHEN_PLAYER_ATTACK = 30;
inline constexpr float ATTACK_INTERVAL = 10;
inline constexpr float CHANGE_TARGET_INTERVAL = 1.5f;
inline constexpr float TOTAL_ATTACK_TIME = 10.6f;
inline constexpr float PLAYER_HAS_HIT_TARGET_MAX_TIME = 11;

// The medic.
inline constexpr float HEAL_RADIUS = 15;

// The scout.
inline constexpr float READY_DASH_TIME = 0.2f;
inline constexpr float VOID_DASH_SPEED = 30;
inline constexpr float PLAYER_DASH_SPEED_RATE = 8;
inline constexpr float VOID_DASH_GRAVITY = 100;
inline constexpr float MAX_PLAYER_DASH_TIME = 0.5f;
inline constexpr float DASH_ATTACK_RADIUS = 3;

// The heavy.
inline constexpr float SHIELD_DEFAULT_RADIUS = 1;
inline constexpr float SHIELD_ENLARGE_RATE = 6;
inline constexpr float HEAVE_VOID_DASH_RATE = 5;
inline constexpr float SHIELD_EXPLODE_RADIUS = 10;

// The demoman.
inline constexpr float EXPLODE_READY_TIME = 1;
inline constexpr float EXPLODE_TIME = 2;
inline constexpr float VOID_DEMOMAN_EXPLODE_RADIUS = 7;
inline constexpr float VOID_DEMOMAN_ATTRACT_RADIUS = 10;
inline constexpr float ATTRACT_ENEMY_SPEED = 10;
inline constexpr float ATTRACT_PLAYER_SPEED = 6;

}  // namespace zy::ZyVoidParameter

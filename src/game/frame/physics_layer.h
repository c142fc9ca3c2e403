#pragma once

#include "engine/assets/values.h"

namespace zy {

// Layer numbers of scene objects.
namespace PhysicsLayer {

inline constexpr int DEFAULT = 0;
inline constexpr int PLAYER = 8;
inline constexpr int WALL_AGAINST_BULLET = 9;
inline constexpr int TRANSPARENT_WALL = 9;
inline constexpr int BOSS = 10;
inline constexpr int ENEMY = 11;
inline constexpr int FLOOR = 12;
inline constexpr int PROJECTILE = 14;
inline constexpr int ROBOT = 15;
inline constexpr int REMOTE_PLAYER = 17;
inline constexpr int WALL_AGAINST_PALYER = 18;
// An unseen wall along a railing at the edge of a drop. It stops whoever walks or drives there as a wall does, but
// hides nothing, so the lens looks out past it.
inline constexpr int RIM_WALL = 26;
// Drawn rock that stands out past the walls round it, as round a pillar's foot. It stops the lens alone, which would
// stand inside it and see nothing but its face: those who walk and the shots go by the walls, as ever.
inline constexpr int LENS_WALL = 20;
inline constexpr int TRIGGER = 21;
inline constexpr int DESTRUCTIBLE = 23;
inline constexpr int FLY_AREA = 24;
inline constexpr int PROTECTED_ITEM = 25;
// The bars over the units he guards, drawn over the HUD's own widgets by a camera of their own.
inline constexpr int UNIT_BARS = 28;
inline constexpr int VEHICLE = 29;
inline constexpr int BOSS_BODY = 30;
inline constexpr int VOID_SHIELD = 31;

// What stops those who walk or drive: walls, the rims' included.
inline constexpr LayerMask WALKER_WALLS = MaskOf(WALL_AGAINST_PALYER, RIM_WALL);

// What stops a shot: walls and floors.
inline constexpr LayerMask SCENERY_MASK = MaskOf(WALL_AGAINST_BULLET, FLOOR);
// What a shot meets: the scenery, and the bodies, shields and breakables that it strikes.
inline constexpr LayerMask SHOT_MASK = SCENERY_MASK | MaskOf(ENEMY, REMOTE_PLAYER, VOID_SHIELD, DESTRUCTIBLE);

}  // namespace PhysicsLayer

// Area numbers of the navigation mesh.
namespace NavMeshLayer {

inline constexpr int JUMP = 2;
inline constexpr int NORMAL_GROUND = 3;
inline constexpr int FLY_AREA = 4;

}  // namespace NavMeshLayer

}  // namespace zy

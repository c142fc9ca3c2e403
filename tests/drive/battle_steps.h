#pragma once

#include "base/ref.h"
#include "engine/math/vector.h"
#include "game/enemies/enemy_type.h"

namespace zy {

class Camera;
class Enemy;
class EnemyBoss;
class GameWorld;
class GameUnit;
class LocalPlayer;

// Short cuts into a battle, which the scripted player and the tests' battle fixture share.

inline constexpr const char* ARENA = "Arena";

// Steps until the title has set the profile up, as in a real run.
void ReachProfile();
// Sets the profile up as a direct start does, unless the title has done so, and marks the tutorials as watched.
void EnsureProfile();
// Into the first slot.
void GiveWeapon(int gunId, int level, int slot = 0);

// Both load at the end of the frame.
void LoadArena(const std::string& scene = "Arena");
void LoadCampaignLevel(int stage, int subStage, bool heroic);
// The level that was last asked for is loaded and being played.
bool IsBattleRunning();

// A boss too. Throws when nothing came of it.
Ref<Enemy> SpawnAnyEnemy(EnemyType type, int id, Vector3 position, bool elite);

Vector3 BodyCenter(const GameUnit& unit);
// A living enemy in the field stands within `reach` metres of the point, measured across the floor.
bool LivingEnemyWithin(const GameWorld& world, Vector3 point, float reach);
// The point lies in the camera's picture, before it.
bool InPicture(const Camera& camera, Vector3 point);

// He is in play on foot, out of any camera shot, and the battle camera follows him: the frames in which what the
// picture shows of the fight around him is worth a count.
bool OnFootBeforeTheBattleLens(const Ref<LocalPlayer>& soldier);

// The first boss in the field, or none.
Ref<EnemyBoss> TheBoss();
// The boss while its fight goes on: a battle running, the soldier it fights in play, and it alive in the field.
Ref<EnemyBoss> BossInFight();
// The Slasher's eyes lie in the picture.
bool AreEyesShown(const EnemyBoss& boss, const Camera& camera);
// The camera moves as it turns, so a near point takes a few frames of this.
void TurnReticleTo(Vector3 point);

}  // namespace zy

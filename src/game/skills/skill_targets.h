#pragma once

#include <vector>

#include "base/ref.h"
#include "engine/math/vector.h"

// Finding and hitting what skills act on.
namespace zy {

class Object;
class Player;
class ScreenFlashScript;
class UserState;

enum class Sight { Needed, NotNeeded };

// The remote players in play, of another team than `side`, nearer to the centre than the radius.
std::vector<Ref<Player>> OpponentsNear(const Player& side, Vector3 centre, float radius, Sight sight);

// Asks the server to give the skill to these players.
void CastOnPlayers(const std::vector<Ref<Player>>& players, int skillId);

// Reports a skill's hit on another player, unless a shield dome takes it. The server knows the damage by the weapon id.
bool HitPlayerWithSkill(Player& attacker, Player& target, int weaponId, bool isActiveSkill = false);

// Stuns the ordinary enemies within the radius, at whatever height.
void StunEnemiesAround(Vector3 centre, float radius);

// The remote player whose body, or whose vehicle, the object is.
Ref<Player> RemotePlayerOfObject(const Object& object);

// The white-out under the main camera; none in a scene without one.
Ref<ScreenFlashScript> FindScreenFlash();

// Whether the battle loadout is a single energy weapon.
bool CarriesOnlyOneEnergyWeapon(const UserState& profile);

}  // namespace zy

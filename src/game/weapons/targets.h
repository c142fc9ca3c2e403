#pragma once

#include <optional>

#include "base/ref.h"
#include "game/frame/game_mode.h"

namespace zy {

class Collider;
class GameUnit;
class GameWorld;
class LocalPlayer;
class Object;
class Player;
class RemotePlayer;
class ShieldScript;

// Tells whom or what a collider belongs to, in the running battle.
namespace Targets {

const GameMode& Rules();
// These two are none outside a battle.
Ref<GameWorld> World();
Ref<LocalPlayer> Local();

// A player's object is named by his channel id.
std::optional<int> ChannelIdOf(const Object& object);
Ref<RemotePlayer> RemotePlayerOf(const Object& object);
// The channel id of the player whose object is on the remote players' layer: a vehicle stands for its rider. 0 for none.
int ChannelIdOnPlayerLayer(const Object& object);
// Whether the collider is the body of another player whom the local player's shots cannot hurt: any outside a versus
// mode, and a team-mate (or one not in the battle) in a team mode. Such a body does not take his shots' damage, nor,
// holding where a shot starts, the shot.
bool Spares(Collider& body);
// Something on the enemy layer belongs to an enemy, or to a player in a boss's form.
Ref<GameUnit> UnitOnEnemyLayer(Collider& collider);
// The destructible or funnel that the object is a part of.
Ref<Object> BreakableOf(Object& part);
Ref<ShieldScript> ShieldOf(Collider& collider);
bool Protects(const ShieldScript& shield, const Player& playerOrAlly);
bool IsScenery(int layer);

}  // namespace Targets

}  // namespace zy

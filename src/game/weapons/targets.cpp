/*
 * Turns a collider or scene object into the player, enemy, shield or breakable object it stands
 * for, and decides whom the local player's shots spare. Nothing is kept here: mode, world and
 * local player are fetched from GameApp on each call. An object on the remote players' layer is
 * known by the channel id in its name, or its rider's if it is a vehicle. A collider on the enemy
 * layer is first led up to its root object, whose tag selects the enemy or the player lookup.
 */
#include "game/weapons/targets.h"

#include <charconv>

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "game/companions/shield_script.h"
#include "game/enemies/enemy.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/physics_layer.h"
#include "game/frame/tag_name.h"
#include "game/player/local_player.h"
#include "game/player/remote_player.h"

namespace zy::Targets {

const GameMode& Rules() { return GameApp::GetInstance().GetGameMode(); }

Ref<GameWorld> World() { return GameApp::GetInstance().GetGameWorld(); }

Ref<LocalPlayer> Local() { return World() ? World()->GetLocalPlayer() : nullptr; }

std::optional<int> ChannelIdOf(const Object& object) {
    const std::string& name = object.Name();
    int id = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    // The name has to be a number from end to end: "12" gives 12, while "12a" stops at the letter
    // and, like an empty name, gives none.
    if (error != std::errc() || end != name.data() + name.size()) return std::nullopt;
    return id;
}

Ref<RemotePlayer> RemotePlayerOf(const Object& object) {
    const std::optional<int> id = ChannelIdOf(object);
    return id ? World()->GetRemotePlayerByUserID(*id) : nullptr;
}

int ChannelIdOnPlayerLayer(const Object& object) {
    if (object.Tag() == TagName::PLAYER_ROOT) return ChannelIdOf(object).value_or(0);
    if (object.Tag() != TagName::VEHICLE_ROOT) return 0;
    for (const Ref<Object>& child : object.Children()) {
        if (child->Tag() == TagName::PLAYER_ROOT) return ChannelIdOf(*child).value_or(0);
    }
    return 0;
}

bool Spares(Collider& body) {
    switch (body.Owner().Layer()) {
        case PhysicsLayer::REMOTE_PLAYER: {
            if (!Rules().IsVSMode()) return true;
            if (!Rules().IsTeamMode()) return false;
            const Ref<RemotePlayer> player =
                World() ? World()->GetRemotePlayerByUserID(ChannelIdOnPlayerLayer(body.Owner())) : nullptr;
            // A player who cannot be found counts as a team-mate, so a body without a known owner
            // is spared.
            return !player || !Local() || player->Team == Local()->Team;
        }
        // A player in a boss's form, whom only a versus mode lets him hurt.
        case PhysicsLayer::ENEMY:
            return !Rules().IsVSMode() && Enemy::GetRootObjectByCollider(body)->Tag() == TagName::PLAYER_ROOT;
        default: return false;
    }
}

Ref<GameUnit> UnitOnEnemyLayer(Collider& collider) {
    const Ref<Object> root = Enemy::GetRootObjectByCollider(collider);
    if (root->Tag() == TagName::ENEMY_ROOT) return World()->GetEnemyByID(root->Name());
    if (root->Tag() == TagName::PLAYER_ROOT) return RemotePlayerOf(*root);
    return nullptr;
}

Ref<Object> BreakableOf(Object& part) {
    Ref<Object> object = part;
    // The search begins with the part itself and ends in none once the parents run out.
    while (object && object->Tag() != TagName::DESTRUCTIBLE && object->Tag() != TagName::FUNNEL) {
        object = object->Parent();
    }
    return object;
}

Ref<ShieldScript> ShieldOf(Collider& collider) { return collider.Owner().GetComponentInParents<ShieldScript>(); }

bool Protects(const ShieldScript& shield, const Player& playerOrAlly) {
    return shield.ownedPlayer &&
           (shield.ownedPlayer == &playerOrAlly || shield.ownedPlayer->IsFriendForce(playerOrAlly));
}

bool IsScenery(int layer) { return PhysicsLayer::SCENERY_MASK.Has(layer); }

}  // namespace zy::Targets

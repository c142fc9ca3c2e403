/*
 * Chooses the players and enemies that a skill reaches in the current game world, and reports the
 * effects through requests. Effects on other players are left to the request, whereas a stun is
 * first applied to the local enemy and then announced in coop. With no game world the searches
 * find nobody and the stun does nothing.
 */
#include "game/skills/skill_targets.h"

#include "base/text.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "game/enemies/enemy.h"
#include "game/frame/damage_property.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/tag_name.h"
#include "game/fx/screen_flash_script.h"
#include "game/net/battle/enemy_requests.h"
#include "game/net/battle/player_requests.h"
#include "game/player/remote_player.h"
#include "game/profile/user_state.h"
#include "game/weapons/weapon.h"

namespace zy {

namespace {

// A player's root is named by the channel id.
int ChannelIdOf(const Object& object) {
    // A root named "12" gives 12. Another tag or a name that is not a number gives 0, which
    // RemotePlayerOfObject takes to mean no player.
    return object.Tag() == TagName::PLAYER_ROOT ? ParseInt(object.Name()).value_or(0) : 0;
}

}  // namespace

std::vector<Ref<Player>> OpponentsNear(const Player& side, Vector3 centre, float radius, Sight sight) {
    std::vector<Ref<Player>> opponents;
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    if (!world) return opponents;
    for (const Ref<RemotePlayer>& other : world->GetRemotePlayers()) {
        if (!other->InPlayingState() || side.IsSameTeam(*other)) continue;
        // A player exactly at the radius is left out. The ray test comes last, so it is spent only
        // on opponents already in range, and only if sight matters.
        if (Distance(other->GetPosition(), centre) >= radius) continue;
        if (sight == Sight::NotNeeded || other->UnitCanBeHitByRay(centre, radius)) opponents.push_back(other);
    }
    return opponents;
}

void CastOnPlayers(const std::vector<Ref<Player>>& players, int skillId) {
    std::vector<int> channelIds;
    for (const Ref<Player>& player : players) channelIds.push_back(player->GetChannelID());
    // One request carries all the ids. It is sent for an empty list too.
    Send(PlayerBuffRequest(channelIds, skillId));
}

bool HitPlayerWithSkill(Player& attacker, Player& target, int weaponId, bool isActiveSkill) {
    DamageProperty hit(attacker, 0);
    hit.mAttackerType = AttackerType::PLAYER_SPECIAL_SKILL;
    hit.weaponid = weaponId;
    hit.isActiveSkill = isActiveSkill;
    // The hit is filled in before this test because the shields are asked about that very hit.
    // False tells the caller that nothing was sent.
    if (target.IsInAnyShields(hit)) return false;
    Send(PlayerHitPlayerRequest(hit, target.GetChannelID(), 0));
    return true;
}

void StunEnemiesAround(Vector3 centre, float radius) {
    GameApp& app = GameApp::GetInstance();
    if (!app.GetGameWorld()) return;
    for (const Ref<Enemy>& enemy : app.GetGameWorld()->GetEnemies()) {
        if (!enemy || !enemy->InPlayingState() || !enemy->CanBeImmobilised()) continue;
        // An enemy already stunned or held by a black hole keeps its state, so overlapping stuns
        // neither restart it nor send another request.
        if (enemy->IsIn(Enemy::STUN_STATE()) || enemy->IsIn(Enemy::BLACK_HOLE_STATE())) continue;
        // The edge counts here, unlike in OpponentsNear.
        if ((enemy->GetPosition() - centre).Flat().Length() > radius) continue;
        enemy->SetState(Enemy::STUN_STATE(), true);
        if (app.GetGameMode().IsCoopMode()) {
            Send(EnemyStateRequest(enemy->EnemyID, enemy->GetID(EEnemyStateID::STUN), enemy->GetPosition()));
        }
    }
}

Ref<Player> RemotePlayerOfObject(const Object& object) {
    int channelId = ChannelIdOf(object);
    if (object.Tag() == TagName::VEHICLE_ROOT) {
        // Looks through the direct children for a player's root and stops at the first usable id.
        // A vehicle with no player among them gives none.
        for (int i = 0; i < object.ChildCount() && channelId == 0; ++i) channelId = ChannelIdOf(object.Child(i));
    }
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    if (channelId == 0 || !world) return nullptr;
    return world->GetRemotePlayerByUserID(channelId);
}

Ref<ScreenFlashScript> FindScreenFlash() {
    const Ref<Camera> camera = Camera::Main();
    // Inactive children are searched as well, so the flash is found even while it is switched off.
    return camera ? camera->Owner().GetComponentInChildren<ScreenFlashScript>(Search::IncludeInactive) : nullptr;
}

bool CarriesOnlyOneEnergyWeapon(const UserState& profile) {
    const std::vector<Ref<Weapon>> weapons = profile.GetBattleWeapons();
    // The size is tested first, as front() needs a weapon to be there.
    return weapons.size() == 1 && weapons.front()->GetDamageType() == PlayerDamageType::ENERGY;
}

}  // namespace zy

// The constructors of battle requests that look at the game. The bodies themselves know nothing of it.
#include "base/log.h"
#include "base/numbers.h"
#include "game/companions/zy_void_savedata.h"
#include "game/enemies/enemy.h"
#include "game/frame/damage_property.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/modes/player_boss_state.h"
#include "game/modes/vs_battle_information.h"
#include "game/modes/vs_mode_logic.h"
#include "game/net/battle/companion_requests.h"
#include "game/net/battle/player_boss_requests.h"
#include "game/net/battle/player_requests.h"
#include "game/net/battle/vehicle_requests.h"
#include "game/net/battle/versus_requests.h"
#include "game/net/battle/weapon_requests.h"
#include "game/net/coop_partners.h"
#include "game/net/time_manager.h"
#include "game/player/local_player.h"
#include "game/profile/user_state.h"
#include "game/weapons/black_hole.h"
#include "game/weapons/weapon.h"
#include "game/weapons/weapon_config.h"

namespace zy {
namespace {

// The server takes a report's sender for the attacker, so a hit on the sender itself must name who dealt it.
Ref<Player> AttackerToName(const DamageProperty& hit, int victimId) {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<LocalPlayer> localPlayer = world ? world->GetLocalPlayer() : nullptr;
    // Null means that no name is needed: the victim is someone other than the local player, or
    // there is no local player yet.
    if (!localPlayer || localPlayer->GetChannelID() != victimId) return nullptr;
    // The attacker need not be a player, so callers test the result before they use it.
    return hit.attackerGameUnit.As<Player>();
}

// Picks the ids whose players are in the team now, in the order given.
std::vector<int> MembersOf(TeamName team, const std::vector<int>& channelIds, const GameWorld& world) {
    std::vector<int> members;
    for (int id : channelIds) {
        const Ref<Player> player = world.GetPlayerByUserID(id);
        // An id with no player in the world is dropped rather than reported.
        if (player && player->Team == team) members.push_back(id);
    }
    return members;
}

}  // namespace

// The time is taken when the request is built, not when it is sent, so build it right after
// reading the position.
SendTransformStateRequest::SendTransformStateRequest(const Vector3& position, const Vector3& eulerAngles)
    : SendTransformStateRequest(position, eulerAngles, TimeManager::GetInstance().NetworkTime()) {}

PlayerHitPlayerRequest::PlayerHitPlayerRequest(const DamageProperty& hit, int targetId, int distanceClass)
    : PlayerHitPlayerRequest(targetId, hit.mAttackerType, hit.weaponid, hit.damageFactor, distanceClass) {
    // The flag and the id are set together, so a reader can rely on AttackerId whenever
    // mSendAttacker is true. If player 3 is local and is hit by player 5, the request names 5; if
    // player 3 hits player 5, nobody is named.
    if (const Ref<Player> attacker = AttackerToName(hit, targetId)) {
        mSendAttacker = true;
        AttackerId = attacker->GetChannelID();
    }
}

// Returns early with both fields unchanged when there is no enemy or it is not in a playing state,
// so the flag is never set here without an id to go with it.
void PlayerOnHitRequest::SetEnemyId(Ref<Enemy> enemy) {
    if (!enemy || !enemy->InPlayingState()) return;
    hasDamageReturnSkill = true;
    enemyID = enemy->EnemyID;
}

GetSceneStateRequest::GetSceneStateRequest() { Log("GetSceneStateRequest"); }

// Decided by the type in the weapon's configuration, not by the id itself, so a new weapon of
// either type is covered without a change here.
bool FiresTrackingRockets(int weaponId) {
    const WeaponType type = Weapon::sGetWeaponConfigById(weaponId).mWeaponType;
    return type == WeaponType::TrackingRPG || type == WeaponType::SplitRPG;
}

// A mine has no weapon id to give, so the isMine flag tells where the rocket came from.
PlayerFireRocketRequest PlayerFireRocketRequest::FromMine(const Vector3& from, const Vector3& heading) {
    PlayerFireRocketRequest request(NO_WEAPON_ID, from, heading);
    request.isMine = true;
    return request;
}

// Here too the weapon id is NO_WEAPON_ID; vehicleWeaponType identifies the weapon instead, and the
// speed is passed along explicitly.
PlayerFireRocketRequest PlayerFireRocketRequest::FromVehicle(WireCode weaponType, const Vector3& from,
                                                             const Vector3& heading, float speed) {
    PlayerFireRocketRequest request(NO_WEAPON_ID, from, heading, speed);
    request.vehicleWeaponType = weaponType;
    return request;
}

// The hole must have an owner, whose channel id is read without a check. The values fill Body by
// position, so their order has to follow its fields.
BlackholeRequest::BlackholeRequest(const BlackHole& hole)
    : RequestOf(Body{hole.x, hole.z, hole.radius, hole.speed, hole.owner->GetChannelID(), hole.BlackHoleDuringTime,
                     hole.isAttract}) {}

// Only the id is taken from the state, so the request does not keep the object.
PlayerBossStateRequest::PlayerBossStateRequest(const PlayerBossState& state) : PlayerBossStateRequest(state.ID) {}

PlayerBossStateInnerStateRequest::PlayerBossStateInnerStateRequest(const PlayerBossState& state, WireCode step)
    : PlayerBossStateInnerStateRequest(state.ID, step) {}

// Both lists are narrowed to the holder's team. If 1 and 2 are in that team and 3 is not, hadIn
// {1, 3} and nowIn {1, 2, 3} become {1} and {1, 2}.
ChangePointControllerRequest::ChangePointControllerRequest(int pointId, TeamName holder, const std::vector<int>& hadIn,
                                                           const std::vector<int>& nowIn) {
    // The world must exist by now; unlike AttackerToName, this does not test for it.
    const GameWorld& world = *GameApp::GetInstance().GetGameWorld();
    const auto& scores = world.BattleInfo().TeamScores;
    // Filled by position: the holder's members before, then now, then the blue and the red score.
    handOver = {pointId,   holder,   MembersOf(holder, hadIn, world), MembersOf(holder, nowIn, world),
                scores[0], scores[1]};
    // Without such rules the two counts keep their initial values. With them, both forecasts
    // assume that the point goes to the holder, so the one for the other team allows for losing
    // it.
    if (VsModeLogic* rules = world.VsBattleLogic()) {
        bluePointCount = rules->GetPointCountForecast(TeamName::Blue, pointId, holder);
        redPointCount = rules->GetPointCountForecast(TeamName::Red, pointId, holder);
    }
}

VehicleGetOffRequest::VehicleGetOffRequest(bool gotOff) : RequestOf(Body{gotOff}) { Log("Send VGO Request"); }

// The caller supplies the outcome; the two boss types come from the local profile and the
// partners' ids from CoopPartnerIds, as they are when the request is built.
ZyVoidGetRewardAfterGameRequest::ZyVoidGetRewardAfterGameRequest(const ZyVoidStageBody& played, int totalKills,
                                                                 bool won) {
    const UserState& profile = GameApp::GetInstance().GetUserState();
    result = {played, totalKills, won};
    mBoss1Type = profile.GetBoss1ByteType();
    mBoss2Type = profile.GetBoss2ByteType();
    remotePlayerIds = CoopPartnerIds();
}

ZyVoidSpawnRequest::ZyVoidSpawnRequest(const ZyVoidSavedata& companion) {
    Log("No this request Anymore!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
    zyVoidType = companion.GetType();
    zyVoidLevel = companion.GetLevel();
    // The length of the id array sets the number of slots for all three arrays, so the other two
    // must be at least as long.
    for (int slot = 0; slot < Count(zyVoidAttributeId); ++slot) {
        zyVoidAttributeId[slot] = companion.GetAttributeId(slot);
        zyVoidAttributeValue[slot] = companion.GetAttributeValue(slot);
        // Sent as one byte, so a passive skill id has to lie between 0 and 255 to arrive
        // unchanged.
        zyVoidPassiveSkillId[slot] = static_cast<std::uint8_t>(companion.GetPassiveSkillId(slot));
    }
}

ZyVoidShieldStateRequest::ZyVoidShieldStateRequest(const DamageProperty& hit, int ownerId)
    : RequestOf(Body{true, hit.damage, ownerId, hit.mAttackerType, hit.damageFactor, hit.weaponid}) {
    // The same rule as in PlayerHitPlayerRequest, with the owner as the victim: the attacker is
    // named only if the owner is the local player.
    if (const Ref<Player> attacker = AttackerToName(hit, ownerId)) {
        mSendAttacker = true;
        AttackerId = attacker->GetChannelID();
    }
}

}  // namespace zy

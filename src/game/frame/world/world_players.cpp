/*
 * Keeps a world's roster: it adds, finds and removes players, robots, vehicles and companions. The
 * lists in mParts own the units through shared pointers, while callers get a plain Ref. A spawn
 * makes the unit, gives it a body and enters it in a list, and a failed one leaves the lists as
 * they were. Several methods use the local player without a check, so he must be set before they
 * are called. When the players move on, CarryPlayersOver shares them with GlobalData, so that they
 * can outlive this world.
 */
#include "game/frame/world/world_parts.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/core/object.h"
#include "engine/navigation/nav_agent.h"
#include "game/companions/zy_void.h"
#include "game/companions/zy_void_savedata.h"
#include "game/enemies/allies/robot.h"
#include "game/frame/game_app.h"
#include "game/frame/global.h"
#include "game/frame/global_data.h"
#include "game/hud/hud_base.h"
#include "game/hud/skill_hud_manager.h"
#include "game/net/battle/companion_requests.h"
#include "game/net/lobby.h"
#include "game/player/local_player.h"
#include "game/player/remote_player.h"
#include "game/profile/user_state.h"
#include "game/services/online_friend.h"
#include "game/vehicles/vehicle.h"
#include "game/weapons/weapon.h"

namespace zy {

namespace {

constexpr float FAR_BELOW = -10000;
constexpr Vector3 PARTNER_OFFSET{2, 0, 2};  // in the player's frame

// The fighters of missions are better equipped in the last stage.
constexpr int VETERAN_STAGE = 4;
const std::vector<int16_t> ALLY_WEAPONS = {17, 0, 0};
const std::vector<int16_t> ALLY_ARMOR = {2, 2, 2, 2, 2};
const std::vector<int16_t> VETERAN_WEAPONS = {17, 2, 3};
const std::vector<int16_t> VETERAN_ARMOR = {6, 6, 6, 6, 6};

UserState& Profile() { return GameApp::GetInstance().GetUserState(); }

// Some types share a model. A null result means the type has none, and SpawnVehicle then creates
// nothing.
const char* VehicleModel(EVehicleType type) {
    switch (type) {
        case EVehicleType::ZAVE_TURRET:
        case EVehicleType::ZAVE_TURRET_FOR_MISSION: return "Character/Vehicle/ZAVE_Turret";
        case EVehicleType::RPG_TURRET: return "Character/Vehicle/ZAVE_Turret2";
        case EVehicleType::ATV_MINI: return "Character/Vehicle/ATV_mini";
        case EVehicleType::ATV_LASER: return "Character/Vehicle/ATV_mini2";
        case EVehicleType::LONG_SWORD:
        case EVehicleType::LONG_SWORD_CANNON: return "Character/Vehicle/Long_Sword";
        default: return nullptr;
    }
}

std::shared_ptr<Robot> NewPartner(const OnlineCustomizeData& loadout) {
    auto robot = std::make_shared<Robot>(ERobotType::XIAOHUOBAN);
    robot->CreateUserState(loadout);
    return robot;
}

// The body is detached first, so that it no longer depends on a parent when it is made persistent.
// A unit without a body is skipped.
void KeepBody(const GameUnit& unit) {
    if (!unit.GetObject()) return;
    unit.GetObject()->SetParent(nullptr);
    unit.GetObject()->MakePersistent();
}

}  // namespace

Ref<LocalPlayer> GameWorld::GetLocalPlayer() const { return mParts->localPlayer.get(); }

std::vector<Ref<RemotePlayer>> GameWorld::GetRemotePlayers() const { return RefsTo(mParts->remotePlayers); }

void GameWorld::SetRemotePlayers(std::vector<std::shared_ptr<RemotePlayer>> players) {
    mParts->remotePlayers = std::move(players);
}

void GameWorld::AddRemotePlayer(std::shared_ptr<RemotePlayer> player) {
    mParts->remotePlayers.push_back(player);
    Log("AddRemotePlayer id = {}, remotePlayerSize = {}", player->GetChannelID(), mParts->remotePlayers.size());
}

void GameWorld::RemoveRemotePlayer(int channelId) {
    std::vector<std::shared_ptr<RemotePlayer>>& players = mParts->remotePlayers;
    // The index is found in a list of Refs but used on the owning list. That works because RefsTo
    // keeps the order and nothing changes in between.
    const int index = IndexOf(GetRemotePlayers(), GetRemotePlayerByUserID(channelId));
    if (index < 0) return;
    // This copy keeps him alive past the erase below, as the lines after the branch still use him.
    const std::shared_ptr<RemotePlayer> player = players[index];

    const GameMode& mode = GameApp::GetInstance().GetGameMode();
    if (mode.IsCoopMode() && mode.ModePlay != Mode::Survival) {
        // The result page of a boss fight still lists him.
        player->OnQuitOnline();
        // He stays in the list here, so lookups by channel or seat go on finding him.
        player->Hide();
    } else {
        // He leaves his vehicle before his body is moved away and destroyed.
        player->GetOffVehicleImmediately(false);
        player->SetPosition(0, FAR_BELOW, 0);
        Destroy(player->GetObject());
        players.erase(players.begin() + index);
        // Ownership passes to otherUnits: the unit itself lives on, though lookups no longer find
        // him.
        mParts->otherUnits.push_back(player);
        Log("RemoveRemotePlayer id = {}", channelId);
    }
    if (player->mZyVoid) player->mZyVoid->Destroy();
    if (player->GetWeapon()) player->GetWeapon()->ClearEffect();
}

bool GameWorld::RemotePlayerExists(int channelId) const { return GetRemotePlayerByUserID(channelId) != nullptr; }

Ref<RemotePlayer> GameWorld::GetRemotePlayerByUserID(int channelId) const {
    for (const auto& player : mParts->remotePlayers) {
        if (player->GetChannelID() == channelId) return *player;
    }
    return nullptr;
}

// The local player is not in the remote list, so the lobby's own channel is compared first. An
// unknown channel gives null.
Ref<Player> GameWorld::GetPlayerByUserID(int channelId) const {
    if (channelId == Lobby::GetInstance().GetChannelID()) return GetLocalPlayer();
    return GetRemotePlayerByUserID(channelId);
}

Ref<Player> GameWorld::GetPlayerBySeatID(int seatId) const {
    if (GetLocalPlayer()->GetSeatID() == seatId) return GetLocalPlayer();
    for (const auto& player : mParts->remotePlayers) {
        if (player->GetSeatID() == seatId) return player.get();
    }
    return nullptr;
}

// The state counts as 0 or 1: with the local player and two of three remote players playing, the
// result is 3.
int GameWorld::GetPlayingPlayerCount() const {
    int count = GetLocalPlayer()->InPlayingState() ? 1 : 0;
    for (const auto& player : mParts->remotePlayers) count += player->InPlayingState();
    return count;
}

void GameWorld::DisableNavMeshObstacle() {
    const auto disable = [](const Player& player) {
        if (const auto obstacle = player.GetNavMeshObstacle()) obstacle->SetEnabled(false);
    };
    disable(*GetLocalPlayer());
    for (const auto& player : mParts->remotePlayers) disable(*player);
}

// Copies the shared pointers, so this world and GlobalData own the players and companions
// together, and the bodies are made persistent. Robots are not handed over. The local player must
// exist, as his pointer is followed unchecked.
void GameWorld::CarryPlayersOver() {
    GlobalData& next = GlobalData::GetInstance();
    next.mPlayer = mParts->localPlayer;
    next.RemotePlayerList = mParts->remotePlayers;
    next.Companions = mParts->companions;
    KeepBody(*next.mPlayer);
    for (const auto& player : next.RemotePlayerList) KeepBody(*player);
    for (const auto& companion : next.Companions) KeepBody(*companion);
    mParts->carriedOver = true;
}

Ref<Robot> GameWorld::CreateRobot() {
    const Ref<Object> leader = GetLocalPlayer()->GetObject();
    // The offset turns with the leader: unrotated and unscaled at (10, 0, 10), he gets his partner
    // at (12, 0, 12).
    return AddRobot(NewPartner(Profile().GetCoopCustomize()), leader->TransformPoint(PARTNER_OFFSET),
                    leader->Rotation());
}

Ref<Robot> GameWorld::CreateRobot(OnlineFriend& partner) {
    const Ref<Object> leader = GetLocalPlayer()->GetObject();
    return AddRobot(NewPartner(partner.GetCustomize()), PickupField::FreeSpotNear(leader->Position()),
                    leader->Rotation());
}

Ref<Robot> GameWorld::CreateRobot(ERobotType type, const Vector3& position, const Quaternion& rotation) {
    // Stage index 3 still gives the plain equipment, 4 and above the better one.
    const bool veteran = Profile().GetSelectedStageIndex() >= VETERAN_STAGE;
    auto robot = std::make_shared<Robot>(type);
    OnlineCustomizeData loadout;
    loadout.mWeaponIdArray = veteran ? VETERAN_WEAPONS : ALLY_WEAPONS;
    loadout.mAvatarIdArray = veteran ? VETERAN_ARMOR : ALLY_ARMOR;
    robot->CreateUserState(loadout);
    return AddRobot(std::move(robot), position, rotation);
}

// The shared end of the CreateRobot overloads, which give the robot its user state before Init
// runs. The body is posed before the navigation agent is created, so the agent starts from the
// right place.
Ref<Robot> GameWorld::AddRobot(std::shared_ptr<Robot> robot, const Vector3& position, const Quaternion& rotation) {
    robot->Init();
    robot->GetObject()->SetPose(position, rotation);
    mParts->robots.push_back(robot);
    robot->CreateNavMeshAgent();
    return robot.get();
}

std::vector<Ref<Robot>> GameWorld::GetRobotList() const { return RefsTo(mParts->robots); }

Ref<Robot> GameWorld::GetRobotByName(const std::string& name) const {
    for (const auto& robot : mParts->robots) {
        // A robot may have lost its body, so that is checked before its name is read.
        if (robot->GetObject() && robot->GetObject()->Name() == name) return *robot;
    }
    return nullptr;
}

// Each step depends on the one before: without a model path no vehicle is made, and without a
// vehicle no model is taken from the pool. A vehicle that gets no model is released on return, as
// it is listed only after the check.
Ref<Vehicle> GameWorld::SpawnVehicle(EVehicleType type) {
    const char* resource = VehicleModel(type);
    const std::shared_ptr<Vehicle> vehicle = resource ? Vehicle::Create(type) : nullptr;
    const Ref<Object> model = vehicle ? mParts->pools.Of("_Vehicle", resource).CreateObject(Vector3::ZERO) : nullptr;
    if (!model) return nullptr;
    // The pool is given a position but no rotation, so the rotation is set here.
    model->SetRotation(Quaternion::IDENTITY);
    mParts->otherUnits.push_back(vehicle);
    vehicle->Init(*model);
    return vehicle.get();
}

void GameWorld::SpawnVehicle(Player& player, EVehicleType type) {
    if (const Ref<Vehicle> vehicle = SpawnVehicle(type)) vehicle->Open(player);
}

// Wraps a model the caller already has instead of taking one from the pool. Types other than
// LONG_SWORD_CANNON give null.
Ref<Vehicle> GameWorld::GenerateVirtualVehicle(EVehicleType type, Object& model) {
    const std::shared_ptr<Vehicle> cannon = type == EVehicleType::LONG_SWORD_CANNON ? Vehicle::Create(type) : nullptr;
    if (!cannon) return nullptr;
    mParts->otherUnits.push_back(cannon);
    cannon->Init(model);
    return cannon.get();
}

// The new companion and its model are made before the old one is destroyed, so a failure leaves
// the player with the companion he had. The save data must not be null.
void GameWorld::SpawnZyVoid(Player& player, std::shared_ptr<ZyVoidSavedata> saveData) {
    const std::shared_ptr<ZyVoid> companion = ZyVoid::Create(saveData->GetType());
    const Ref<Object> model = companion ? Instantiate(ZyVoid::ModelPath(*saveData), player.GetPosition()) : nullptr;
    if (!model) return;
    if (player.mZyVoid) player.mZyVoid->Destroy();
    mParts->companions.push_back(companion);
    // The player only refers to the companion; the list above owns it.
    player.mZyVoid = companion.get();
    companion->SetSavedata(*saveData);
    companion->init(*model, player);
    // The HUD or its skill manager may be absent, and the spawn counts all the same.
    if (HUDBase::instance && HUDBase::instance->m_SkillHUDManager)
        HUDBase::instance->m_SkillHUDManager->RefreshSkillButtons();
}

void GameWorld::SpawnLocalZyVoid() {
    if (const auto companion = Profile().zyVoidList.Get(Profile().ZyVoidIdInUsing()))
        SpawnZyVoid(*GetLocalPlayer(), companion);
}

// Outside single play nothing is spawned here: only a request goes out, and the player passed in
// is not used.
void GameWorld::TrySpawnZyVoid(Player& player) {
    const std::shared_ptr<ZyVoidSavedata> companion = Profile().zyVoidList.Get(Profile().ZyVoidIdInUsing());
    if (!companion) return;
    if (GameApp::GetInstance().GetGameMode().IsSingle()) {
        SpawnZyVoid(player, companion);
    } else {
        Send(ZyVoidSpawnRequest(*companion));
    }
}

}  // namespace zy

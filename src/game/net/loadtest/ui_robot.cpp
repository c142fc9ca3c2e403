#include "game/net/loadtest/ui_robot.h"

#include "base/log.h"
#include "base/random.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/enemies/enemy_state_id.h"
#include "game/enemies/enemy_type.h"
#include "game/enemies/spawn_config.h"
#include "game/frame/data_names.h"
#include "game/frame/game_data_manager.h"
#include "game/frame/player_damage_type.h"
#include "game/net/battle/enemy_requests.h"
#include "game/net/battle/player_requests.h"
#include "game/net/loadtest/robot_ui_script.h"
#include "game/net/network_manager.h"
#include "game/net/room_requests.h"
#include "game/net/session_requests.h"
#include "game/skills/advanced_skill.h"
#include "game/skills/player_skill.h"
#include "game/skills/skill_sheet.h"
#include "game/weapons/weapon.h"
#include "game/weapons/weapon_factory.h"

namespace zy {
namespace {

constexpr float LOGIN_AGAIN_SECONDS = 60;
constexpr float SPAWN_SECONDS = 1;
constexpr float SENDING_SECONDS = 0.2f;
constexpr float MASTER_CHECK_SECONDS = 4;
constexpr float LEAVE_WAIT_SECONDS = 2;
constexpr float RUN_SPEED = 7;
constexpr float ENEMY_SPEED = 4;
constexpr float HUMAN_NEAR = 10;
constexpr float HOME_RANGE = 20;
constexpr int MOST_ENEMIES_BEFORE_SPAWN = 7;
constexpr int FIRE_PERCENT = 50;
constexpr int ROBOT_RANK = 1;
constexpr int ROBOT_PING = 500;
constexpr int FIRST_MAP = 1;
constexpr int NO_PASSWORD = -1;
constexpr int LOWEST_JOIN_RANK = 0;
constexpr int HIGHEST_JOIN_RANK = 99;
constexpr int LEAVE_MYSELF = 0;
constexpr int LAST_WEAPON_TYPE = 14;
constexpr int LAST_SKILL_TYPE = 6;

}  // namespace

float RobotState::GetInStateTime() const { return Time::Now() - EnterStateTime; }

void UIRobotIdleState::Start(UIRobot& robot) {
    mDuration = Random::Range(1.0f, 2.0f);
    mTimer.SetTimer(mDuration, true);
    mLoginTimer.SetTimer(LOGIN_AGAIN_SECONDS, false);
    robot.sendingJoingRequest = false;
    robot.sendingCreatingRoomRequest = false;
}

void UIRobotIdleState::NextState(UIRobot& robot) {
    if (GetInStateTime() > UIRobot::IDLE_LIMIT_SECONDS) robot.IsDead = true;
    if (mLoginTimer.Ready2()) {
        robot.SendRoleLogin();
        Log("Robot {} logs in again, creating a room: {}", robot.id, robot.sendingCreatingRoomRequest);
    }
    if (GetInStateTime() > 1 && mTimer.Ready2()) JoinOrCreate(robot);
}

// A third of the bots make rooms, and the others join them.
void UIRobotIdleState::JoinOrCreate(UIRobot& robot) {
    if (robot.id % 3 != 0) {
        if (!robot.sendingJoingRequest) robot.JoinIdleRoom();
    } else if (!robot.sendingCreatingRoomRequest) {
        robot.sendingCreatingRoomRequest = true;
        robot.CreateRoom(UIRobot::COOP_MODE);
        LogError("{} createRoom", robot.userName);
    }
}

void RobotMasterInRoomState::Start(UIRobot& robot) {
    robot.joinedPlayer = 0;
    robot.Friends.clear();
    robot.sendingStartGameRequest = false;
    mCheckedAt = 0;
}

void RobotMasterInRoomState::NextState(UIRobot& robot) {
    if (GetInStateTime() - mCheckedAt < MASTER_CHECK_SECONDS) return;
    mCheckedAt = GetInStateTime();
    if (robot.sendingStartGameRequest || robot.joinedPlayer != robot.maxPlayer) return;
    robot.sendingStartGameRequest = true;
    robot.network->SendRequest(std::make_unique<StartGameRequest>());
    Log("Robot {} start a game, maxPlayer: {}", robot.userName, robot.maxPlayer);
}

void RobotPlayingState::NextState(UIRobot& robot) {
    if (robot.sendingTimer.Ready2()) {
        robot.SendInput();
        robot.network->SendRequest(std::make_unique<SendTransformStateRequest>(
            robot.o->Position(), robot.o->EulerAngles(), robot.timeMgr.NetworkTime()));
        robot.SpawnEnemy();
    }
    robot.Update();
    robot.Move();
    robot.timeMgr.RobotLoop(*robot.network);
    robot.UpdateEnemy();
    if (GetInStateTime() > robot.PlayingDuration) {
        robot.network->SendRequest(std::make_unique<LeaveRoomRequest>());
        robot.SetState(robot.WaitingLeaveState);
        robot.lobby.IsMasterPlayer = false;
        robot.ClearAllEnemies();
        Log("Robot {} left a game.", robot.userName);
    }
}

void UIRobotWaitingLeaveRoomState::NextState(UIRobot& robot) {
    if (GetInStateTime() > LEAVE_WAIT_SECONDS) robot.SetState(robot.IdleState);
}

RobotEnemy::RobotEnemy(const std::string& name, int id) : mEnemyID(id) {
    o = Object::Create(fmt::format("{}_E{}", name, id));
    o->SetPosition(targetPoses[0]);
}

RobotEnemy::~RobotEnemy() {
    if (o) Destroy(o);
}

void RobotEnemy::Loop(UIRobot& robot) {
    if (!robot.lobby.IsMasterPlayer || !o) return;
    if (changeTargetTimer.Ready2()) {
        robot.network->SendRequest(std::make_unique<EnemyChangeTargetRequest>(mEnemyID, robot.id, o->Position()));
        currentTargetIndex = (currentTargetIndex + 1) % static_cast<int>(targetPoses.size());
        lastTarget = targetPoses[currentTargetIndex];
        dir = (lastTarget - o->Position()).Normalized();
    }
    if (moveTimer.Ready2()) {
        robot.network->SendRequest(
            std::make_unique<EnemyStateRequest>(mEnemyID, EEnemyStateID::CATCHING, o->Position()));
    }
    o->Translate(dir * ENEMY_SPEED * Time::Delta(), Space::World);
}

UIRobot::UIRobot() : o(Object::Create("")) {
    timeMgr.Init();
    timeMgr.InitTimeBeforeSyncArray();
    timeMgr.setMaxLoopTimes(-1);
    timeMgr.setPeriod(1);
    SetState(IdleState);
    spawnEnemyTimer.SetTimer(SPAWN_SECONDS, false);
    sendingTimer.SetTimer(SENDING_SECONDS, false);
    lobby.IsMasterPlayer = false;
    BuildSkills();
    o->AddComponent<UIRobotDebugComponent>()->UIRobot = *this;
}

UIRobot::~UIRobot() {
    enemyList.clear();
    if (mPlayerSkill) mPlayerSkill->Clear();
    if (o) Destroy(o);
}

// Every skill of the game, so that the server hears every kind of skill report.
void UIRobot::BuildSkills() {
    mPlayerSkill = std::make_unique<PlayerSkill>();
    mPlayerSkill->Clear();
    mPlayerSkill->CreateSkills();
    const GameDataTable& sheet = GetSheet(DataFileName::SKILL, DataSheetName::SKILL_ALL);
    std::vector<std::shared_ptr<AdvancedSkill>> skills;
    for (int row = 0; row < RowsInUse(sheet); ++row) {
        auto skill = std::make_shared<AdvancedSkill>();
        skill->LoadConfig(sheet, row);
        skills.push_back(std::move(skill));
    }
    for (const auto& skill : skills) skill->InitToPlayerSkill(*mPlayerSkill);
}

void UIRobot::SetNetworkManager(std::shared_ptr<NetworkManager> manager) {
    network = std::move(manager);
    mPlayerSkill->IsRobot = true;
    mPlayerSkill->NetworkManager = *network;
    mPlayerSkill->needSendServerPlayerSkillCheck = true;
}

void UIRobot::SetState(RobotState& state) {
    State = &state;
    state.Start(*this);
    state.EnterStateTime = Time::Now();
}

void UIRobot::SetUserName(const std::string& name) {
    userName = name;
    if (o) o->SetName(name);
}

void UIRobot::SendRoleLogin() {
    network->SendRequest(
        std::make_unique<RoleLoginRequest>(userName, id, LOGIN_DATE, static_cast<EUserType>(USER_TYPE), false));
}

void UIRobot::CreateRoom(int mode) {
    const RoomSettings room{.hasPassword = false,
                            .maxPlayer = maxPlayer,
                            .mode = mode,
                            .mapID = FIRST_MAP,
                            .rankID = ROBOT_RANK,
                            .ping = ROBOT_PING,
                            .minJoinRankID = LOWEST_JOIN_RANK,
                            .maxJoinRankID = HIGHEST_JOIN_RANK};
    network->SendRequest(
        std::make_unique<CreateRoomRequest>(userName + "'s room", NO_PASSWORD, room, EDifficultMode::NORMAL));
}

bool UIRobot::JoinIdleRoom() {
    RobotRoom* room = uiScript ? uiScript->FindIdleRoom() : nullptr;
    if (!room) return false;
    network->SendRequest(std::make_unique<JoinRoomRequest>(room->roomID, ROBOT_RANK, ROBOT_PING));
    ++room->PlayerNum;
    sendingJoingRequest = true;
    return true;
}

void UIRobot::SendInput() {
    o->SetEulerAngles({0, static_cast<float>(Random::Range(0, 360)), 0});
    inputInfo.moveDirection = o->Forward();
    inputInfo.fire = Random::Range(0, 100) < FIRE_PERCENT;
    network->SendRequest(std::make_unique<SendPlayerInputRequest>(inputInfo.fire, inputInfo.IsMoving()));
}

void UIRobot::Move() {
    o->Translate(Vector3::FORWARD * RUN_SPEED * Time::Delta(), Space::Self);
    Vector3 human;
    if (uiScript && uiScript->GetHumanPlayerPosition(lobby.GetCurrentRoomID(), human)) {
        if (Distance(o->Position(), human) > HUMAN_NEAR) o->SetPosition(human);
    } else if (o->Position().Length() > HOME_RANGE) {
        o->SetPosition({});
    }
}

void UIRobot::Update() {
    mPlayerSkill->Loop();
    if (HitSkillTimer.Ready2()) mPlayerSkill->PlayerBeHit();
    if (AfterAttackTimer.Ready2()) {
        const auto type = static_cast<WeaponType>(Random::Range(1, LAST_WEAPON_TYPE + 1));
        if (const std::unique_ptr<Weapon> weapon = WeaponFactory::GetInstance().CreateWeapon(type, 0)) {
            weapon->mSkillType = static_cast<Weapon::ESkillType>(Random::Range(1, LAST_SKILL_TYPE + 1));
            mPlayerSkill->PlayerAttack(*weapon);
        }
    }
    if (RebirthTimer.Ready2()) mPlayerSkill->PlayerRebirth();
    if (PlayerHitPlayerTimer.Ready2()) {
        PlayerHitPlayerTimer.SetTimer(Random::Range(2.0f, 4.0f), false);
        HitAnotherRobot();
    }
}

void UIRobot::HitAnotherRobot() {
    if (!uiScript) return;
    for (const auto& other : uiScript->Robots()) {
        if (other.get() == this || other->lobby.GetCurrentRoomID() != lobby.GetCurrentRoomID()) continue;
        network->SendRequest(
            std::make_unique<PlayerHitPlayerRequest>(other->lobby.GetChannelID(), AttackerType::PLAYER, 0, 0, 0));
        return;
    }
}

void UIRobot::SpawnEnemy() {
    if (!spawnEnemyTimer.Ready() || static_cast<int>(enemyList.size()) > MOST_ENEMIES_BEFORE_SPAWN ||
        !lobby.IsMasterPlayer) {
        return;
    }
    ++roundNum;
    network->SendRequest(std::make_unique<EnemySpawnRequest>(EnemyType::DRONE, EnemySpawnType::NORMAL, Vector3{}, 0,
                                                             roundNum, false, false));
    spawnEnemyTimer.Do();
}

void UIRobot::UpdateEnemy() {
    for (const auto& [enemyId, enemy] : enemyList) enemy->Loop(*this);
}

void UIRobot::AddEnemy(int enemyId) {
    enemyList[static_cast<std::int16_t>(enemyId)] = std::make_unique<RobotEnemy>(userName, enemyId);
}

void UIRobot::RemoveEnemy(int enemyId) { enemyList.erase(static_cast<std::int16_t>(enemyId)); }

void UIRobot::ClearAllEnemies() { enemyList.clear(); }

ZY_COMPONENT(UIRobotDebugComponent);

}  // namespace zy

// One simulated player of the load-test client: its own connection, lobby record and server clock, an empty scene
// object that it moves, a full skill set, and a small machine of states that walks it through rooms and matches.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/ref.h"
#include "engine/core/component.h"
#include "engine/math/vector.h"
#include "game/frame/timer.h"
#include "game/net/lobby.h"
#include "game/net/time_manager.h"
#include "game/player/input_info.h"

namespace zy {

class NetworkManager;
class Object;
class PlayerSkill;
class RobotUIScript;
class UIRobot;

class RobotState {
public:
    virtual ~RobotState() = default;
    // One step; may move the bot to another state.
    virtual void NextState(UIRobot& robot) = 0;
    virtual void Start(UIRobot& /*robot*/) {}
    virtual const char* Name() const = 0;
    float GetInStateTime() const;

    float EnterStateTime = 0;
};

class UIRobotIdleState : public RobotState {
public:
    void Start(UIRobot& robot) override;
    void NextState(UIRobot& robot) override;
    const char* Name() const override { return "IdleState"; }

    float mDuration = 0;
    Timer mTimer;
    Timer mLoginTimer;

private:
    void JoinOrCreate(UIRobot& robot);
};

class RobotMasterInRoomState : public RobotState {
public:
    void Start(UIRobot& robot) override;
    void NextState(UIRobot& robot) override;
    const char* Name() const override { return "MasterInRoomState"; }

private:
    float mCheckedAt = 0;  // time in the state when the room was last looked at
};

class RobotInRoomState : public RobotState {
public:
    void NextState(UIRobot& /*robot*/) override {}
    const char* Name() const override { return "InRoomState"; }
};

class RobotPlayingState : public RobotState {
public:
    void NextState(UIRobot& robot) override;
    const char* Name() const override { return "PlayingState"; }
};

class UIRobotWaitingLeaveRoomState : public RobotState {
public:
    void NextState(UIRobot& robot) override;
    const char* Name() const override { return "WaitingLeaveState"; }
};

// A placeholder enemy of a master bot: it walks between two points and tells the server so.
class RobotEnemy {
public:
    RobotEnemy(const std::string& name, int id);
    ~RobotEnemy();
    RobotEnemy(const RobotEnemy&) = delete;
    RobotEnemy& operator=(const RobotEnemy&) = delete;

    void Loop(UIRobot& robot);
    int EnemyID() const { return mEnemyID; }

    Ref<Object> o;
    std::array<Vector3, 2> targetPoses = {Vector3{11.4f, 0, 14.4f}, Vector3{5.5f, 0, -2.3f}};
    Timer changeTargetTimer{5, true};
    Timer moveTimer{0.5f};
    int currentTargetIndex = 0;
    Vector3 lastTarget;
    Vector3 dir;

private:
    int mEnemyID = 0;
};

class UIRobot : public Referable {
public:
    static constexpr float IDLE_LIMIT_SECONDS = 120;
    static constexpr int USER_TYPE = 99;
    // Stands for the login time that the account service gives a real player.
    static constexpr const char* LOGIN_DATE = "2026-01-01 00:00:00";

    // Where the scene-state answer puts a bot.
    static constexpr Vector3 SCENE_START{-10, 0.1f, -10};

    // On when the client runs; other players' positions are recorded only then.
    static inline bool sRobotTest = false;
    // Switches the log lines of some bot steps on.
    static inline bool sShowLog = false;

    UIRobot();
    ~UIRobot() override;

    void SetNetworkManager(std::shared_ptr<NetworkManager> manager);
    NetworkManager* Network() const { return network.get(); }
    void SetState(RobotState& state);
    // The name, which its object takes too.
    void SetUserName(const std::string& name);
    void SendRoleLogin();
    // The mode of the room a bot makes when it is left to itself, and of the panel's "Create A Game 2".
    static constexpr int COOP_MODE = 2;

    // Sends a co-operative room of its own, in the given mode.
    void CreateRoom(int mode);
    // Joins the client's first open room, when there is one.
    bool JoinIdleRoom();

    // What it does while it plays.
    void SendInput();
    void Move();
    void Update();  // the battle step
    void SpawnEnemy();
    void UpdateEnemy();
    void AddEnemy(int id);
    void RemoveEnemy(int id);
    void ClearAllEnemies();

    bool IsIdle() const { return State == &IdleState; }
    bool IsPlaying() const { return State == &PlayingState; }
    bool IsMasterWaiting() const { return State == &MasterInRoomState; }
    bool IsWaitingInRoom() const { return State == &InRoomState; }
    bool IsWaitingToLeave() const { return State == &WaitingLeaveState; }

    bool IsDead = false;
    std::shared_ptr<NetworkManager> network;
    std::string userName;
    int id = 0;
    TimeManager timeMgr;
    Lobby lobby;
    Ref<RobotUIScript> uiScript;
    Ref<Object> o;
    InputInfo inputInfo;
    std::map<std::int16_t, std::unique_ptr<RobotEnemy>> enemyList;
    int roundNum = 0;
    Timer spawnEnemyTimer;
    int joinedPlayer = 0;
    int maxPlayer = 3;

    UIRobotIdleState IdleState;
    RobotMasterInRoomState MasterInRoomState;
    RobotInRoomState InRoomState;
    RobotPlayingState PlayingState;
    UIRobotWaitingLeaveRoomState WaitingLeaveState;
    RobotState* State = nullptr;

    Timer sendingTimer;
    Timer HitSkillTimer{8};
    Timer AfterAttackTimer{5};
    Timer RebirthTimer{12};
    Timer PlayerHitPlayerTimer{4};
    bool sendingJoingRequest = false;
    bool sendingCreatingRoomRequest = false;
    bool sendingStartGameRequest = false;
    std::unique_ptr<PlayerSkill> mPlayerSkill;
    float PlayingDuration = 0;  // seconds
    std::vector<std::string> Friends;

private:
    void BuildSkills();
    void HitAnotherRobot();
};

// Lets a bot be found from its object.
class UIRobotDebugComponent : public Component {
public:
    Ref<zy::UIRobot> UIRobot;
};

}  // namespace zy

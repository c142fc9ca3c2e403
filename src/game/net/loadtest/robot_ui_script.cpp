#include "game/net/loadtest/robot_ui_script.h"

#include <algorithm>

#include "base/files.h"
#include "base/log.h"
#include "engine/assets/node.h"
#include "engine/host/host.h"
#include "engine/host/settings.h"
#include "game/net/loadtest/ui_robot.h"
#include "game/net/network_manager.h"
#include "game/net/room_requests.h"

namespace zy {
namespace {

const Setting LOAD_TEST_HOST("load-test-host", "",
                             "Address of the game server that the load test's bots play on, when config.xml has none");
const Setting LOAD_TEST_PORT("load-test-port", "10360", "Port of that game server", Setting::Kind::Number);

constexpr const char* CONFIG_FILE = "config.xml";
constexpr float ROOM_LIST_SECONDS = 3;
constexpr float STATISTICS_SECONDS = 1;
constexpr int ALL_ROOMS = 0;
constexpr int NO_RANK = 0;
constexpr int LOGIN_TEN = 10;
constexpr int LOGIN_THIRTY = 30;
constexpr int BOSS_MODE = 3;
constexpr float WIDTH = 200;
constexpr float HEIGHT = 30;

constexpr float WIDE = 240;  // for the longest captions, which would not fit in one line

Rect At(float x, float y, float width = WIDTH) { return {x, y, width, HEIGHT}; }

}  // namespace

ZY_COMPONENT(RobotUIScript);

RobotUIScript::~RobotUIScript() = default;

void RobotUIScript::Start() {
    Log(std::string(41, '-'));
    Instance = *this;
    UIRobot::sRobotTest = true;
    exceptionStr = Host::Get().DataFolder();
    ReadConfig();
    getRoomListTimer.SetTimer(ROOM_LIST_SECONDS, false);
    doStatisticsTimer.SetTimer(STATISTICS_SECONDS, false);
    StartCoroutine(LoginUsers(RobotNum));
}

void RobotUIScript::ReadConfig() {
    const std::string path = Host::Get().DataFolder() + "/" + CONFIG_FILE;
    IP = LOAD_TEST_HOST.Text();
    Port = LOAD_TEST_PORT.Number();
    const std::optional<std::string> text = ReadFile(path);
    if (!text) {
        Log("There is no {}: no bots log in by themselves", path);
    } else {
        try {
            const Node config = Node::Parse(*text, path);
            if (const Node* server = config.FindChild("Server")) IP = server->Get("IP", IP);
            if (const Node* robot = config.FindChild("Robot")) {
                RobotNum = robot->Get("Num", 0);
                userID = robot->Get("UserID", 0);
            }
            if (const Node* duration = config.FindChild("PlayingDuration")) {
                PlayingDurationMin = duration->Get("MinTime", 0.0f);
                PlayingDurationMax = duration->Get("MaxTime", 0.0f);
            }
        } catch (const std::exception& error) {
            LogError("The load test's configuration cannot be read: {}", error.what());
        }
    }
    if (IP.empty()) exceptionStr += "\nNo game server is set: the bots stay at home.";
}

zy::Task RobotUIScript::LoginUsers(int count) {
    for (int i = 0; i < count; ++i) {
        if (i > 0) co_await Wait(LOGIN_SPACING_SECONDS);
        LoginUser();
    }
}

void RobotUIScript::LoginUser() {
    if (IP.empty()) return;
    auto network = std::make_shared<NetworkManager>(NetworkManager::ForRobot{});
    auto robot = std::make_unique<UIRobot>();
    robot->SetNetworkManager(network);
    network->StartNetworkRobot(*robot, IP, Port);
    ++userID;
    robot->SetUserName(fmt::format("TestUser{}", userID));
    robot->id = userID;
    robot->SendRoleLogin();
    robot->timeMgr.Init();
    robot->uiScript = *this;
    robots.push_back(std::move(robot));
    ++robotStatistics.robotLoginNumber;
}

void RobotUIScript::Update() {
    if (getRoomListTimer.Ready2()) RefreshRoomList();
    if (doStatisticsTimer.Ready2()) CountStates();
    for (const auto& robot : robots) {
        robot->State->NextState(*robot);
        robot->network->SendData();
        robot->network->ProcessRobotReceivedPackets(*robot);
    }
    if (!tasks.empty()) {
        const Task task = tasks.front();
        tasks.pop_front();
        DoTask(task);
    }
    ReplaceDeadRobot();
}

// What the panel's tasks stand for: thirty more bots, or a join by every idle bot.
void RobotUIScript::DoTask(const Task& task) {
    if (task.taskID == Task::USER_LOGIN30) StartCoroutine(LoginUsers(LOGIN_THIRTY));
    if (task.taskID == Task::JOIN_ROOM) EachIdleRobotJoinsRoom();
}

// One a frame, so that a burst of deaths does not log a crowd in at once.
void RobotUIScript::ReplaceDeadRobot() {
    const auto dead =
        std::find_if(robots.begin(), robots.end(), [](const auto& robot) { return robot->IsDead && robot->network; });
    if (dead == robots.end()) return;
    const std::unique_ptr<UIRobot> robot = std::move(*dead);
    robots.erase(dead);
    robot->network->CloseRobotConnection();
    Log("Robot {} Is Dead", robot->userName);
    --robotStatistics.robotLoginNumber;
    LoginUser();
}

void RobotUIScript::CountStates() {
    RobotStatistics& counts = robotStatistics;
    counts.robotInGameNumber = counts.robotInRoomWaitingMasterNumber = 0;
    counts.robotInRoomWaitingJoinNumber = counts.robotIdleNumber = 0;
    for (const auto& robot : robots) {
        counts.robotInGameNumber += robot->IsPlaying();
        counts.robotInRoomWaitingMasterNumber += robot->IsMasterWaiting();
        counts.robotInRoomWaitingJoinNumber += robot->IsWaitingInRoom();
        counts.robotIdleNumber += robot->IsIdle();
    }
}

void RobotUIScript::RefreshRoomList() {
    for (const auto& robot : robots)
        robot->network->SendRequest(std::make_unique<GetRoomListRequest>(ALL_ROOMS, NO_RANK));
}

RobotRoom* RobotUIScript::FindIdleRoom() {
    const auto open = std::find_if(rooms.begin(), rooms.end(), [](const RobotRoom& room) {
        return room.rrState == RobotRoomState::Idle && room.PlayerNum <= OPEN_ROOM_PLAYERS;
    });
    return open == rooms.end() ? nullptr : &*open;
}

bool RobotUIScript::IsRobot(int channelId) const {
    return std::any_of(robots.begin(), robots.end(),
                       [&](const auto& robot) { return robot->lobby.GetChannelID() == channelId; });
}

void RobotUIScript::AddRobotRemotePlayer(int channelId, int roomId) {
    const bool known = std::any_of(RobotRemotePlayerList.begin(), RobotRemotePlayerList.end(),
                                   [&](const RobotRemotePlayer& player) { return player.ChannelID == channelId; });
    if (!known) RobotRemotePlayerList.push_back({channelId, roomId, {}});
}

void RobotUIScript::SetRobotRemotePlayerPosition(int channelId, const Vector3& position) {
    for (RobotRemotePlayer& player : RobotRemotePlayerList) {
        if (player.ChannelID == channelId) player.Position = position;
    }
}

bool RobotUIScript::GetHumanPlayerPosition(int roomId, Vector3& position) const {
    for (const RobotRemotePlayer& player : RobotRemotePlayerList) {
        if (player.RoomID != roomId) continue;
        position = player.Position;
        return true;
    }
    position = {};
    return false;
}

void RobotUIScript::MasterStartGame(UIRobot& robot) {
    if (robot.lobby.IsMasterPlayer) robot.network->SendRequest(std::make_unique<StartGameRequest>());
}

void RobotUIScript::EachIdleRobotCreatesRoom(int mode) {
    for (const auto& robot : robots) {
        if (!robot->IsIdle() || robot->sendingCreatingRoomRequest) continue;
        robot->sendingCreatingRoomRequest = true;
        robot->CreateRoom(mode);
    }
}

void RobotUIScript::EachIdleRobotJoinsRoom() {
    for (const auto& robot : robots) {
        if (robot->IsIdle() && !robot->sendingJoingRequest && !robot->sendingCreatingRoomRequest) robot->JoinIdleRoom();
    }
}

// The game ends with the bots' connections.
void RobotUIScript::OnDestroy() {
    for (const auto& robot : robots) robot->network->CloseRobotConnection();
    robots.clear();
    DevPanel::OnDisable();
}

void RobotUIScript::OnGUI() {
    startUserID = TextField(At(10, 170), startUserID);
    const RobotStatistics& counts = robotStatistics;
    Label(At(10, 210), fmt::format("Logged in: {}", counts.robotLoginNumber));
    Label(At(10, 250), fmt::format("In a game: {}", counts.robotInGameNumber));
    Label(At(10, 290), fmt::format("Masters waiting: {}", counts.robotInRoomWaitingMasterNumber));
    Label(At(10, 330), fmt::format("Members waiting: {}", counts.robotInRoomWaitingJoinNumber));
    Label(At(10, 370), fmt::format("Idle: {}", counts.robotIdleNumber));
    Label({10, 410, 400, 200}, exceptionStr);

    if (Button(At(10, 10), "Login One Player")) StartCoroutine(LoginUsers(1));
    if (Button(At(10, 50), "Login 10 Players")) StartCoroutine(LoginUsers(LOGIN_TEN));
    if (Button(At(10, 90), "Login 30 Players")) tasks.push_back({Task::USER_LOGIN30});
    if (Button(At(250, 10, WIDE), "Each Player Create A Game 2")) EachIdleRobotCreatesRoom(UIRobot::COOP_MODE);
    if (Button(At(250, 50, WIDE), "Each Player Create A Game 3")) EachIdleRobotCreatesRoom(BOSS_MODE);
    if (Button(At(250, 90, WIDE), "Each Player Join A Game")) tasks.push_back({Task::JOIN_ROOM});
    if (Button(At(10, 130), "Refresh RoomList")) RefreshRoomList();
    if (Button(At(250, 130), "Master Start Game")) {
        for (const auto& robot : robots) MasterStartGame(*robot);
    }
    if (Button(At(500, 130), "Show Log")) UIRobot::sShowLog = !UIRobot::sShowLog;
}

}  // namespace zy

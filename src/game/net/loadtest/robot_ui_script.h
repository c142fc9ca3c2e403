// The load-test client: it logs many bots in to one game server, steps them every frame, keeps the rooms and the
// human players that they have met, counts them by state and offers a panel. It is the one component of the scene
// "LoadTest". What it tests is read from "config.xml" in the data folder:
//
//     <Config>
//       <Server IP="127.0.0.1"/>
//       <Robot Num="30" UserID="1000"/>
//       <PlayingDuration MinTime="1" MaxTime="2"/>
//     </Config>
//
// The settings give the server's address when the file has none, and its port. With no address it contacts nobody.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "engine/math/vector.h"
#include "engine/render/dev_panel.h"
#include "game/frame/timer.h"
#include "game/net/loadtest/robot_connection.h"

namespace zy {

class UIRobot;

enum class RobotRoomState { Idle = 0, Playing = 1 };

struct RobotRoom {
    int roomID = 0;
    RobotRoomState rrState = RobotRoomState::Idle;
    int PlayerNum = 0;  // from the list, plus one for each join that a bot sent
};

// A player met in a room who is none of the bots.
struct RobotRemotePlayer {
    int ChannelID = 0;
    int RoomID = 0;
    Vector3 Position;  // the last that the server relayed
};

struct RobotStatistics {
    int robotLoginNumber = 0;
    int robotInGameNumber = 0;
    int robotInRoomWaitingMasterNumber = 0;
    int robotInRoomWaitingJoinNumber = 0;
    int robotIdleNumber = 0;
};

class RobotUIScript : public DevPanel {
public:
    // A job of the panel, done in a later frame.
    struct Task {
        static constexpr int USER_LOGIN30 = 100;
        static constexpr int JOIN_ROOM = 101;
        int taskID = 0;
    };

    static constexpr float LOGIN_SPACING_SECONDS = 0.5f;
    // The most players counted in a room that is still offered to a joining bot.
    static constexpr int OPEN_ROOM_PLAYERS = 2;

    static inline Ref<RobotUIScript> Instance;
    static inline float PlayingDurationMin = 0;  // minutes
    static inline float PlayingDurationMax = 0;

    ~RobotUIScript() override;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnGUI() override;

    // Logs in one bot every half second until `count` are in.
    zy::Task LoginUsers(int count);
    void LoginUser();
    void RefreshRoomList();
    RobotRoom* FindIdleRoom();
    void ClearRoom() { rooms.clear(); }
    void AddRoom(const RobotRoom& room) { rooms.push_back(room); }
    bool IsRobot(int channelId) const;
    void AddRobotRemotePlayer(int channelId, int roomId);
    void SetRobotRemotePlayerPosition(int channelId, const Vector3& position);
    // False, and the origin, when no human is known in that room.
    bool GetHumanPlayerPosition(int roomId, Vector3& position) const;
    void MasterStartGame(UIRobot& robot);
    // Every idle bot that is not already making a room sends one in that mode.
    void EachIdleRobotCreatesRoom(int mode);
    // Every idle bot that is not already joining takes the first open room.
    void EachIdleRobotJoinsRoom();

    const std::vector<std::unique_ptr<UIRobot>>& Robots() const { return robots; }
    const std::vector<RobotRoom>& Rooms() const { return rooms; }
    const RobotStatistics& Statistics() const { return robotStatistics; }
    const std::string& ServerAddress() const { return IP; }

    std::vector<std::unique_ptr<UIRobot>> robots;
    std::vector<RobotRoom> rooms;
    std::deque<Task> tasks;
    Timer getRoomListTimer;
    Timer doStatisticsTimer;
    RobotStatistics robotStatistics;
    std::string startUserID = "0";
    int RobotNum = 0;
    int userID = 0;
    std::string IP;
    int Port = 0;
    std::string exceptionStr;
    std::vector<RobotRemotePlayer> RobotRemotePlayerList;

private:
    void ReadConfig();
    void CountStates();
    void DoTask(const Task& task);
    void ReplaceDeadRobot();
};

}  // namespace zy

// The server's answers about rooms: their list, their making and joining, their seats, their start and master.
#pragma once

#include <string>
#include <vector>

#include "game/net/response.h"
#include "game/profile/online_customize_data.h"
#include "game/services/social_player.h"

namespace zy {

// The defaults matter, because a refused request leaves all but success untouched.
struct CreateRoomAnswer {
    bool success = false;
    int roomID = -1;
    int gameMode = 0;
    int winCondition = 0;
    int winValue = 0;
    int difficulty = 0;
    void Fields(Wire& wire);
};

// The two methods serve different receivers: ProcessRobotLogic works on the robot it is given, so
// many robots can run side by side, each with its own lobby and state.
class CreateRoomResponse : public ResponseOf<CreateRoomAnswer> {
public:
    void ProcessLogic() override;
    void ProcessRobotLogic(UIRobot& robot) override;
};

struct JoinRoomAnswer {
    int roomID = -1;  // below 0: refused, and why
    // This field and those below are sent only when roomID is 0 or more.
    int mapID = 0;
    int gameMode = 0;
    int winCondition = 0;
    int winValue = 0;
    // A number here, though the create request sends its balance flag as a Bool.
    int autoBalance = 0;
    bool waiting = false;
    int seatID = 0;
    void Fields(Wire& wire);
};

class JoinRoomResponse : public ResponseOf<JoinRoomAnswer> {
public:
    void ProcessLogic() override;
    void ProcessRobotLogic(UIRobot& robot) override;
};

// Describes a room from outside, with a head count in place of the seats.
struct RoomListEntry {
    int roomID = 0;
    std::string roomName;
    int mapID = 0;
    int gameMode = 0;
    int maxPlayer = 0;
    // Compared with maxPlayer to tell whether a seat is still free.
    int joinedPlayer = 0;
    int hasPassword = 0;  // 1: yes
    int ping = 0;
    int minJoinRankID = 0;
    int maxJoinRankID = 0;
    int difficulty = 0;
    // Stays at -1 unless hasPassword is 1.
    int password = -1;
    void Fields(Wire& wire);
};

struct RoomListAnswer {
    std::vector<RoomListEntry> rooms;
    int recommendedRoomNumber = 0;
    void Fields(Wire& wire);
};

class GetRoomListResponse : public ResponseOf<RoomListAnswer> {
public:
    void ProcessLogic() override;
    void ProcessRobotLogic(UIRobot& robot) override;
};

// A seat without a name is empty, and nothing more of it is sent.
struct RoomSeat {
    std::string playerName;
    // Identifies the player on the server; the load test uses it to tell robots from other
    // players, while names serve for the friends list.
    int channelID = 0;
    int accountID = 0;
    int exp = 0;
    int titleID = 0;
    int frameType = 0;
    int prestige = 0;
    // Only its twitterName, type and id come from the message, and the id only when the type is
    // not 0.
    SocialPlayerData social;
    bool registered = false;
    int missions = 0;
    int weapons = 0;
    int armors = 0;
    int companions = 0;
    int playSeconds = 0;
    std::int64_t lastLogin = 0;  // server ms
    OnlineCustomizeData loadout;
    void Fields(Wire& wire);
};

// Only parsed where it arrives; the lobby takes its room, difficulty and master when it is processed.
struct RoomDataAnswer {
    int masterChannelID = 0;
    int mapID = 0;
    int difficulty = 0;
    // Holds the empty seats too, so a seat's position in the list is kept.
    std::vector<RoomSeat> seats;
    // Use this and not seats.size() for the number of players.
    int JoinedCount() const;
    void Fields(Wire& wire);
};

class GetRoomDataResponse : public ResponseOf<RoomDataAnswer> {
public:
    void ProcessLogic() override;
    void ProcessRobotLogic(UIRobot& robot) override;
};

// Has no flag for a refusal: all the fields are read every time, and the robot starts playing on
// its arrival.
struct StartGameAnswer {
    int roomID = 0;
    int gameMode = 0;
    int mapID = 0;
    int twinBoss = 0;
    int firstBoss = 0;
    int secondBoss = 0;
    int difficulty = 0;
    void Fields(Wire& wire);
};

class StartGameResponse : public ResponseOf<StartGameAnswer> {
public:
    void ProcessLogic() override;
    void ProcessRobotLogic(UIRobot& robot) override;
};

// The master is named by channel ID, so a receiver finds out whether it is meant by comparing with
// its own.
struct SetMasterPlayerAnswer {
    int channelID = 0;
    void Fields(Wire& wire) { wire.Int(channelID); }
};

class SetMasterPlayerResponse : public ResponseOf<SetMasterPlayerAnswer> {
public:
    void ProcessLogic() override;
    void ProcessRobotLogic(UIRobot& robot) override;
};

}  // namespace zy

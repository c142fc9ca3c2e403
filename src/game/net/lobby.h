// The client's place on the game server: its channel id, its room, and whether it is that room's master.
#pragma once

#include <memory>
#include <string>

#include "base/date_time.h"
#include "game/modes/vs_clock.h"
#include "game/profile/difficult_mode.h"

namespace zy {

class Room;

enum class ServerType { NONE, USA_IOS, USA_ANDROID, ASIA_IOS, ASIA_ANDROID, REVIEWER, NUM };

class Lobby {
public:
    static constexpr int NO_ROOM = -1;

    // The player's own; each load-test bot makes another.
    static Lobby& GetInstance();

    int GetChannelID() const { return channelID; }
    void SetChannelID(int id) { channelID = id; }
    int GetCurrentRoomID() const { return currentRoomID; }
    void SetCurrentRoomID(int id) { currentRoomID = id; }
    const std::shared_ptr<Room>& GetCurrentRoom() const { return currentRoom; }
    void SetCurrentRoom(std::shared_ptr<Room> room) { currentRoom = std::move(room); }
    int GetCurrentRoomMapID() const { return currentRoomMapID; }
    void SetCurrentRoomMapID(int id) { currentRoomMapID = id; }
    const std::string& GetUserName() const { return userName; }
    void SetUserName(const std::string& name) { userName = name; }
    DateTime GetLoginTime() const { return mLoginTime; }
    void SetLoginTime(DateTime time) { mLoginTime = time; }
    VSClock& GetVSClock() { return vsClock; }

    // Forgets the room id and the master role. The room's record stays until the next one arrives.
    void LeaveRoom();

    // Only the master decides for enemies, spawns and control points; the others apply its messages.
    bool IsMasterPlayer = false;
    int MasterChannelID = 0;
    int IsScoreWinCondition = 0;  // 1: WinValue is a score; 0: it is the match length in minutes
    int WinValue = 0;
    int AutoBalance = 0;
    int CurrentSeatID = 0;
    EDifficultMode DifficultMode = EDifficultMode::NORMAL;
    bool FirstBossChallenge = false;
    bool EnableMutantMode = false;
    ServerType CurrentServerType = ServerType::NONE;
    bool NeedToTurnRegister = false;
    int channelID = 0;
    std::string userName;

private:
    int currentRoomID = NO_ROOM;
    DateTime mLoginTime;
    std::shared_ptr<Room> currentRoom;  // shared with the room screen
    int currentRoomMapID = 0;
    VSClock vsClock;
};

}  // namespace zy

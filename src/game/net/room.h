// A room of the game server and the players in its seats, as the room replies describe them.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/profile/difficult_mode.h"
#include "game/profile/online_customize_data.h"
#include "game/profile/profile_figures.h"
#include "game/services/social_player.h"

namespace zy {

// Stands for the occupant of a filled seat. An empty seat holds no RoomPlayer at all, so no field
// here has to mark emptiness.
class RoomPlayer : public ProfileFigures {
public:
    const std::string& getPlayerName() const { return playerName; }
    void setPlayerName(const std::string& value) { playerName = value; }
    bool GetIsRegisted() const { return mIsRegisted; }
    void SetIsRegisted(bool value) { mIsRegisted = value; }

    int ChannelId = 0;
    int AccountId = 0;
    int EXP = 0;
    // The zy:: prefix is needed because the member takes the name of its type and hides it inside
    // the class; the same goes for SocialPlayer below.
    zy::SocialPlayerData SocialPlayerData;
    Ref<zy::SocialPlayer> SocialPlayer;
    OnlineCustomizeData CustomizeData;

private:
    std::string playerName;
    bool mIsRegisted = false;
};

// Keeps the seats beside figures that are set one by one. Nothing here ties them together:
// maxPlayer and joinedPlayer do not follow the vector, so code that changes the seats has to set
// them as well where they must agree.
class Room {
public:
    using Seats = std::vector<std::optional<RoomPlayer>>;

    // Makes that many empty seats: Room(4) has four seats, a getMaxPlayer() of 4 and a
    // getPlayerNum() of 0. The capacity becomes the size of the vector, so it must not be
    // negative.
    explicit Room(int capacity) : players(capacity), maxPlayer(capacity) {}

    // Hands out the vector itself, so a caller can fill or empty a seat in place. References to
    // single seats do not survive a call of setAllPlayer.
    Seats& GetAllPlayers() { return players; }
    const Seats& GetAllPlayers() const { return players; }
    // Replaces the whole list, its length included, and leaves maxPlayer as it was.
    void setAllPlayer(Seats seats) { players = std::move(seats); }
    // Counts the filled seats at the time of the call: four seats with two of them filled give 2,
    // whatever joinedPlayer holds.
    int getPlayerNum() const {
        return static_cast<int>(
            std::count_if(players.begin(), players.end(), [](const auto& seat) { return seat.has_value(); }));
    }

    // Only the value 1 means yes; any other number reads as no password.
    bool isHasPassword() const { return hasPassword == 1; }
    void setHasPassword(int value) { hasPassword = value; }
    int getMaxPlayer() const { return maxPlayer; }
    void setMaxPlayer(int value) { maxPlayer = value; }
    int getRoomID() const { return roomID; }
    void setRoomID(int value) { roomID = value; }
    const std::string& getRoomName() const { return roomName; }
    void setRoomName(const std::string& value) { roomName = value; }
    int getGameMode() const { return gameMode; }
    void setGameMode(int value) { gameMode = value; }
    int getRoomPassword() const { return passWord; }
    void setRoomPassword(int value) { passWord = value; }
    int getMapID() const { return mapID; }
    void setMapID(int value) { mapID = value; }
    int getJoinedPlayer() const { return joinedPlayer; }
    void setJoinedPlayer(int value) { joinedPlayer = value; }
    int getPing() const { return ping; }
    void setPing(int value) { ping = value; }
    int getMinJoinRankID() const { return minJoinRankID; }
    void setMinJoinRankID(int value) { minJoinRankID = value; }
    int getMaxJoinRankID() const { return maxJoinRankID; }
    void setMaxJoinRankID(int value) { maxJoinRankID = value; }
    EDifficultMode getDifficultyMode() const { return difficultyMode; }
    void setDifficultyMode(EDifficultMode value) { difficultyMode = value; }

private:
    Seats players;
    int maxPlayer = 0;
    int roomID = 0;
    std::string roomName;
    int gameMode = 0;
    // Starts at -1, as RoomListEntry::password does, so that 0 can be told from a password that
    // was never set.
    int passWord = -1;
    int mapID = 0;
    int joinedPlayer = 0;
    int ping = 300;  // ms, as the creator reported it
    int minJoinRankID = 0;
    int maxJoinRankID = 0;
    EDifficultMode difficultyMode = EDifficultMode::NORMAL;
    int hasPassword = 0;
};

}  // namespace zy

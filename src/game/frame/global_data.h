#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zy {

class GameUnit;
class LocalPlayer;
class OnlineFriend;
class RemotePlayer;

// What one scene hands to the next.
class GlobalData {
public:
    // The settings of a room that is about to be created.
    struct RoomData {
        uint8_t mGameMode = 0;
        uint8_t mMapID = 0;
        uint8_t mWinCondition = 0;
        int16_t mWinValue = 0;
        uint8_t mOnlineMode = 0;
        uint8_t mRandomWinCondition = 0;
        int16_t mRandomWinValue = 0;
        uint8_t mDiffMode = 0;
    };

    static GlobalData& GetInstance();
    static RoomData CreateRoomData;

    // Destroys the players who were on their way to a boss level, when the way leads to a menu instead.
    void DropCarriedPlayers();

    // The friend who fights along in the next mission, if any.
    std::shared_ptr<OnlineFriend> Partner;

    // Carried from a pre-boss level into its boss level; see GameWorld::CarryPlayersOver.
    std::string BossLevelName;
    std::shared_ptr<LocalPlayer> mPlayer;
    std::vector<std::shared_ptr<RemotePlayer>> RemotePlayerList;
    std::vector<std::shared_ptr<GameUnit>> Companions;
    std::optional<std::vector<int16_t>> ItemArray;
    // Beside ItemArray, entry for entry: the place of each item's key in the bar of the level before, so that the boss
    // level's bar keeps its keys. Absent, or of another length, the boss's bar numbers its keys afresh.
    std::optional<std::vector<int>> ItemPlaces;
};

}  // namespace zy

/*
 * Puts a player's name between a colour tag and the closing "[-]", for the texts that
 * LocalizationManager fills in. The game mode decides whether seat or team picks the colour.
 */
#include "game/frame/localization_manager.h"

#include "base/numbers.h"
#include "game/frame/game_app.h"
#include "game/player/player.h"

namespace zy {

namespace {

constexpr const char* BLUE_TEAM_COLOR = "[35a8ff]";
constexpr const char* RED_TEAM_COLOR = "[ff4d5a]";
constexpr std::array SEAT_COLORS = {"[35a8ff]", "[ff4d5a]", "[5dff9b]", "[ffd23c]", "[c878ff]", "[ff9d1c]",
                                    "[35ffe0]", "[ff8ad0]", "[b4ff3c]", "[8c9cff]", "[d9a066]", "[e6e6e6]"};

}  // namespace

std::string LocalizationManager::ModifyTeamNameColor(const std::string& name, TeamName team, int seat) {
    if (GameApp::GetInstance().GetGameMode().ModePlay == Mode::VS_FFA) {
        // Seats count from 0, so seat 1 gives "[ff4d5a]" before the name. A seat beyond the twelve
        // colours leaves the name bare.
        return HasIndex(SEAT_COLORS, seat) ? SEAT_COLORS[seat] + name + "[-]" : name;
    }
    if (team == TeamName::Blue) return BLUE_TEAM_COLOR + name + "[-]";
    if (team == TeamName::Red) return RED_TEAM_COLOR + name + "[-]";
    return name;
}

std::string LocalizationManager::ColoredName(Ref<Player> player) {
    return player ? ModifyTeamNameColor(player->GetName(), player->Team, player->GetSeatID()) : "";
}

}  // namespace zy

#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/modes/match_records.h"

namespace zy {

// The scoreboard of one match.
class VSBattleInformation {
public:
    // Only the latest kill is kept.
    void AddWhoKillsWho(const std::string& killerName, const std::string& killedName);
    const std::optional<WhoKillsWho>& GetLastWhoKillsWho() const { return mLastKill; }
    void ClearAll();
    int GetMyTeamScore() const;
    int GetEnemyTeamScore() const;

    std::array<int, 2> TeamScores{};  // by TeamName
    zy::TopScore TopScore;

private:
    std::optional<WhoKillsWho> mLastKill;
};

}  // namespace zy

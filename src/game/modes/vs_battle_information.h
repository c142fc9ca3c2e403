#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/modes/match_records.h"

namespace zy {

// The scoreboard of one match.
class VSBattleInformation {
public:
    // Only the latest kill is kept.
    void AddWhoKillsWho(const std::string& killerName, const std::string& killedName);
    const WhoKillsWho* GetLastWhoKillsWho() const { return whoKillsWhoList.empty() ? nullptr : &whoKillsWhoList.back(); }
    void ClearAll();
    int GetMyTeamScore() const;
    int GetEnemyTeamScore() const;

    std::array<int, 2> TeamScores{};  // by TeamName
    zy::TopScore TopScore;

private:
    std::vector<WhoKillsWho> whoKillsWhoList;  // at most one
};

}  // namespace zy

/*
 * Tallies kills in one entry per enemy type, added at its first kill, and sorts a copy on request.
 */
#include "game/hud/player_pve_statistics.h"

#include <algorithm>

namespace zy {

void PlayerPVEStatistics::Add(EnemyType type, bool isElite) {
    for (KillEnemyInfo& info : KillEnemyInfos) {
        if (info.mEnemyType == type) return info.AddKill(isElite);
    }
    KillEnemyInfos.emplace_back(type).AddKill(isElite);
}

// Entries stay in place, so types met before a reset keep their order and still appear in the
// sorted list.
void PlayerPVEStatistics::Reset() {
    for (KillEnemyInfo& info : KillEnemyInfos) info.Reset();
}

std::vector<KillEnemyInfo> PlayerPVEStatistics::GetSortList() const {
    const auto fewerKills = [](const KillEnemyInfo& a, const KillEnemyInfo& b) { return a.mKillCount < b.mKillCount; };
    std::vector<KillEnemyInfo> list;
    for (const KillEnemyInfo& info : KillEnemyInfos) {
        // A tie goes behind its equals, except at the front.
        const bool first = list.empty() || !fewerKills(list.front(), info);
        // Counts 3, 3, 5, 5 come out as second, first, third, fourth.
        list.insert(first ? list.begin() : std::upper_bound(list.begin(), list.end(), info, fewerKills), info);
    }
    return list;
}

}  // namespace zy

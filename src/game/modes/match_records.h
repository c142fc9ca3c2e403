// Small records of a versus match.
#pragma once

#include <string>

namespace zy {

struct PVPRewardInfo {
    int cashPerKill = 0;
    int cashPerAssist = 0;
};

struct WhoKillsWho {
    std::string killerName;
    std::string killedName;
};

// The leader of a free-for-all match.
struct TopScore {
    int seatID = 0;
    int score = 0;

    void Clear() { *this = {}; }
};

}  // namespace zy

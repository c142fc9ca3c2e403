#pragma once

#include <string>

namespace zy {

// One versus rank and the experience that earns it.
struct Rank {
    int rankID = 1;
    std::string rankName;  // text key
    int exp = 0;

    static std::string GetRankIconName(int rankID);
    // The rank's number in its colour.
    static std::string GetRankLevelString(int rankID);
};

}  // namespace zy

#pragma once

#include <utility>
#include <vector>

#include "game/profile/online_customize_data.h"

namespace zy {

// What the game server keeps of a player: versus experience, prestige and the versus loadouts.
class OnlinePlayer {
public:
    int GetExp() const { return mExp; }
    void SetExp(int exp) { mExp = exp; }
    int GetPrestige() const { return mPrestige; }
    void SetPrestige(int prestige) { mPrestige = prestige; }

    int GetOnlineCustomizeSize() const { return static_cast<int>(mLoadouts.size()); }
    // None past the end.
    OnlineCustomizeData* GetOnlineCustomizeById(int id);
    const std::vector<OnlineCustomizeData>& GetOnlineCustomizeArray() const { return mLoadouts; }
    void SetOnlineCustomizeArray(std::vector<OnlineCustomizeData> loadouts) { mLoadouts = std::move(loadouts); }

private:
    int mExp = 0;
    int mPrestige = 0;
    std::vector<OnlineCustomizeData> mLoadouts;
};

}  // namespace zy

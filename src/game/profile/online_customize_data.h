#pragma once

#include <cstdint>
#include <vector>

#include "game/companions/zy_void_response_data.h"
#include "game/player/avatar_color_data.h"

namespace zy {

// One loadout: what a soldier wears and carries. In the id lists 0 is an empty slot.
struct OnlineCustomizeData {
    std::vector<int16_t> mAvatarIdArray = {1, 1, 1, 1, 1};  // armour ids by BodyType
    int mZyVoidId = 0;
    std::vector<int16_t> mWeaponIdArray = {1, 0, 0};
    std::vector<int16_t> mItemIdArray = {0, 0, 0};
    std::vector<int16_t> mPvpSkillIdArray;                                             // perks
    std::vector<int16_t> mAwardSkillIdArray;                                           // kill streaks
    std::vector<AvatarColorData> mAvatarColorArray = std::vector<AvatarColorData>(4);  // head to foot
    bool IsPvp = false;
    ZyVoidResponseData zyVoidData;  // another player's companion; its id is 0 when there is none

    int GetFirstWeaponID() const;
};

}  // namespace zy

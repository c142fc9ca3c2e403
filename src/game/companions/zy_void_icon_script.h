// One slot of the workshop's carousel: a companion that the player owns, or a kind that he can make.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"

namespace zy {

class ZyVoidIconScript : public Component {
public:
    void Refresh();
    // Keeps the offered increases and asks the player to confirm them.
    void ShowUpgradeInfo(const std::vector<int16_t>& increases);
    void ReceiveConfirmUpgrade();
    // Takes its companion out of the profile.
    void receiveResolveInfo();
};

}  // namespace zy

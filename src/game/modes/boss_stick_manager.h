#pragma once

#include <vector>

#include "engine/core/component.h"

namespace zy {

// The on-screen sticks of a player who plays a boss.
class BossStickManager : public Component {
public:
    static Ref<BossStickManager> GetInstance();

    // Swaps the sticks for left-handed play.
    void ChangeSide();

    std::vector<Ref<Object>> m_SkillJoysticks;
};

}  // namespace zy

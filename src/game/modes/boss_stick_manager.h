#pragma once

#include <vector>

#include "engine/core/component.h"

namespace zy {

// The on-screen sticks of a player who plays a boss. It comes and goes with the battle HUD, and is the single instance
// while it lives.
class BossStickManager : public Component {
public:
    static Ref<BossStickManager> GetInstance();

    void OnCreate() override;
    void OnDestroy() override;

    // Swaps the sticks for left-handed play.
    void ChangeSide();

    std::vector<Ref<Object>> m_SkillJoysticks;

private:
    static inline Ref<BossStickManager> mInstance;
};

}  // namespace zy

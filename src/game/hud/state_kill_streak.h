// The HUD button of one earned kill streak.
#pragma once

#include "engine/core/component.h"

namespace zy {

class AdvancedSkill;

class StateKillStreak : public Component {
public:
    void SetAdvancedSkill(Ref<AdvancedSkill> skill);
    void OnClick();
};

}  // namespace zy

// The HUD's row of skill buttons.
#pragma once

#include <vector>

#include "game/hud/state_skill.h"

namespace zy {

class SkillHUDManager : public Component {
public:
    // The companion claims the first button and the player's skills take the rest.
    void RefreshSkillButtons();
    void Show();
    void Hide();
    void ReduceCoolDown(float seconds);
    // At least one button is shown, and none of those shown is ready.
    bool IsAllSkillNotCoolDown() const;

    void Describe(Fields& f) override;
    void Update() override;

    std::vector<Ref<StateSkill>> m_SkillList;

private:
    std::vector<Ref<StateSkill>> ShownButtons() const;

    bool mIsBound = false;
};

}  // namespace zy

// The HUD's bar of earned kill streaks.
#pragma once

#include <vector>

#include "game/hud/state_kill_streak.h"

namespace zy {

namespace gui {
class Grid;
}

class KillStreakHUDManager : public Component {
public:
    // Empties the bar and asks the server which kill streaks the player holds.
    void RefreshSkillButtons();
    void AddSkill(int killStreakId, Ref<AdvancedSkill> skill);
    void RemoveSkill(Ref<StateKillStreak> button);
    void Reposition();
    const std::vector<Ref<StateKillStreak>>& GetKillStreakList() const { return mSkillList; }

    void Describe(Fields& f) override;
    void Update() override;

    Ref<gui::Grid> m_KillStreakGrid;
    std::vector<Ref<StateKillStreak>> mSkillList;

private:
    Ref<Object> m_KillStreakTemplete;
    bool mHasAsked = false;
};

}  // namespace zy

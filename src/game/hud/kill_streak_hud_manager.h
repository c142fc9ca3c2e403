// The HUD's bar of earned kill streaks.
#pragma once

#include <vector>

#include "game/hud/state_kill_streak.h"

namespace zy {

class KillStreakHUDManager : public Component {
public:
    // Empties the bar and asks the server which kill streaks the player holds.
    void RefreshSkillButtons();
    void AddSkill(int killStreakId, Ref<AdvancedSkill> skill);
    void RemoveSkill(Ref<StateKillStreak> button);
    void Reposition();
    const std::vector<Ref<StateKillStreak>>& GetKillStreakList() const { return mSkillList; }

    std::vector<Ref<StateKillStreak>> mSkillList;
};

}  // namespace zy

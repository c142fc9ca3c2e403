// The HUD button of one earned kill streak.
#pragma once

#include "engine/core/component.h"
#include "gui/event_listener.h"

namespace zy {

class AdvancedSkill;

namespace gui {
class Sprite;
}

class StateKillStreak : public Component, public gui::PointerHandler {
public:
    int GetKillStreakId() const { return mKillStreakId; }
    // Stores the number and nothing more: the skill and the icon stay as they were until
    // SetAdvancedSkill is called as well.
    void SetKillStreakId(int id) { mKillStreakId = id; }
    Ref<AdvancedSkill> GetAdvancedSkill() const { return mSkill; }
    void SetAdvancedSkill(Ref<AdvancedSkill> skill);
    void OnClick() override;

    void Describe(Fields& f) override;

private:
    Ref<gui::Sprite> m_Icon;
    // Stays 0 until SetKillStreakId gives it a value.
    int mKillStreakId = 0;
    Ref<AdvancedSkill> mSkill;
};

}  // namespace zy

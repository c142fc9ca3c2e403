// A HUD button that fires one of the player's skills, or the companion's.
#pragma once

#include "engine/core/component.h"

namespace zy {

class AdvancedSkill;
class ZyVoid;

enum class EStateSkillType { ZY_VOID, ADVANCED_SKILL };

class StateSkill : public Component {
public:
    void SetSkillType(EStateSkillType type) { mSkillType = type; }
    void SetEffectTime(float seconds) { mEffectTime = seconds; }
    void SetCoolDownTime(float seconds);
    void SetAdvancedSkill(Ref<AdvancedSkill> skill);
    void SetZyVoid(Ref<ZyVoid> companion);

    void OnClick();
    void Show();
    void Hide();
    void ReduceCoolDown(float seconds);
    // True when the button is ready.
    bool IsSkillCoolDown() const;

    EStateSkillType mSkillType = EStateSkillType::ZY_VOID;
    float mEffectTime = 0;
};

}  // namespace zy

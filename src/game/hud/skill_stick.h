// One skill stick of a player in boss form.
#pragma once

#include "engine/core/component.h"

namespace zy {

class SkillStick : public Component {
public:
    void SetSkill(int mutantSkillId, int slotNumber);
    // Starts or clears the cool-down display of an active buff.
    void SetTimer(int bossIndex);
    void SetTimerNull();
    void OnPress(bool isPressed);
    void OnCastBossSkill();

    int ID = 0;
    float cd = 0;
    float startTime = 0;
    float mEffectTime = 0;
};

}  // namespace zy

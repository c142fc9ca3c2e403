// Slides the HUD's item bar out of the way and back.
#pragma once

#include "engine/core/component.h"

namespace zy {

class ItemTween : public Component {
public:
    static Ref<ItemTween> GetInstance();

    // Reads the option that lets the bar hide.
    void Fresh();
    void RefreshAfterAddKillStreak();
    // Slides the bar in when it holds something that heals.
    void AutoPopupWhenLowHp();
};

}  // namespace zy

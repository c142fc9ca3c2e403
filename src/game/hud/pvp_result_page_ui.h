// The result page of a versus match.
#pragma once

#include "engine/core/component.h"

namespace zy {

class PVPResultPageUI : public Component {
public:
    static inline Ref<PVPResultPageUI> mInstance;

    void Exit();
    // Gives the screen back to the HUD for the next match.
    void RestartGame();
};

}  // namespace zy

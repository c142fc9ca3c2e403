// The HUD's mission panel and its win and fail banners.
#pragma once

#include "game/hud/game_ui.h"

namespace zy {

class MissionDetailsHUD : public GameUI {
public:
    static inline Ref<MissionDetailsHUD> mInstance;

    void OnFail();
    void ClearMessage();
};

}  // namespace zy

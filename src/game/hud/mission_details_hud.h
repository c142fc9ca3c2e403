// The HUD's mission panel and its win and fail banners.
#pragma once

#include <vector>

#include "game/hud/game_ui.h"

namespace zy {

class MissionDetailsHUD : public GameUI {
public:
    static inline Ref<MissionDetailsHUD> mInstance;

    void OnWin();
    void OnSubMissionComplete(const std::vector<int>& rows);
    void RefreshMission();
    void SetProgressBarActive(bool active);
    void SetProgressBar(float fill);
    void OnFail();
    void ClearMessage();
};

}  // namespace zy

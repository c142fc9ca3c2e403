// The hub's page on which the player picks a level of the campaign.
#pragma once

#include "game/menus/loadout/menu_widgets.h"
#include "game/profile/difficult_mode.h"

namespace zy {

class MissionSelectUIScript : public Component {
public:
    static constexpr const char* TEMPLATE_PATH = "UI/Menu/MissionUI/Prefab/MissionSelectUI";

    static void ShowLoadingPage(EDifficultMode difficulty, int stage, int subStage);

    void SetMoneyStatusObjActive(bool active);

    // On the object that holds the whole page. The hub plays it, and switches that object off once it is out.
    Ref<gui::TweenPosition> Slide;
};

}  // namespace zy

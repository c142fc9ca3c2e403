// The hub's page on which the player picks a level of the campaign.
#pragma once

#include "game/menus/loadout/menu_widgets.h"
#include "game/profile/difficult_mode.h"

namespace zy {

class MissionSelectUIScript : public Component {
public:
    static constexpr const char* TEMPLATE_PATH = "UI/Menu/MissionUI/Prefab/MissionSelectUI";

    static inline Ref<MissionSelectUIScript> m_Instance;

    // Puts the loading screen up with the tips for that level.
    static void ShowLoadingPage(EDifficultMode diffMode, int mapID, int levelID);

    void SetMoneyStatusObjActive(bool active);
    // Starts the selected level.
    void OKClicked();
    void PushTrialWeapon();
    void PushItem();
    void LockMsg();

    // The choice; -1 for none.
    EDifficultMode m_difficultMode = EDifficultMode::NORMAL;
    int m_SeletecedMapID = -1;
    int m_SeletecedLevelID = -1;

    // On the object that holds the whole page. The hub plays it, and switches that object off once it is out.
    Ref<gui::TweenPosition> Slide;
};

}  // namespace zy

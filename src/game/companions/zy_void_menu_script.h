// The companion workshop.
#pragma once

#include "engine/core/component.h"
#include "game/companions/zy_void_response_data.h"

namespace zy {

class ZyVoidIconScript;
class ZyVoidMaterialInfo;

enum class EZyVoidMenuTabState { MAKE_TAB, VOID_TAB };

class ZyVoidMenuScript : public Component {
public:
    static constexpr const char* TEMPLATE_PATH = "UI/Menu/ZyVoid/Prefab/ZyVoidUI";
    static inline Ref<ZyVoidMenuScript> mInstance;

    // Asks the service for the player's companions. Its answer opens the workshop.
    static void TryShow();
    void ResetZyVoidSaveDateInEachIcon();
    // Takes the wait mark away.
    void ReceiveOnlineInfo();

    // Without skipAddFirst it claims the first boss's materials beforehand, when they are due.
    static void GetZyVoidDataFromServer(bool skipAddFirst);
    void Refresh(EZyVoidMenuTabState tab);
    void AutoEquipNewVoid();
    void RefreshCountLimit();
    void ShowRewardInfo(const ZyVoidMaterialAmounts& materials);
    // The description of a material that a cell was tapped for, on the screen and on its page of all materials.
    void ShowZyVoidMaterialInfo(int materialId, ZyVoidMaterialInfo& cell);
    void ClearZyVoidMaterialInfo();
    void ShowZyVoidMaterialInfoInAllMaterial(int materialId, ZyVoidMaterialInfo& cell);
    void ClearZyVoidMaterialInfoInAllMaterial();
    Ref<ZyVoidIconScript> GetLastCenterIcon() const { return mLastCenterIcon; }

    Ref<Object> OnlineWait;
    Ref<ZyVoidIconScript> mLastCenterIcon;  // the slot in the middle of the carousel
    int mSelectedIndex = 0;
    int mIconEquipIndex = -1;
};

}  // namespace zy

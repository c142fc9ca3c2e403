// The companion workshop.
#pragma once

#include "engine/core/component.h"

namespace zy {

class ZyVoidMenuScript : public Component {
public:
    static constexpr const char* TEMPLATE_PATH = "UI/Menu/ZyVoid/Prefab/ZyVoidUI";
    static inline Ref<ZyVoidMenuScript> mInstance;

    // Asks the service for the player's companions. Its answer opens the workshop.
    static void TryShow();
    void ResetZyVoidSaveDateInEachIcon();
    // Takes the wait mark away.
    void ReceiveOnlineInfo();

    Ref<Object> OnlineWait;
};

}  // namespace zy

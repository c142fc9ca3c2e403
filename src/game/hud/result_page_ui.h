// The result page of a campaign battle.
#pragma once

#include "engine/core/component.h"

namespace zy {

class ResultPageUI : public Component {
public:
    static inline Ref<ResultPageUI> mInstance;

    // What the hub is to open after the next load; the loading screen reads and clears them.
    static inline bool IsGoToShop = false;
    static inline bool IsGoToIap = false;
    static inline bool IsGoToRookiePackage = false;
    static inline bool IsGoToExpertPackage = false;
    static inline bool IsGoToTrialWeaponBuy = false;

    // The battle's controller calls this in every frame.
    void OnUpdate();
    void Exit();
};

}  // namespace zy

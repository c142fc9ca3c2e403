// The online lobby's page.
#pragma once

#include "engine/core/component.h"

namespace zy {

class PvpExpIapUI;

class LobbyScript : public Component {
public:
    static inline Ref<LobbyScript> mInstance;

    void ShowLobbyUI();

    Ref<PvpExpIapUI> pvpExpIap;
};

}  // namespace zy

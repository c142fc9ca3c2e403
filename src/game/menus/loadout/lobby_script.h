// The online lobby's page.
#pragma once

#include "engine/core/component.h"
#include "game/frame/ui/ui_msg_box.h"

namespace zy {

class PvpExpIapUI;

class LobbyScript : public Component, public UIMsgListener {
public:
    // Static and shared by all users of the class; inline lets this header define it without
    // clashing definitions when several sources include it.
    static inline Ref<LobbyScript> mInstance;

    void ShowLobbyUI();
    void CheckFriendNotify();
    void OnRegistComplete();
    void OnMsgButtonClick(UIMsg& whichMsg, UIMsg::UIMsgButton buttonId) override;

    Ref<PvpExpIapUI> pvpExpIap;
};

}  // namespace zy

// The pages around an online account, as far as the services' replies reach into them.
#pragma once

#include "engine/core/component.h"
#include "game/frame/ui/ui_msg_box.h"

namespace zy {

// Offered when the stored password is refused.
class NewPasswordScript : public Component {
public:
    static constexpr const char* TEMPLATE_PATH = "UI/Menu/OptionUI/Prefab/NewPasswordUI";

    static void Open();
};

// Offered to a device that has no account.
class QuickRegisterScript : public Component {
public:
    static constexpr const char* TEMPLATE_PATH = "UI/Menu/OptionUI/Prefab/QuickRegisterUI";

    // `userId` is the guest account's, or 0.
    static void Open(bool hasGuestAccount, int userId, bool isFromOption);
};

class EditNamePageScript : public Component {
public:
    static inline Ref<EditNamePageScript> mInstance;

    void Register_CheckNickNameResult(int code);
    void OnButtonClick(Ref<Object> button);

    Ref<Object> CancelBtn;
};

class FriendUI : public Component, public UIMsgListener {
public:
    static constexpr const char* TEMPLATE_PATH = "UI/Menu/FriendUI/Prefab/FriendUI";

    static inline Ref<FriendUI> mInstance;

    // Picking a friend then starts the selected level with that friend as a partner.
    void SetForOfflineSummon();

    void RefreshPage();
    void OnMsgButtonClick(UIMsg& whichMsg, UIMsg::UIMsgButton buttonId) override;
};

}  // namespace zy

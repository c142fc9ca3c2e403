// The account page of the options, with its forms for registering and logging in.
#pragma once

#include "engine/core/component.h"
#include "game/frame/ui/ui_msg_box.h"

namespace zy {

class LoginPageScript : public Component, public UIMsgListener {
public:
    static inline Ref<LoginPageScript> mInstance;

    // Any screen may ask that the options open on one of the forms, or on the page itself.
    static inline bool mTurnToRegister = false;
    static inline bool mTurnToLogin = false;
    static inline bool mTurnToAccount = false;

    void OnCreate() override { mInstance = this; }
    // Brings the page up to date with the profile.
    void OnEnable() override;
    void OnMsgButtonClick(UIMsg& whichMsg, UIMsg::UIMsgButton buttonId) override;

    // The account service's verdict on one field of the form.
    void Register_CheckEmailResult(int code);
    void Register_CheckNickNameResult(int code);
    void Register_CheckPasswordResult(int code);
    void FetchFacebookPhoto();

    Ref<Object> RegisterPage;
};

}  // namespace zy

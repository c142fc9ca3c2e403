// The program-wide message box: modal, above every screen, and kept across scenes. It shows one panel at a time and
// never closes on an answer: the listener does that.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace zy {

namespace gui {
class Label;
}

class UIMsgListener;

// One panel of the box.
class UIMsg : public Component {
public:
    enum class UIMsgButton { Ok, Cancel, Never };

    uint8_t EventId = 0;

    void Describe(Fields& f) override;
    void OnCreate() override;
    void Update() override;

    uint8_t PanelType() const { return mType; }
    const std::string& Text() const;

private:
    friend class UIMsgBox;

    void Answer(UIMsgButton button);
    void FitToText();

    uint8_t mType = 0;
    Ref<gui::Label> mLabel;
    Ref<Object> mWindow;
    Ref<Object> mHeader;
    Ref<Object> mFooter;
    std::vector<Ref<Object>> mButtons;  // in the order of UIMsgButton
    UIMsgListener* mListener = nullptr;
    std::weak_ptr<void> mListenerLife;
    bool mIgnoreOthers = false;
    float mSecondsLeft = 0;  // 0: it stays
    int mTextWidth = 0;      // the label's own width, before a text narrowed it
};

// A screen derives from this to receive answers. One that has gone is not called, and the box then just closes.
class UIMsgListener {
public:
    UIMsgListener() = default;
    UIMsgListener(const UIMsgListener&) {}
    UIMsgListener& operator=(const UIMsgListener&) { return *this; }
    virtual ~UIMsgListener() = default;

    virtual void OnMsgButtonClick(UIMsg& whichMsg, UIMsg::UIMsgButton buttonId) = 0;

private:
    friend class UIMsgBox;

    std::shared_ptr<void> mLife = std::make_shared<char>();
};

class UIMsgBox : public Component, public UIMsgListener {
public:
    static constexpr const char* TEMPLATE_PATH = "UI/Common/MessageBox/Prefab/MsgUI";

    static constexpr uint8_t TYPE_CONFIRM = 1;
    static constexpr uint8_t TYPE_QUERY = 2;
    static constexpr uint8_t TYPE_REVIEW = 3;
    static constexpr uint8_t TYPE_WAIT = 7;
    static constexpr uint8_t TYPE_REGISTER = 8;
    static constexpr uint8_t TYPE_WAIT_ROLLING = 9;
    static constexpr uint8_t TYPE_BIND_OR_LOGIN = 11;

    static constexpr uint8_t EVENT_TYPE_NOT_DEFINED = 0;
    static constexpr uint8_t EVENT_MITHRIL_NOT_ENOUGH = 3;
    static constexpr uint8_t EVENT_GOLD_NOT_ENOUGH = 4;
    static constexpr uint8_t EVENT_OPTION_UNABLED = 5;
    static constexpr uint8_t EVENT_REVIEW = 6;
    static constexpr uint8_t EVENT_CONFIRM_ONLY_CLOSE_MESSAGE_BOX = 7;
    static constexpr uint8_t EVENT_FACEBOOKLIKE = 8;
    static constexpr uint8_t EVENT_POSTTOFACEBOOK = 9;
    static constexpr uint8_t EVENT_JOIN_ROOM_FAILED = 13;
    static constexpr uint8_t EVENT_VERSION_MISMATCH = 16;
    static constexpr uint8_t EVENT_LOGIN_SERVER_FAILED = 17;
    static constexpr uint8_t EVENT_LOGIN_TIMEOUT = 18;
    static constexpr uint8_t EVENT_PASSWORD_INCORRECT = 20;
    static constexpr uint8_t EVENT_REGISTER_SUCCESSED = 21;
    static constexpr uint8_t EVENT_FRIEND_DELETE_CONFIRM = 22;
    static constexpr uint8_t EVENT_ACCOUNT_NOT_REGIST = 23;
    static constexpr uint8_t EVENT_FRIEND_CANNOT_SUMMON = 25;
    static constexpr uint8_t EVENT_BUY_UNLOCK_IAP = 26;
    static constexpr uint8_t EVENT_FAIL_TO_SHOP = 27;
    static constexpr uint8_t EVENT_EXTRA_GOLD_AND_MITHRIL = 28;
    static constexpr uint8_t EVENT_EXIT_IN_PVP = 29;
    static constexpr uint8_t EVENT_QUITGAME = 30;
    static constexpr uint8_t EVENT_CONFIRM_TO_DISCONNECT = 34;
    static constexpr uint8_t EVENT_FORCE_LOGOUT = 39;
    static constexpr uint8_t EVENT_MULTICOLOR_LOCKED = 40;
    static constexpr uint8_t EVENT_JOIN_FAILED_PVP_LEVEL_UNFIT = 41;
    static constexpr uint8_t EVENT_GIVE_UP_TRIAL_WEAPON = 42;
    static constexpr uint8_t EVENT_FAIL_WITH_NO_CONTROL = 43;
    static constexpr uint8_t EVENT_GIVE_UP_WEAPON_UPGRADE_FAVORABLE = 43;
    static constexpr uint8_t EVENT_ZYVOID_UPGRADE = 50;
    static constexpr uint8_t EVENT_ZYVOID_RESOLVE = 51;
    static constexpr uint8_t EVENT_ZYVOID_KEEP_UPGRADE = 52;
    static constexpr uint8_t EVENT_ZYVOID_WAITING = 53;
    static constexpr uint8_t EVENT_ZYVOID_NO_ENOUGH_MATERIAL = 54;
    static constexpr uint8_t EVENT_UPLOAD_OR_DOWNLOAD_DATA = 60;
    static constexpr uint8_t EVENT_WAIT_UPLOAD_DATA = 61;
    static constexpr uint8_t EVENT_BIND_OR_LOGIN = 62;
    static constexpr uint8_t EVENT_MITHRIL_HANDLED = 63;
    static constexpr uint8_t EVENT_RENAME_CONFIRM = 64;
    static constexpr uint8_t EVENT_REMIND_UPLOAD_DATA = 65;
    static constexpr uint8_t EVENT_PRESTIGE = 70;
    static constexpr uint8_t NOT_EQUIP_ZYVOID = 80;
    static constexpr uint8_t IAP_NO_INTERNET_CONNET = 91;
    static constexpr uint8_t RECORD_ERROR = 92;
    static constexpr uint8_t EVENT_IAP_WAIT = 93;
    static constexpr uint8_t EVENT_BUY_PACKAGE_SUCCESS = 94;
    static constexpr uint8_t EVENT_QUERY_KICK_PLAYER = 95;

    // None until the box has been made.
    static inline Ref<UIMsgBox> instance;
    // Makes the box when there is none.
    static Ref<UIMsgBox> GetInstance();

    void Describe(Fields& f) override;
    void OnCreate() override;

    // A panel marked `ignoreOthers` stays until it is closed, whatever else is asked for. With no listener the panel
    // keeps the one it had. Waiting panels close by themselves, and any panel does after `countdown` seconds.
    Ref<UIMsg> ShowMessage(UIMsgListener* listener, const std::string& text, uint8_t type,
                           uint8_t eventId = EVENT_TYPE_NOT_DEFINED, bool ignoreOthers = false, float countdown = 0);
    // Its button only closes it.
    void ShowConfirmMessage(const std::string& text);
    void ShowErrorCodeMessage(int code);
    void ShowErrorCodeMessage(UIMsgListener* listener, int code, uint8_t eventId);
    void ShowReview(UIMsgListener* listener);
    void ShowExitGameMessage(UIMsgListener* listener);
    void ShowNetworkTimeoutMessage(UIMsgListener* listener);
    void ShowException(UIMsgListener* listener);
    void ShowForceLogoutMessage();
    void ShowMithrilNotEnoughMessage(UIMsgListener* listener);
    void ShowMoneyNotEnoughMessage(UIMsgListener* listener);
    void ShowOptionUnabledMessage(UIMsgListener* listener);
    void ShowExtraGoldAndMithrilMessage(UIMsgListener* listener, int bonusMithril, int compensationMithril,
                                        int bonusGold, int compensationGold, int compensationExp);

    void CloseMessage();
    bool IsMessageShow() const;
    Ref<UIMsg> CurrentMessage() const { return IsMessageShow() ? mCurrent : nullptr; }
    // EVENT_TYPE_NOT_DEFINED when no panel is shown.
    uint8_t GetCurrentMessageEventID() const;
    int LastErrorCode() const { return mErrorCode; }

    void OnMsgButtonClick(UIMsg& whichMsg, UIMsg::UIMsgButton buttonId) override;

private:
    Ref<UIMsg> PanelOfType(uint8_t type) const;

    Ref<Object> mBlocker;
    Ref<UIMsg> mCurrent;
    int mErrorCode = 0;
};

}  // namespace zy

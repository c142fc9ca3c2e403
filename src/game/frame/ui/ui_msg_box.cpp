/*
 * Shows modal messages by filling in one of several ready-made panels, picked by type, and
 * switching it on together with a blocker. The many Show functions only choose text, type and
 * event id, and all end in the general ShowMessage. A click goes from the panel's button through
 * UIMsg::Answer to the listener, which reads EventId to learn what was asked. The box is itself a
 * listener, for messages that need no screen to handle the answer. Whether a message is open is
 * read from the current panel's active state, not from a flag.
 */
#include "game/frame/ui/ui_msg_box.h"

#include <algorithm>

#include "base/text.h"
#include "engine/core/time.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/localization_manager.h"
#include "game/frame/ui/last_word.h"
#include "game/net/lobby.h"
#include "game/profile/user_state.h"
#include "gui/gui.h"

namespace zy {
namespace {

constexpr Vector3 BOX_POSITION{0, -1500, 0};
constexpr float WAIT_SECONDS = 30;
constexpr float PURCHASE_WAIT_SECONDS = 120;
// The window grows with its text between these heights of the label; a longer text shrinks.
constexpr int LOWEST_TEXT = 70;
constexpr int HIGHEST_TEXT = 340;

// Gives 0, meaning no time limit, for all but the two waiting types. A wait for a purchase gets
// 120 seconds, any other 30.
float SecondsShown(uint8_t type, uint8_t eventId) {
    if (type != UIMsgBox::TYPE_WAIT && type != UIMsgBox::TYPE_WAIT_ROLLING) return 0;
    return eventId == UIMsgBox::EVENT_IAP_WAIT ? PURCHASE_WAIT_SECONDS : WAIT_SECONDS;
}

}  // namespace

ZY_COMPONENT(UIMsg);
ZY_COMPONENT(UIMsgBox);

void UIMsg::Describe(Fields& f) {
    f("Type", mType).Required();
    f("Label", mLabel).Required();
    f("Window", mWindow).Required();
    f("Header", mHeader).Required();
    f("Footer", mFooter).Required();
    f("Buttons", mButtons);
}

void UIMsg::OnCreate() {
    for (int i = 0; i < Count(mButtons); i++) {
        // A button's index becomes its UIMsgButton value, so a panel with one button can only
        // answer Ok.
        gui::BindClick(*this, [this, i] { Answer(static_cast<UIMsgButton>(i)); }, {mButtons[i]});
    }
}

void UIMsg::Update() {
    if (mSecondsLeft <= 0) return;
    // Real time, so the countdown does not depend on how game time runs. When it ends the box
    // closes without telling the listener.
    mSecondsLeft -= Time::RealDelta();
    if (mSecondsLeft <= 0) UIMsgBox::instance->CloseMessage();
}

const std::string& UIMsg::Text() const { return mLabel->Text(); }

void UIMsg::Answer(UIMsgButton button) {
    // With nobody left to close it, the box would stay for ever.
    if (mListenerLife.expired()) return UIMsgBox::instance->CloseMessage();
    mListener->OnMsgButtonClick(*this, button);
}

// Changes the window by the difference from the label's previous height, so messages shown one
// after another do not add up. Going from 70 to 200 grows the window by 130 and moves header and
// footer 65 outwards each; going back to 70 reverses exactly that.
void UIMsg::FitToText() {
    const int before = mLabel->Height();
    // The text is measured at the greatest height, so a low label left by the last message does
    // not shrink it.
    mLabel->SetHeight(HIGHEST_TEXT);
    // Read only the first time, since the next call may leave the label narrower, and later texts
    // would then start from that width.
    if (mTextWidth == 0) mTextWidth = mLabel->Width();
    KeepTheLastWordInCompany(*mLabel, mTextWidth);
    // Rounds up to an even height, 151 becoming 152, so that half the growth is a whole number
    // once the label's height is even.
    mLabel->SetHeight(Clamp(CeilToInt(mLabel->NaturalSize().y / 2) * 2, LOWEST_TEXT, HIGHEST_TEXT));

    const int growth = mLabel->Height() - before;
    gui::Widget& window = *mWindow->GetComponent<gui::Widget>();
    window.SetHeight(window.Height() + growth);
    const Vector3 outwards = Vector3::UP * (static_cast<float>(growth) / 2);
    mHeader->SetLocalPosition(mHeader->LocalPosition() + outwards);
    mFooter->SetLocalPosition(mFooter->LocalPosition() - outwards);
}

Ref<UIMsgBox> UIMsgBox::GetInstance() {
    // The result is not needed: OnCreate of the new box sets `instance`.
    if (!instance) Instantiate(TEMPLATE_PATH, BOX_POSITION);
    return instance;
}

void UIMsgBox::Describe(Fields& f) { f("Blocker", mBlocker).Required(); }

void UIMsgBox::OnCreate() {
    instance = this;
    Owner().MakePersistent();
}

Ref<UIMsg> UIMsgBox::ShowMessage(UIMsgListener* listener, const std::string& text, uint8_t type, uint8_t eventId,
                                 bool ignoreOthers, float countdown) {
    // The request is dropped here, and the caller gets the panel already showing, with that
    // panel's text and event id.
    if (IsMessageShow() && mCurrent->mIgnoreOthers) return mCurrent;
    // Looked up before anything is closed, so an unknown type throws and leaves the open message
    // as it was.
    const Ref<UIMsg> panel = PanelOfType(type);
    CloseMessage();
    // Ends typing in a field underneath, which the blocker alone would leave focused.
    if (const Ref<gui::TextInput> field = gui::TextInput::Focused()) field->EndEntry();

    if (listener) {
        panel->mListener = listener;
        // Held weakly, so it expires with the listener and Answer can tell that the raw pointer
        // must no longer be used.
        panel->mListenerLife = listener->mLife;
    }
    panel->EventId = eventId;
    panel->mIgnoreOthers = ignoreOthers;
    // A positive countdown overrides the waiting time that goes with the type.
    panel->mSecondsLeft = countdown > 0 ? countdown : SecondsShown(type, eventId);
    panel->mLabel->SetText(text);
    panel->FitToText();

    mCurrent = panel;
    mBlocker->SetActive(true);
    panel->Owner().SetActive(true);
    return panel;
}

void UIMsgBox::ShowConfirmMessage(const std::string& text) {
    ShowMessage(this, text, TYPE_CONFIRM, EVENT_CONFIRM_ONLY_CLOSE_MESSAGE_BOX);
}

void UIMsgBox::ShowErrorCodeMessage(int code) {
    ShowErrorCodeMessage(this, code, EVENT_CONFIRM_ONLY_CLOSE_MESSAGE_BOX);
}

void UIMsgBox::ShowErrorCodeMessage(UIMsgListener* listener, int code, uint8_t eventId) {
    // Stored even when ShowMessage then refuses the request, so LastErrorCode may differ from the
    // message on screen.
    mErrorCode = code;
    ShowMessage(listener, LocalizationManager::GetInstance().GetErrorCodeString(code), TYPE_CONFIRM, eventId);
}

void UIMsgBox::ShowReview(UIMsgListener* listener) {
    ShowMessage(listener, Localize("LOC_BOX_REVIEW"), TYPE_REVIEW, EVENT_REVIEW);
}

void UIMsgBox::ShowExitGameMessage(UIMsgListener* listener) {
    ShowMessage(listener, Localize("LOC_BOX_QUIT_GAME"), TYPE_QUERY, EVENT_QUITGAME);
}

void UIMsgBox::ShowNetworkTimeoutMessage(UIMsgListener* listener) {
    ShowMessage(listener, Localize("LOC_ERROR_TIMEOUT1"), TYPE_CONFIRM, EVENT_CONFIRM_TO_DISCONNECT);
}

// Carries the same event id as the network timeout, so a listener handles both alike; only the
// text differs, as it includes the online user id.
void UIMsgBox::ShowException(UIMsgListener* listener) {
    const int userId = GameApp::GetInstance().GetUserState().GetOnlineUserId();
    const std::string text = LocalizationManager::GetInstance().GetString("LOC_ERROR_TIMEOUT2", userId);
    ShowMessage(listener, text, TYPE_CONFIRM, EVENT_CONFIRM_TO_DISCONNECT);
}

void UIMsgBox::ShowForceLogoutMessage() {
    ShowMessage(this, Localize("LOC_MESSEGE_39"), TYPE_CONFIRM, EVENT_FORCE_LOGOUT);
}

void UIMsgBox::ShowMithrilNotEnoughMessage(UIMsgListener* listener) {
    ShowMessage(listener, Localize("LOC_IAP_TIPS_2"), TYPE_QUERY, EVENT_MITHRIL_NOT_ENOUGH);
}

void UIMsgBox::ShowMoneyNotEnoughMessage(UIMsgListener* listener) {
    ShowMessage(listener, Localize("LOC_IAP_TIPS_1"), TYPE_QUERY, EVENT_GOLD_NOT_ENOUGH);
}

void UIMsgBox::ShowOptionUnabledMessage(UIMsgListener* listener) {
    ShowMessage(listener, Localize("LOC_MESSEGE_9"), TYPE_CONFIRM, EVENT_OPTION_UNABLED);
}

void UIMsgBox::ShowExtraGoldAndMithrilMessage(UIMsgListener* listener, int bonusMithril, int compensationMithril,
                                              int bonusGold, int compensationGold, int compensationExp) {
    const std::pair<const char*, int> rewards[] = {{"LOC_SPECIAL_REWARD_1", bonusMithril},
                                                   {"LOC_SPECIAL_REWARD_2", compensationMithril},
                                                   {"LOC_SPECIAL_REWARD_3", bonusGold},
                                                   {"LOC_SPECIAL_REWARD_4", compensationGold},
                                                   {"LOC_SPECIAL_REWARD_5", compensationExp}};
    std::vector<std::string> lines;
    for (const auto& [key, amount] : rewards) {
        // Only amounts other than 0 get a line: 5 bonus mithril and 100 bonus gold make two. With
        // all at 0 the box still opens, with an empty text.
        if (amount != 0) lines.push_back(LocalizationManager::GetInstance().GetString(key, amount));
    }
    ShowMessage(listener, Join(lines, "\n"), TYPE_CONFIRM, EVENT_EXTRA_GOLD_AND_MITHRIL);
}

// Leaves mCurrent set, so the panel and its EventId can still be read after closing. Calling it
// with nothing open does no harm.
void UIMsgBox::CloseMessage() {
    if (mCurrent) mCurrent->Owner().SetActive(false);
    mBlocker->SetActive(false);
}

bool UIMsgBox::IsMessageShow() const { return mCurrent && mCurrent->Owner().ActiveSelf(); }

uint8_t UIMsgBox::GetCurrentMessageEventID() const {
    return IsMessageShow() ? mCurrent->EventId : EVENT_TYPE_NOT_DEFINED;
}

// Answers the messages for which the box is its own listener. Most just close; Ok on a
// disconnection or a forced logout also leaves the room and then loads the main menu. A screen
// that passes itself as listener has to do this on its own.
void UIMsgBox::OnMsgButtonClick(UIMsg& whichMsg, UIMsg::UIMsgButton buttonId) {
    CloseMessage();
    const bool disconnected = whichMsg.EventId == EVENT_CONFIRM_TO_DISCONNECT || whichMsg.EventId == EVENT_FORCE_LOGOUT;
    if (disconnected && buttonId == UIMsg::UIMsgButton::Ok) {
        Lobby::GetInstance().LeaveRoom();
        GameWorld::LoadLevel("MainMenu", ELevelType::MENU);
    }
}

Ref<UIMsg> UIMsgBox::PanelOfType(uint8_t type) const {
    // Panels not on show are inactive, so a search without the inactive ones would miss nearly all
    // of them.
    for (const Ref<UIMsg>& panel : Owner().GetComponentsInChildren<UIMsg>(Search::IncludeInactive)) {
        if (panel->mType == type) return panel;
    }
    throw std::invalid_argument("the message box has no panel of type " + std::to_string(type));
}

}  // namespace zy

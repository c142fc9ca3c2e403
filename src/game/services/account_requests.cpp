/*
 * Builds the account requests to the login service and acts on their replies: log in, register,
 * bind, rename, check a field or the device, and change a password. GetUrl assembles the query,
 * ReadReply takes the fields in the order the server wrote them, and ProcessLogic then either
 * reports a refusal or updates the profile, saves it and moves on. Registration and binding lead
 * into a fresh login, and a successful login leads on to the friend service and the game server.
 * The requests share the profile and the single message box, and since a screen may have closed
 * before its reply arrives, most handlers test for it first.
 */
#include "game/services/account_requests.h"

#include "game/frame/game_app.h"
#include "game/frame/localization_manager.h"
#include "game/frame/ui/ui_msg_box.h"
#include "game/fx/tutorial_manager.h"
#include "game/menus/front/account_pages.h"
#include "game/menus/front/login_page_script.h"
#include "game/menus/front/main_menu_2d_script.h"
#include "game/menus/front/option_ui_script.h"
#include "game/menus/front/player_info_ui.h"
#include "game/menus/loadout/lobby_script.h"
#include "game/net/lobby.h"
#include "game/net/profile_requests.h"
#include "game/net/room_requests.h"
#include "game/net/session_requests.h"
#include "game/profile/game_analysis_manager.h"
#include "game/profile/user_state.h"
#include "game/services/friend_requests.h"

namespace zy {
namespace {

UserState& Profile() { return GameApp::GetInstance().GetUserState(); }
UIMsgBox& Box() { return *UIMsgBox::GetInstance(); }
std::string UserIdText() { return std::to_string(Profile().GetOnlineUserId()); }

// A port above 32767 does not fit a signed short: 40000 would arrive as -25536, and the cast turns
// it back into 40000.
int ReadPort(BytesBuffer& reply) { return static_cast<uint16_t>(reply.ReadShort()); }

// The screen from which the player is logging in.
UIMsgListener* LoginScreen() {
    // The title screen goes first. Without it this is the lobby, or null if that is gone too, so
    // callers must test the result.
    if (MainMenu2DScript::mInstance) return MainMenu2DScript::mInstance.Get();
    return LobbyScript::mInstance.Get();
}

void ShowLoginRefusal(UIMsgListener* screen, int code) {
    // An outdated version gets its own event id, so that the listening screen can tell it from
    // other refusals.
    const bool outdated = code == static_cast<int>(ZyErrorCode::LOGIN_VERSION_MISMATCH);
    if (screen)
        Box().ShowErrorCodeMessage(screen, code,
                                   outdated ? UIMsgBox::EVENT_VERSION_MISMATCH : UIMsgBox::EVENT_LOGIN_SERVER_FAILED);
}

// Only a version mismatch is tied to the login page as its listener; other codes are shown without
// one.
void ShowAccountPageRefusal(int code) {
    if (code == static_cast<int>(ZyErrorCode::LOGIN_VERSION_MISMATCH)) {
        Box().ShowErrorCodeMessage(LoginPageScript::mInstance.Get(), code, UIMsgBox::EVENT_VERSION_MISMATCH);
    } else {
        Box().ShowErrorCodeMessage(code);
    }
}

// Does nothing without a screen, so a reply that arrives after the screen has closed passes
// silently.
void ShowPanel(UIMsgListener* screen, const char* key, uint8_t type,
               uint8_t eventId = UIMsgBox::EVENT_TYPE_NOT_DEFINED) {
    if (screen) Box().ShowMessage(screen, Localize(key), type, eventId);
}

// Changes the profile in memory only; the callers save it afterwards.
void StoreCredentials(const std::string& email, const std::string& name, const std::string& password) {
    Profile().SetOnlineRegisted(true);
    Profile().SetOnlineEmail(email);
    Profile().SetOnlineNickname(name);
    Profile().SetOnlinePassword(password);
}

}  // namespace

// The reads must stay in this order, as each one starts where the last one ended. The login type
// decides which strings sit in the middle: a name for an account, email, name and password for a
// bound device, none for a guest. Skipping them wrongly would shift the experience and server type
// that follow. Members that are not read keep their earlier values.
void LoginGrant::Read(BytesBuffer& reply) {
    mReceiveLoginType = static_cast<ELoginType>(reply.ReadByte());
    mReceiveUserId = reply.ReadInt();
    mReceiveIp = reply.ReadStringShortLength();
    mReceiveLogicServerPort = ReadPort(reply);
    mReceiveVoidServerPort = ReadPort(reply);
    mReceiveFriendServerPort = ReadPort(reply);
    mReceiveDate = reply.ReadStringShortLength();
    mReceiveBonusMithril = reply.ReadInt();
    mReceiveCompensateMithril = reply.ReadInt();
    mReceiveBonusGold = reply.ReadInt();
    mReceiveCompensateGold = reply.ReadInt();
    if (mReceiveLoginType == ELoginType::SUCCESS_ACCOUNT) mReceiveName = reply.ReadStringShortLength();
    if (mReceiveLoginType == ELoginType::SUCCESS_BIND) {
        for (std::string* text : {&mReceiveEmail, &mReceiveName, &mReceivePassword})
            *text = reply.ReadStringShortLength();
    }
    mReceiveCompensateExp = reply.ReadInt();
    mReceiveServerType = reply.ReadByte();
}

// The logic server's port is not stored; ConnectToGameServer takes it straight from the grant. The
// bonus and compensation amounts replace those already in the profile and wait there until
// ApplyExtraGoldAndMithril adds them to the balances.
void LoginGrant::StoreInProfile() const {
    UserState& profile = Profile();
    profile.SetOnlineUserId(mReceiveUserId);
    profile.SetServerAddress(mReceiveIp);
    profile.SetVoidServerPort(mReceiveVoidServerPort);
    profile.SetFriendServerPort(mReceiveFriendServerPort);
    profile.SetBonusMithril(mReceiveBonusMithril);
    profile.SetCompensateMithril(mReceiveCompensateMithril);
    profile.SetBonusGold(mReceiveBonusGold);
    profile.SetCompensateGold(mReceiveCompensateGold);
    profile.SetCompensateExp(mReceiveCompensateExp);
    switch (mReceiveLoginType) {
        case ELoginType::SUCCESS_ACCOUNT: profile.SetOnlineNickname(mReceiveName); break;
        case ELoginType::SUCCESS_BIND: StoreCredentials(mReceiveEmail, mReceiveName, mReceivePassword); break;
        case ELoginType::SUCCESS_ANONYMOUS:
            profile.SetGuestRegisted(true);
            // Guests get a name made from their id: user 512 becomes "Guest512".
            profile.SetOnlineNickname("Guest" + std::to_string(mReceiveUserId));
            break;
    }
}

std::string ZyAccountLoginRequest::GetUrl() {
    // The credentials come from the profile, so they must be stored there before this request is
    // sent.
    const Parameter email = Encoded("email", Profile().GetOnlineEmail()),
                    password = Encoded("pwd", Profile().GetOnlinePassword());
    return LoginUrl("ZyAccountLogin", {email, password, Udid(), Mac(), Version(), Device(), OS(), Platform()},
                    DeviceId());
}

void ZyAccountLoginRequest::ReadReply(BytesBuffer& reply) {
    mGrant.Read(reply);
    // This flag follows the whole grant in the reply, so it cannot be read first.
    mReceiveCompensateMaterial = reply.ReadBool();
}

void ZyAccountLoginRequest::ProcessLogic() {
    // Tested before the general refusal, because a wrong password opens the page for a new one
    // instead of showing an error code.
    if (ResultIs(ZyErrorCode::LOGIN_PASSWORD_INCORRECT)) {
        Box().CloseMessage();
        return NewPasswordScript::Open();
    }
    if (!Succeeded()) return ShowLoginRefusal(LoginScreen(), mReceiveErrorCode);

    // Must come before the lobby is filled in below, which reads the nickname back from the
    // profile.
    mGrant.StoreInProfile();
    Profile().SetCompensateMaterial(mReceiveCompensateMaterial);
    GameApp::GetInstance().Save();

    Lobby& lobby = Lobby::GetInstance();
    lobby.SetUserName(Profile().GetOnlineNickname());
    lobby.SetLoginTime(DateTime::Now());
    lobby.CurrentServerType = static_cast<ServerType>(mGrant.mReceiveServerType);
    SendToService(std::make_shared<ZyFriendGetRequest>(mGrant.mReceiveDate));
    ConnectToGameServer();
}

// From the title screen a connection to the game server is opened with the address from the grant.
// In the lobby the role login is sent through Send, without an address. With neither screen
// present, nothing is sent.
void ZyAccountLoginRequest::ConnectToGameServer() const {
    const EUserType type =
        mGrant.mReceiveLoginType == ELoginType::SUCCESS_ANONYMOUS ? EUserType::GUEST : EUserType::USER;
    if (const Ref<MainMenu2DScript> title = MainMenu2DScript::mInstance) {
        title->ConnectToGameServer(mGrant.mReceiveIp, mGrant.mReceiveLogicServerPort, mGrant.mReceiveUserId,
                                   mGrant.mReceiveDate, type, mIsRegist);
    } else if (LobbyScript::mInstance) {
        Send(RoleLoginRequest(Lobby::GetInstance().GetUserName(), mGrant.mReceiveUserId, mGrant.mReceiveDate, type,
                              mIsRegist));
    }
}

void ZyAccountLoginRequest::ShowFailure(uint8_t eventId) const {
    // A login that follows a registration gets a different text if the account is already stored,
    // since by then just the login has failed.
    ShowPanel(LoginScreen(), mIsRegist && Profile().GetOnlineRegisted() ? "LOC_MESSEGE_29" : "LOC_MESSEGE_7",
              UIMsgBox::TYPE_CONFIRM, eventId);
}

// A timeout and a bad response show the same text and differ in the event the screen receives.
void ZyAccountLoginRequest::OnTimeOut() { ShowFailure(UIMsgBox::EVENT_LOGIN_TIMEOUT); }
void ZyAccountLoginRequest::OnResponseError() { ShowFailure(UIMsgBox::EVENT_LOGIN_SERVER_FAILED); }

void AccountGrantRequest::ReadReply(BytesBuffer& reply) {
    for (std::string* text : {&mReceiveEmail, &mReceiveName, &mReceivePassword}) *text = reply.ReadStringShortLength();
    mReceiveUserId = reply.ReadInt();
}

// The order is needed: the login request builds its URL from the email and password in the
// profile. Saving first also keeps the new account if that login fails.
void AccountGrantRequest::AdoptAccountAndLogIn() const {
    StoreCredentials(mReceiveEmail, mReceiveName, mReceivePassword);
    Profile().SetOnlineUserId(mReceiveUserId);
    GameApp::GetInstance().Save();
    SendToService(std::make_shared<ZyAccountLoginRequest>(true));
    // Shown only while the login page is open; the login goes ahead without it.
    ShowPanel(LoginPageScript::mInstance.Get(), "LOC_MESSEGE_11", UIMsgBox::TYPE_WAIT);
}

std::string ZyAccountRegistRequest::GetUrl() {
    const Parameter email = Encoded("email", mSendEmail), name = Encoded("nickname", mSendName),
                    password = Encoded("pwd", mSendPassword);
    return LoginUrl("ZyAccountRegister", {email, name, password, Udid(), Mac(), Version(), Platform(), Device(), OS()},
                    DeviceId());
}

// These are the refusals the player can correct on the form. Any other code is handled as a
// failure of the request itself.
bool ZyAccountRegistRequest::AFieldWasRefused() const {
    using enum ZyErrorCode;
    return ResultIs(ACCOUNT_EMAIL_EXIST) || ResultIs(ACCOUNT_EMAIL_INVALID) || ResultIs(ACCOUNT_NAME_EXIST) ||
           ResultIs(ACCOUNT_NAME_INVALID) || ResultIs(ACCOUNT_PASSWORD_INVALID);
}

void ZyAccountRegistRequest::ProcessLogic() {
    const Ref<LoginPageScript> page = LoginPageScript::mInstance;
    if (Succeeded()) {
        if (MainMenu2DScript::mInstance) MainMenu2DScript::mInstance->bIsRegist = true;
        AdoptAccountAndLogIn();
    } else if (AFieldWasRefused()) {
        ShowPanel(page.Get(), "LOC_MESSEGE_13", UIMsgBox::TYPE_CONFIRM);
    } else {
        // Nothing is wrong with the fields here, so their marks on the page stay as they are.
        if (page) ShowAccountPageRefusal(mReceiveErrorCode);
        return;
    }
    if (!page) return;
    // The reply has one code for the whole form, so all three fields are given the same one. This
    // happens after a success as well.
    page->Register_CheckPasswordResult(mReceiveErrorCode);
    page->Register_CheckNickNameResult(mReceiveErrorCode);
    page->Register_CheckEmailResult(mReceiveErrorCode);
}

std::string ZyAccountBindRequest::GetUrl() {
    return LoginUrl("ZyAccountBind",
                    {Encoded("email", mSendEmail), Encoded("pwd", mSendPassword), Udid(), Mac(), Version(), Platform()},
                    DeviceId());
}

void ZyAccountBindRequest::ProcessLogic() {
    if (Succeeded()) {
        // The account is adopted even if the login page has closed in the meantime; a refusal is
        // shown only while it is open.
        AdoptAccountAndLogIn();
    } else if (LoginPageScript::mInstance) {
        ShowAccountPageRefusal(mReceiveErrorCode);
    }
}

void ZyAccountEmailCheckRequest::ProcessLogic() {
    if (LoginPageScript::mInstance) LoginPageScript::mInstance->Register_CheckEmailResult(mReceiveErrorCode);
}

void ZyAccountNameCheckRequest::ProcessLogic() {
    if (LoginPageScript::mInstance) LoginPageScript::mInstance->Register_CheckNickNameResult(mReceiveErrorCode);
    // The same check serves the registration form and the rename page, so whichever is open gets
    // the result.
    if (EditNamePageScript::mInstance) EditNamePageScript::mInstance->Register_CheckNickNameResult(mReceiveErrorCode);
}

void ZyAccountPasswordCheckRequest::ProcessLogic() {
    if (LoginPageScript::mInstance) LoginPageScript::mInstance->Register_CheckPasswordResult(mReceiveErrorCode);
}

std::string ZyAccountRenameRequest::GetUrl() {
    return LoginUrl("ZyAccountRename", {{"userId", UserIdText()}, Encoded("nickname", mSendName)}, UserIdText());
}

// Runs after the server has accepted the name, so a refused rename costs nothing. The name stored
// is the one from the reply, not the one that was sent.
void ZyAccountRenameRequest::AdoptName() const {
    Profile().SetOnlineNickname(mReceiveName);
    Profile().BuyWithMithril(MITHRIL_COST);
    Profile().AnalysisManager->mithrilInfo.RenameCost += MITHRIL_COST;
    GameApp::GetInstance().Save();
    Lobby::GetInstance().SetUserName(mReceiveName);
    // Without a connection the new name and the payment are already saved; only the friend service
    // and the game server are not told.
    if (!GameApp::GetInstance().IsConnectedToInternet()) return;
    SendToService(std::make_shared<ZyFriendRenameRequest>());
    Send(PlayerRenameRequest(mReceiveName));
}

void ZyAccountRenameRequest::ProcessLogic() {
    const Ref<EditNamePageScript> page = EditNamePageScript::mInstance;
    if (!Succeeded()) {
        Box().ShowErrorCodeMessage(mReceiveErrorCode);
        if (page) page->Register_CheckNickNameResult(mReceiveErrorCode);
        return;
    }
    // Comes before the player info is refreshed below, because that reads the name from the lobby.
    AdoptName();
    if (page) {
        Box().ShowConfirmMessage(Localize("LOC_SPHINT12"));
        page->Register_CheckNickNameResult(mReceiveErrorCode);
        // Closes the page through the handler of its cancel button. The result is passed on first,
        // while the page is still open.
        page->OnButtonClick(page->CancelBtn);
    }
    if (PlayerInfoUI::mLocalInstance) PlayerInfoUI::mLocalInstance->ShowPlayerName(Lobby::GetInstance().GetUserName());
}

std::string ZyAccountUdidCheckRequest::GetUrl() {
    return LoginUrl("ZyAccountUdidCheck", {Udid(), Version(), Platform()}, DeviceId());
}

// The reply has three shapes: registered with email and name, a guest account with its user id, or
// neither. The id is read only if the second flag is true.
void ZyAccountUdidCheckRequest::ReadReply(BytesBuffer& reply) {
    mHasRegistered = reply.ReadBool();
    if (mHasRegistered) {
        mReceiveEmail = reply.ReadStringShortLength();
        mReceiveName = reply.ReadStringShortLength();
        return;
    }
    mHasGuestAccount = reply.ReadBool();
    if (mHasGuestAccount) mReceiveUserId = reply.ReadInt();
}

// The check can be started from the options or from the title screen, and messages go back to the
// one that asked. Null if that screen has closed.
UIMsgListener* ZyAccountUdidCheckRequest::Listener() const {
    if (mIsFromOption) return OptionMainPageScript::mInstance.Get();
    return MainMenu2DScript::mInstance.Get();
}

void ZyAccountUdidCheckRequest::ProcessLogic() {
    if (!Succeeded()) return ShowLoginRefusal(Listener(), mReceiveErrorCode);
    // A device without an account is offered registration; one with an account is asked whether to
    // bind or log in.
    if (!mHasRegistered) return OfferRegistration();
    const std::string question =
        LocalizationManager::GetInstance().GetString("LOC_SPHINT6", mReceiveEmail, mReceiveName);
    if (Listener())
        Box().ShowMessage(Listener(), question, UIMsgBox::TYPE_BIND_OR_LOGIN, UIMsgBox::EVENT_BIND_OR_LOGIN);
    // A device that already has an account does not need the registration tutorial, so it is
    // marked as watched even if no screen was there to show the question.
    TutorialManager::GetInstance().SetTutorialWatched(TutorialTriggerType::REGISTER_TUTORIAL, true);
}

void ZyAccountUdidCheckRequest::OfferRegistration() const {
    Box().CloseMessage();
    // The user id means something only if the guest flag is true, so the two are passed together.
    QuickRegisterScript::Open(mHasGuestAccount, mReceiveUserId, mIsFromOption);
    TutorialManager::GetInstance().Trigger(TutorialTriggerType::REGISTER_TUTORIAL);
}

void ZyAccountUdidCheckRequest::OnTimeOut() {
    ShowPanel(Listener(), "LOC_MESSEGE_7", UIMsgBox::TYPE_CONFIRM, UIMsgBox::EVENT_LOGIN_TIMEOUT);
}

void ZyAccountUdidCheckRequest::OnResponseError() {
    ShowPanel(Listener(), "LOC_MESSEGE_7", UIMsgBox::TYPE_CONFIRM, UIMsgBox::EVENT_LOGIN_SERVER_FAILED);
}

std::string ZyModifyPasswordRequest::GetUrl() {
    const EUserLanguage language = LocalizationManager::GetInstance().currentLanguage();
    // Both Chinese scripts send "1" and every other language sends "0".
    const bool chinese =
        language == EUserLanguage::CHINESE_SIMPLIFIED || language == EUserLanguage::CHINESE_TRADITIONAL;
    return LoginUrl("ZyModifyPasswordRequest",
                    {{"userId", UserIdText()}, Version(), Platform(), {"language", chinese ? "1" : "0"}}, UserIdText());
}

// The request carries the user id but no password. The email in the confirmation comes from the
// profile, not from the reply.
void ZyModifyPasswordRequest::ProcessLogic() {
    if (!Succeeded()) return ShowAccountPageRefusal(mReceiveErrorCode);
    Box().ShowConfirmMessage(
        LocalizationManager::GetInstance().GetString("LOC_CHANGE_PW_08", Profile().GetOnlineEmail()));
}

}  // namespace zy

// The title's way online, and its answers to the message box.
#include "base/log.h"
#include "base/unbuilt.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/frame/game_app.h"
#include "game/frame/global.h"
#include "game/frame/localization_manager.h"
#include "game/frame/scene_name.h"
#include "game/fx/audio_name.h"
#include "game/fx/menu_music_script.h"
#include "game/fx/tutorial_manager.h"
#include "game/menus/front/front_support.h"
#include "game/menus/front/login_page_script.h"
#include "game/menus/front/main_menu_2d_script.h"
#include "game/menus/loadout/compare_record_ui.h"
#include "game/net/lobby.h"
#include "game/net/network_manager.h"
#include "game/net/profile_requests.h"
#include "game/net/session_requests.h"
#include "game/net/time_manager.h"
#include "game/profile/achievement_state.h"
#include "game/profile/recordset.h"
#include "game/profile/user_state.h"

namespace zy {

using Front::Profile;

namespace {

void CloseMessage() { UIMsgBox::GetInstance()->CloseMessage(); }

void CloseConnection() {
    if (const auto network = GameApp::GetInstance().GetNetworkManager()) network->CloseConnection();
}

// The page exists only once the options have created it. Its OnEnable is called by hand because a
// page that is already showing would not be enabled again.
void RefreshAccountPage() {
    if (LoginPageScript::mInstance) LoginPageScript::mInstance->OnEnable();
}

// Tells OnUploadDataComplete which text to show: whether the player still has the registration
// form in front of him.
bool IsOnRegistrationForm() {
    const Ref<LoginPageScript> page = LoginPageScript::mInstance;
    return page && page->RegisterPage && page->RegisterPage->ActiveSelf();
}

// Brings a profile just filled from an older server record up to the present rules. A record of
// version "102" matches the third pass and has its mithril handled; a version outside the four
// goes straight to the unlocking.
void UpgradeOldServerRecord(UserState& profile) {
    for (const char* version : {"100", "101", "102", "103"}) {
        if (profile.readVersion == version) profile.v100To104MithrilHandler();
    }
    profile.UnlockEquipsByLevel();
    if (profile.GetUnlockPackBought()) profile.UnlockAllLevel_Weapons_Equips();
}

}  // namespace

void MainMenu2DScript::ShowPanel(const std::string& key, uint8_t type, uint8_t eventId) {
    UIMsgBox::GetInstance()->ShowMessage(this, Localize(key), type, eventId);
}

// Contacts nobody yet. It locks the buttons and starts the click's time; UpdateOnlineStart calls
// Login when the delay has passed.
void MainMenu2DScript::GoMultiMenuForQuickRegist() {
    mMultiplayClicked = true;
    mClickTime = Time::Now();
    Front::PlaySound(AudioName::MENU_DOOR_OPEN);
}

void MainMenu2DScript::Login() {
    // A login that could not be started brings no later answer, so the buttons are released here.
    if (!Front::LogInToAccount(*this, false)) OnLoginFail();
}

// Replaces the network by one for this address, asks for the role login and arms the time-out. It
// does not wait for the answer: UpdateConnection handles the packets frame by frame, and
// UpdateOnlineStart gives up after MAX_LOGIN_WAITING_TIME.
void MainMenu2DScript::ConnectToGameServer(const std::string& ip, int port, int userId, const std::string& date,
                                           EUserType userType, bool isRegist) {
    Lobby& lobby = Lobby::GetInstance();
    lobby.FirstBossChallenge = false;
    GameApp::GetInstance().DestoryNetWork();
    GameApp::GetInstance().CreateNetwork(ip, port);
    Send(RoleLoginRequest(lobby.GetUserName(), userId, date, userType, isRegist));
    ShowPanel("LOC_PVP_CONNECT", UIMsgBox::TYPE_WAIT);
    mStartConnectToGameServer = true;
    mStartConnectToGameServerTime = Time::Now();
    Log("login game server :{}:{},   userType = {}", ip, port, static_cast<int>(userType));
}

void MainMenu2DScript::UpdateConnection() {
    // Held by its own shared pointer, so the manager outlives this step even if handling a packet
    // makes the game drop its network.
    const std::shared_ptr<NetworkManager> networkMgr = GameApp::GetInstance().GetNetworkManager();
    if (networkMgr) networkMgr->ProcessReceivedPackets();

    // Here the flag can only fall. Once the connection is lost it stays false until CorrectLogin
    // raises it again, even if a new network is connected by then.
    bConnection = bConnection && networkMgr && networkMgr->IsConnected();
    if (bConnection) TimeManager::GetInstance().Loop();
}

void MainMenu2DScript::UpdateOnlineStart() {
    // mDelayPassed lets Login run once for each click; OnLoginFail clears it so that the next
    // click can try again.
    if (mMultiplayClicked && !mDelayPassed && ClickDelayIsOver()) {
        mDelayPassed = true;
        Login();
    }
    if (!mStartConnectToGameServer) return;
    if (Time::Now() - mStartConnectToGameServerTime <= Global::MAX_LOGIN_WAITING_TIME) return;

    // The account exists by now, so to the player the registration has succeeded.
    const bool hasRegistered = bIsRegist && Profile().GetOnlineRegisted();
    // Cleared because the registration is over; left set, it would make a later plain login count
    // as one, and UpdateOrDownloadDataOver would stop short of the lobby.
    if (hasRegistered) bIsRegist = false;
    // Only the text differs. Both panels carry the time-out event, so confirming either leads
    // through OnLoginFailureConfirmed and releases the buttons.
    ShowPanel(hasRegistered ? "LOC_MESSEGE_29" : "LOC_MESSEGE_7", UIMsgBox::TYPE_CONFIRM,
              UIMsgBox::EVENT_LOGIN_TIMEOUT);
    // Disarmed at once, or the panel would be raised again in every following frame.
    mStartConnectToGameServer = false;
    CloseConnection();
}

void MainMenu2DScript::LogicServerFailed() {
    // Without this the time-out would later put its own panel in place of this one. The buttons
    // stay locked until the panel is confirmed or closed with the back key.
    mStartConnectToGameServer = false;
    ShowPanel("LOC_ERROR_CODE_113", UIMsgBox::TYPE_CONFIRM, UIMsgBox::EVENT_LOGIN_SERVER_FAILED);
}

// Serves the login and also the start-up, where ShowSaveMessages calls it for a save that could
// not be read. Confirming the panel opens a mail to the support.
void MainMenu2DScript::LogicSavaDataInvalid() {
    mStartConnectToGameServer = false;
    ShowPanel("LOC_SAVE_DATA_CRASH", UIMsgBox::TYPE_CONFIRM, UIMsgBox::RECORD_ERROR);
}

// Takes back what a click on the campaign or the multiplayer button has set, so the title is as it
// was before. It also drops the registration prompt, so a failed login is not tried again on its
// own at the next visit.
void MainMenu2DScript::OnLoginFail() {
    mDelayPassed = false;
    mStartConnectToGameServer = false;
    mCampaignClicked = false;
    mMultiplayClicked = false;
    DropRegistrationPrompt();
    GameApp::GetInstance().DestoryNetWork();
}

void MainMenu2DScript::UploadDataLogic() {
    // With no server record, or when it may not be downloaded, there is nothing to choose, and the
    // local record goes up. Otherwise the server's copy is kept until the player has decided.
    if (!mRecordFromServer || !bSendDownloadData) {
        UpLoadData();
        ClearRecordFromServer();
        return;
    }
    ShowPanel("LOC_MESSEGE_28", UIMsgBox::TYPE_CONFIRM, UIMsgBox::EVENT_UPLOAD_OR_DOWNLOAD_DATA);
    if (const Ref<CompareRecordUI> dialog = CompareRecordUI::Open()) {
        dialog->IsRegisted = bIsRegist;
        // Keeping the local record is offered only when it may be uploaded.
        dialog->ShowUseLocalButton(bCanUploadData);
    }
    mStartConnectToGameServer = false;  // the player may take his time
}

// The times are stamped first, so the saved file and the uploaded profile both carry them. The
// reminder time is moved on too: ShowSaveMessages counts its days from it, and a player who has
// just uploaded needs no reminder.
void MainMenu2DScript::UpLoadData() {
    UserState& profile = Profile();
    const DateTime loginTime = Lobby::GetInstance().GetLoginTime();
    profile.SetSyncRecordTime(loginTime);
    profile.SetRemindSyncRecordTime(loginTime);
    profile.CheckNeedResetFriendTime(bNeedResetFriendTime);
    GameApp::GetInstance().Save();
    Send(UploadDataRequest(profile, bIsRegist));
    Front::ShowWaiting(*this, "LOC_PVP_CONNECT", UIMsgBox::EVENT_WAIT_UPLOAD_DATA);
}

// Takes the server's record into the profile. The upgrade has to follow ResetUserState, because it
// works on what that has filled in, and the save comes last so that the file holds the finished
// result. With no record kept, the profile and its file stay as they are.
void MainMenu2DScript::ResetRecordFromServer() {
    if (!mRecordFromServer) return;
    UserState& profile = Profile();
    mRecordFromServer->ResetUserState();
    if (profile.readVersion != RecordFactory::CURRENT_VERSION) UpgradeOldServerRecord(profile);
    profile.CheckNeedResetFriendTime(bNeedResetFriendTime);
    profile.CheckSaveIdentity();
    GameApp::GetInstance().Save();
}

void MainMenu2DScript::UpdateOrDownloadDataOver() {
    ClearRecordFromServer();
    CloseMessage();
    // A registration ends on the title, where OnRegistrationConfirmed goes on; only a plain login
    // continues to the lobby.
    if (bIsRegist) return;
    if (mithrilHandlerMessage.empty()) return GotoMultiMenu();
    ShowMithrilHandleMessage();
    // The lobby would take the message away unread, so the change of scene waits for its
    // confirmation in OnMsgButtonClick.
    isGoingToMultiMenu = true;
}

// The upload is the last step of both ways online. A plain login keeps its connection and goes to
// the lobby; a registration closes it and reports success.
void MainMenu2DScript::OnUploadDataComplete(bool isRegist) {
    mStartConnectToGameServer = false;
    CloseMessage();
    if (!isRegist) return GotoMultiMenu();
    CloseConnection();
    ShowPanel(IsOnRegistrationForm() ? "LOC_MESSEGE_29" : "LOC_MESSEGE_30", UIMsgBox::TYPE_CONFIRM,
              UIMsgBox::EVENT_REGISTER_SUCCESSED);
}

void MainMenu2DScript::GotoMultiMenu() {
    if (!Scene::Exists(SceneName::MULTI_MENU)) {
        Unbuilt("the online lobby");
        // Without this the buttons would stay locked from the click that led here.
        return OnLoginFail();
    }
    MenuMusicScript::End();
    Scene::Load(SceneName::MULTI_MENU);
}

void MainMenu2DScript::ShowMithrilHandleMessage() {
    if (mithrilHandlerMessage.empty()) return;
    // The exchange empties the stored text as it hands it over, so a second call finds nothing to
    // show.
    UIMsgBox::GetInstance()->ShowMessage(this, std::exchange(mithrilHandlerMessage, {}), UIMsgBox::TYPE_CONFIRM,
                                         UIMsgBox::EVENT_MITHRIL_HANDLED);
}

// The box closes first, because an answer may raise the next panel.
void MainMenu2DScript::OnMsgButtonClick(UIMsg& whichMsg, UIMsg::UIMsgButton buttonId) {
    const bool ok = buttonId == UIMsg::UIMsgButton::Ok;
    CloseMessage();
    switch (whichMsg.EventId) {
        case UIMsgBox::EVENT_VERSION_MISMATCH:
        case UIMsgBox::EVENT_LOGIN_SERVER_FAILED:
        case UIMsgBox::EVENT_LOGIN_TIMEOUT: OnLoginFailureConfirmed(); break;
        case UIMsgBox::EVENT_REGISTER_SUCCESSED: OnRegistrationConfirmed(); break;
        case UIMsgBox::EVENT_BIND_OR_LOGIN: OnBindOrLogin(buttonId); break;
        case UIMsgBox::EVENT_REMIND_UPLOAD_DATA:
            // Goes through the button's own handler, so the lock and the checks in StartOnline
            // hold here as well.
            if (ok) OnButtonClick(MultiplayButton);
            break;
        case UIMsgBox::EVENT_MITHRIL_HANDLED:
            // The same message also follows a registration, where the flag is not set and the
            // player stays on the title. The exchange clears it, so one request leads to the lobby
            // once.
            if (ok && std::exchange(isGoingToMultiMenu, false)) GotoMultiMenu();
            break;
        case UIMsgBox::RECORD_ERROR:
            Log("Send email.");
            OnLoginFail();
            Front::PlaySound(AudioName::MENU_BOTTON_OK);
            Front::OpenSupportMail(Front::Mail::BugReport, "Version: " + Profile().readVersion);
            break;
        case UIMsgBox::EVENT_QUITGAME:
            // Reset for either answer, so the back key asks again if the player stays.
            IsDispayQuitDlog = true;
            if (!ok) break;
            GameApp::GetInstance().Save();
            Engine::RequestQuit();
            break;
        default: break;
    }
}

void MainMenu2DScript::OnLoginFailureConfirmed() {
    RefreshAccountPage();
    // An account may exist although the game server could not be reached, and its achievement is
    // due all the same.
    if (Profile().GetOnlineRegisted()) Profile().Achievement->CheckAchievement_Register();
    OnLoginFail();
}

void MainMenu2DScript::OnRegistrationConfirmed() {
    // A player who has not watched this tutorial is sent to the hub. The steps below still run in
    // either case.
    if (!TutorialManager::GetInstance().GetTutorialWatched(TutorialTriggerType::VOID_TUTORIAL))
        Scene::Load(SceneName::HUB);
    RefreshAccountPage();
    // The comparison of the records may still be open from the login that ended the registration.
    if (CompareRecordUI::mInstance) CompareRecordUI::mInstance->Owner().SetActive(false);
    ShowMithrilHandleMessage();
    Profile().Achievement->CheckAchievement_Register();
}

void MainMenu2DScript::OnBindOrLogin(UIMsg::UIMsgButton answer) {
    if (answer == UIMsg::UIMsgButton::Ok) {
        Front::LogInToAccount(*this, false);
    } else if (answer == UIMsg::UIMsgButton::Cancel) {
        // Set before the click, so the request already stands when the options open. An answer
        // that is neither Ok nor Cancel just plays the sound.
        LoginPageScript::mTurnToLogin = true;
        OnButtonClick(OptionButton);
    }
    Front::PlaySound(AudioName::MENU_BOTTON_OK);
}

}  // namespace zy

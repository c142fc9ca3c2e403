// The controller of the title screen. On the first visit it brings up what lasts for the whole run; then it leads into
// the campaign, or through the account service and the game server into the online lobby.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "game/frame/timer.h"
#include "game/frame/ui/ui_msg_box.h"

namespace zy {

class IRecordset;
enum class EUserType;

class MainMenu2DScript : public Component, public UIMsgListener {
public:
    // None outside the title scene.
    static inline Ref<MainMenu2DScript> mInstance;

    void Describe(Fields& f) override;
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Switches the texts to the profile's language.
    void InitLanguage();
    // Keeps the newest of the cached profile photos.
    static void RemovePhoto();

    void OnButtonClick(Ref<Object> button);
    void OnButtonPress(Ref<Object> button, bool pressed);
    void OnMsgButtonClick(UIMsg& whichMsg, UIMsg::UIMsgButton buttonId) override;

    // Going online: the account login, the role login, then the upload or the comparison of the records.
    void GoMultiMenuForQuickRegist();
    void Login();
    void ConnectToGameServer(const std::string& ip, int port, int userId, const std::string& date, EUserType userType,
                             bool isRegist);
    void CorrectLogin() { bConnection = true; }
    void UploadDataLogic();
    void UpLoadData();
    void OnUploadDataComplete(bool isRegist);
    void GotoMultiMenu();

    // The game server's copy of the record, while the player decides which to keep.
    void SetRecordFromServer(std::shared_ptr<IRecordset> record) { mRecordFromServer = std::move(record); }
    const std::shared_ptr<IRecordset>& GetRecordFromServer() const { return mRecordFromServer; }
    void ClearRecordFromServer() { mRecordFromServer.reset(); }
    void ResetRecordFromServer();
    void UpdateOrDownloadDataOver();

    void LogicServerFailed();
    void LogicSavaDataInvalid();
    // Makes the buttons work again.
    void OnLoginFail();

    // The message about an old save's mithril is kept, and shown once.
    void SetMithrilHandleMessage(const std::string& text) { mithrilHandlerMessage = text; }
    void ShowMithrilHandleMessage();

    Ref<Object> SingleButton;
    Ref<Object> MultiplayButton;
    Ref<Object> OptionButton;
    Ref<Object> GameCenterButton;
    Ref<Object> CreditsButton;  // opens the achievements
    Ref<Object> QuitButton;     // for hosts without a back key of their own
    Ref<Object> OptionHighlight;
    Ref<Object> GameCenterHighlight;
    Ref<Object> CreditsHighlight;
    Ref<Object> EffectRoot;
    Ref<gui::Label> VersionLabel;

    bool bConnection = false;  // logged in to the game server
    uint8_t loadResult = 0;    // of this visit
    bool bIsRegist = false;    // the running login ends a registration
    bool bSendDownloadData = false;
    bool bCanUploadData = false;
    bool bNeedResetFriendTime = false;

private:
    void InitUserState();
    void InitWordAtlas();
    void InitEffectRoot();
    void ShowSaveMessages();
    void CheckRegistration();
    static void DropRegistrationPrompt();

    void StartOnline();
    void OpenAchievements();
    void AskToQuit();
    bool ClickDelayIsOver() const;
    // True when the story has just begun.
    bool UpdateCampaignStart();
    void UpdateAchievements();
    void CloseAchievements();
    void ShowAdReward();
    void OnBackKey();

    void UpdateConnection();
    void UpdateOnlineStart();
    void OnLoginFailureConfirmed();
    void OnRegistrationConfirmed();
    void OnBindOrLogin(UIMsg::UIMsgButton answer);
    void ShowPanel(const std::string& key, uint8_t type, uint8_t eventId = UIMsgBox::EVENT_TYPE_NOT_DEFINED);

    // While either is set, the buttons are ignored.
    bool mCampaignClicked = false;
    bool mMultiplayClicked = false;
    float mClickTime = 0;
    float mWaitToLoadDelay = 0;  // seconds after a campaign or online click before anything happens
    float mWaitToLoadTime = 1;   // and then before the hub loads, for the sound of the door
    bool mDelayPassed = false;
    std::string mLoadLevelName;

    bool mStartConnectToGameServer = false;  // the time-out is armed
    float mStartConnectToGameServerTime = 0;
    std::shared_ptr<IRecordset> mRecordFromServer;
    std::string mithrilHandlerMessage;
    bool isGoingToMultiMenu = false;  // once that message is confirmed

    Ref<Object> Achievement;
    Timer AchievementLoadTimer;
    bool IsDispayQuitDlog = true;  // the back key opens the question, or else closes it
};

}  // namespace zy

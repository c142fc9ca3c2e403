// The title's start-up, and its step.
#include <algorithm>
#include <filesystem>

#include "base/log.h"
#include "engine/assets/resources.h"
#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/frame/effect_name.h"
#include "game/frame/effect_pool.h"
#include "game/frame/game_app.h"
#include "game/frame/game_data_manager.h"
#include "game/frame/localization_manager.h"
#include "game/frame/ui/ui_atlas_manager.h"
#include "game/fx/audio_manager.h"
#include "game/fx/audio_name.h"
#include "game/fx/menu_music_script.h"
#include "game/fx/tutorial_manager.h"
#include "game/menus/front/front_support.h"
#include "game/menus/front/loading_ui_script.h"
#include "game/menus/front/login_page_script.h"
#include "game/menus/front/main_menu_2d_script.h"
#include "game/menus/front/option_ui_script.h"
#include "game/missions/mission_manager.h"
#include "game/net/time_manager.h"
#include "game/player/virtual_cursor_script.h"
#include "game/profile/achievement_state.h"
#include "game/profile/user_state.h"
#include "game/services/account_requests.h"
#include "game/services/android_plugin_script.h"
#include "game/services/corvane_plugin.h"
#include "game/services/facebook_tools.h"
#include "game/services/service_settings.h"
#include "game/services/social_manager.h"
#include "gui/gui.h"

namespace zy {

using Front::Profile;

namespace {

constexpr float CLOCK_PERIOD = 3;  // seconds
constexpr int NO_LOOP_LIMIT = -1;
constexpr int BACKUP_REMINDER_DAYS = 2;
constexpr size_t PHOTOS_KEPT = 50;
constexpr const char* PAUSE_MANAGER_NAME = "ApplicationPauseManager";

void StartServerClock() {
    TimeManager& clock = TimeManager::GetInstance();
    clock.Init();
    clock.setMaxLoopTimes(NO_LOOP_LIMIT);
    clock.setPeriod(CLOCK_PERIOD);
}

void LoginBackground() {
    // The interval is compared in ticks, so GetNextLoginInterval has to be in ticks too, not in
    // seconds.
    const TimeSpan sinceLast = DateTime::Now() - DateTime{Profile().GetLastLoginTicks()};
    if (sinceLast.Ticks <= Profile().GetNextLoginInterval()) return;
    SendToService(std::make_shared<ZyBackgroundLoginRequest>());
}

void CreateVirtualCursor() {
    // The cursor outlives the scene, so a later visit to the title finds the first one and makes
    // no second.
    if (CorvanePlugin::CanUseVirtualCursor() == GCType::GC_None || VirtualCursorScript::GetInstance()) return;
    Instantiate("JoyStick/VirtualMouseController")->MakePersistent();
}

// The manager moves its object to the origin.
void AddAudioManager(Object& camera) {
    const Vector3 position = camera.Position();
    const Quaternion rotation = camera.Rotation();
    camera.AddComponent<AudioManager>();
    // Put back, or the title's camera would be left looking out from the origin.
    camera.SetPose(position, rotation);
}

void CreatePauseManager() {
    if (Scene::Find(PAUSE_MANAGER_NAME)) return;
    const Ref<Object> manager = Instantiate("UI/Common/ApplicationPauseManager");
    // The name given here is what the search above finds on the next visit. Without it each return
    // to the title would add another manager that lasts for the whole run.
    manager->SetName(PAUSE_MANAGER_NAME);
    manager->MakePersistent();
}

}  // namespace

ZY_COMPONENT(MainMenu2DScript);

// The references the scene must supply. EffectRoot is not among them, because InitEffectRoot fills
// it at run time.
void MainMenu2DScript::Describe(Fields& f) {
    f("SingleButton", SingleButton).Required();
    f("MultiplayButton", MultiplayButton).Required();
    f("OptionButton", OptionButton).Required();
    f("GameCenterButton", GameCenterButton).Required();
    f("CreditsButton", CreditsButton).Required();
    f("QuitButton", QuitButton).Required();
    f("OptionHighlight", OptionHighlight).Required();
    f("GameCenterHighlight", GameCenterHighlight).Required();
    f("CreditsHighlight", CreditsHighlight).Required();
    f("VersionLabel", VersionLabel).Required();
}

void MainMenu2DScript::OnCreate() {
    mInstance = this;
    // Set on every visit, so a player who comes back from an online game is in single play again.
    GameApp::GetInstance().GetGameMode().TypeOfNetwork = NetworkType::Single;
    gui::BindClick(*this, &MainMenu2DScript::OnButtonClick,
                   {SingleButton, MultiplayButton, CreditsButton, GameCenterButton, OptionButton, QuitButton});
    gui::BindPress(*this, &MainMenu2DScript::OnButtonPress, {CreditsButton, GameCenterButton, OptionButton});
    GameCenterButton->SetActive(false);
    QuitButton->SetActive(AndroidPluginScript::IsPC());
}

// Brings up the services first, then the profile, then what reads it. InitUserState has to come
// before ShowSaveMessages, which looks at loadResult, and before the steps that ask the profile
// for achievements, times or weapons.
void MainMenu2DScript::Start() {
    GameApp::GetInstance().CreateGameAppScript();
    GameDataManager::GetInstance().Init();
    StartServerClock();
    // Called for what it does, not for its result: ShowSaveMessages and CheckRegistration use
    // UIMsgBox::instance without a test, so the box must exist by then.
    UIMsgBox::GetInstance();
    InitUserState();
    InitWordAtlas();
    MenuMusicScript::Begin(AudioName::BGM_MENU_SINGLE);
    Profile().Achievement->LateInit();
    MissionManager::GetInstance().Init();
    LoadingUIScript::GetInstance();
    ShowSaveMessages();
    CreateVirtualCursor();
    InitEffectRoot();
    AddAudioManager(Camera::Main()->Owner());
    CreatePauseManager();
    CheckRegistration();
    RemovePhoto();

    VersionLabel->SetText(Front::VERSION_TEXT);
    Instantiate(EffectName::MENU_LIGHTING);
    // Trial weapons and a pending weapon upgrade do not outlast a return to the title.
    Profile().ClearTrialWeapon();
    Profile().ClearWeaponUpgradeID();
    if (AndroidConstant::isFacebook()) FacebookTools::Init();
    // Comes last, so what this visit has just brought up is already in use and is not unloaded
    // with the rest.
    Resources::UnloadUnused();
}

void MainMenu2DScript::InitUserState() {
    UserState& profile = Profile();
    // The profile lives for the whole run. The first visit loads it; a later one, say from the
    // hub, keeps what is in memory, since reading the file again would overwrite it.
    if (profile.bInit) return;

    loadResult = GameApp::GetInstance().Load();
    // Every other result starts a fresh profile. If the save was there but could not be read,
    // ShowSaveMessages tells the player afterwards.
    if (loadResult != GameApp::RECORD_CORRECT) {
        profile.Init();
        InitLanguage();
    }
    profile.CheckSaveIdentity();
    profile.InitLevelName();
    profile.InitRank();
    profile.bInit = true;

    GameApp::GetInstance().StartHttpRequestThread();
    SocialManager::GetInstance().InitSocialManager();
    LoginBackground();
}

// Texts are drawn from the fonts of the current language, which the atlas manager loads.
void MainMenu2DScript::InitWordAtlas() { UIAtlasManager::UpdateMatOutOfGame(); }

// The pool makes "_EffectRoot" when there is none, and keeps it across scenes.
void MainMenu2DScript::InitEffectRoot() { EffectRoot = EffectPool::GetInstance()->Owner(); }

void MainMenu2DScript::InitLanguage() {
    GameApp::GetInstance().ApplyLanguage();
    Log("The current language key is {}", ExternScript::GetCurrentLanguage());
    Log("The current language is {}", EnumName(LocalizationManager::GetInstance().currentLanguage()));
}

// Shows one message at most. A broken save comes first, and the reminder to back up gives way to a
// message that is already up.
void MainMenu2DScript::ShowSaveMessages() {
    if (loadResult == GameApp::RECORD_ERROR) return LogicSavaDataInvalid();

    const DateTime now = DateTime::Now();
    if (UIMsgBox::instance->IsMessageShow()) return;
    // Without an account service there is nowhere to back the progress up to.
    if (!ServiceSettings::HasAccountService()) return;
    // After a reminder on Monday at noon, a visit on Wednesday morning is still too early, and one
    // on Wednesday afternoon brings the next.
    if ((now - Profile().GetRemindSyncRecordTime()).Days() < BACKUP_REMINDER_DAYS) return;
    ShowPanel("LOC_ONLINE_BACKUP_1", UIMsgBox::TYPE_QUERY, UIMsgBox::EVENT_REMIND_UPLOAD_DATA);
    // Counted from the showing and not from the answer, so a player who declines is also left
    // alone for two days.
    Profile().SetRemindSyncRecordTime(now);
}

void MainMenu2DScript::CheckRegistration() {
    // Read and cleared in one step, so a request from another screen counts for one visit. It goes
    // ahead even if the registration tutorial has been watched.
    const bool wasAsked = std::exchange(LoginPageScript::mTurnToRegister, false);
    if (!wasAsked && TutorialManager::GetInstance().GetTutorialWatched(TutorialTriggerType::REGISTER_TUTORIAL)) return;
    // The player did not press anything, so a missing connection or service is not worth a message.
    if (!GameApp::GetInstance().IsConnectedToInternet() || !ServiceSettings::HasAccountService()) {
        return DropRegistrationPrompt();
    }
    UIMsgBox::instance->CloseMessage();
    Front::CheckDeviceAccount(*this, false);
}

// While it is pending every won battle leads here, and without a server it would be pending for ever.
void MainMenu2DScript::DropRegistrationPrompt() {
    TutorialManager::GetInstance().SetTutorialWatched(TutorialTriggerType::REGISTER_TUTORIAL, true);
}

void MainMenu2DScript::RemovePhoto() {
    namespace fs = std::filesystem;
    struct PhotoInfo {
        fs::path fileName;
        fs::file_time_type time;
    };

    std::error_code ignored;
    std::vector<PhotoInfo> photos;
    // If the folder is missing, the error code makes this an empty range instead of an exception,
    // and nothing is removed.
    for (const fs::directory_entry& file : fs::directory_iterator(Host::Get().DataFolder() + "/Documents", ignored)) {
        // Other files in the folder are left alone. A photo whose time cannot be read gets the
        // earliest possible time, and so counts as the oldest.
        if (file.path().extension() == ".png") photos.push_back({file.path(), file.last_write_time(ignored)});
    }
    const auto SortByTime = [](const PhotoInfo& a, const PhotoInfo& b) { return a.time < b.time; };
    std::sort(photos.begin(), photos.end(), SortByTime);
    // The oldest stand first. With 53 photos the condition holds for i = 0, 1 and 2, and those
    // three go. The limit is added to i, not taken from the size, because with fewer than 50
    // photos the unsigned difference would wrap round to a huge number.
    for (size_t i = 0; i + PHOTOS_KEPT < photos.size(); ++i) fs::remove(photos[i].fileName, ignored);
}

// The network is served first, so packets are handled even in the frame in which the story begins
// and the rest is left out.
void MainMenu2DScript::Update() {
    UpdateConnection();
    if (UpdateCampaignStart()) return;
    UpdateOnlineStart();
    UpdateAchievements();
    ShowAdReward();
    // The version stands in the screen's corner, where the options window's own corner is cut away.
    VersionLabel->Owner().SetActive(!OptionUIScript::mInstance);
    // While the options window or the achievements are up, the back key is their close key and closes that screen alone.
    if (!Input::KeyDown("escape") || OptionUIScript::mInstance) return;
    // An open achievements screen takes the key for itself; otherwise it goes to the question
    // about quitting.
    Achievement ? CloseAchievements() : OnBackKey();
}

// The reward waits in the profile until the title is there to show it. The text is put together
// before the fields are cleared, and clearing the flag keeps the message from returning in the
// next frame.
void MainMenu2DScript::ShowAdReward() {
    UserState& profile = Profile();
    if (!profile.showRewardMsg) return;
    UIMsgBox::GetInstance()->ShowConfirmMessage(
        LocalizationManager::GetInstance().GetString("LOC_AD_WIN_MITH", profile.rewardNumber, profile.rewardAdsName));
    profile.showRewardMsg = false;
    profile.rewardAdsName.clear();
    profile.rewardNumber = 0;
}

void MainMenu2DScript::OnDestroy() {
    // The box may be gone already: a change of language destroys it before loading the title anew.
    // GetInstance is avoided here, since a box is not wanted while the scene is being taken down.
    if (UIMsgBox::instance) UIMsgBox::instance->CloseMessage();
    mInstance = nullptr;
    GameApp::GetInstance().Save();
}

}  // namespace zy

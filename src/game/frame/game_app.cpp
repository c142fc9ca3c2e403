/*
 * Runs the application's life: start-up of the profile and services, the battle's world and the
 * server connection. CreateGameAppScript makes the object that drives Loop, which stays idle until
 * the profile's bInit is set. CreateGameWorld does the start-up itself if that flag is still
 * unset, then prepares the world for single or network play. World and connection are dropped by
 * moving the member out first, so code that runs during the teardown finds none.
 */
#include "game/frame/game_app.h"

#include "base/log.h"
#include "base/numbers.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/host/host.h"
#include "game/frame/debug_ui.h"
#include "game/frame/effect_pool.h"
#include "game/frame/game_app_script.h"
#include "game/frame/game_data_manager.h"
#include "game/frame/game_world.h"
#include "game/frame/global.h"
#include "game/frame/global_data.h"
#include "game/frame/localization_manager.h"
#include "game/frame/main_script.h"
#include "game/frame/mission_test.h"
#include "game/fx/audio_manager.h"
#include "game/fx/audio_name.h"
#include "game/fx/menu_music_script.h"
#include "game/missions/mission.h"
#include "game/missions/mission_manager.h"
#include "game/net/battle/player_requests.h"
#include "game/net/lobby.h"
#include "game/net/network_manager.h"
#include "game/net/room_requests.h"
#include "game/player/local_player.h"
#include "game/profile/achievement_state.h"
#include "game/profile/user_state.h"
#include "game/services/android_plugin_script.h"
#include "game/services/http_request_thread.h"
#include "game/services/online_friend.h"
#include "game/services/www_manager.h"
#include "game/shop/mithril_rewards_script.h"
#include "game/ui2d/ui_constant.h"

namespace zy {

namespace {

constexpr const char* LOCAL_SERVER = "127.0.0.1";

void PlayBattleMusic(const GameMode& mode) {
    MenuMusicScript::End();
    const Ref<AudioManager> audio = AudioManager::GetInstance();
    if (!audio) return;
    audio->StopAllMusic();
    audio->PlayMusic(mode.ModePlay == Mode::BOSS_FINAL ? AudioName::BGM_BOSS : AudioName::BGM_NORMAL_STAGE);
}

}  // namespace

GameApp::GameApp() : UUID(AndroidPluginScript::GetAndroidId()) {}

GameApp::~GameApp() = default;

GameApp& GameApp::GetInstance() {
    // Never destroyed: its world and its connections must not outlive the engine.
    static auto* instance = new GameApp;
    return *instance;
}

UserState& GameApp::GetUserState() {
    // Made here rather than with the application object, which the profile asks for while it is being built.
    if (!mUserState) mUserState = std::make_unique<UserState>();
    return *mUserState;
}

void GameApp::CreateGameAppScript() {
    // Looked up by name first, so repeated calls end with one driver and one of each component.
    Ref<Object> driver = Scene::Find(Global::GAME_APP_SCRIPT_OBJECT_NAME);
    if (!driver) driver = Object::Create(Global::GAME_APP_SCRIPT_OBJECT_NAME);
    driver->MakePersistent();
    driver->GetOrAddComponent<GameAppScript>();
    driver->GetOrAddComponent<MithrilRewardsScript>();
    IapColorPackStatus = true;  // our store has the colour pack everywhere
    if (Global::ENABLE_DEBUG_UI) driver->GetOrAddComponent<DebugUI>();
    UIConstant::InitScreenInfo();
    UIConstant::InitMessage();
}

void GameApp::Loop(float deltaTime) {
    UserState& profile = GetUserState();
    if (!profile.bInit) return;
    mUncountedPlayTime += deltaTime;
    if (const int seconds = ToInt(mUncountedPlayTime); seconds > 0) {
        profile.AddPlayTime(seconds);
        // Only the seconds just booked are taken off, so the rest carries over to later frames
        // instead of being lost.
        mUncountedPlayTime -= seconds;
    }
    profile.CountDownTrialWeaponBuySeconds(deltaTime);
    // The exchange empties the store before AddMithril runs, so an amount is credited once.
    if (isGameStart && mMithrilFromTapjoy > 0) profile.AddMithril(std::exchange(mMithrilFromTapjoy, 0));
}

void GameApp::LoadGameDataIllegalWay() {
    CreateGameAppScript();
    GameDataManager::GetInstance().Init();
    UserState& profile = GetUserState();
    // An error, a mismatch and a missing record are treated alike: the profile starts afresh
    // through Init.
    if (Load() != RECORD_CORRECT) profile.Init();
    profile.CheckSaveIdentity();
    profile.InitLevelName();
    profile.InitRank();
    // Comes after Load because a MissionTest in the scene overrides the stage that the profile
    // holds.
    if (const Ref<MissionTest> level = Scene::FindComponent<MissionTest>()) {
        profile.SetSelectedStageIndex(level->Stage);
        profile.SetSelectedSubStageIndex(level->SubStage);
    }
    ApplyLanguage();
    EffectPool::GetInstance();
    profile.Achievement->LateInit();
    MissionManager::GetInstance().Init();
    // Set last: from here on Loop counts time, and CreateGameWorld no longer runs this start-up.
    profile.bInit = true;
}

void GameApp::ApplyLanguage() {
    EUserLanguage language = GetUserState().GetUserLanguage();
    if (language == EUserLanguage::DEFAULT)
        language = LocalizationManager::LanguageOfCode(ExternScript::GetCurrentLanguage());
    LocalizationManager::GetInstance().SetCurrentLanguage(language);
    // CreateGameAppScript has called this before the language was set, so it has to run again
    // here.
    UIConstant::InitMessage();
}

Ref<GameWorld> GameApp::GetGameWorld() const { return mGameWorld.get(); }

void GameApp::CreateGameWorld() {
    if (!GetUserState().bInit) LoadGameDataIllegalWay();
    ClearGameWorld();
    mGameWorld = std::make_shared<GameWorld>();
    // The member is assigned before Init runs, so whatever Init calls can already reach the new
    // world through GetGameWorld.
    mGameWorld->Init();
    Lobby::GetInstance().GetVSClock().Reset();

    const Ref<LocalPlayer> player = mGameWorld->GetLocalPlayer();
    const bool isFinalBoss = mGameMode.ModePlay == Mode::BOSS_FINAL;
    // Single play needs no server: seat and position are set right here. With others a request
    // goes out instead, and the mode decides which.
    if (mGameMode.IsSingle()) {
        player->SetSeatID(0);
        player->DropAtSpawnPosition();
        CreatePartner();
    } else if (isFinalBoss) {
        // The 1 stands for the local player: three remote players give 4.
        mGameWorld->PlayerCountForBoss = 1 + Count(GlobalData::GetInstance().RemotePlayerList);
        Send(ChangeToBossSceneRequest());
    } else {
        Send(GetSceneStateRequest());
    }
    // He comes to the boss with the wounds of the way there; one who starts at the boss starts whole.
    if (!mGameWorld->IsPlayerCarriedIn()) player->RecalculateMaxHp();
    PlayBattleMusic(mGameMode);
}

// A friend fights along a few times a day. The boss at the end of a level does not count as another time.
void GameApp::CreatePartner() {
    const std::shared_ptr<OnlineFriend> partner = GlobalData::GetInstance().Partner;
    if (!partner) return;
    // A reference into the profile's dictionary, so the decrement below changes the profile
    // itself, which Save then writes.
    int& usesLeft = GetUserState().GetFriendRemainDictionary()[partner->GetUserId()];
    if (usesLeft <= 0) return;
    mGameWorld->CreateRobot(*partner);
    const Ref<Mission> mission = MissionManager::GetInstance().GetCurrentStageMission(0);
    // A use is also counted when no mission is found.
    if (!mission || mission->Type != MissionType::BOSS) --usesLeft;
    Save();
}

// The move leaves the member null at once; the world itself goes when the local pointer leaves
// scope, unless someone else still shares it. With no world this does nothing.
void GameApp::ClearGameWorld() {
    // What is destroyed with the world must already find it gone.
    const std::shared_ptr<GameWorld> world = std::move(mGameWorld);
}

bool GameApp::IsInGameScene() const {
    const Ref<Object> game = Scene::Find(MainScript::OBJECT_NAME);
    return game && game->GetComponent<MainScript>();
}

std::shared_ptr<NetworkManager> GameApp::CreateNetwork(const std::string& ip, int port) {
    // The old connection is closed before its successor is made, so this object holds one at most.
    DestoryNetWork();
    mNetworkManager = std::make_shared<NetworkManager>();
    mNetworkManager->StartNetwork(ip, port);
    return mNetworkManager;
}

std::shared_ptr<NetworkManager> GameApp::CreateNetwork() {
    return CreateNetwork(LOCAL_SERVER, NetworkManager::DEFAULT_PORT);
}

void GameApp::DestoryNetWork() {
    // The member is already empty when CloseConnection runs, so a second call, even one made from
    // inside it, finds nothing to close. Whoever still holds a copy of the pointer keeps the
    // closed object alive.
    if (const std::shared_ptr<NetworkManager> network = std::move(mNetworkManager)) network->CloseConnection();
}

bool GameApp::IsConnectedToServer() const {
    return mNetworkManager && !mNetworkManager->IsDisconnected && mNetworkManager->IsConnected();
}

bool GameApp::IsConnectedToInternet() const { return Host::Get().IsInternetReachable(); }

WWWManager& GameApp::GetWWWManager() {
    // Made at first use and not replaced afterwards, so the returned reference stays good.
    if (!mWWWManager) mWWWManager = std::make_unique<WWWManager>();
    return *mWWWManager;
}

void GameApp::StartHttpRequestThread() {
    // Offline the flag stays unset, so a later call can still start the worker. Once it is set,
    // further calls end here.
    if (httpRequestSent || !IsConnectedToInternet()) return;
    httpRequestSent = true;
    HttpRequestThread::Start();
}

}  // namespace zy

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/ref.h"
#include "game/frame/game_mode.h"
#include "game/frame/level_manager.h"

namespace zy {

class GameWorld;
class NetworkManager;
class UIStateManager;
class UserState;
class WWWManager;

// The application object. It lives for the whole run and owns the profile, the game mode, the connections and, from
// the start of a battle to the next menu, the battle's world.
class GameApp {
public:
    // The results of Load.
    static constexpr uint8_t RECORD_CORRECT = 0;
    static constexpr uint8_t RECORD_ERROR = 1;
    static constexpr uint8_t RECORD_MISMATCH = 2;
    static constexpr uint8_t RECORD_NOT_EXIST = 3;

    static GameApp& GetInstance();

    // Makes the persistent object that calls Loop, unless it exists.
    void CreateGameAppScript();
    void Loop(float deltaTime);

    UserState& GetUserState();
    GameMode& GetGameMode() { return mGameMode; }
    LevelManager& GetLevelManager() { return mLevelManager; }
    // The phase controller of the present scene, if it has one.
    Ref<UIStateManager> GetUIStateManager() const { return mUIStateManager; }
    void SetUIStateManager(Ref<UIStateManager> manager) { mUIStateManager = manager; }

    uint8_t Load();
    // False when nothing was written.
    bool Save();
    // The start-up of a run that goes straight into a battle, without the title scene.
    void LoadGameDataIllegalWay();
    // Switches the texts to the language of the profile, or else to that of the device.
    void ApplyLanguage();

    Ref<GameWorld> GetGameWorld() const;
    void CreateGameWorld();
    void ClearGameWorld();
    bool IsInGameScene() const;

    // None before the first login and after DestoryNetWork.
    std::shared_ptr<NetworkManager> GetNetworkManager() const { return mNetworkManager; }
    std::shared_ptr<NetworkManager> CreateNetwork(const std::string& ip, int port);
    std::shared_ptr<NetworkManager> CreateNetwork();
    void DestoryNetWork();
    bool IsConnectedToServer() const;
    bool IsConnectedToInternet() const;
    WWWManager& GetWWWManager();
    // Starts the worker that fetches rewards: once, and only with internet.
    void StartHttpRequestThread();

    // Parks offer-wall mithril that arrives before the game has started.
    void SetMithrilFromTapjoy(int amount) { mMithrilFromTapjoy += amount; }

    // The device. UUID enters the digest of the save, and is therefore known from the start.
    std::string UUID;
    std::string ADSUUID;
    std::string IDFA;
    std::string MacAddress;
    std::string DataPath;

    // What the ad server allows.
    uint8_t AppStatus = 0;
    int FlurryStatus = 0, FlurrySize = 0;
    int SponsorPayStatus = 0, SponsorPaySize = 0;
    int CharBoostStatus = 0, CharBoostSize = 0;
    int TapJoyStatus = 0, TapJoySize = 0;
    int AdcolonyStatus = 0, AdcolonySize = 0;
    int PromoStatus = 0, PromoSize = 0;
    int MovieStatus = 0, MovieSize = 0;
    int NativeXVideoStatus = 0;
    bool IapColorPackStatus = false;
    bool isAdInitFinished = false;
    static inline bool IsVideo = false;  // a video was watched for a rebirth

    bool isGameStart = false;
    bool httpRequestSent = false;
    float AverageSendPacket = 0;  // requests a second

private:
    GameApp();
    ~GameApp();

    void CreatePartner();

    GameMode mGameMode;
    LevelManager mLevelManager;
    std::unique_ptr<UserState> mUserState;
    std::shared_ptr<GameWorld> mGameWorld;
    std::shared_ptr<NetworkManager> mNetworkManager;
    std::unique_ptr<WWWManager> mWWWManager;
    Ref<UIStateManager> mUIStateManager;
    float mUncountedPlayTime = 0;
    int mMithrilFromTapjoy = 0;
};

}  // namespace zy

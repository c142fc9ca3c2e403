// Every test runs in a process and a data folder of its own, with the game's content and no window. Run together in
// one process, each test still starts with no objects, an empty data folder, a profile not yet set up and the content's
// own sheets.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/build_info.h"
#include "base/random.h"
#include "base/unbuilt.h"
#include "drive/temporary_folder.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/host/desktop_host.h"
#include "engine/host/settings.h"
#include "game/frame/game_app.h"
#include "game/frame/global_data.h"
#include "game/fx/fog_render.h"
#include "game/fx/post_process_render.h"
#include "game/hud/result_page_ui.h"
#include "game/menus/loadout/unlock_list_page_script.h"
#include "game/missions/mission_manager.h"
#include "game/net/lobby.h"
#include "game/profile/user_state.h"
#include "game/services/android_plugin_script.h"
#include "game/ui2d/packs/res2d_manager.h"
#include "support/errors.h"
#include "support/sheets.h"

namespace zy {
namespace {

class GameEnvironment : public testing::Environment {
public:
    void SetUp() override {
        mErrors.emplace([](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) ADD_FAILURE() << "logged: " << line;
            if (level == LogLevel::Info) PrintLogLine(level, line);
        });
        SetVerboseLog(std::getenv("ZY_VERBOSE"));
        Host::Set(std::make_unique<DesktopHost>(mDataFolder.Path()));
        DesktopHost::Get().languageCode = "en";
        Resources::Open(std::string(BuildInfo::SOURCE_FOLDER) + "/content", BuildInfo::BUILT_CONTENT);
    }

    // As at the end of a process every object goes, the persistent ones too, and what the test left in the data
    // folder, the profile and the sheets is not seen by the next one.
    void EndTest() {
        // A soldier on his way to a boss level when the test ended is dropped, as a way that leads to a menu drops
        // him: the next boss level would take him over, his weapon and body long gone.
        GlobalData::GetInstance().DropCarriedPlayers();
        Engine::Shutdown();
        GameApp::GetInstance().ClearGameWorld();
        GameApp::GetInstance().GetGameMode() = {};  // a battle chooses its own; a test may not
        Lobby::GetInstance().LeaveRoom();           // nor does an online test's room outlive it
        // What a result page asked the hub to open is taken when the hub is reached, which a test seldom does.
        ResultPageUI::IsGoToShop = ResultPageUI::IsGoToIap = ResultPageUI::IsGoToTrialWeaponBuy = false;
        ResultPageUI::IsGoToRookiePackage = ResultPageUI::IsGoToExpertPackage = false;
        UnlockListPageScript::IsGoToCustomize = false;
        Resources::ForgetDefined();  // a fixture's resources are its own
        ui2d::Res2DManager::GetInstance() = {};  // and so are the 2D packs it read
        FogRender::GetInstance() = {};           // the air and the glow blend from a new run's, not the last level's
        PostProcessRender::GetInstance() = {};
        RestoreTestSheets();
        Random::Seed(0);  // the draws are those of a new process
        // Hosts, ports and keys that a test set are those of a run with no settings file.
        for (const Setting* setting : Settings::All()) Settings::Set(setting->name, setting->defaultValue);
        ForgetUnbuiltReached();
        AndroidPluginScript::ForgetAnswers();
        for (const auto& entry : std::filesystem::directory_iterator(mDataFolder.Path()))
            std::filesystem::remove_all(entry.path());
        MissionManager::GetInstance().OnLanguageChanged();  // built again from the sheets
        // The next test that wants a profile sets a new one up, as a first start does.
        if (UserState& profile = GameApp::GetInstance().GetUserState(); profile.bInit) {
            profile.Init();
            profile.InitLevelName();
            profile.SetPushItemTime({});  // the item offer waits its minutes within a run
            profile.readVersion.clear();  // no record has been read
            profile.zyVoidMaterialWishList.clear();  // wishes last a run
            profile.bInit = false;
        }
    }

    void TearDown() override {
        Engine::Shutdown();
        mErrors.reset();
    }

private:
    TemporaryFolder mDataFolder;
    std::optional<LogListener> mErrors;
};

class FreshStart : public testing::EmptyTestEventListener {
public:
    explicit FreshStart(GameEnvironment& environment) : mEnvironment(environment) {}
    void OnTestEnd(const testing::TestInfo&) override { mEnvironment.EndTest(); }

private:
    GameEnvironment& mEnvironment;
};

}  // namespace
}  // namespace zy

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    auto* environment = new zy::GameEnvironment;
    testing::AddGlobalTestEnvironment(environment);
    testing::UnitTest::GetInstance()->listeners().Append(new zy::FreshStart(*environment));
    return RUN_ALL_TESTS();
}

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>

#include "base/files.h"
#include "base/text.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/host/settings.h"
#include "game/frame/game_world.h"
#include "game/fx/audio_manager.h"
#include "game/fx/audio_name.h"
#include "game/fx/menu_music_script.h"
#include "game/fx/tutorial_manager.h"
#include "game/net/bytes_buffer.h"
#include "game/net/session_requests.h"
#include "game/menus/front/option_ui_script.h"
#include "game/profile/recordset.h"
#include "game/profile/save/save_files.h"
#include "game/player/avatar_builder.h"
#include "game/frame/bone_name.h"
#include "engine/animation/animation.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "support/errors.h"
#include "title_fixture.h"

namespace zy {
namespace {

namespace fs = std::filesystem;

// An account service that takes the connection and never answers, so the login stays waiting. A refused connection
// would not do: the login's first look at its fetch comes at once, and a refusal that is quicker than that look ends
// the login before the waiting panel can show.
class SilentService {
public:
    SilentService() : mSocket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(mSocket, reinterpret_cast<sockaddr*>(&address), size) + listen(mSocket, 4), 0);
        getsockname(mSocket, reinterpret_cast<sockaddr*>(&address), &size);
        Settings::Set("login-host", "127.0.0.1");
        Settings::Set("login-port", std::to_string(ntohs(address.sin_port)));
    }
    ~SilentService() { close(mSocket); }

private:
    int mSocket;
};

// The meshes that a soldier's model is drawn with, his pieces, pack and gun.
std::set<const Mesh*> MeshesOf(const Object& model) {
    std::set<const Mesh*> meshes;
    for (const Ref<SkinnedMeshRenderer>& part : model.GetComponentsInChildren<SkinnedMeshRenderer>()) {
        meshes.insert(part->mesh.get());
    }
    for (const Ref<MeshRenderer>& part : model.GetComponentsInChildren<MeshRenderer>()) meshes.insert(part->mesh.get());
    return meshes;
}

// The soldier who stands on the title is the player's: in the Ranger suit he wears, with the shotgun he carries
// first, he stands there in both, where he stood in the Trooper suit with the Sentinel whatever he wore.
TEST_F(TitleTest, TheTitlesSoldierWearsWhatThePlayerWearsAndHoldsHisFirstGun) {
    Play("wear 2\ngive weapon 2 1 0");
    ASSERT_EQ(Profile().GetBattleWeaponIDs().front(), 2);
    OpenTitle();
    const Ref<Object> soldier = Scene::Find("Soldier");
    ASSERT_TRUE(soldier);
    const Ref<Animation> animation = soldier->GetComponentInChildren<Animation>();
    ASSERT_TRUE(animation);
    const Ref<Object> worn = AvatarBuilder::GetInstance().CreateMainMenuAvatar(Profile().GetAvatar());
    Instantiate("Character/Weapon/L1/weapon02", *worn->Find(BoneName::Weapon));
    EXPECT_EQ(MeshesOf(animation->Owner()), MeshesOf(*worn));
    DestroyNow(worn);
    EXPECT_TRUE(animation->IsPlaying("Start_shotgun_idle"));
}

// At a new start the profile is read from the save as the title opens: the soldier on it is dressed from what was
// read, and not from a fresh profile's Trooper suit and Sentinel, which he wore there until the player had been to a
// level and back.
TEST_F(TitleTest, AtANewStartTheTitlesSoldierWearsWhatTheSaveHolds) {
    Play("wear 2\ngive weapon 2 1 0");
    ASSERT_TRUE(GameApp::GetInstance().Save());
    const std::vector<int16_t> saved = Profile().GetAvatar();
    Restart();
    ASSERT_EQ(Profile().GetAvatar(), saved);
    const Ref<Object> soldier = Scene::Find("Soldier");
    ASSERT_TRUE(soldier);
    const Ref<Animation> animation = soldier->GetComponentInChildren<Animation>();
    ASSERT_TRUE(animation);
    const Ref<Object> worn = AvatarBuilder::GetInstance().CreateMainMenuAvatar(saved);
    Instantiate("Character/Weapon/L1/weapon02", *worn->Find(BoneName::Weapon));
    EXPECT_EQ(MeshesOf(animation->Owner()), MeshesOf(*worn));
    DestroyNow(worn);
    EXPECT_TRUE(animation->IsPlaying("Start_shotgun_idle"));
    EXPECT_EQ(soldier->GetComponentsInChildren<Animation>().size(), 1u) << "dressed twice";
}

TEST_F(TitleTest, WhatLastsForTheRunSurvivesASceneChangeAndIsNotMadeTwice) {
    OpenTitle();
    const Ref<UIMsgBox> box = UIMsgBox::instance;
    const Ref<MenuMusicScript> music = MenuMusicScript::mInstance;
    const int objects = Scene::ObjectCount();
    Profile().SetCash(77);

    GameWorld::LoadLevel("MainMenu", ELevelType::MENU);
    Engine::StepFor(0.2f);
    EXPECT_EQ(Scene::ObjectCount(), objects);
    EXPECT_TRUE(box && music);
    EXPECT_TRUE(music->Owner().GetComponent<AudioSource>()->IsPlaying());
    EXPECT_EQ(Profile().GetCash(), 77);

    Play("tap OptionButton");
    EXPECT_TRUE(AudioManager::GetInstance()->IsPlayingSound(AudioName::MENU_BOTTON_OK));
}

TEST_F(TitleTest, ClosingTheWindowSaves) {
    OpenTitle();
    Profile().SetCash(4321);
    Engine::Shutdown();
    Profile().Init();
    ASSERT_EQ(GameApp::GetInstance().Load(), GameApp::RECORD_CORRECT);
    EXPECT_EQ(Profile().GetCash(), 4321);
}

TEST_F(TitleTest, ADamagedSaveIsKeptAsideAndItsMessageLeadsToSupport) {
    Settings::Set("support-mail", "help@example.org");
    const SaveFiles files = SaveFiles::OfThisDevice();
    ASSERT_TRUE(files.Write(Bytes{3, '1', '2', '0', 9, 9}));
    const fs::path folder = fs::path(files.ProfilePath()).parent_path();
    const auto fileCount = [&] { return std::distance(fs::directory_iterator(folder), {}); };
    const auto before = fileCount();
    {
        CaughtErrors expected;
        OpenTitle();
    }
    EXPECT_EQ(Message(), Localize("LOC_SAVE_DATA_CRASH"));
    EXPECT_GT(fileCount(), before);

    Answer();
    ASSERT_EQ(Device().links.size(), 1u);
    EXPECT_TRUE(Device().links[0].starts_with("mailto:help@example.org?subject=Zyrecraft%20bug%20report&body="));
    EXPECT_TRUE(HasText(Device().links[0], "%0ALanguage:%20ENGLISH%0A"));
}

// A save whose digest fails starts afresh without a word, but its files are first copied aside.
TEST_F(TitleTest, ASaveThatFailsItsDigestStartsAfreshSilentlyAndIsKeptAside) {
    OpenTitle();
    Profile().SetCash(4321);
    ASSERT_TRUE(GameApp::GetInstance().Save());
    const SaveFiles files = SaveFiles::OfThisDevice();
    fs::resize_file(files.ProfilePath(), fs::file_size(files.ProfilePath()) / 2);
    const fs::path folder = fs::path(files.ProfilePath()).parent_path();
    const auto before = std::distance(fs::directory_iterator(folder), {});
    Restart();
    EXPECT_NE(Message(), Localize("LOC_SAVE_DATA_CRASH"));
    EXPECT_GT(std::distance(fs::directory_iterator(folder), {}), before);
    EXPECT_NE(Profile().GetCash(), 4321);
}

TEST_F(TitleTest, TheBackupReminderComesAfterTwoDaysAndItsFollowUpStays) {
    OpenTitle();
    Device().internetReachable = false;
    // With no account service there is nowhere to back up to, and nothing to remind him of.
    Profile().SetRemindSyncRecordTime(DateTime::Now() - TimeSpan::FromHours(49));
    OpenTitle();
    EXPECT_EQ(Message(), "");

    Settings::Set("login-host", "127.0.0.1");
    Profile().SetRemindSyncRecordTime(DateTime::Now() - TimeSpan::FromHours(47));
    OpenTitle();
    EXPECT_EQ(Message(), "");

    Profile().SetRemindSyncRecordTime(DateTime::Now() - TimeSpan::FromHours(49));
    OpenTitle();
    EXPECT_EQ(Message(), Localize("LOC_ONLINE_BACKUP_1"));
    Answer();
    EXPECT_EQ(Message(), Localize("LOC_MESSEGE_6"));
    OpenTitle();
    EXPECT_EQ(Message(), "");
}

TEST_F(TitleTest, TheWaitingPanelFollowsTheChoiceOfTheDevicesAccount) {
    const SilentService service;
    OpenTitle();
    UIMsgBox::instance->ShowMessage(&Title(), "?", UIMsgBox::TYPE_BIND_OR_LOGIN, UIMsgBox::EVENT_BIND_OR_LOGIN);
    Answer();
    EXPECT_EQ(Message(), Localize("LOC_MESSEGE_11"));
}

TEST_F(TitleTest, OnlyTheFiftyNewestPhotosStay) {
    const std::string folder = Host::Get().DataFolder() + "/Documents";
    const auto photo = [&](int age) { return fmt::format("{}/F{}.png", folder, age); };
    for (int age = 0; age < 53; ++age) {
        ASSERT_TRUE(WriteFile(photo(age), "x"));
        fs::last_write_time(photo(age), fs::file_time_type::clock::now() - std::chrono::hours(age));
    }
    MainMenu2DScript::RemovePhoto();
    for (int age = 0; age < 53; ++age) EXPECT_EQ(fs::exists(photo(age)), age < 50) << age;
}

TEST_F(TitleTest, TheBackKeyOpensAndClosesTheQuitQuestion) {
    OpenTitle();
    for (const char* shown : {"Quit Game?", "", "Quit Game?"}) {
        Play("key escape press\nwait 0.1");
        EXPECT_EQ(Message(), shown);
    }
    Answer();
    EXPECT_TRUE(Engine::QuitRequested());
}

// Esc on the options window closes that window alone; the next press asks to quit.
TEST_F(TitleTest, TheBackKeyThatClosesTheOptionsDoesNotAlsoAskToQuit) {
    OpenTitle();
    Play("tap OptionButton\nwait 0.5");
    ASSERT_TRUE(OptionUIScript::mInstance);
    Play("key escape press\nwait 0.1");
    EXPECT_FALSE(OptionUIScript::mInstance);
    EXPECT_EQ(Message(), "");
    Play("key escape press\nwait 0.1");
    EXPECT_EQ(Message(), "Quit Game?");
}

// Esc on the achievements closes them, also while they still load; the next press asks to quit.
TEST_F(TitleTest, TheBackKeyClosesTheAchievementsAndDoesNotAskToQuit) {
    for (const bool loaded : {true, false}) {
        OpenTitle();
        Play(loaded ? "tap AchievementButton\nwait 0.5" : "tap AchievementButton");
        ASSERT_EQ(Scene::Find("ExitButton") != nullptr, loaded);
        if (!loaded) {
            ASSERT_EQ(Message(), Localize("LOC_ACHIEVEMENT_TIPS_3"));
        }
        Play("key escape press\nwait 0.5");
        EXPECT_FALSE(Scene::Find("ExitButton")) << loaded;
        EXPECT_EQ(Message(), "") << loaded;
        Play("key escape press\nwait 0.1");
        EXPECT_EQ(Message(), "Quit Game?") << loaded;
        Play("key escape press\nwait 0.1");
    }
}

TEST_F(TitleTest, TheButtonsComeBackWhenTheBackKeyRemovesALoginFailure) {
    OpenTitle();
    Title().GoMultiMenuForQuickRegist();
    Title().LogicServerFailed();
    ASSERT_FALSE(ButtonsWork());
    Play("key escape press\nwait 0.1");
    EXPECT_TRUE(ButtonsWork());
}

TEST_F(TitleTest, TheButtonsComeBackWhenTheLoginFindsNoInternet) {
    OpenTitle();
    Title().GoMultiMenuForQuickRegist();
    Device().internetReachable = false;
    Engine::StepFor(0.1f);
    EXPECT_EQ(Message(), Localize("LOC_MESSEGE_6"));
    EXPECT_TRUE(ButtonsWork());
}

// With no server named the game has no online play, which the button says at once, rather than wait for one.
TEST_F(TitleTest, WithoutAServerTheOnlineButtonSaysThereIsNoOnlinePlay) {
    OpenTitle();
    for (const bool hasAccount : {false, true}) {
        Profile().SetGuestRegisted(hasAccount);
        Play("tap MultiplayButton\nwait 0.1");
        EXPECT_EQ(Message(), Localize("LOC_ONLINE_UNAVAILABLE"));
        Answer();
        EXPECT_TRUE(ButtonsWork());
    }
}

TEST_F(TitleTest, TheServersRecordReplacesTheProfileAndIsSavedAtOnce) {
    OpenTitle();
    Profile().SetCash(9000);
    const std::shared_ptr<IRecordset> record = RecordFactory::CreateRecord(RecordFactory::CURRENT_VERSION, Profile());
    BytesBuffer block(record->SaveBytesBuffer().GetBytes());
    record->LoadBytesBuffer(block);
    Profile().SetCash(5);

    Title().SetRecordFromServer(record);
    Title().ResetRecordFromServer();
    Restart();
    EXPECT_EQ(Profile().GetCash(), 9000);
}

TEST_F(TitleTest, TheLoginTimesOutOnceHoweverLongTheGameHasRun) {
    OpenTitle();
    Time::Advance(20000);
    Title().ConnectToGameServer("127.0.0.1", 1, 7, "today", EUserType::GUEST, false);
    Time::Advance(14);
    Engine::Step();
    EXPECT_EQ(Message(), Localize("LOC_PVP_CONNECT"));
    Time::Advance(2);
    Engine::Step();
    EXPECT_EQ(Message(), Localize("LOC_MESSEGE_7"));
    UIMsgBox::instance->CloseMessage();
    Engine::StepFor(0.1f);
    EXPECT_EQ(Message(), "");
}

// With no connection, or no account service named, there is nothing to register with: no message, and no asking again.
TEST_F(TitleTest, TheRegistrationIsNotAskedForAgainWhenItCannotBeReached) {
    struct Case {
        bool internet;
        const char* host;
    };
    for (const Case& c : {Case{false, "127.0.0.1"}, Case{true, ""}}) {
        SCOPED_TRACE(c.host);
        Settings::Set("login-host", c.host);
        Device().internetReachable = true;
        OpenTitle();
        TutorialManager& tutorials = TutorialManager::GetInstance();
        tutorials.SetTutorialWatched(TutorialTriggerType::REGISTER_TUTORIAL, false);
        Device().internetReachable = c.internet;
        OpenTitle();
        EXPECT_EQ(Message(), "");
        EXPECT_TRUE(tutorials.GetTutorialWatched(TutorialTriggerType::REGISTER_TUTORIAL));
    }
}

}  // namespace
}  // namespace zy

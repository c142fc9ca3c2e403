#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <tuple>

#include "base/files.h"
#include "base/random.h"
#include "base/text.h"
#include "drive/script.h"
#include "game/companions/zy_void_savedata.h"
#include "game/frame/game_app.h"
#include "game/missions/mission_manager.h"
#include "game/net/bytes_buffer.h"
#include "game/profile/record_data.h"
#include "game/profile/recordset.h"
#include "game/profile/save/save_files.h"
#include "game/profile/user_state.h"
#include "game/services/online_friend.h"
#include "game/skills/armor.h"
#include "game/skills/item.h"
#include "game/skills/player_skill.h"
#include "game/weapons/weapon.h"
#include "old_save.h"
#include "support/errors.h"

namespace zy {
namespace {

namespace fs = std::filesystem;
using enum EDifficultMode;

class SaveTest : public testing::Test {
protected:
    SaveTest() { profile.Init(); }
    // A test may save as another device. The next start reads this device's id again, so later tests in the run
    // save and read as this one.
    ~SaveTest() override { app.UUID = thisDevice; }

    Bytes Serialized() {
        ByteWriter writer;
        profile.SaveData(writer);
        return writer.Written();
    }

    // Forgets everything, as a new run does.
    int Restart() {
        profile.Init();
        return app.Load();
    }

    int LoadBytes(const Bytes& bytes) {
        EXPECT_TRUE(FilesWith(WriteFile).Write(bytes));
        return Restart();
    }

    SaveFiles FilesWith(SaveFiles::FileWriter writer) const { return {Folder(), app.UUID, writer}; }
    fs::path Folder() const { return fs::path(files.ProfilePath()).parent_path(); }

    GameApp& app = GameApp::GetInstance();
    const std::string thisDevice = app.UUID;
    UserState& profile = app.GetUserState();
    const SaveFiles files = SaveFiles::OfThisDevice();
};

void ExpectFieldsOfEveryVersion(UserState& profile) {
    EXPECT_EQ(profile.GetCash(), 123456);
    EXPECT_TRUE(profile.GetMultiColorUnlocked() && !profile.GetRookiePackBought() && profile.GetExpertPackBought());
    EXPECT_EQ(profile.GetTwitterName(), "bird");
    EXPECT_EQ(profile.GetGameCenterId(), 12);
    EXPECT_EQ(profile.GetCurrentTilteFrameID(), 3);
    EXPECT_TRUE(profile.GetMissionStatus(0, 1, 0, NORMAL));
    EXPECT_FALSE(profile.GetMissionStatus(0, 0, 0, NORMAL));
    EXPECT_EQ(profile.GetUnlockedSubStageId(HEROIC), 1);

    EXPECT_EQ(profile.GetWeaponById(2)->Level(), 3);
    EXPECT_TRUE(profile.GetArmor(BodyType::Foot, 2)->IsOwned());
    EXPECT_EQ(profile.GetItemById(6)->GetCount(), 4);
    EXPECT_EQ(profile.GetBattleWeaponIDs(), (std::vector<int16_t>{2, 1, 0}));
    EXPECT_EQ(profile.GetCurrentCustomize().mAvatarColorArray[0].mColor[2], 30);
    EXPECT_EQ(profile.GetCurrentCustomize().mAvatarColorArray[0].mCurrentEquipID, 2);
    EXPECT_FLOAT_EQ(profile.playerSkill->GetSkill(SkillsType::BULLET_RES), 0.12f) << "the companion is worn";

    EXPECT_EQ(profile.OperInfo->mAssualtHitCount, 400);
    EXPECT_EQ(profile.Achievement->GetTotalCash(), 777);
    EXPECT_EQ(profile.AnalysisManager->VoidInfo[0].ResolveNum[0], 7);
    EXPECT_TRUE(profile.GetTutorialWatched(4) && !profile.GetTutorialWatched(2) && !profile.GetTutorialWatched(5));
    EXPECT_EQ(profile.GetSyncRecordTime(), OldSave::SyncTime());
    EXPECT_EQ(profile.GetSelectedSubStageIndex(), 6);
    EXPECT_EQ(profile.GetPlayTimesAfterIgnoreRating(), -1);
    EXPECT_EQ(profile.lastAnnouncementId, 31);
    EXPECT_FLOAT_EQ(profile.GetSoundVolume(), 0.55f);
    EXPECT_EQ(profile.GetUserLanguage(), EUserLanguage::FRENCH);
    EXPECT_TRUE(profile.UsingBloom() && !profile.UsingColorCorrection());
    EXPECT_EQ(profile.GetFriendRemainDictionary().at(77), 3);

    EXPECT_EQ(profile.GetCompensateGold(), 4);
    EXPECT_EQ(profile.GetOnlinePassword(), "hunter2");
    EXPECT_EQ(profile.GetFriendServerPort(), 82);
    const OnlineFriend& bo = *profile.GetFriendDictionary().At(77);
    EXPECT_EQ(std::tuple(bo.GetMissionNum(), bo.GetWeaponNum(), bo.GetEquipNum(), bo.GetZyVoidNum()),
              std::tuple(12, 5, 9, 1));
    EXPECT_EQ(bo.GetTotalPlayTime(), 3600);
    EXPECT_EQ(bo.GetLastLoginTime(), OldSave::SyncTime());
    EXPECT_EQ(bo.GetZyVoidData()->GetId(), 901);
    EXPECT_EQ(bo.GetAchievement()->GetTotalCash(), 777);
    EXPECT_EQ(profile.GetMaterialNumber(101), 6);
    EXPECT_EQ(profile.GetZyVoidById(900)->GetPassiveSkillId(1), 8);
}

void ExpectFieldsAddedLater(UserState& profile, int version) {
    EXPECT_EQ(profile.GetFirstIapSuccess(), version >= 101);
    EXPECT_EQ(profile.GetMithril(), version >= 104 ? 250 : 300) << "refunded once";
    EXPECT_EQ(profile.GetPVEAutoAim(), version < 104);
    EXPECT_EQ(profile.GetWeaponById(2)->GetBuyVer()[2], version >= 104 ? "9703" : "104");
    EXPECT_EQ(profile.GetArmor(BodyType::Head, 2)->GetBuyVer() == "99", version >= 104);
    EXPECT_EQ(profile.GetNormalMissionState().GetMissionVersionStatus(0, 1, 0) == "104", version >= 104);
    EXPECT_EQ(profile.AnalysisManager->itemBuyNum[0], version >= 104 ? 9 : 0);
    EXPECT_EQ(profile.GetLoseRookiePushTimes(), version >= 110 ? 2 : 0);
    EXPECT_EQ(profile.GetRemindSyncRecordTime() == OldSave::OfferTime(), version >= 111);
    EXPECT_EQ(profile.GetPushedWeaponOrderList() == (std::vector<int16_t>{7, 5, 9}), version >= 111);
    EXPECT_EQ(profile.GetUpgradePushInervalHours(), version >= 111 ? 48 : 0);
    EXPECT_EQ(profile.GetCompensateExp(), version >= 111 ? 5 : 0);
    EXPECT_EQ(profile.GetGuestRegisted(), version >= 111);
    EXPECT_EQ(profile.GetSmoothMoveOn(), version >= 112);
    EXPECT_EQ(profile.GetVerticalJoyStickRevert(), version >= 113);
}

TEST_F(SaveTest, EveryOldVersionLoadsAndIsSavedAsTheCurrentOne) {
    for (const int version : {100, 101, 102, 103, 104, 110, 111, 112, 113}) {
        SCOPED_TRACE(version);
        ASSERT_EQ(LoadBytes(OldSave{.version = version}.Build()), GameApp::RECORD_CORRECT);
        EXPECT_EQ(profile.readVersion, std::to_string(version));
        for (int run = 0; run < 2; ++run) {
            ExpectFieldsOfEveryVersion(profile);
            ExpectFieldsAddedLater(profile, version);
            EXPECT_EQ(profile.GetSaveNum(), 42);
            ASSERT_EQ(Restart(), GameApp::RECORD_CORRECT);
            EXPECT_EQ(profile.readVersion, "120");
        }
    }
}

TEST_F(SaveTest, AnEmptyOptionsBlockStandsForTheRecordsDefaults) {
    ASSERT_EQ(LoadBytes(OldSave{.emptyOptions = true}.Build()), GameApp::RECORD_CORRECT);
    EXPECT_TRUE(profile.GetSkipDialog() && profile.GetChangeSide() && profile.GetPVPAutoAim());
    EXPECT_FALSE(profile.GetSteadyModeOn());
    EXPECT_EQ(profile.TouchInputSensitivity, 0);
}

TEST_F(SaveTest, CampaignProgressOfTheShorterCampaignIsRepaired) {
    LoadBytes(OldSave{.normalStage = 3, .normalSubStage = 8, .heroicStage = 3, .heroicSubStage = 8}.Build());
    for (const EDifficultMode mode : {NORMAL, HEROIC}) {
        EXPECT_EQ(std::pair(profile.GetUnlockedStageId(mode), profile.GetUnlockedSubStageId(mode)), std::pair(4, 1));
    }
    LoadBytes(OldSave{.normalStage = 2, .normalSubStage = 3, .heroicStage = 1, .heroicSubStage = 2}.Build());
    EXPECT_EQ(profile.GetUnlockedDifficultMode(), NORMAL);
    EXPECT_EQ(profile.GetUnlockedStageId(HEROIC), 0);
}

// A save whose campaign has passed a level that puts goods on sale, while they are still held back in it (a game
// closed on the result page of that win, before the unlocks were kept with it), puts them on sale as it loads; what
// lies beyond the open level stays locked.
TEST_F(SaveTest, GoodsThatTheCampaignHasEarnedAreOnSaleInASaveThatHeldThemBack) {
    const LevelID stageFour{NORMAL, 3, Global::BOSS_FINAL_SUB_STAGE_ID};
    profile.SetUnlockedStageId(4);
    profile.SetUnlockedSubStageId(1);
    std::vector<int> earned, beyond;
    for (const auto& [id, weapon] : profile.GetWeapons()) {
        if (weapon->UnlockLevel == stageFour) earned.push_back(id);
        if (weapon->UnlockLevel.Difficult == NORMAL && weapon->UnlockLevel.StageID == 4 &&
            weapon->UnlockLevel.SubStageID > 1)
            beyond.push_back(id);
    }
    ASSERT_FALSE(earned.empty());
    ASSERT_FALSE(beyond.empty());
    for (const int id : earned) ASSERT_EQ(profile.GetWeaponById(id)->Level(), Global::EQUIP_STATE_LOCKED);
    ASSERT_TRUE(app.Save());

    ASSERT_EQ(Restart(), GameApp::RECORD_CORRECT);
    for (const int id : earned) EXPECT_EQ(profile.GetWeaponById(id)->Level(), Global::EQUIP_STATE_UNLOCKED) << id;
    for (const int id : beyond) EXPECT_EQ(profile.GetWeaponById(id)->Level(), Global::EQUIP_STATE_LOCKED) << id;
    for (const auto& pieces : profile.GetArmor()) {
        for (const auto& piece : pieces) {
            if (piece->UnlockLevel != stageFour) continue;
            EXPECT_EQ(piece->Level(), Global::EQUIP_STATE_UNLOCKED) << piece->Name();
        }
    }
}

TEST_F(SaveTest, AFullProfileSurvivesARestartAndFitsItsBlock) {
    // The old file sets most fields; the rest are those that only this version has, and all the counters.
    LoadBytes(OldSave().Build());
    profile.SetSaveIdentity(std::string(255, 'i'));
    profile.GetCurrentCustomize().mAvatarColorArray[3].mCurrentEquipID = 9;
    profile.SetMissionStatus(4, 7, 4, true);
    for (int id = 0; id < 200; ++id) profile.GetFriendRemainDictionary()[id] = id;
    std::array<int, sizeof(AchievementCounters) / sizeof(int)> numbers;
    for (int i = 0; i < Count(numbers); ++i) numbers[i] = i % 250 + 1;
    profile.Achievement->counters = std::bit_cast<AchievementCounters>(numbers);
    profile.Achievement->LateInit();
    profile.AnalysisManager->coopInfo.back().rareMaterials = 5;
    profile.AnalysisManager->AddGoldBuyNum(6, "120");
    profile.AnalysisManager->SetCurrentPlayRecord();
    ASSERT_TRUE(app.Save());
    const Bytes before = Serialized();

    ASSERT_EQ(Restart(), GameApp::RECORD_CORRECT);
    EXPECT_EQ(Serialized(), before);
    EXPECT_EQ(std::bit_cast<decltype(numbers)>(profile.Achievement->counters), numbers);
    EXPECT_EQ(profile.GetSaveIdentity().size(), 255u);
    EXPECT_EQ(profile.GetCurrentCustomize().mAvatarColorArray[3].mCurrentEquipID, 9);
    EXPECT_TRUE(profile.GetMissionStatus(4, 7, 4, NORMAL));
    EXPECT_EQ(profile.AnalysisManager->coopInfo.back().rareMaterials, 5);
    EXPECT_EQ(profile.AnalysisManager->goldBuyNum.at("120").at(6), 1);
}

// The record of this version, as written from the oldest save's fields, pinned by its length and an FNV-1a digest.
// Whatever changes these bytes changes the save file's layout, and so wants a new record version.
TEST_F(SaveTest, TheCurrentRecordKeepsItsLayout) {
    const auto digest = [](const Bytes& bytes) {
        uint64_t hash = 14695981039346656037ull;
        for (const auto byte : bytes) hash = (hash ^ static_cast<uint8_t>(byte)) * 1099511628211ull;
        return hash;
    };
    ASSERT_EQ(LoadBytes(OldSave().Build()), GameApp::RECORD_CORRECT);
    const Bytes record = Serialized();
    EXPECT_EQ(record.size(), 7475u);
    EXPECT_EQ(digest(record), 0x32dbc47deaa60150ull);

    // The counts on the player's own card are the server's: the save does not keep them.
    profile.SetMissionNum(40);
    profile.SetWeaponNum(33);
    profile.SetEquipNum(52);
    profile.SetZyVoidNum(6);
    EXPECT_EQ(Serialized(), record);
}

TEST_F(SaveTest, ThePasswordStaysOutOfTheSaveInAPrivateFile) {
    profile.SetOnlinePassword("hunter2");
    ASSERT_TRUE(app.Save());
    EXPECT_FALSE(HasText(ToText(files.Read().profile), "hunter2"));
    EXPECT_EQ(fs::status(files.PasswordPath()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    Restart();
    EXPECT_EQ(profile.GetOnlinePassword(), "hunter2");
}

TEST_F(SaveTest, TheWorkingLoadoutIsSavedUnlessItIsAVersusOne) {
    profile.SetBattleItemID(0, 6);
    app.Save();
    profile.GetOnlinePlayer().SetOnlineCustomizeArray({OnlineCustomizeData()});
    profile.LoadCurrentCustomize(false, 0);
    profile.SetBattleItemID(0, 7);
    app.Save();
    Restart();
    EXPECT_EQ(profile.GetBattleItemIDs()[0], 6);
}

TEST_F(SaveTest, TheServersCopyReplacesTheProfileOnlyWhenTakenAndKeepsTheAccount) {
    profile.SetCash(500);
    BytesBuffer block(RecordFactory::CreateRecord("120", profile)->SaveBytesBuffer().GetValidBytes());
    profile.SetCash(9);
    profile.SetOnlineNickname("Ada");
    const auto record = RecordFactory::CreateRecord("120", profile);
    record->LoadBytesBuffer(block);
    EXPECT_EQ(record->GetRecordData().mCash, 500);
    EXPECT_EQ(profile.GetCash(), 9);
    record->ResetUserState();
    EXPECT_EQ(profile.GetCash(), 500);
    EXPECT_EQ(profile.GetOnlineNickname(), "Ada");
}

TEST_F(SaveTest, AnUnreadableSaveIsCopiedAsideAndLeftAlone) {
    ByteWriter strange;
    strange.WriteString("../9 9/abcdefghijklmnopqrstuvwxyz");
    const std::pair<Bytes, std::string> cases[] = {
        {strange.Written(), "_99abcdefghijklmn"},
        {OldSave{.version = 104, .weaponRows = 34}.Build(), "_104"},
        {OldSave{.version = 104, .companionTwice = true}.Build(), "_104_2"},
    };
    for (const auto& [bytes, suffix] : cases) {
        EXPECT_EQ(LoadBytes(bytes), GameApp::RECORD_ERROR);
        EXPECT_EQ(files.Read().profile, bytes);
        EXPECT_EQ(ReadFile(files.ProfilePath() + suffix), ReadFile(files.ProfilePath()));
        EXPECT_TRUE(fs::exists(files.DigestPath() + suffix));
        EXPECT_EQ(profile.zyVoidList.Count(), 0);
    }
}

TEST_F(SaveTest, FilesWithoutAFittingDigestAreCopiedAside) {
    EXPECT_EQ(app.Load(), GameApp::RECORD_NOT_EXIST);
    app.Save();
    const auto original = ReadFile(files.ProfilePath());
    app.UUID += "another device";
    EXPECT_EQ(app.Load(), GameApp::RECORD_MISMATCH);
    EXPECT_EQ(ReadFile(files.ProfilePath() + "_mismatch"), original);
    fs::remove(files.DigestPath());
    EXPECT_EQ(app.Load(), GameApp::RECORD_NOT_EXIST);
    EXPECT_EQ(ReadFile(files.ProfilePath() + "_incomplete"), original);
}

TEST_F(SaveTest, SavesCutShortAtAnyStepLeaveTheOldOrTheNewProfile) {
    app.Save();
    // Interruptions in a row, so that each starts from what the last one left. A save writes the password, the
    // digests and the profile, each by replacing a whole file.
    int cash = profile.GetCash();
    std::string password = files.ReadPassword();
    for (const int stepsAllowed : {0, 1, 1, 2, 3, 1, 0, 2, 3}) {
        int steps = 0;
        const SaveFiles dying = FilesWith([&](const std::string& path, std::string_view contents) {
            if (steps++ < stepsAllowed) return WriteFile(path, contents);
            EXPECT_TRUE(WriteFile(path + ".new", contents.substr(0, contents.size() / 2)));
            return false;
        });
        profile.AddCash(1);
        const std::string next = "pass" + std::to_string(cash);
        if (dying.WritePassword(next)) password = next;
        if (dying.Write(Serialized())) ++cash;
        ASSERT_EQ(Restart(), GameApp::RECORD_CORRECT);
        EXPECT_EQ(profile.GetCash(), cash);
        EXPECT_EQ(files.ReadPassword(), password);
    }
    EXPECT_TRUE(app.Save()) << "despite the drafts left behind";
}

// A game stopped without a word at any moment of a save, as a kill does, leaves the profile that it was writing or the
// one before it, and the next save goes on from there.
TEST_F(SaveTest, AGameKilledWhileItSavesLeavesTheNewProfileOrTheOneBefore) {
    profile.SetCash(0);
    ASSERT_TRUE(app.Save());
    std::mt19937 moments(84);
    int kept = 0;
    for (int round = 0; round < 60; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            for (int cash = kept + 1;; ++cash) {
                profile.SetCash(cash);
                app.Save();
            }
        }
        // A save takes from a millisecond to some tens of them, most of it waiting for the disk.
        usleep(std::uniform_int_distribution(0, 40'000)(moments));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        ASSERT_EQ(Restart(), GameApp::RECORD_CORRECT) << "round " << round;
        ASSERT_GE(profile.GetCash(), kept) << "round " << round;
        kept = profile.GetCash();
    }
    EXPECT_GT(kept, 0) << "saves were made whole between the kills";
    profile.SetCash(kept + 1);
    EXPECT_TRUE(app.Save());
    ASSERT_EQ(Restart(), GameApp::RECORD_CORRECT);
    EXPECT_EQ(profile.GetCash(), kept + 1);
}

TEST_F(SaveTest, AFullDiskIsReportedAndLosesNothing) {
    profile.SetCash(1);
    app.Save();
    signal(SIGXFSZ, SIG_IGN);
    rlimit unlimited;
    getrlimit(RLIMIT_FSIZE, &unlimited);
    for (const rlim_t room : {0, 40, 1000}) {
        profile.SetCash(2);
        const CaughtErrors errors;
        const rlimit full{room, unlimited.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        const bool saved = app.Save();
        setrlimit(RLIMIT_FSIZE, &unlimited);
        EXPECT_FALSE(saved);
        EXPECT_TRUE(errors.Has("could not be saved"));
        ASSERT_EQ(Restart(), GameApp::RECORD_CORRECT);
        EXPECT_EQ(profile.GetCash(), 1);
    }
}

// Most rounds damage the profile before it is written, so that its digest fits and the reader has to cope; the
// others damage the files on the disk, which the digest must catch.
TEST_F(SaveTest, ThousandsOfDamagedSavesNeverCrashOrGoUncopied) {
    const Bytes old = OldSave().Build();
    LoadBytes(old);
    const Bytes current = Serialized();
    const SaveFiles plain = FilesWith(WriteFile);
    const CaughtErrors damagedCompanions;  // may name rows that their sheets lack
    RandomGenerator random(1);
    const auto damage = [&](auto& bytes, int round) {
        if (round % 5 == 0) {
            bytes.resize(random.Range(0, Count(bytes)));
            return;
        }
        for (int changes = random.Range(1, 12); changes > 0; --changes) {
            using Byte = std::decay_t<decltype(bytes[0])>;
            bytes[random.Range(0, Count(bytes))] ^= static_cast<Byte>(random.Range(1, 256));
        }
    };
    std::map<int, int> results;
    for (int round = 0; round < 2000; ++round) {
        Bytes bytes = round % 2 ? old : current;
        const bool onDisk = round % 7 == 3;
        if (!onDisk) damage(bytes, round);
        fs::remove_all(Folder());
        ASSERT_TRUE(plain.Write(bytes));
        if (onDisk) {
            const std::string path = round % 3 ? files.ProfilePath() : files.DigestPath();
            std::string contents = *ReadFile(path);
            damage(contents, round);
            ASSERT_TRUE(WriteFile(path, contents));
        }
        const auto original = ReadFile(files.ProfilePath());
        const int result = app.Load();
        ++results[result];
        if (result == GameApp::RECORD_CORRECT) {
            ASSERT_FALSE(onDisk && round % 3) << "round " << round << ": a damaged file passed its digest";
            ASSERT_FALSE(profile.GetBattleWeapons().empty());
            // Whatever the reader let through can be saved and read again.
            ASSERT_TRUE(app.Save()) << "round " << round;
            const Bytes loaded = Serialized();
            ASSERT_EQ(Restart(), GameApp::RECORD_CORRECT) << "round " << round;
            ASSERT_EQ(Serialized(), loaded) << "round " << round;
            continue;
        }
        int copies = 0;
        for (const auto& file : fs::directory_iterator(Folder())) copies += ReadFile(file.path()) == original;
        ASSERT_EQ(copies, 2) << "round " << round;
        EXPECT_EQ(ReadFile(files.ProfilePath()), original) << "round " << round;
    }
    EXPECT_GT(results[GameApp::RECORD_CORRECT], 100);
    EXPECT_GT(results[GameApp::RECORD_ERROR], 400);
    EXPECT_GT(results[GameApp::RECORD_MISMATCH], 100);
    EXPECT_FALSE(damagedCompanions.Has("could not be saved"));
}

// The scripted player's `reload` as a script's first word, before the game has read its data: the profile is the one
// saved, and the next battle has its missions, as after any start.
TEST(ScriptedReload, AsTheFirstWordLeavesTheNextBattleItsMissions) {
    UserState& profile = GameApp::GetInstance().GetUserState();
    profile.Init();
    profile.SetCash(777);
    ASSERT_TRUE(GameApp::GetInstance().Save());
    profile.bInit = false;  // a new run, the save in its data folder

    Script::Run("reload\nlevel 1 1");
    EXPECT_EQ(Script::KeyValue("cash"), "777");
    EXPECT_NE(Script::KeyValue("goals"), "none");
    EXPECT_TRUE(MissionManager::GetInstance().GetCurrentStageMission(0));
}

// A `reload` in a battle or in the hub takes the save up at the title, as a player does: the battle and the hub go
// first, with the weapons and gear of the profile that they hold, and the next battle is the soldier read back. A
// battle that is left saves nothing; the hub saves as it is left, so its gold and its guns are the ones read back.
TEST(ScriptedReload, FromABattleOrTheHubGoesByTheTitle) {
    GameApp::GetInstance().GetUserState().Init();  // as a start sets it up
    Script::Run("cleared 1 3\ngear par 1 3\ngive cash 777\nsave");
    const struct {
        const char* place;
        const char* cash;
        const char* guns;
    } cases[] = {{"level 1 3", "777", "1,0,0"}, {"hub", "5", "2,0,0"}};
    for (const auto& [place, cash, guns] : cases) {
        SCOPED_TRACE(place);
        Script::Run(std::string(place) + "\ngive cash 5\ngive weapon 2 1\nreload");
        EXPECT_EQ(Script::KeyValue("scene"), "MainMenu");
        EXPECT_EQ(Script::KeyValue("cash"), cash);
        Script::Run("level 1 3\nwait 1");
        EXPECT_EQ(Script::KeyValue("outcome"), "open");
        EXPECT_EQ(Script::KeyValue("guns"), guns);
        EXPECT_EQ(Script::KeyValue("weapon"), std::string(1, guns[0]));
    }
}

TEST(CompanionRecord, HasAFourteenByteBlockAndTwoPassiveSlots) {
    const Bytes block = {0x04, 0x03, 0x02, 0x07, 0x0C, 0x00, 0x0C, 0x1E, 0x00, 0x02, 0x03, 0x00, 0x08, 0x00};
    ZyVoidSavedata companion(ZyVoidResponseData{5, 4, 3, {3, 8}, {{7, 12}, {12, 30}}});
    ByteWriter writer;
    companion.Save(writer);
    EXPECT_EQ(writer.Written(), block);
    EXPECT_TRUE(companion.isPassiveSkillShow(1) && !companion.isPassiveSkillActive(1));

    ZyVoidSavedata sparse(ZyVoidResponseData{6, 200, 4, {}, {}});
    EXPECT_EQ(sparse.GetPassiveSkillId(1), 0);
    EXPECT_EQ(sparse.GetAttributeValue(0), 0);
    PlayerSkill totals;
    EXPECT_NO_THROW(sparse.TakeOn(totals));
}

}  // namespace
}  // namespace zy

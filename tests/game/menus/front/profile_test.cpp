/*
 * Opens the profile screen on prepared counters and checks the texts of its statistics, the
 * wearing of titles and frames, and the views of a friend and of a room member. The player's own
 * screen is reached from the hub through the customize page and found by its static local
 * instance; the other two are instantiated from the template and then initialised with their data.
 * Counters and titles belong to a profile that outlives a test, so SetUp clears them before it
 * enters the hub.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/unbuilt.h"
#include "drive/script.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "game/frame/data_names.h"
#include "game/frame/game_app.h"
#include "game/frame/game_data_manager.h"
#include "game/frame/localization_manager.h"
#include "game/menus/front/player_info_ui.h"
#include "game/menus/loadout/customize_ui_script.h"
#include "game/profile/achievement_state.h"
#include "game/net/room.h"
#include "game/profile/user_state.h"
#include "game/services/online_friend.h"
#include "game/weapons/weapon.h"
#include "gui/gui.h"

namespace zy {
namespace {

UserState& Profile() { return GameApp::GetInstance().GetUserState(); }

class ProfileTest : public testing::Test {
protected:
    // The counters are cleared before the hub is entered, so no screen is built from what an
    // earlier test counted. Title 0 stays owned, as it is also the one worn.
    void SetUp() override {
        Profile().Achievement->counters = {};
        Profile().Achievement->titles = {0};
        Profile().SetCurrentTitleId(0);
        Profile().SetCurrentTitleFrameId(0);
        Profile().SetTotalPlayTime(0);
        Script::Run("hub\nwait 1\ntap CustomButton\nwait 1");
    }

    // Needs the customize page that SetUp leaves open. Row and Part read the same local instance,
    // so they may be called only after this.
    static PlayerInfoUI& Open() {
        Script::Run("tap Profile\nwait 0.5");
        return *PlayerInfoUI::mLocalInstance;
    }
    static std::string Row(int row) { return PlayerInfoUI::mLocalInstance->GetStatistics().at(row)->Text(); }
    static std::string WeaponName(int id) { return Localize(Profile().GetWeaponById(id)->Name); }
    // Finds parts that are switched off as well, which the tests need in order to ask whether a
    // part is active.
    static Ref<Object> Part(const std::string& name) {
        return PlayerInfoUI::mLocalInstance->Owner().FindDescendant(name);
    }
};

// The titles page asks a player with a mouse to click a title, and one on a touch screen to tap it.
TEST_F(ProfileTest, TheTitlesLineSaysClickWithAMouseAndTapOnATouchScreen) {
    for (const bool touch : {false, true}) {
        InputEvents::SetTouchPlatform(touch);
        // The framework has called this once before the test, on whatever platform was set then;
        // calling it again enters the hub anew under the platform of this round.
        SetUp();
        Open();
        EXPECT_EQ(Part("TitleSprite")->GetComponent<gui::Label>()->Text(),
                  touch ? "Tap a title to wear it." : "Click a title to wear it.");
    }
    InputEvents::SetTouchPlatform(false);
}

// Every "most" of a fresh profile is the first of a tie, and no rate is made of nothing.
TEST_F(ProfileTest, AFreshProfileShowsTheFirstOfEveryTieAndNoRate) {
    // 90061 seconds are 25 hours, 1 minute and 1 second. The screen shows "25:01": hours run on
    // past a day and the seconds are dropped.
    Profile().SetTotalPlayTime(90061);
    PlayerInfoUI& page = Open();
    Script::Run("tidy");
    ASSERT_EQ(page.GetStatistics().size(), size_t{PlayerInfoUI::STATISTIC_COUNT});
    EXPECT_EQ(Row(2), WeaponName(1));
    EXPECT_EQ(Row(33), WeaponName(1));
    EXPECT_EQ(Row(3), "1 - 0");
    EXPECT_EQ(Row(23), "1 - 0");
    EXPECT_EQ(Row(4), "FFA");
    EXPECT_EQ(Row(19), "FFA");
    // No shots and no rounds would mean dividing by zero; both rates have to read as zero instead.
    EXPECT_EQ(Row(16), "0.00%");
    EXPECT_EQ(Row(17), "0%");
    EXPECT_EQ(Part("TotalPlayedTime")->GetComponent<gui::Label>()->Text(), "25:01");
    // Offline there is no one to befriend, rename for or buy experience from.
    EXPECT_FALSE(Part("FriendButton")->ActiveSelf());
    EXPECT_FALSE(Part("EditNameButton")->ActiveSelf());
    EXPECT_FALSE(Part("PvpExpIapButton")->ActiveSelf());
    EXPECT_FALSE(CustomizeUIScript::mInstance->Owner().ActiveSelf());
    EXPECT_EQ(UnbuiltReached(), std::vector<std::string>{});
}

TEST_F(ProfileTest, TheRowsFollowTheCounters) {
    AchievementCounters& counts = Profile().Achievement->counters;
    // The two rows of a counter are added up: index 4 has 3 + 1 = 4 uses against 2 for index 2.
    // Index 4 is weapon 5, as ids start at 1.
    counts.weaponUsed[0][4] = 3;
    counts.weaponUsed[1][2] = 2;
    counts.weaponUsed[1][4] = 1;
    // Index 3 * 8 is read as "4 - 0": the eights give the stage, counted from 1, and the remainder
    // the level.
    counts.missionPlayed[1][3 * 8] = 2;  // only the endless levels count for the favourite stage
    counts.missionPlayed[0][1 * 8 + 2] = 9;
    // Two completions at 2 * 8 + 3 beat one at 1 * 8 + 5, so the favourite is "3 - 3" and the
    // total is 3.
    counts.missionCompleted[0][2 * 8 + 3] = 2;
    counts.missionCompleted[1][1 * 8 + 5] = 1;
    counts.attacks = 3;
    counts.hits = 1;
    // The last mode has the most rounds and wins. Counted in, it would make the rate 6 of 13;
    // without it, it is 1 of 4, and the mode with the most wins is the first.
    counts.vsPlayed = {4, 0, 0, 0, 0, 9};
    counts.vsWins = {1, 0, 0, 0, 0, 5};
    // The first four make 1 + 2 + 0 + 3 = 6; with the fifth it would be 13.
    counts.bossKills = {1, 2, 0, 3, 7};
    counts.itemUsed[2] = 5;
    counts.flaskUsed[1] = 2;
    counts.totalCash = 1234567;
    Open();
    EXPECT_EQ(Row(5), "1,234,567") << "grouped as the gold in the top bar";
    EXPECT_EQ(Row(2), WeaponName(5));
    EXPECT_EQ(Row(3), "4 - 0");
    EXPECT_EQ(Row(23), "3 - 3");
    EXPECT_EQ(Row(24), "3");
    EXPECT_EQ(Row(16), "33.33%");
    EXPECT_EQ(Row(4), "GAINT") << "the most played of all six";
    EXPECT_EQ(Row(17), "25%") << "the giant's rounds are left out of the win rate";
    EXPECT_EQ(Row(19), "FFA");
    EXPECT_EQ(Row(25), "1");
    EXPECT_EQ(Row(28), "3");
    EXPECT_EQ(Row(22), "6") << "the four bosses of the rows, not the fifth";
    EXPECT_EQ(Row(29), "5");
    EXPECT_EQ(Row(31), "Medkit II") << "the third potion";
    EXPECT_EQ(Row(32), "Flask: Total resistance ") << "the second flask, the pack's count cut off";
}

TEST_F(ProfileTest, ATitleIsWornAndSavedAtOnceAFrameWithTheNextSave) {
    Profile().Achievement->titles = {0, 3};
    Open();
    EXPECT_TRUE(Part("3")->ActiveSelf()) << "a title opens the frame of its number";
    EXPECT_FALSE(Part("2")->ActiveSelf());
    const int saves = Profile().GetSaveNum();
    Script::Run("tap TitleButton\nwait 0.3\ntidy");
    const std::vector<Ref<Object>> rows = Part("TitlesGrid")->Children();
    ASSERT_EQ(rows.size(), 2u);
    Script::Run("wait 0.1");
    // Row 1 is title 3, the second of the two owned. Its click handler is called directly.
    gui::EventListener::Get(*rows[1]).OnClick();
    Script::Run("wait 0.3");
    EXPECT_EQ(Profile().GetCurrentTitleID(), 3);
    // The number of saves has gone up without any further step: wearing a title saves by itself.
    EXPECT_GT(Profile().GetSaveNum(), saves);
    EXPECT_TRUE(Part("StatisticPage")->ActiveSelf());

    const int afterTitle = Profile().GetSaveNum();
    Script::Run("tap Portrait\nwait 0.3\ntidy\ntap 3\nwait 0.3");
    EXPECT_EQ(Profile().GetCurrentTilteFrameID(), 3);
    EXPECT_EQ(PlayerInfoUI::mLocalInstance->Owner().Find("Portrait/Frame")->GetComponent<gui::Sprite>()->SpriteName(), "head_03");
    // The frame is already on the portrait, yet nothing has been saved since the title was.
    EXPECT_EQ(Profile().GetSaveNum(), afterTitle);

    Script::Run("tap HeadFramePageExit\nwait 0.3\ntap ExitButton\nwait 0.5");
    EXPECT_FALSE(PlayerInfoUI::mLocalInstance);
    EXPECT_TRUE(PlayerInfoUI::PlayerInfoUI_List.empty());
    EXPECT_TRUE(CustomizeUIScript::mInstance->Owner().ActiveSelf());
}

// A friend shows all but the local actions; another room member only his card and a notice.
TEST_F(ProfileTest, AFriendShowsHisStatisticsAndARoomMemberOnlyHisCard) {
    OnlineFriendResponseData data;
    data.mUserId = 52;
    data.mName = "Tamsin";
    data.mTotalPlayTime = 3600 * 30 + 60 * 7;
    data.mMissionNum = 12;
    // The player's own counters are empty and would give "FFA", so "CTF" further down can come
    // only from this record.
    data.mAchievement->counters.vsPlayed = {0, 0, 3, 0, 0, 0};
    const OnlineFriend tamsin(data);
    PlayerInfoUI& page = *Instantiate(PlayerInfoUI::TEMPLATE_PATH)->GetComponent<PlayerInfoUI>();
    page.InitByOnlineFriend(tamsin);
    Script::Run("wait 0.3\ntidy");
    const auto text = [&](const char* name) {
        return page.Owner().FindDescendant(name)->GetComponent<gui::Label>()->Text();
    };
    EXPECT_EQ(text("PlayerName"), "Tamsin");
    EXPECT_EQ(text("PlayerID"), "ID: 52");
    EXPECT_EQ(text("TotalPlayedTime"), "30:07");
    EXPECT_EQ(text("MissionCompleteState"), "12/60");
    ASSERT_EQ(page.GetStatistics().size(), size_t{PlayerInfoUI::STATISTIC_COUNT});
    EXPECT_EQ(page.GetStatistics()[4]->Text(), "CTF") << "from the friend's record";
    EXPECT_FALSE(page.Owner().FindDescendant("FriendButton")->ActiveSelf());

    RoomPlayer member;
    member.setPlayerName("Dray");
    member.AccountId = 77;
    member.SetMissionNum(5);
    PlayerInfoUI& card = *Instantiate(PlayerInfoUI::TEMPLATE_PATH)->GetComponent<PlayerInfoUI>();
    card.InitByRoomPlayer(member);
    Script::Run("wait 0.3");
    EXPECT_FALSE(page.Owner().ActiveSelf()) << "the newest profile screen hides the one below";
    EXPECT_TRUE(card.GetStatistics().empty());
    EXPECT_EQ(card.Owner().FindDescendant("MissionCompleteState")->GetComponent<gui::Label>()->Text(), "5/60");
    // The wait gives the destruction a chance to take effect; after it the screen underneath must
    // be active again.
    Destroy(Ref<Object>(card.Owner()));
    Script::Run("wait 0.1");
    EXPECT_TRUE(page.Owner().ActiveSelf());
    Destroy(Ref<Object>(page.Owner()));
    Script::Run("wait 0.1");
    EXPECT_TRUE(PlayerInfoUI::PlayerInfoUI_List.empty());
}

}  // namespace
}  // namespace zy

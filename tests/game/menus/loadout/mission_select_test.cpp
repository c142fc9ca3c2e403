#include <gtest/gtest.h>

#include "base/enum_names.h"
#include "base/text.h"
#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/host/screen.h"
#include "engine/host/settings.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/frame/data_names.h"
#include "game/frame/game_app.h"
#include "game/frame/game_data_manager.h"
#include "game/frame/global_data.h"
#include "game/frame/localization_manager.h"
#include "game/menus/front/level_button_script.h"
#include "game/menus/front/loading_ui_script.h"
#include "game/menus/loadout/equipment_support.h"
#include "game/menus/loadout/inter_mission_script.h"
#include "game/menus/loadout/map_panel_script.h"
#include "game/menus/loadout/mission_select_ui_script.h"
#include "game/missions/mission.h"
#include "game/missions/mission_manager.h"
#include "game/missions/sheet_row.h"
#include "game/profile/user_state.h"
#include "game/services/online_friend.h"
#include "game/shop/iap_goods_script.h"
#include "game/shop/iap_script.h"
#include "gui/gui.h"
#include "gui/inspection.h"
#include "gui/text/text_layout.h"
#include "support/screen_size.h"
#include "support/sheets.h"

namespace zy {
namespace {

using Equipment::Profile;

constexpr int UNLOCK_PACK_ROW = 3;

MissionSelectUIScript& Page() { return *MissionSelectUIScript::m_Instance; }
std::pair<int, int> Choice() { return {Page().m_SeletecedMapID, Page().m_SeletecedLevelID}; }
void Play(const std::string& lines) { Script::Run(lines); }
int ShownEvent() { return UIMsgBox::GetInstance()->GetCurrentMessageEventID(); }

// The hub opened on a campaign that has reached that level, with that level chosen. No offer is due.
void OpenAt(int unlockedStage, int unlockedLevel, int stage, int level) {
    Play("hub");
    Profile().SetUnlockedStageId(unlockedStage);
    Profile().SetUnlockedSubStageId(unlockedLevel);
    Profile().SetSelectedStageIndex(stage);
    Profile().SetSelectedSubStageIndex(level);
    Profile().SetTodayCanTrail(false);
    Profile().SetPushItemTime(DateTime::Now());
    Play("hub\nwait 1");
}

std::string FixedTip() { return LoadingUIScript::mInstance->Fixed_Tip->Text(); }
std::string RandomTip() { return LoadingUIScript::mInstance->Random_Tip->Text(); }

TEST(MissionSelect, TheRingTurnsPastAQuarterAndOtherwiseSwingsBack) {
    OpenAt(2, 3, 0, 3);
    ASSERT_EQ(Choice(), std::pair(0, 3));
    Play("drag MapPanel(Clone) -40 0\nwait 0.5");
    EXPECT_EQ(Choice(), std::pair(0, 3));
    Play("drag MapPanel(Clone) -600 0\nwait 0.5");
    EXPECT_EQ(Choice(), std::pair(1, 1));
    EXPECT_EQ(Page().GetCenterMapPanel()->m_MapID, 1);
    Play("drag MapPanel(Clone) 600 0\nwait 0.5\ntap PreviousStage\nwait 0.5");
    EXPECT_EQ(Choice(), std::pair(Global::TOTAL_STAGE - 1, 1));
    Play("tap NextStage\nwait 0.5\ntap Level2\ntidy");
    EXPECT_EQ(Choice(), std::pair(0, 2));
    // Only the panel in front takes a tap.
    EXPECT_TRUE(gui::Inspection::ReachablePoint(Page().GetCenterMapPanel()->m_LevelButtons[2]->Owner()));
    EXPECT_FALSE(gui::Inspection::ReachablePoint(Page().m_MapPanels[1]->m_LevelButtons[2]->Owner()));
}

TEST(MissionSelect, HeroicJudgesEveryLockAgainAndOffersTheUnlockPackForALockedLevel) {
    OpenAt(1, 2, 0, 3);
    Play("tap Difficulty\nwait 0.3");
    EXPECT_EQ(Page().m_difficultMode, EDifficultMode::HEROIC);
    EXPECT_EQ(Choice(), std::pair(0, 1));
    for (const Ref<MapPanelScript>& panel : Page().m_MapPanels) {
        for (const auto& button : panel->m_LevelButtons) EXPECT_TRUE(button->IsLocked()) << panel->m_MapID;
    }
    // The start button of a locked level only asks about the unlock pack: it stands greyed, with a lock.
    const Object& start = *Page().Owner().FindDescendant("StartButton");
    const auto looks = [&] {
        return start.GetComponent<gui::Sprite>()->SpriteName() + " " + start.Find<gui::Sprite>("Icon")->SpriteName();
    };
    EXPECT_EQ(looks(), "button_disabled icon_lock");
    Play("tap StartButton\nwait 0.3");
    ASSERT_EQ(ShownEvent(), UIMsgBox::EVENT_BUY_UNLOCK_IAP);
    EXPECT_TRUE(HasText(Script::KeyValue("message"), "Unlock pack costs $2.99.")) << Script::KeyValue("message");
    Play("tap MsgOk\nwait 1");
    ASSERT_TRUE(IapScript::mInstance->Owner().ActiveInHierarchy());
    EXPECT_EQ(IapScript::mInstance->CurrentPage, IapType::Package);
    EXPECT_EQ(IapScript::mInstance->GetCenterGoods()->mIndex, UNLOCK_PACK_ROW);
    EXPECT_EQ(Profile().GetSelectedDifficultMode(), EDifficultMode::NORMAL);  // nothing started

    Play("tap CloseStore\nwait 0.3\ntap Difficulty\nwait 0.3");
    EXPECT_EQ(Page().m_difficultMode, EDifficultMode::NORMAL);
    EXPECT_FALSE(Page().GetCenterMapPanel()->m_LevelButtons[1]->IsLocked());
    EXPECT_TRUE(Page().m_MapPanels[2]->m_LevelButtons[1]->IsLocked());
    EXPECT_EQ(looks(), "button_primary icon_play");
    Play("tap NextStage\nwait 0.5\ntap Level3\nwait 0.3");
    ASSERT_TRUE(Page().GetCenterMapPanel()->m_LevelButtons[3]->IsLocked());
    EXPECT_EQ(looks(), "button_disabled icon_lock");
}

// Back from a battle, the page comes in behind the loading screen card by card: its arrows, stage marks and start
// button come with the front card, and none of them stands on an empty page before it.
TEST(MissionSelect, TheControlsComeInWithTheFrontMap) {
    OpenAt(0, 3, 0, 2);
    LoadingUIScript::GetInstance()->StartLoading("a", "b");
    Play("scene ShopAndCustomize2");
    int frames = 0;
    while (frames++ < 600 && (LoadingUIScript::mInstance->IsLoading() || Page().GetCenterMapPanel()->Opacity() < 1)) {
        Play("wait 0.02");
        const float front = Page().GetCenterMapPanel()->Opacity();
        const bool drawn = Contains(gui::Inspection::Labels(), Localize("LOC_BUTTON_SOLO_1"));
        if (front < 0.05f) {
            EXPECT_FALSE(drawn) << "the start button without its map, frame " << frames;
        }
        for (const char* name : {"PreviousStage", "NextStage", "StartButton"}) {
            float alpha = 1;
            for (const Object* at = Page().Owner().FindDescendant(name).Get(); at; at = at->Parent().Get()) {
                if (const Ref<gui::Panel> panel = at->GetComponent<gui::Panel>()) alpha *= panel->alpha;
            }
            EXPECT_LE(alpha, front + 0.02f) << name << " at frame " << frames;
        }
    }
    EXPECT_GT(frames, 60) << "the loading screen stood";
    EXPECT_EQ(Page().GetCenterMapPanel()->Opacity(), 1);
    EXPECT_TRUE(Contains(gui::Inspection::Labels(), Localize("LOC_BUTTON_SOLO_1")));
}

// The page fills the 960 by 640 that every screen shows. The soldier in the hangar behind it stands outside that, at
// any shape of screen: beside the cards where a wide screen has room, else out of the picture, never behind a card.
TEST(MissionSelect, TheSoldierStandsClearOfThePage) {
    const KeptScreenSize kept;
    OpenAt(0, 3, 0, 2);
    for (const auto& [width, height] : {std::pair{960, 640}, {1280, 720}, {1024, 768}, {2400, 1080}}) {
        Screen::SetSize(width, height);
        Play("wait 0.5");
        const Camera& lens = *Scene::Find("Main Camera")->GetComponent<Camera>();
        float rightmost = -1e9f;
        for (const Ref<Renderer>& part :
             InterMissionScript::GetInstance()->GetModel()->GetComponentsInChildren<Renderer>()) {
            const Bounds box = part->WorldBounds();
            for (int corner = 0; corner < 8; ++corner) {
                const Vector3 at{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                                 corner & 4 ? box.max.z : box.min.z};
                const Vector3 screen = lens.WorldToScreenPoint(at);
                rightmost = std::max(rightmost, gui::Root::ScreenToDesign({screen.x, screen.y}).x);
            }
        }
        EXPECT_LT(rightmost, -480) << width << "x" << height;
    }
}

TEST(MissionSelect, StartsTheChosenLevelInItsModeAndKeepsOnlyAPickedPartner) {
    struct Case {
        int level;
        const char* start;  // a second press on the level does what the start button does
        bool solo;
        Mode mode;
    };
    for (const Case& c : {Case{0, "StartButton", true, Mode::Survival}, Case{6, "Level6", false, Mode::Boss},
                          Case{3, "StartButton", true, Mode::CamPain}}) {
        OpenAt(1, 0, 0, 1);
        GlobalData::GetInstance().Partner = std::make_shared<OnlineFriend>();
        Page().SetSoloPlay(c.solo);
        const int saves = Profile().GetSaveNum();
        Play("tap Level" + std::to_string(c.level) + "\ntap " + c.start);
        EXPECT_GT(Profile().GetSaveNum(), saves) << "the choice is saved";
        EXPECT_EQ(GameApp::GetInstance().GetGameMode().ModePlay, c.mode) << c.level;
        EXPECT_EQ(Profile().GetSelectedSubStageIndex(), c.level);
        EXPECT_EQ(GlobalData::GetInstance().Partner == nullptr, c.solo) << c.level;
        Play("until scene != ShopAndCustomize2 5");
    }
}

// The endless and the boss levels offer to call a friend only where an account service is named, through which a
// friend is called: with none, their card offers nothing that cannot be had, and its start is the plain one, not a
// choice to go alone. A story level offers no friend either way.
TEST(MissionSelect, AFriendIsOfferedOnlyWhereTheAccountServiceCanCallOne) {
    struct Case {
        const char* host;
        int level;
        bool offersFriend;
    };
    for (const Case& c : {Case{"", 0, false}, Case{"", 6, false}, Case{"", 2, false}, Case{"127.0.0.1", 0, true},
                          Case{"127.0.0.1", 6, true}, Case{"127.0.0.1", 2, false}}) {
        SCOPED_TRACE(fmt::format("level {} with {}", c.level, *c.host ? "an account service" : "none"));
        Settings::Set("login-host", c.host);
        OpenAt(1, 0, 0, 1);
        Play("tap Level" + std::to_string(c.level) + "\nwait 0.3");
        const std::vector<std::string> labels = gui::Inspection::Labels();
        EXPECT_EQ(Contains(labels, Localize("LOC_MAP_CALL_PARTNER")), c.offersFriend);
        EXPECT_EQ(Contains(gui::Inspection::Buttons(), Scene::Find("PartnerButton")), c.offersFriend);
        EXPECT_EQ(Contains(labels, Localize("LOC_BUTTON_SOLO_2")), c.offersFriend);
        EXPECT_EQ(Contains(labels, Localize("LOC_BUTTON_SOLO_1")), !c.offersFriend);
        if (!c.offersFriend) continue;
        // He has not logged in: the friend he calls needs an account, which he is asked to make.
        Play("tap PartnerButton\nwait 0.3");
        EXPECT_EQ(ShownEvent(), UIMsgBox::EVENT_ACCOUNT_NOT_REGIST);
        Play("tap MsgCancel\nwait 0.3");
    }
    Settings::Set("login-host", "");
}

TEST(MissionSelect, OffersTheTrialThenTheItemsBeforeAStart) {
    OpenAt(1, 0, 0, 1);
    Profile().SetTodayCanTrail(true);
    Play("tap StartButton\nwait 0.5");
    EXPECT_GE(Profile().GetTrialWeaponID(), 1);
    EXPECT_TRUE(Contains(gui::Inspection::Buttons(), Scene::Find("TakeOffer")));
    EXPECT_EQ(Scene::Name(), "ShopAndCustomize2");

    OpenAt(1, 0, 0, 1);
    Profile().SetPushItemTime(DateTime::Now() - TimeSpan::FromSeconds(11 * 60));
    Play("tap Level1\nwait 0.5");
    ASSERT_TRUE(Scene::Find("Go"));
    EXPECT_FALSE(Profile().CanPushItem()) << "the offer time is stored";
    Play("tap Go\nuntil scene != ShopAndCustomize2 5");
}

TEST(MissionSelect, TipsFollowTheLevelThenItsMissionAndNeverRepeat) {
    OpenAt(1, 0, 0, 1);
    for (int draw = 0; draw < 20; draw++) {
        MissionSelectUIScript::ShowLoadingPage(EDifficultMode::NORMAL, 0, 1);
        EXPECT_EQ(FixedTip(), Localize("LOC_TIP_LEVEL_FIRST"));
        EXPECT_NE(RandomTip(), FixedTip());
    }
    MissionSelectUIScript::ShowLoadingPage(EDifficultMode::NORMAL, 0, 6);
    EXPECT_EQ(FixedTip(), Localize("LOC_TIP_FAIL_BOSS"));
    // Both ask for kills; only the first counts them in marked areas, and the second has a tip of its own.
    MissionSelectUIScript::ShowLoadingPage(EDifficultMode::NORMAL, 0, 2);
    EXPECT_EQ(FixedTip(), Localize("LOC_TIP_FAIL_AREA"));
    MissionSelectUIScript::ShowLoadingPage(EDifficultMode::NORMAL, 0, 4);
    EXPECT_NE(FixedTip(), Localize("LOC_TIP_FAIL_AREA"));
    // Where charges are fetched and set, it says how before the level.
    MissionSelectUIScript::ShowLoadingPage(EDifficultMode::NORMAL, 3, 1);
    EXPECT_EQ(FixedTip(), Localize("LOC_TIP_LEVEL_CHARGES"));

    // Without a tip of its own, a level takes the one for the kind of its first mission, here reaching a place.
    SetTestSheet("Tips", "FixedLevel", "0102,LOC_TIP_FAIL_BOSS");
    SetTestSheet("Tips", "MissionType", "SP.Destination,LOC_TIP_MISSION_CHARGE");
    MissionSelectUIScript::ShowLoadingPage(EDifficultMode::NORMAL, 0, 1);
    EXPECT_EQ(FixedTip(), Localize("LOC_TIP_MISSION_CHARGE"));

    // Every tip that can be drawn is the fixed one: the draws give up and show it twice.
    SetTestSheet("Tips", "Random", "1,LOC_TIP_MISSION_CHARGE\n2,LOC_TIP_MISSION_CHARGE\n3,LOC_TIP_MISSION_CHARGE");
    MissionSelectUIScript::ShowLoadingPage(EDifficultMode::NORMAL, 0, 1);
    EXPECT_EQ(RandomTip(), FixedTip());
}

// The first level has a time limit, and its loading page says that the clock on the battle screen is the time left;
// every level that shows the same tip, on either difficulty, has a limit too, so the tip is never wrong.
TEST(MissionSelect, TheLoadingPageOfATimedLevelTellsOfItsClock) {
    OpenAt(1, 0, 0, 1);
    MissionSelectUIScript::ShowLoadingPage(EDifficultMode::NORMAL, 0, 1);
    const std::string told = FixedTip();
    EXPECT_NE(told.find("clock"), std::string::npos) << told;
    EXPECT_NE(told.find("time limit"), std::string::npos) << told;
    int shown = 0;
    for (const EDifficultMode difficulty : {EDifficultMode::NORMAL, EDifficultMode::HEROIC}) {
        for (int stage = 0; stage < Global::TOTAL_STAGE; ++stage) {
            for (int level = 0; level < Global::TOTAL_SUB_STAGE; ++level) {
                MissionSelectUIScript::ShowLoadingPage(difficulty, stage, level);
                if (FixedTip() != told) continue;
                ++shown;
                const Ref<Mission> main = MissionManager::GetInstance().GetMission(stage, level, 0, difficulty);
                ASSERT_TRUE(main) << stage + 1 << "-" << level;
                EXPECT_GT(main->TimeLimitation, 0)
                    << stage + 1 << "-" << level << (difficulty == EDifficultMode::HEROIC ? " heroic" : " normal");
            }
        }
    }
    EXPECT_GE(shown, 5) << "1-1 on both difficulties and the other levels of rings";
}

// Where only kills from inside a ring count, its loading page says so, and the rule is to stay in the ring: a tip drawn
// at random beside that one, which tells him to keep moving, says that he keeps moving within the ring.
TEST(MissionSelect, NoTipSendsHimOutOfTheRingOfARingLevel) {
    OpenAt(1, 0, 0, 1);
    int ringLevels = 0;
    for (const EDifficultMode difficulty : {EDifficultMode::NORMAL, EDifficultMode::HEROIC}) {
        for (int stage = 0; stage < Global::TOTAL_STAGE; ++stage) {
            for (int level = 1; level < Global::TOTAL_SUB_STAGE; ++level) {
                const Ref<Mission> main = MissionManager::GetInstance().GetMission(stage, level, 0, difficulty);
                if (!main || main->Type != MissionType::KILL_ENEMIES_AREA) continue;
                MissionSelectUIScript::ShowLoadingPage(difficulty, stage, level);
                if (FixedTip() == Localize("LOC_TIP_FAIL_AREA")) ++ringLevels;
            }
        }
    }
    EXPECT_GE(ringLevels, 6) << "1-2, 2-2 and 3-3 on both difficulties";
    const GameDataTable& drawn = GetSheet(DataFileName::TIP_LIST, DataSheetName::TIP_RANDOM);
    for (int row = 0; row + 1 < drawn.Count(); ++row) {
        const std::string tip = Localize(drawn.GetString(row, 1));
        if (tip.find("moving") == std::string::npos) continue;
        EXPECT_NE(tip.find("ring"), std::string::npos) << tip;
    }
}

// Every tip that a level or the kind of its first mission gives the loading page fits its line, in every language.
TEST(MissionSelect, EveryTipOfALevelFitsTheLoadingPageInEveryLanguage) {
    OpenAt(1, 0, 0, 1);
    MissionSelectUIScript::ShowLoadingPage(EDifficultMode::NORMAL, 0, 1);
    std::vector<std::string> tips;
    for (const char* sheetName : {DataSheetName::TIP_LEVEL, DataSheetName::TIP_MISSION}) {
        const GameDataTable& sheet = GetSheet(DataFileName::TIP_LIST, sheetName);
        for (int row = 0; row < sheet.Count(); ++row) tips.push_back(sheet.GetString(row, 1));
    }
    ASSERT_GE(tips.size(), 15u);
    constexpr float SMALLEST_READABLE = 18;  // the line is set at 23
    gui::Label& label = *LoadingUIScript::mInstance->Fixed_Tip;
    for (const EUserLanguage language : EnumValues<EUserLanguage>()) {
        LocalizationManager::GetInstance().SetCurrentLanguage(language);
        for (const std::string& tip : tips) {
            label.SetText(Localize(tip));
            EXPECT_FALSE(label.Layout().cutOff) << tip << " in " << EnumName(language);
            EXPECT_GE(label.Layout().fontSize, SMALLEST_READABLE)
                << tip << " in " << EnumName(language) << " shrinks to " << label.Layout().fontSize;
        }
    }
    LocalizationManager::GetInstance().SetCurrentLanguage(EUserLanguage::ENGLISH);
}

// The advice about armour, as the Hive hits harder past the first stage, ends 2-1's story on its mission page, read
// before he deploys while the shop is a tab away, and is no longer on its loading page, when the shop is behind him.
// It said to look at the armour in the shop, and played by hand the one piece he could pay for broke his whole suit,
// with its bonus and its skill: it now says to keep the suit whole. The story holds it whole at a readable size in
// every language; 1-2's story has none of it.
TEST(MissionSelect, TheShopsAdviceIsGivenBeforeHeDeploys) {
    const std::string advice =
        "Only a whole suit of armour keeps its bonus and its skill: save up for the next suit rather than break yours.";
    const auto story = [] {
        const Ref<Object> panel = Scene::Find("Story");
        return panel ? panel->GetComponent<gui::Label>() : Ref<gui::Label>{};
    };
    const auto endsWithAdvice = [&](const std::string& text) { return text.ends_with(advice); };

    OpenAt(2, 1, 1, 1);
    ASSERT_TRUE(story());
    EXPECT_TRUE(endsWithAdvice(story()->Text())) << story()->Text();
    Play("tidy");
    constexpr float SMALLEST_READABLE = 14;  // the story is set at 18
    for (const EUserLanguage language : EnumValues<EUserLanguage>()) {
        LocalizationManager::GetInstance().SetCurrentLanguage(language);
        EXPECT_FALSE(story()->Layout().cutOff) << EnumName(language);
        EXPECT_GE(story()->Layout().fontSize, SMALLEST_READABLE) << EnumName(language);
    }
    LocalizationManager::GetInstance().SetCurrentLanguage(EUserLanguage::ENGLISH);

    MissionSelectUIScript::ShowLoadingPage(EDifficultMode::NORMAL, 1, 1);
    EXPECT_FALSE(FixedTip().ends_with(advice)) << FixedTip();
    EXPECT_FALSE(RandomTip().ends_with(advice)) << RandomTip();

    OpenAt(2, 1, 0, 2);
    ASSERT_TRUE(story());
    EXPECT_FALSE(endsWithAdvice(story()->Text())) << story()->Text();
}

// "12 Gegner mit Sturmgewehren oder Maschinengewehren töten" once shrank to small print in its row of the map.
TEST(MissionSelect, EveryGoalReadsOnTheMapInEveryLanguage) {
    OpenAt(1, 0, 0, 1);
    const Ref<Object> row = Scene::Find("Objectives/Goal1");
    ASSERT_TRUE(row);
    const Ref<gui::Label> label = row->GetComponent<gui::Label>();
    ASSERT_TRUE(label);
    constexpr float SMALLEST_READABLE = 14;  // the goals are set at 17
    ForEveryGoalInEveryLanguage([&](const SheetRow&, EUserLanguage language, const std::string& text) {
        label->SetText("- " + text);
        EXPECT_FALSE(label->Layout().cutOff) << label->Text() << " in " << EnumName(language);
        EXPECT_GE(label->Layout().fontSize, SMALLEST_READABLE)
            << label->Text() << " in " << EnumName(language) << " shrinks to " << label->Layout().fontSize;
    });
}

}  // namespace
}  // namespace zy

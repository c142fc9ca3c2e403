// The result page, and what leaving it does to the campaign.
#include <optional>
#include <set>

#include "base/text.h"
#include "engine/host/settings.h"
#include "engine/input/input.h"
#include "drive/battle_steps.h"
#include "game/companions/zy_void_data_manager.h"
#include "game/companions/zy_void_response_data.h"
#include "game/frame/data_names.h"
#include "game/frame/game_data_manager.h"
#include "game/frame/localization_manager.h"
#include "game/frame/ui_state_manager.h"
#include "game/frame/radar_point.h"
#include "game/frame/ui/ui_msg_box.h"
#include "game/fx/tutorial_manager.h"
#include "game/hud/campaign_progress.h"
#include "game/hud/game_ui_manager.h"
#include "game/hud/player_pve_statistics.h"
#include "game/hud/result_page_ui.h"
#include "game/hud/result_rows.h"
#include "game/menus/loadout/equipment_support.h"
#include "game/menus/loadout/shop/shop_ui_script.h"
#include "game/missions/mission.h"
#include "game/missions/mission_kill_route_enemy.h"
#include "game/missions/mission_manager.h"
#include "game/missions/sheet_row.h"
#include "game/profile/achievement_state.h"
#include "game/skills/armor.h"
#include "game/skills/armor_set.h"
#include "game/skills/item.h"
#include "game/weapons/weapon.h"
#include "gui/text/text_layout.h"
#include "hud_fixture.h"
#include "support/link_host.h"
#include "support/screen_size.h"
#include "support/widget_rects.h"
#include "support/sheets.h"

namespace zy {
namespace {

using enum EDifficultMode;

Mission& MissionAt(int row) { return *MissionManager::GetInstance().GetCurrentStageMission(row); }

// A boss fight, in a bare hall.
void PrepareBossFight(UserState& profile) {
    profile.SetSkipTutorial(true);
    profile.SetSelectedSubStageIndex(Global::BOSS_FINAL_SUB_STAGE_ID);
    GameApp::GetInstance().GetGameMode().ModePlay = Mode::BOSS_FINAL;
}

// Puts the soldier on each goal's point in turn until the level's main mission is done.
bool WinByStandingAtEveryGoal(Battle& battle) {
    return battle.StepUntil(
        [&] {
            for (const Ref<RadarPoint>& goal : battle.World().GetRadarPointList()) {
                battle.Soldier().SetPosition(goal->Transform->Position());
            }
            return MissionManager::GetInstance().MainMissionFinished();
        },
        100);
}

// Marks the level's side missions done in the battle, and tells what the page pays for them: a side mission pays its
// gold, or its mithril when it has no gold.
struct SideRewards {
    int gold = 0;
    int mithril = 0;
};
SideRewards DoEverySideMission() {
    SideRewards rewards;
    for (int row = 1; row < Global::MISSION_SIZE; ++row) {
        MissionAt(row).SetHalfComplete();
        rewards.gold += MissionAt(row).GetRewardCash();
        if (MissionAt(row).GetRewardCash() < 1) rewards.mithril += MissionAt(row).GetRewardMithril();
    }
    return rewards;
}

// Strikes every enemy down, the boss among them, until the level's main mission is done.
bool FellEveryEnemy(Battle& battle) {
    return battle.StepUntil([&] {
        DamageProperty hit(battle.Soldier(), 1'000'000);
        hit.isLocal = true;
        for (const Ref<Enemy>& enemy : battle.World().GetEnemies()) enemy->HitEnemy(battle.Soldier(), hit);
        return MissionManager::GetInstance().MainMissionFinished();
    });
}

// The boss hall's fight, unharmed, until every enemy, the boss among them, has fallen and the main mission is done.
bool FellTheBossHall(Battle& battle) {
    battle.Soldier().ToggleInvincible();
    battle.Step(6);
    return FellEveryEnemy(battle);
}

// A store page where the game is rated, named in the settings while it lives: without one a desktop is asked no rating.
class StorePage {
public:
    explicit StorePage(std::string address = "https://store.example/zyrecraft") {
        Settings::Set("store-page", std::move(address));
    }
    ~StorePage() { Settings::Set("store-page", ""); }
    StorePage(const StorePage&) = delete;
    StorePage& operator=(const StorePage&) = delete;
};

void AwaitResult(Battle& battle) {
    ASSERT_TRUE(battle.StepUntil([] { return ResultPageUI::mInstance && ResultPageUI::mInstance->IsFinished(); }, 30));
    battle.Step(0.6f);
}

TEST(ResultPage, AWinPaysOnceUnlocksTheNextLevelAndSaves) {
    Battle battle(FirstMission());
    UserState& profile = Battle::Profile();
    battle.Soldier().ToggleInvincible();
    battle.Step(0.5f);
    int cash = profile.GetCash() + 300;
    const int mithril = profile.GetMithril();
    for (int row = 0; row < Global::MISSION_SIZE; ++row) cash += MissionAt(row).GetRewardCash();
    for (int row = 1; row < Global::MISSION_SIZE; ++row) MissionAt(row).SetHalfComplete();
    battle.Soldier().AddMonsterCash(300);
    ASSERT_TRUE(WinByStandingAtEveryGoal(battle));
    const int chest = MissionAt(0).GetRewardMithril();
    AwaitResult(battle);
    cash +=
        battle.Soldier().GetPickupCash() + battle.Soldier().GetBonusCash() + battle.Soldier().GetMonsterCash() - 300;
    EXPECT_EQ(ResultPageUI::mInstance->StarCount(), 5);
    EXPECT_TRUE(Reads("Commander Orsk"));
    Tap("Skip");
    battle.Step(0.1f);
    EXPECT_EQ(gui::Inspection::Flaws(), std::vector<std::string>());

    const int saves = profile.GetSaveNum();
    for (int click = 0; click < 2; ++click) gui::Pointers::Click(*Scene::Find("Continue"));
    EXPECT_EQ(profile.GetCash(), cash);
    EXPECT_GT(chest, 0);
    EXPECT_EQ(profile.GetMithril(), mithril + chest);
    EXPECT_EQ(profile.GetUnlockedSubStageId(), 2);
    EXPECT_EQ(profile.GetSaveNum(), saves + 1);
}

// A won page keeps the star window's place empty until the stars come: the emblem of a lost page, with no words on a
// win, stood there first as an empty window with a shield.
TEST(ResultPage, AWonPageShowsNoEmblemBeforeItsStars) {
    Battle battle(FirstMission());
    battle.Soldier().ToggleInvincible();
    battle.Step(0.5f);
    ASSERT_TRUE(WinByStandingAtEveryGoal(battle));
    ASSERT_TRUE(battle.StepUntil([] { return ResultPageUI::mInstance && ResultPageUI::mInstance->Owner().ActiveInHierarchy(); }, 30));
    const Object& page = ResultPageUI::mInstance->Owner();
    const Ref<Object> emblem = page.FindDescendant("Emblem");
    const Ref<Object> stars = page.FindDescendant("Stars");
    ASSERT_TRUE(emblem);
    ASSERT_TRUE(stars);
    int emblemFrames = 0;
    ASSERT_TRUE(battle.StepUntil([&] {
        if (emblem->ActiveInHierarchy()) ++emblemFrames;
        return stars->ActiveInHierarchy();
    }, 30));
    EXPECT_EQ(emblemFrames, 0);
    EXPECT_FALSE(emblem->ActiveInHierarchy());
}

// The story told over a won page puts its Skip in the page's top band, beside the purse and short of the title,
// covering neither, on a small screen and a wide one and in every language.
TEST(ResultPage, TheStorysSkipCoversNeitherThePurseNorTheTitle) {
    const KeptScreenSize kept;
    for (const auto& [width, height] : {std::pair{960, 640}, std::pair{1280, 720}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        Screen::SetSize(width, height);
        Battle battle(FirstMission());
        battle.Soldier().ToggleInvincible();
        battle.Step(0.5f);
        ASSERT_TRUE(WinByStandingAtEveryGoal(battle));
        AwaitResult(battle);
        ASSERT_TRUE(Reads("Commander Orsk"));
        const Ref<Object> skip = Scene::Find("Skip");
        ASSERT_TRUE(skip && skip->ActiveInHierarchy());
        const Rect skipRect = ScreenRectOf(*skip->GetComponent<gui::Widget>());
        const Object& page = ResultPageUI::mInstance->Owner();
        const Object& money = *page.FindDescendant("MoneyStatus");
        ASSERT_TRUE(money.ActiveInHierarchy());
        for (const char* purse : {"Gold", "Mithril"})
            EXPECT_FALSE(skipRect.Overlaps(ScreenRectOf(*money.Find(purse)->GetComponent<gui::Widget>())))
                << "over the " << purse;
        const gui::Label& title = *page.FindDescendant("WinTitle")->GetComponent<gui::Label>();
        for (const EUserLanguage language : EnumValues<EUserLanguage>()) {
            LocalizationManager::GetInstance().SetCurrentLanguage(language);
            battle.Step(0.1f);
            const Rect text = title.TextRect();
            const float titleEnds =
                gui::Root::Of(title.Owner())->WorldToScreen(title.Owner().TransformPoint({text.Right(), 0, 0})).x;
            EXPECT_GT(skipRect.x, titleEnds) << EnumName(language) << ": the title runs under the Skip";
        }
        LocalizationManager::GetInstance().SetCurrentLanguage(EUserLanguage::ENGLISH);
    }
}

// A phone may end the game on the result page, before the player has pressed anything: the win is saved as it is won.
TEST(ResultPage, AWinIsKeptByAPlayerWhoNeverLeavesThePage) {
    Battle battle(FirstMission());
    UserState& profile = Battle::Profile();
    battle.Soldier().ToggleInvincible();
    battle.Step(0.5f);
    ASSERT_TRUE(WinByStandingAtEveryGoal(battle));
    AwaitResult(battle);
    EXPECT_EQ(profile.GetSelectedSubStageIndex(), 1) << "the page still tells of the level that was won";

    profile.Init();
    ASSERT_EQ(GameApp::GetInstance().Load(), GameApp::RECORD_CORRECT);
    EXPECT_EQ(profile.GetUnlockedSubStageId(NORMAL), 2);
    EXPECT_TRUE(profile.GetMissionStatus(0, 1, 0, NORMAL));
}

// What the profile held.
struct Purse {
    int cash, mithril;
};

// The soldier made invincible and the battle half a second on: the purse as it then stands.
Purse InvincibleAndSettled(Battle& battle) {
    battle.Soldier().ToggleInvincible();
    battle.Step(0.5f);
    return {Battle::Profile().GetCash(), Battle::Profile().GetMithril()};
}

// What a win brings is paid as the level is won: the first clear's gold and the chest's mithril, and the battle's own
// gold (kills, loot, the side missions done for the first time) and the mithril of the side missions that pay no gold.
// A player who closes the game on the result page has all of it; the page still counts it up, shows the purse as it
// stands, and pays only what came in after the win, nothing twice.
TEST(ResultPage, AWinIsPaidAsItIsWonAndTheQuitterKeepsIt) {
    Battle battle(FirstMission());
    UserState& profile = Battle::Profile();
    const Purse start = InvincibleAndSettled(battle);
    const int gold = MissionAt(0).GetRewardCash();
    const int chest = MissionAt(0).GetRewardMithril();
    ASSERT_GT(gold, 0);
    ASSERT_GT(chest, 0);
    const SideRewards side = DoEverySideMission();
    const int sides = side.gold;
    const int sideMithril = side.mithril;
    ASSERT_GT(sides, 0);
    Player& soldier = battle.Soldier();
    soldier.AddMonsterCash(300);
    soldier.AddPickupCash(70);
    ASSERT_TRUE(WinByStandingAtEveryGoal(battle));
    const auto earned = [&] { return soldier.GetPickupCash() + soldier.GetBonusCash() + soldier.GetMonsterCash(); };
    EXPECT_GE(profile.GetCash(), start.cash + gold + sides + 370);
    EXPECT_EQ(profile.GetMithril(), start.mithril + chest + sideMithril);
    // What comes in while he strikes his pose (the loot of the enemies that the win fells, here 25 more) is paid as it
    // comes; what comes in on the page, the page pays.
    soldier.AddMonsterCash(25);
    battle.Step(0.1f);
    ASSERT_FALSE(ResultPageUI::mInstance);
    EXPECT_EQ(profile.GetCash(), start.cash + gold + sides + earned());
    ASSERT_TRUE(battle.StepUntil([] { return ResultPageUI::mInstance != nullptr; }, 30));
    EXPECT_FALSE(ResultPageUI::mInstance->IsFinished());
    soldier.AddMonsterCash(10);
    AwaitResult(battle);
    const int counted = gold + sides + earned();
    EXPECT_TRUE(Reads(GroupedText(counted))) << "the page's total";
    EXPECT_TRUE(Reads(GroupedText(profile.GetCash()))) << "the purse, paid all but nothing twice";
    EXPECT_EQ(profile.GetCash(), start.cash + counted);
    EXPECT_EQ(profile.GetMithril(), start.mithril + chest + sideMithril);
    Tap("Skip");
    for (int click = 0; click < 2; ++click) gui::Pointers::Click(*Scene::Find("Continue"));
    EXPECT_EQ(profile.GetCash(), start.cash + counted) << "leaving pays nothing again";

    profile.Init();
    ASSERT_EQ(GameApp::GetInstance().Load(), GameApp::RECORD_CORRECT);
    EXPECT_EQ(profile.GetCash(), start.cash + counted);
}

// The save that a player who closes the game on the page leaves behind is the win's, with the next level chosen, as
// leaving the page would choose it; the page itself still goes by the level won.
TEST(ResultPage, TheSaveOfAPlayerWhoClosesTheGameOnThePageHoldsTheBattlesGoldAndTheNextLevel) {
    Battle battle(FirstMission());
    UserState& profile = Battle::Profile();
    const Purse start = InvincibleAndSettled(battle);
    const int sides = DoEverySideMission().gold;
    battle.Soldier().AddMonsterCash(300);
    ASSERT_TRUE(WinByStandingAtEveryGoal(battle));
    ASSERT_TRUE(battle.StepUntil([] { return ResultPageUI::mInstance != nullptr; }, 30));
    battle.Step(1);
    ASSERT_FALSE(ResultPageUI::mInstance->IsFinished());
    // The kills of the enemies that the win felled are in it too.
    const Player& soldier = battle.Soldier();
    ASSERT_GT(soldier.GetMonsterCash(), 300);
    const int earned = soldier.GetPickupCash() + soldier.GetBonusCash() + soldier.GetMonsterCash();
    const int counted = MissionAt(0).GetRewardCash() + sides + earned;
    const int chest = MissionAt(0).GetRewardMithril();
    EXPECT_EQ(profile.GetSelectedSubStageIndex(), 1);

    profile.Init();
    ASSERT_EQ(GameApp::GetInstance().Load(), GameApp::RECORD_CORRECT);
    EXPECT_EQ(profile.GetCash(), start.cash + counted);
    EXPECT_GE(profile.GetMithril(), start.mithril + chest);
    EXPECT_EQ(profile.GetSelectedStageIndex(), 0);
    EXPECT_EQ(profile.GetSelectedSubStageIndex(), 2);
}

// What a lost battle brought, and what was used up in it, are kept the moment it is lost, as a win's are: a player who
// closes the game on its page, or whose game is stopped there, has the purse that the page shows and not the flask that
// went into the battle. The page counts the battle up as ever and pays none of it twice. A lost final boss is fought
// again from the way to it: the save chooses that already, as leaving the page does, while the page tells of the boss.
TEST(ResultPage, ALossIsPaidAndKeptAsItIsLost) {
    constexpr int FLASK = 2;
    Resources::Define(R"(<Resources><Scene path="Lair"><BossHall/></Scene></Resources>)");
    // As the hangar saves him on his way out to the battle.
    const auto withFlasks = [](UserState& profile) {
        profile.GetItemById(FLASK)->SetCount(3);
        GameApp::GetInstance().Save();
    };
    const auto toTheFinalBoss = [&](UserState& profile) {
        withFlasks(profile);
        PrepareBossFight(profile);
    };
    struct Fight {
        const char* name;
        BattleSetup setup;
        int keptSubStage;
    };
    const Fight fights[] = {
        {"a campaign level", FirstMission(withFlasks), 1},
        {"the final boss", {.scene = "Lair", .prepare = toTheFinalBoss}, Global::BOSS_SUB_STAGE_ID},
    };
    for (const Fight& fight : fights) {
        SCOPED_TRACE(fight.name);
        Battle battle(fight.setup);
        UserState& profile = Battle::Profile();
        battle.Step(0.5f);
        ASSERT_EQ(profile.GetItemById(FLASK)->GetCount(), 2) << "one went into the battle";
        Player& soldier = battle.Soldier();
        soldier.AddMonsterCash(300);
        soldier.AddPickupCash(70);
        const Purse start{profile.GetCash(), profile.GetMithril()};
        const int subStage = profile.GetSelectedSubStageIndex();
        soldier.UnderAttack(1'000'000);
        ASSERT_TRUE(battle.StepUntil([] { return ResultPageUI::mInstance != nullptr; }, 30));
        const int due = CampaignProgress::BattleReward(MissionManager::GetInstance(), soldier).gold;
        ASSERT_GE(due, 370);
        EXPECT_EQ(profile.GetCash(), start.cash + due) << "paid as it was lost";
        AwaitResult(battle);
        EXPECT_TRUE(Reads(GroupedText(due))) << "the page's total";
        EXPECT_EQ(profile.GetCash(), start.cash + due) << "the page paid nothing twice";
        EXPECT_EQ(profile.GetSelectedSubStageIndex(), subStage);

        profile.Init();
        ASSERT_EQ(GameApp::GetInstance().Load(), GameApp::RECORD_CORRECT);
        EXPECT_EQ(profile.GetCash(), start.cash + due);
        EXPECT_EQ(profile.GetMithril(), start.mithril);
        EXPECT_EQ(profile.GetItemById(FLASK)->GetCount(), 2);
        EXPECT_EQ(profile.GetSelectedSubStageIndex(), fight.keptSubStage);
    }
}

// A game closed in the middle of a battle leaves it as giving it up does: what the battle has brought so far is paid and
// saved, with what was used up in it. Closed on the page of a battle already decided, it pays nothing again.
TEST(ResultPage, AGameClosedInABattlePaysWhatItBroughtAsGivingUpDoes) {
    Battle battle(FirstMission());
    UserState& profile = Battle::Profile();
    battle.Step(0.5f);
    const int cash = profile.GetCash();
    battle.Soldier().AddMonsterCash(300);
    battle.Soldier().AddPickupCash(70);
    const int due = CampaignProgress::BattleReward(MissionManager::GetInstance(), battle.Soldier()).gold;
    ASSERT_GE(due, 370);
    GameApp::GetInstance().GetUIStateManager()->OnQuit();
    EXPECT_EQ(profile.GetCash(), cash + due);

    battle.Soldier().UnderAttack(1'000'000);
    AwaitResult(battle);
    const int paid = profile.GetCash();
    GameApp::GetInstance().GetUIStateManager()->OnQuit();
    EXPECT_EQ(profile.GetCash(), paid);
    profile.Init();
    ASSERT_EQ(GameApp::GetInstance().Load(), GameApp::RECORD_CORRECT);
    EXPECT_EQ(profile.GetCash(), paid);
}

TEST(ResultPage, GivingUpPaysWhatWasEarnedAndOffersAnotherTry) {
    Battle battle(FirstMission());
    battle.Step(0.2f);
    const int cash = Battle::Profile().GetCash();
    battle.Soldier().AddPickupCash(70);
    Press(battle, "escape");
    battle.Step(0.2f);
    Tap("Quit");
    AwaitResult(battle);
    EXPECT_EQ(Battle::Profile().GetCash(), cash + 70);
    Tap("TryAgain");
    EXPECT_TRUE(battle.StepUntil([] { return !ResultPageUI::mInstance && IsBattleRunning(); }));
    EXPECT_EQ(Battle::Profile().GetUnlockedSubStageId(), 1);
}

namespace {

int Asked() { return UIMsgBox::instance->GetCurrentMessageEventID(); }

// Gold enough for anything that the store sells him: the question names only what he can pay for.
constexpr int RICH = 100'000;

// Loses the first mission over again, with `prepare` done to the profile before each, until the first Continue of a
// loss's page asks whether to visit the shop. The tenth play since the last answer asks for a rating on the way. He has
// the gold for what the store offers.
void LoseUntilAskedToShop(std::optional<Battle>& battle, const std::function<void(UserState&)>& prepare = {}) {
    const auto hinted = [] { return UIMsgBox::instance->IsMessageShow() && Asked() == UIMsgBox::EVENT_FAIL_TO_SHOP; };
    // The shop is hinted at the first Continue after a loss in a run, and then at every third: so the page of a loss,
    // whatever came before in the run, offers it at its first Continue within three losses.
    for (int loss = 1;; ++loss) {
        battle.reset();
        battle.emplace(FirstMission([&](UserState& profile) {
            profile.SetLoseRookiePushTimes(Global::ROOKIE_PACKAGE_LOSE_PUSH_TIMES);  // no package instead
            for (int play = 0; play < 9; ++play) profile.AddPlayTimesAfterIgnoreRating();
            profile.AddCash(RICH);
            if (prepare) prepare(profile);
        }));
        battle->Step(0.2f);
        battle->Soldier().UnderAttack(1'000'000);
        AwaitResult(*battle);
        if (UIMsgBox::instance->IsMessageShow() && Asked() == UIMsgBox::EVENT_FAIL_WITH_NO_CONTROL) Tap("MsgOk");
        EXPECT_FALSE(UIMsgBox::instance->IsMessageShow()) << "nothing is asked over the page before he leaves it";

        Tap("Continue");
        if (hinted()) break;
        ASSERT_LT(loss, 3) << "three losses and no hint at the first Continue of any";
        // Leaving, he is asked for a rating; declined, the page stays until Continue, which may bring the hint.
        ASSERT_EQ(Asked(), UIMsgBox::EVENT_REVIEW);
        Tap("MsgCancel");
        Tap("Continue");
        if (hinted()) Tap("MsgCancel");
        ASSERT_TRUE(battle->StepUntil([] { return !ResultPageUI::mInstance; }));
    }
}

// The first mission, whose leaving is the tenth play since the rating question was last answered, with no package due.
BattleSetup FirstMissionDueForARating() {
    return FirstMission([](UserState& profile) {
        profile.SetLoseRookiePushTimes(Global::ROOKIE_PACKAGE_LOSE_PUSH_TIMES);  // no package instead
        for (int play = 0; play < 9; ++play) profile.AddPlayTimesAfterIgnoreRating();
    });
}

// Falls at once, and waits for the page to have counted.
void LoseAtOnce(Battle& battle) {
    battle.Step(0.2f);
    battle.Soldier().UnderAttack(1'000'000);
    AwaitResult(battle);
}

}  // namespace

// The first loss of a run points to the shop, and the tenth play since the last answer asks for a rating, once a page.
TEST(ResultPage, ALoserIsSentToTheShopNowAndThenAndAskedOnceForARating) {
    const StorePage store;
    const auto asked = Asked;
    std::optional<Battle> battle;
    LoseUntilAskedToShop(battle);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(asked(), UIMsgBox::EVENT_FAIL_TO_SHOP);
    const bool armour = Reads(Localize("LOC_FAIL_STORE_2"));
    ASSERT_NE(armour, Reads(Localize("LOC_FAIL_STORE_1")));
    Tap("MsgOk");
    EXPECT_EQ(ShopUIScript::IsGoingToArmorPage, armour) << "the shop opens on what the question spoke of";
    ASSERT_EQ(asked(), UIMsgBox::EVENT_REVIEW);
    Tap("MsgCancel");
    EXPECT_TRUE(ResultPageUI::mInstance && ResultPageUI::IsGoToShop);
    EXPECT_FALSE(UIMsgBox::instance->IsMessageShow());

    Tap("Continue");
    EXPECT_TRUE(battle->StepUntil([] { return !ResultPageUI::mInstance; }));
    EXPECT_EQ(Battle::Profile().GetPlayTimesAfterIgnoreRating(), 1);
}

// The tenth play since the last answer asks for a rating only where there is a page to give it on: a desktop whose
// settings name none is asked nothing, as "Rate it" could open nothing there; one that names it opens that page.
TEST(ResultPage, TheTenthPlayAsksForARatingOnlyWhereThereIsAStorePageToRateOn) {
    for (const std::string page : {"", "https://store.example/zyrecraft"}) {
        SCOPED_TRACE(page.empty() ? "no store page" : page);
        auto host = std::make_unique<LinkHost>(Host::Get().DataFolder());
        const LinkHost& device = *host;
        std::unique_ptr<Host> desktop = Host::Set(std::move(host));
        {
            const StorePage store(page);
            ResultPageUI::mMissionFailTimeDuringAppRun = 0;  // the shop's question is not due
            Battle battle(FirstMissionDueForARating());
            LoseAtOnce(battle);
            if (UIMsgBox::instance->IsMessageShow() && Asked() == UIMsgBox::EVENT_FAIL_WITH_NO_CONTROL) Tap("MsgOk");
            Tap("Continue");
            if (page.empty()) {
                EXPECT_FALSE(UIMsgBox::instance->IsMessageShow()) << UIMsgBox::instance->GetCurrentMessageEventID();
                EXPECT_TRUE(battle.StepUntil([] { return !ResultPageUI::mInstance; })) << "Continue leaves at once";
            } else {
                ASSERT_EQ(Asked(), UIMsgBox::EVENT_REVIEW);
                Tap("MsgOk");
                EXPECT_EQ(device.links, std::vector<std::string>{page});
                EXPECT_EQ(Battle::Profile().GetPlayTimesAfterIgnoreRating(), -1) << "never asked again";
                Battle::Profile().ResetPlayTimesAfterIgnoreRating(true);
            }
        }
        Host::Set(std::move(desktop));
    }
    ResultPageUI::mMissionFailTimeDuringAppRun = 2;  // as a new run has it
}

// Where no gun on sale beats his, either question speaks of armour, and the shop opens on the armour whichever he got:
// the one that finds no stronger gun opened it on the guns, among which it had just said there was none for him.
TEST(ResultPage, TheShopOpensOnTheArmourWhereNoStrongerGunIsToBeHad) {
    const StorePage store;
    constexpr int TWIN_WASPS = 6;
    const auto noStrongerGun = [](UserState& profile) {
        profile.GetWeaponById(TWIN_WASPS)->SetLevel(Global::EQUIP_STATE_LOCKED);
    };
    std::optional<Battle> battle;
    bool toldOfNone = false;
    for (int time = 0; time < 12 && !toldOfNone; ++time) {
        LoseUntilAskedToShop(battle, noStrongerGun);
        ASSERT_FALSE(HasFatalFailure());
        // A new player wears the whole Trooper suit: both speak to him of a stronger suit bought whole.
        toldOfNone = Reads(Localize("LOC_FAIL_STORE_1_NONE_STRONGER_SUITED"));
        ASSERT_TRUE(toldOfNone || Reads(Localize("LOC_FAIL_STORE_2_SUITED")))
            << "no gun is offered where none is to be had";
        ShopUIScript::IsGoingToArmorPage = false;
        Tap("MsgOk");
        EXPECT_TRUE(ShopUIScript::IsGoingToArmorPage) << (toldOfNone ? "no stronger gun" : "stronger armour");
        ShopUIScript::IsGoingToArmorPage = false;
    }
    EXPECT_TRUE(toldOfNone) << "the question that finds no stronger gun never came";
}

// A new player who lost a level of the first stage hardly walking or turning is asked to keep walking and turning, and
// told how: on a desktop with the keys and the mouse, on a touch screen with the stick and a drag, never both at once,
// which told a desktop's player of a stick and a screen to drag on that he has not got.
TEST(ResultPage, TheTipOnWalkingAndTurningSpeaksOfTheHandsThisScreenHas) {
    for (const bool touch : {false, true}) {
        SCOPED_TRACE(touch ? "touch screen" : "keys and mouse");
        InputEvents::SetTouchPlatform(touch);
        Battle battle(FirstMission());
        battle.Step(0.2f);
        battle.Soldier().UnderAttack(1'000'000);
        AwaitResult(battle);
        ASSERT_TRUE(UIMsgBox::instance->IsMessageShow());
        ASSERT_EQ(UIMsgBox::instance->GetCurrentMessageEventID(), UIMsgBox::EVENT_FAIL_WITH_NO_CONTROL);
        EXPECT_TRUE(Reads(Localize(touch ? "TIPS_UPDATE11_2" : "TIPS_UPDATE11_2_KEYS")));
        Tap("MsgOk");
    }
    InputEvents::SetTouchPlatform(false);
    // In every language the keys are named in the desktop's words alone.
    const auto namesTheKeys = [](const std::string& text) {
        return HasText(text, "W, A, S, D") || HasText(text, "W、A、S、D") || HasText(text, "W・A・S・D");
    };
    for (const EUserLanguage language : EnumValues<EUserLanguage>()) {
        LocalizationManager::GetInstance().SetCurrentLanguage(language);
        EXPECT_TRUE(namesTheKeys(Localize("TIPS_UPDATE11_2_KEYS"))) << EnumName(language);
        EXPECT_FALSE(namesTheKeys(Localize("TIPS_UPDATE11_2"))) << EnumName(language);
    }
    LocalizationManager::GetInstance().SetCurrentLanguage(EUserLanguage::ENGLISH);
}

// The question about armour opens the shop's armour, where the first piece beside the new player's Trooper helm, at
// 1,500 of his gold, takes away the Trooper suit's bonus and so adds 5 hit points. It says that a suit's bonus needs
// all four of its pieces, by the word of the shop's tab that shows it, in every language, and fits its box.
TEST(ResultPage, TheQuestionAboutArmourSaysASuitsBonusNeedsAllFourPieces) {
    Battle battle(FirstMission());
    battle.Step(0.2f);
    battle.Soldier().UnderAttack(1'000'000);
    AwaitResult(battle);
    if (UIMsgBox::instance->IsMessageShow()) Tap("MsgOk");
    const auto lower = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
        return text;
    };
    for (const EUserLanguage language : EnumValues<EUserLanguage>()) {
        LocalizationManager::GetInstance().SetCurrentLanguage(language);
        for (const char* key : {"LOC_FAIL_STORE_2", "LOC_FAIL_STORE_2_SUITED", "LOC_FAIL_STORE_1_NONE_STRONGER_SUITED"}) {
            const std::string question = Localize(key);
            EXPECT_TRUE(HasText(lower(question), lower(Localize("LOC_HUB_FULL_SUIT"))))
                << EnumName(language) << ": " << question;
            UIMsgBox::GetInstance()->ShowMessage(ResultPageUI::mInstance.Get(), question, UIMsgBox::TYPE_QUERY,
                                                 UIMsgBox::EVENT_FAIL_TO_SHOP);
            battle.Step(0.5f);
            EXPECT_TRUE(Reads(question)) << EnumName(language) << " " << key;
            EXPECT_EQ(gui::Inspection::Flaws(), std::vector<std::string>()) << EnumName(language) << " " << key;
            UIMsgBox::GetInstance()->CloseMessage();
            battle.Step(0.3f);
        }
    }
    LocalizationManager::GetInstance().SetCurrentLanguage(EUserLanguage::ENGLISH);
}

// A player who lost in a whole suit is not told that a full suit is best, as if he had none: the armour question
// speaks to him of a stronger suit bought whole, and to one in odd pieces, as before, of a suit's bonus.
TEST(ResultPage, TheQuestionAboutArmourFitsTheSuitHeWears) {
    Battle battle(FirstMission());
    UserState& profile = Battle::Profile();
    profile.AddCash(RICH);
    ASSERT_TRUE(profile.mCurrentArmorSet->hasSuitBonus()) << "a new player wears the whole Trooper suit";
    EXPECT_STREQ(ResultPageUI::StoreQuestion(true), "LOC_FAIL_STORE_2_SUITED");
    EXPECT_STREQ(ResultPageUI::StoreQuestion(false), "LOC_FAIL_STORE_1");
    EXPECT_NE(Localize("LOC_FAIL_STORE_2_SUITED"), Localize("LOC_FAIL_STORE_2"));
    const std::vector<int16_t> suit = profile.GetAvatar();
    profile.SetAvatar(BodyType::Head, suit[0] + 4);  // the next suit's helmet
    ASSERT_FALSE(profile.mCurrentArmorSet->hasSuitBonus());
    EXPECT_STREQ(ResultPageUI::StoreQuestion(true), "LOC_FAIL_STORE_2");
    EXPECT_STREQ(ResultPageUI::StoreQuestion(false), "LOC_FAIL_STORE_1");
    profile.SetAvatar(suit);
    EXPECT_STREQ(ResultPageUI::StoreQuestion(true), "LOC_FAIL_STORE_2_SUITED");
}

// The question after losses offers a stronger gun only where one is to be had, on sale or left at home, that fires
// harder by its own figures, power times fire rate, than the hardest he carries; else it speaks of armour. A new
// player's Sentinel (20 x 6.67) is beaten by the Twin Wasps on sale (19 x 8.33); at its top level (47 x 6.67) by none
// that he may buy.
TEST(ResultPage, TheQuestionAboutAGunOffersOneOnlyWhereAStrongerIsToBeHad) {
    constexpr int SENTINEL = 1, TWIN_WASPS = 6;
    Battle battle(FirstMission());
    UserState& profile = Battle::Profile();
    Weapon& sentinel = *profile.GetWeaponById(SENTINEL);
    Weapon& wasps = *profile.GetWeaponById(TWIN_WASPS);
    ASSERT_EQ(wasps.Level(), Global::EQUIP_STATE_UNLOCKED) << "on sale to a new player";
    profile.AddCash(RICH);
    struct Case {
        int sentinelLevel;
        uint8_t waspsLevel;
        const char* question;
    };
    for (const Case& c : {Case{1, Global::EQUIP_STATE_UNLOCKED, "LOC_FAIL_STORE_1"},
                          Case{1, Global::EQUIP_STATE_LOCKED, "LOC_FAIL_STORE_1_NONE_STRONGER_SUITED"},
                          Case{1, 1, "LOC_FAIL_STORE_1"},  // his own, left at home
                          Case{Global::MAX_LEVEL_WEAPONW, Global::EQUIP_STATE_UNLOCKED,
                               "LOC_FAIL_STORE_1_NONE_STRONGER_SUITED"}}) {
        while (sentinel.Level() < c.sentinelLevel) sentinel.Upgrade();
        wasps.SetLevel(c.waspsLevel);
        EXPECT_STREQ(ResultPageUI::StoreQuestion(false), c.question)
            << "Sentinel " << c.sentinelLevel << ", Twin Wasps " << int{c.waspsLevel};
    }
    EXPECT_STREQ(ResultPageUI::StoreQuestion(true), "LOC_FAIL_STORE_2_SUITED");
}

// The questions weigh what a buy would give him, his set's bonus included. In a whole suit, a stronger piece alone
// breaks it and loses its bonus: he is never sent for "stronger armour", only for a stronger suit bought whole, and
// where none is to be had he is not sent for armour at all; with no stronger gun either, he is not sent to the store.
// In odd pieces a piece that would give him more health is worth his while, and is spoken of. Before, one who lost in
// the Trooper suit with the strongest gun he could have was told that stronger armour would keep him alive longer,
// where the best piece on sale broke his suit, lost him its speed, its damage and its skill, and gave him 35 health.
TEST(ResultPage, TheStoreIsAskedOfOnlyForABuyThatMakesHimStronger) {
    constexpr int TWIN_WASPS = 6;
    Battle battle(FirstMission());
    UserState& profile = Battle::Profile();
    profile.AddCash(RICH);
    profile.GetWeaponById(TWIN_WASPS)->SetLevel(Global::EQUIP_STATE_LOCKED);
    ASSERT_STREQ(ResultPageUI::StoreQuestion(false), "LOC_FAIL_STORE_1_NONE_STRONGER_SUITED");
    ASSERT_STREQ(ResultPageUI::StoreQuestion(true), "LOC_FAIL_STORE_2_SUITED");
    // A piece on sale that reads stronger than his, on its own, is there to be told of, and is not.
    const std::vector<int16_t> worn = profile.GetAvatar();
    const float health = Equipment::HealthIn(Equipment::WornOutfit());
    float most = 0;
    for (int part = 0; part < SUIT_PART_COUNT; ++part) {
        for (const auto& piece : At(profile.GetArmor(), part)) {
            if (piece->Level() != Global::EQUIP_STATE_UNLOCKED) continue;
            Outfit tried = Equipment::WornOutfit();
            tried[part] = ToShort(piece->GetArmorID());
            most = std::max(most, Equipment::HealthIn(tried) - health);
        }
    }
    EXPECT_GT(most, 0) << "the most a piece on sale adds to his " << health;

    // No suit to be had but his own.
    std::vector<std::pair<Armor*, int>> locked;
    for (int part = 0; part < SUIT_PART_COUNT; ++part) {
        for (const auto& piece : At(profile.GetArmor(), part)) {
            if (piece->GetArmorID() == worn[part] || piece->Level() == Global::EQUIP_STATE_LOCKED) continue;
            locked.emplace_back(piece.get(), piece->Level());
            piece->SetLevel(Global::EQUIP_STATE_LOCKED);
        }
    }
    ASSERT_FALSE(locked.empty());
    for (const bool aboutArmour : {false, true}) EXPECT_EQ(ResultPageUI::StoreQuestion(aboutArmour), nullptr);
    ResultPageUI::mMissionFailTimeDuringAppRun = 2;  // the question is due at this loss
    battle.Step(0.2f);
    battle.Soldier().UnderAttack(1'000'000);
    AwaitResult(battle);
    if (UIMsgBox::instance->IsMessageShow()) Tap("MsgOk");
    Tap("Continue");
    EXPECT_FALSE(UIMsgBox::instance->IsMessageShow()) << UIMsgBox::instance->GetCurrentMessageEventID();
    EXPECT_TRUE(battle.StepUntil([] { return !ResultPageUI::mInstance; })) << "Continue leaves at once";
    ResultPageUI::mMissionFailTimeDuringAppRun = 2;

    // In odd pieces, his own helmet back would make his suit whole: a piece worth having.
    for (const auto& [piece, level] : locked) piece->SetLevel(level);
    profile.SetAvatar(BodyType::Head, worn[0] + 4);  // the next suit's helmet
    ASSERT_FALSE(profile.mCurrentArmorSet->hasSuitBonus());
    EXPECT_STREQ(ResultPageUI::StoreQuestion(false), "LOC_FAIL_STORE_1_NONE_STRONGER");
    EXPECT_STREQ(ResultPageUI::StoreQuestion(true), "LOC_FAIL_STORE_2");
    profile.SetAvatar(worn);
}

// The question after losses names only a buy that he can pay for now. A new player, in the Trooper suit with his
// gold, can buy neither a stronger suit nor the Twin Wasps: he is not sent to the store, where, told that a stronger
// full suit would keep him alive and a loss having paid him a few hundred gold, he found its four pieces at 1,500
// each. With the price of the cheapest stronger suit he is told of the suit, and with the Twin Wasps', of a stronger
// gun; a gold short of either, not. A piece that he owns costs him nothing.
TEST(ResultPage, TheStoreIsAskedOfOnlyForABuyThatHeCanPayFor) {
    constexpr int TWIN_WASPS = 6;
    Battle battle(FirstMission());
    UserState& profile = Battle::Profile();
    const Weapon& wasps = *profile.GetWeaponById(TWIN_WASPS);
    ASSERT_TRUE(profile.mCurrentArmorSet->hasSuitBonus()) << "a new player wears the whole Trooper suit";
    ASSERT_EQ(wasps.Mithril(), 0) << "sold for gold";
    for (const bool aboutArmour : {false, true}) EXPECT_EQ(ResultPageUI::StoreQuestion(aboutArmour), nullptr);

    // The cheapest suit stronger than his, bought whole for gold.
    const float health = Equipment::HealthIn(Equipment::WornOutfit());
    std::optional<int> cheapest;
    std::vector<Armor*> cheapestPieces;
    std::set<int> suits;
    for (const auto& piece : At(profile.GetArmor(), 0)) {
        if (piece->SuitId != 0) suits.insert(piece->SuitId);
    }
    for (const int suit : suits) {
        const std::optional<Outfit> whole = Equipment::InWholeSuit(suit);
        if (!whole || Equipment::HealthIn(*whole) <= health) continue;
        int price = 0;
        bool forGold = true;
        std::vector<Armor*> pieces;
        for (int part = 0; part < SUIT_PART_COUNT; ++part) {
            Armor& piece = *profile.GetArmor(part, At(*whole, part));
            forGold &= piece.Level() != Global::EQUIP_STATE_LOCKED && piece.Mithril == 0;
            if (!piece.IsOwned()) price += piece.Price;
            pieces.push_back(&piece);
        }
        if (forGold && (!cheapest || price < *cheapest)) {
            cheapest = price;
            cheapestPieces = pieces;
        }
    }
    ASSERT_TRUE(cheapest);
    ASSERT_GT(profile.GetCash(), 0);
    ASSERT_LT(profile.GetCash(), *cheapest);
    ASSERT_LT(*cheapest, wasps.Price());

    const auto holding = [&](int64_t gold) { profile.AddCash(static_cast<int>(gold - profile.GetCash())); };
    holding(*cheapest - 1);
    for (const bool aboutArmour : {false, true}) EXPECT_EQ(ResultPageUI::StoreQuestion(aboutArmour), nullptr);
    holding(*cheapest);
    EXPECT_STREQ(ResultPageUI::StoreQuestion(true), "LOC_FAIL_STORE_2_SUITED");
    EXPECT_STREQ(ResultPageUI::StoreQuestion(false), "LOC_FAIL_STORE_1_NONE_STRONGER_SUITED");
    holding(wasps.Price() - 1);
    EXPECT_STREQ(ResultPageUI::StoreQuestion(false), "LOC_FAIL_STORE_1_NONE_STRONGER_SUITED");
    holding(wasps.Price());
    EXPECT_STREQ(ResultPageUI::StoreQuestion(false), "LOC_FAIL_STORE_1");

    // Three of the suit's pieces his already: the fourth's price will do.
    profile.GetWeaponById(TWIN_WASPS)->SetLevel(Global::EQUIP_STATE_LOCKED);
    const int level = cheapestPieces[0]->Level();
    for (int part = 0; part < 3; ++part) cheapestPieces[part]->SetLevel(1);
    holding(cheapestPieces[3]->Price - 1);
    EXPECT_EQ(ResultPageUI::StoreQuestion(true), nullptr);
    holding(cheapestPieces[3]->Price);
    EXPECT_STREQ(ResultPageUI::StoreQuestion(true), "LOC_FAIL_STORE_2_SUITED");
    for (int part = 0; part < 3; ++part) cheapestPieces[part]->SetLevel(level);
}

// The endless level's record is the most kills of any run, whether the run was left for the hangar or played again.
TEST(ResultPage, TheEndlessRecordKeepsTheBestRunHoweverItWasLeft) {
    Battle battle(FirstMission());
    UserState& profile = Battle::Profile();
    struct Run {
        int kills;
        const char* leave;
        int record;  // what the hangar shows after it
    };
    for (const Run& run : {Run{11, "TryAgain", 11}, Run{5, "TryAgain", 11}, Run{8, "Continue", 11}}) {
        ASSERT_TRUE(battle.StepUntil([] { return IsBattleRunning(); }, 60)) << run.kills;
        battle.Step(0.2f);
        profile.SetSelectedSubStageIndex(Global::SURVIVAL_SUB_STAGE_ID);
        GameApp::GetInstance().GetGameMode().ModePlay = Mode::Survival;
        battle.Soldier().Kills = run.kills;
        battle.Soldier().UnderAttack(1'000'000);
        AwaitResult(battle);
        if (UIMsgBox::instance->IsMessageShow()) Tap("MsgOk");
        Tap(run.leave);
        ASSERT_TRUE(battle.StepUntil([] { return !ResultPageUI::mInstance; }, 60)) << run.kills;
        EXPECT_EQ(profile.Achievement->GetInfiniteKills()[0], run.record) << run.kills << " kills, " << run.leave;
    }
}

// A loss is counted once towards the shop's question, however often its page is asked to leave: the rating question
// between two presses of Continue does not make the question come a loss early.
TEST(ResultPage, ARatingBetweenTwoContinuesCountsTheLossOnce) {
    const StorePage store;
    ResultPageUI::mMissionFailTimeDuringAppRun = 1;
    Battle battle(FirstMissionDueForARating());
    LoseAtOnce(battle);
    if (UIMsgBox::instance->IsMessageShow()) Tap("MsgOk");
    Tap("Continue");
    ASSERT_EQ(UIMsgBox::instance->GetCurrentMessageEventID(), UIMsgBox::EVENT_REVIEW);
    Tap("MsgCancel");
    EXPECT_EQ(ResultPageUI::mMissionFailTimeDuringAppRun, 2);
    Tap("Continue");
    EXPECT_FALSE(UIMsgBox::instance->IsMessageShow()) << "the shop's question waits for the next loss";
    EXPECT_TRUE(battle.StepUntil([] { return !ResultPageUI::mInstance; }));
    EXPECT_EQ(ResultPageUI::mMissionFailTimeDuringAppRun, 2);
}

// Where a won battle shows its stars and chest, a lost one says that it failed and what may help next time. Replaying
// an earlier mission for gold is offered only to a player who has won one; one who has been in the hangar but won
// nothing is told what its pages offer; one who lost the first level on his way in from the lessons, and has never
// seen the hangar, is sent to none of its pages.
TEST(ResultPage, ALostBattleSaysSoWhereTheStarsWouldBe) {
    struct Player {
        bool wonTheFirst;
        bool seenTheHangar;
    };
    for (const Player player : {Player{false, false}, Player{false, true}, Player{true, true}}) {
        SCOPED_TRACE(std::string(player.wonTheFirst ? "won the first level" : "won none") +
                     (player.seenTheHangar ? ", been in the hangar" : ", never in the hangar"));
        Battle battle(FirstMission([player](UserState& profile) {
            if (player.wonTheFirst) profile.SetUnlockedSubStageId(2);
            TutorialManager::GetInstance().SetTutorialWatched(TutorialTriggerType::SHOP_TUTORIAL, player.seenTheHangar);
        }));
        battle.Step(0.2f);
        battle.Soldier().UnderAttack(1'000'000);
        AwaitResult(battle);
        // A tip's box over the page comes first, and the page's own words once it is answered.
        if (UIMsgBox::instance->IsMessageShow()) Tap("MsgOk");
        EXPECT_TRUE(Reads(Localize("LOC_HUD_FAIL")));
        EXPECT_EQ(Reads(Localize("LOC_TIP_FAIL")), player.wonTheFirst);
        // With a mouse, as the tests play, the upgrade's tip says click.
        const bool hangarTip = Reads(Localize("LOC_TIP_UPGRADE_KEYS")) || Reads(Localize("LOC_TIP_NEXT_STAGE"));
        EXPECT_EQ(hangarTip, !player.wonTheFirst && player.seenTheHangar);
    }
}

// After a loss the page tells him a weapon can still be upgraded only when what he takes back to the hangar, the
// battle's gold counted in, pays for an upgrade: with less it gives the next tip.
TEST(ResultPage, TheUpgradeTipAfterALossWantsAnUpgradeHeCanPay) {
    struct Case {
        int short_;  // gold below the cheapest upgrade, before the battle
        int earned;
        bool told;
    };
    for (const Case c : {Case{1, 0, false}, Case{300, 300, true}, Case{0, 0, true}}) {
        SCOPED_TRACE("short by " + std::to_string(c.short_) + ", earned " + std::to_string(c.earned));
        Battle battle(FirstMission([c](UserState& profile) {
            TutorialManager::GetInstance().SetTutorialWatched(TutorialTriggerType::SHOP_TUTORIAL, true);
            ASSERT_TRUE(profile.CheapestWeaponUpgrade());
            profile.SetCash(*profile.CheapestWeaponUpgrade() - c.short_);
        }));
        battle.Step(0.2f);
        battle.Soldier().AddMonsterCash(c.earned);
        battle.Soldier().UnderAttack(1'000'000);
        AwaitResult(battle);
        if (UIMsgBox::instance->IsMessageShow()) Tap("MsgOk");
        EXPECT_EQ(Reads(Localize("LOC_TIP_UPGRADE_KEYS")), c.told);
        EXPECT_EQ(Reads(Localize("LOC_TIP_NEXT_STAGE")), !c.told);
    }
}

// Where the level is lost because one of the marked ones walked its whole way to its portal, the page says so: the
// battle itself shows nothing of it. Lost by his fall instead, it does not.
TEST(ResultPage, ALevelLostToAHaulerAtItsPortalSaysSo) {
    for (const bool haulerThrough : {true, false}) {
        SCOPED_TRACE(haulerThrough ? "a hauler got through" : "he fell");
        Battle battle({.scene = "Campaign03_01", .prepare = [](UserState& profile) {
                           profile.SetSelectedStageIndex(2);
                           profile.SetSelectedSubStageIndex(2);
                       }});
        battle.Step(0.2f);
        ASSERT_EQ(MissionAt(0).Type, MissionType::KILL_ROUTE_ENEMY);
        if (haulerThrough) {
            battle.Soldier().ToggleInvincible();
            static_cast<MissionKillRouteEnemy&>(MissionAt(0)).FailTheMission();
        } else {
            battle.Soldier().UnderAttack(1'000'000);
        }
        AwaitResult(battle);
        EXPECT_TRUE(Reads(Localize("LOC_HUD_FAIL")));
        EXPECT_EQ(Reads(Localize("LOC_TIP_FAIL_ROUTE")), haulerThrough);
        if (haulerThrough) {
            EXPECT_GT(battle.Soldier().Hp(), 0);
        }
    }
}

// The page's words on a marked one that got through serve every level of that kind, so they name no place that one
// of those levels calls otherwise: 3-2's haulers walk to a portal, 5-4's bearers to the escape pods.
TEST(ResultPage, TheWordsOnAMarkedOneThatGotThroughFitEveryLevelOfThatKind) {
    LocalizationManager& words = LocalizationManager::GetInstance();
    words.SetCurrentLanguage(EUserLanguage::ENGLISH);
    const std::string tip = ToLower(words.GetString("LOC_TIP_FAIL_ROUTE"));
    for (const auto& [stage, sub] : {std::pair{3, 2}, std::pair{5, 4}}) {
        const std::string level = fmt::format("{}_{}", stage, sub);
        SCOPED_TRACE(level);
        std::string lines = words.GetString("LOC_BRIEFING_" + level);
        for (int line = 1; words.HasString(fmt::format("LOC_RADIO_{}_{}", level, line)); ++line)
            lines += " " + words.GetString(fmt::format("LOC_RADIO_{}_{}", level, line));
        lines = ToLower(lines);
        for (const std::string_view place : {"portal", "pod"}) {
            if (tip.find(place) == std::string::npos) continue;
            EXPECT_NE(lines.find(place), std::string::npos) << place;
        }
    }
}

// A lost battle met none of its missions: the stars and rewards that earlier battles won stay on their rows, marked as
// won before, not as met now, and the page's own star row, this battle's, stays empty. Its window, which a level won
// before brings, leaves the words on the loss readable.
TEST(ResultPage, ALossMarksStarsWonEarlierAsWonBefore) {
    Battle battle(FirstMission());
    battle.Step(0.2f);
    for (const int row : {0, 2}) MissionAt(row).SetComplete();
    battle.Soldier().UnderAttack(1'000'000);
    AwaitResult(battle);
    EXPECT_EQ(ResultPageUI::mInstance->StarCount(), 0);
    for (int row = 0; row < Global::MISSION_SIZE; ++row) {
        ASSERT_GE(MissionAt(row).GetRewardCash() + MissionAt(row).GetRewardMithril(), 1) << row;
        const Object& cleared = *Scene::Find("Mission" + std::to_string(row))->FindDescendant("Cleared");
        EXPECT_EQ(cleared.ActiveInHierarchy(), row == 0 || row == 2) << row;
        EXPECT_NE(Scene::Find("Star" + std::to_string(row))->GetComponent<gui::Sprite>()->SpriteName(), "star_u");
    }
    const std::vector<std::string> labels = gui::Inspection::Labels();
    EXPECT_EQ(std::count(labels.begin(), labels.end(), Localize("LOC_RESULT_WON_BEFORE")), 2);
    EXPECT_TRUE(Reads(Localize("LOC_HUD_FAIL")));
    for (const EUserLanguage language : EnumValues<EUserLanguage>()) {
        LocalizationManager::GetInstance().SetCurrentLanguage(language);
        battle.Step(0.1f);
        EXPECT_EQ(gui::Inspection::Flaws(), std::vector<std::string>()) << EnumName(language);
    }
    LocalizationManager::GetInstance().SetCurrentLanguage(EUserLanguage::ENGLISH);
}

// The chest's five stars are counted, not read one by one: lit in their rows' places, the star of a mission won before
// and those won now stood with a dark one between them. They fill from the left, those won before first.
TEST(ResultPage, TheChestsStarsFillFromTheLeft) {
    Battle battle(FirstMission());
    battle.Soldier().ToggleInvincible();
    battle.Step(0.5f);
    // 1-1's power-ups won before; its goal, its health and its time won now, its rifle kills not made (he fires at
    // nothing). The medkits that fall at his feet on the way are power-ups he picks up.
    MissionAt(3).SetComplete();
    ASSERT_TRUE(WinByStandingAtEveryGoal(battle));
    AwaitResult(battle);
    ASSERT_EQ(ResultPageUI::mInstance->StarCount(), 4);
    ASSERT_FALSE(MissionAt(1).IsComplete());
    const Object& chest = *Scene::Find("Stars");
    const auto star = [&](const std::string& name) -> const Object& { return *chest.FindDescendant(name); };
    std::vector<float> slots, lit;
    for (int row = 0; row < Global::MISSION_SIZE; ++row) {
        const Object& old = star("Star" + std::to_string(row));
        const Object& fresh = star("NewStar" + std::to_string(row));
        EXPECT_EQ(old.LocalPosition(), fresh.LocalPosition()) << row;
        slots.push_back(old.LocalPosition().x);
        if (old.GetComponent<gui::Sprite>()->SpriteName() == "star_u" || fresh.ActiveSelf())
            lit.push_back(old.LocalPosition().x);
    }
    std::ranges::sort(slots);
    std::ranges::sort(lit);
    EXPECT_EQ(lit, std::vector<float>(slots.begin(), slots.begin() + 4));
    // The one won before holds the first place, and those won now drop in after it, in their rows' order.
    EXPECT_EQ(star("Star3").LocalPosition().x, slots[0]);
    for (const int row : {0, 2, 4})
        EXPECT_EQ(star("NewStar" + std::to_string(row)).LocalPosition().x, slots[1 + row / 2]) << row;
}

// While a won page counts, it says so where its buttons come, and a light runs along the chest's stars still to be
// counted: five dark stars and no button read at a glance as a battle that had won none. Once they are counted the
// light is gone, with the words, and the buttons come once the story told over the page has gone.
TEST(ResultPage, WhileAWonPageCountsItSaysSoAndLightsTheStarsToCome) {
    Battle battle(FirstMission());
    battle.Soldier().ToggleInvincible();
    battle.Step(0.5f);
    MissionAt(3).SetComplete();  // its star won before
    ASSERT_TRUE(WinByStandingAtEveryGoal(battle));
    ASSERT_TRUE(battle.StepUntil([] { return Scene::Find("Stars") && Scene::Find("Stars")->ActiveInHierarchy(); }, 30));
    const Object& chest = *Scene::Find("Stars");
    const Object& continueButton = *ResultPageUI::mInstance->Owner().FindDescendant("Continue");
    const auto light = [&](int row) { return chest.FindDescendant("Star" + std::to_string(row))->Find("Counting"); };
    const auto lit = [&](int row) { return light(row)->ActiveInHierarchy(); };
    battle.Step(0.2f);
    EXPECT_TRUE(Reads("Counting up"));
    EXPECT_FALSE(continueButton.ActiveInHierarchy());
    for (const int row : {0, 1, 2, 4}) EXPECT_TRUE(lit(row)) << row;
    EXPECT_FALSE(lit(3));

    ASSERT_TRUE(battle.StepUntil([] { return ResultPageUI::mInstance->IsFinished(); }, 30));
    battle.Step(0.6f);
    for (int row = 0; row < Global::MISSION_SIZE; ++row) EXPECT_FALSE(lit(row)) << row;
    EXPECT_FALSE(Reads("Counting up"));
    // The story told over a won page comes first: the buttons wait for it to go.
    ASSERT_TRUE(GameUIManager::GetInstance()->IsTellingAStory());
    EXPECT_FALSE(continueButton.ActiveInHierarchy());
    GameUIManager::GetInstance()->RemoveUI(GameUIStatus::StoryDialog);
    battle.Step(0.2f);
    EXPECT_TRUE(continueButton.ActiveInHierarchy());
}

// A replay pays for its kills again, and its objectives won before pay nothing: the lost page's advice to replay an
// earlier mission for gold sent a new player back to 1-3, whose first win had paid 2,065, for the 70 of one kill. The
// advice says which pays, by the name of the page's tile for it, in every language.
TEST(ResultPage, TheAdviceToReplaySaysThatKillsPayAgainAndObjectivesOnce) {
    Battle battle(FirstMission([](UserState& profile) { profile.SetUnlockedSubStageId(2); }));
    battle.Step(0.2f);
    for (const int row : {0, 2}) MissionAt(row).SetComplete();
    battle.Soldier().UnderAttack(1'000'000);
    AwaitResult(battle);
    if (UIMsgBox::instance->IsMessageShow()) Tap("MsgOk");  // the page's own words come once a tip's box is answered
    const auto lower = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
        return text;
    };
    for (const EUserLanguage language : EnumValues<EUserLanguage>()) {
        LocalizationManager::GetInstance().SetCurrentLanguage(language);
        battle.Step(0.1f);
        const std::string advice = Localize("LOC_TIP_FAIL");
        EXPECT_TRUE(Reads(advice)) << EnumName(language);
        EXPECT_TRUE(Reads(Localize("LOC_RESULT_KILLS"))) << EnumName(language);
        EXPECT_TRUE(HasText(lower(advice), lower(Localize("LOC_RESULT_KILLS")))) << EnumName(language) << ": " << advice;
        EXPECT_TRUE(HasText(lower(advice), lower(Localize("LOC_MAP_OBJECTIVES")))) << EnumName(language) << ": " << advice;
    }
    LocalizationManager::GetInstance().SetCurrentLanguage(EUserLanguage::ENGLISH);
}

// The shop sells weapons but upgrades none: the tip after a loss sends the player to the page where a weapon's slot
// upgrades it, by the name its tab carries, in every language.
TEST(ResultPage, TheUpgradeTipNamesThePageWhereWeaponsAreUpgraded) {
    EnsureProfile();
    for (const EUserLanguage language : EnumValues<EUserLanguage>()) {
        LocalizationManager::GetInstance().SetCurrentLanguage(language);
        const std::string tab = Localize("LOC_HUB_LOADOUT");
        ASSERT_FALSE(tab.empty());
        for (const char* tip : {"LOC_TIP_UPGRADE", "LOC_TIP_UPGRADE_KEYS"}) {
            EXPECT_TRUE(HasText(Localize(tip), tab)) << tip << " in " << EnumName(language) << ": " << tab;
        }
    }
    LocalizationManager::GetInstance().SetCurrentLanguage(EUserLanguage::ENGLISH);
}

// Each tip that a lost page can give fits the emblem's words, and the words below a star window, in every language.
TEST(ResultPage, EveryTipOfALossFitsItsPlaceInEveryLanguage) {
    Battle battle(FirstMission());
    battle.Step(0.2f);
    battle.Soldier().UnderAttack(1'000'000);
    AwaitResult(battle);
    std::vector<std::string> tips{"LOC_TIP_LEVEL_ENDLESS", "LOC_TIP_FAIL_ROUTE"};
    const GameDataTable& sheet = GetSheet(DataFileName::TIP_LIST, DataSheetName::TIP_AFTER);
    for (int row = 0; row < sheet.Count(); ++row) {
        tips.push_back(sheet.GetString(row, 1));
        if (LocalizationManager::GetInstance().HasString(tips.back() + "_KEYS")) tips.push_back(tips.back() + "_KEYS");
    }
    ASSERT_GE(tips.size(), 8u);
    constexpr float SMALLEST_READABLE = 13;  // the words are set at 17 and 16
    for (const char* place : {"EmblemNote", "EmblemBelow/Note"}) {
        const Ref<Object> below = ResultPageUI::mInstance->Owner().FindDescendant("EmblemBelow");
        const Ref<Object> words = std::string_view(place) == "EmblemNote"
                                      ? ResultPageUI::mInstance->Owner().FindDescendant(place)
                                  : below ? below->Find("Note")
                                          : nullptr;
        ASSERT_TRUE(words) << place;
        gui::Label& label = *words->GetComponent<gui::Label>();
        for (const EUserLanguage language : EnumValues<EUserLanguage>()) {
            LocalizationManager::GetInstance().SetCurrentLanguage(language);
            for (const std::string& tip : tips) {
                label.SetText(Localize(tip));
                EXPECT_FALSE(label.Layout().cutOff) << place << ": " << tip << " in " << EnumName(language);
                EXPECT_GE(label.Layout().fontSize, SMALLEST_READABLE)
                    << place << ": " << tip << " in " << EnumName(language) << " shrinks to "
                    << label.Layout().fontSize;
            }
        }
    }
    LocalizationManager::GetInstance().SetCurrentLanguage(EUserLanguage::ENGLISH);
}

// "Убейте врагов из автомата или пулемёта: 15" once left its count alone under the rest of its row.
TEST(ResultPage, AGoalThatWrapsKeepsItsLastWordInCompanyInEveryLanguage) {
    Battle battle(FirstMission());
    battle.Step(0.2f);
    battle.Soldier().UnderAttack(1'000'000);
    AwaitResult(battle);
    const Object& page = ResultPageUI::mInstance->Owner();
    Mission& mission = MissionAt(1);
    const std::string keptText = mission.SummaryText;
    const bool keptMain = mission.IsMainMission;
    int wrapped = 0;
    for (const char* row : {"Mission0", "Mission1"}) {
        MissionResultUI& ui = *page.FindDescendant(row)->GetComponent<MissionResultUI>();
        const gui::Label& label = *ui.Owner().Find<gui::Label>("Label");
        mission.IsMainMission = std::string_view(row) == "Mission0";
        mission.SummaryText = "Go";
        ui.Init(mission, true);
        const float width = static_cast<float>(label.Width());
        ForEveryGoalInEveryLanguage([&](const SheetRow& goal, EUserLanguage language, const std::string& text) {
            if (goal.Bool(2) != mission.IsMainMission) return;
            mission.SummaryText = text;
            ui.Init(mission, true);
            const gui::TextLayout& layout = label.Layout();
            const std::string trace = std::string(EnumName(language)) + ": " + label.Text();
            EXPECT_FALSE(layout.cutOff) << trace;
            if (layout.lines.size() < 2) return;
            ++wrapped;
            const gui::TextLayout::Line& last = layout.lines.back();
            bool inCompany = false;
            for (size_t at = last.begin + 1; at < last.end; ++at) {
                inCompany |= gui::MayBreakBetween(layout.characters[at - 1].code, layout.characters[at].code);
            }
            // A long word may stand alone; a count or a unit under the rest reads as an afterthought.
            EXPECT_TRUE(inCompany || last.width >= width / 3) << trace;
        });
    }
    EXPECT_GT(wrapped, 0) << "some goal wraps in some language";
    mission.SummaryText = keptText;
    mission.IsMainMission = keptMain;
    LocalizationManager::GetInstance().SetCurrentLanguage(EUserLanguage::ENGLISH);
}

// The heads over the boss page's columns of kills and elite kills stand apart in every language, so that the two
// words never run together into one.
TEST(ResultPage, TheBossPagesColumnHeadsStandApart) {
    Resources::Define(R"(<Resources><Scene path="Lair"><BossHall/></Scene></Resources>)");
    Battle battle({.scene = "Lair", .prepare = PrepareBossFight});
    ASSERT_TRUE(FellTheBossHall(battle));
    AwaitResult(battle);
    // Where a label's words are printed, left and right, in pixels across the screen.
    const Object& page = ResultPageUI::mInstance->Owner();
    const auto printed = [&](const std::string& name) {
        const gui::Label& label = *page.FindDescendant(name)->GetComponent<gui::Label>();
        const Rect text = label.TextRect();
        const gui::Root& root = *gui::Root::Of(label.Owner());
        return std::pair{root.WorldToScreen(label.Owner().TransformPoint({text.x, 0, 0})).x,
                         root.WorldToScreen(label.Owner().TransformPoint({text.Right(), 0, 0})).x};
    };
    constexpr float LEAST_GAP = 8;  // pixels between the two heads' words
    for (const EUserLanguage language : EnumValues<EUserLanguage>()) {
        LocalizationManager::GetInstance().SetCurrentLanguage(language);
        battle.Step(0.1f);
        // The right column's heads, shown once the kinds fill the left one, stand as the left's do.
        for (const std::string side : {"0", "1"}) {
            const auto [killsLeft, killsRight] = printed("KillsHead" + side);
            const auto [eliteLeft, eliteRight] = printed("EliteHead" + side);
            EXPECT_GE(eliteLeft - killsRight, LEAST_GAP) << EnumName(language) << ", column " << side;
        }
        ASSERT_TRUE(page.FindDescendant("KillsHead0")->ActiveInHierarchy());
        EXPECT_EQ(gui::Inspection::Flaws(), std::vector<std::string>()) << EnumName(language);
    }
    LocalizationManager::GetInstance().SetCurrentLanguage(EUserLanguage::ENGLISH);
}

TEST(ResultPage, ABossPageNamesTheBossAndPaysItsBounty) {
    Resources::Define(R"(<Resources><Scene path="Lair"><BossHall/></Scene></Resources>)");
    Battle battle({.scene = "Lair", .prepare = PrepareBossFight});
    battle.Soldier().ToggleInvincible();
    const int cash = Battle::Profile().GetCash();
    const int mithrilBefore = Battle::Profile().GetMithril();
    auto drop = std::make_shared<ZyVoidGetRewardResponseData>();
    drop->materialTypeArray = {3, 5, 3, 999};
    battle.World().VoidRewardData = drop;
    battle.Step(6);
    ASSERT_TRUE(FellEveryEnemy(battle));
    // The boss's own reward, which the map showed, is paid as it is won.
    const Mission& boss = MissionAt(0);
    ASSERT_GT(boss.GetRewardCash(), 0);
    // So is what the battle brought, the boss's bounty and mithril with it.
    const Player& soldier = battle.Soldier();
    const int battleGold =
        soldier.GetBossCash() + soldier.GetMonsterCash() + soldier.GetPickupCash() + soldier.GetBonusCash();
    EXPECT_EQ(Battle::Profile().GetCash(), cash + boss.GetRewardCash() + battleGold);
    EXPECT_EQ(Battle::Profile().GetMithril(), mithrilBefore + boss.GetRewardMithril() + soldier.GetBossMithril());
    // Until the page has counted the battle's gold, its purse shows the gold he had, and the boss's reward.
    ASSERT_TRUE(battle.StepUntil([] { return ResultPageUI::mInstance != nullptr; }, 30));
    battle.Step(0.1f);
    ASSERT_FALSE(ResultPageUI::mInstance->IsFinished());
    EXPECT_TRUE(Reads(GroupedText(cash + boss.GetRewardCash()))) << "the purse";
    AwaitResult(battle);
    EXPECT_TRUE(Reads("Slasher"));
    EXPECT_TRUE(Reads("No other enemies were killed"));
    // The first clear shows both what its gold and what its mithril brought, side by side.
    ASSERT_GT(boss.GetRewardMithril(), 0);
    const Object& firstClear = *Scene::Find("FirstClear");
    ASSERT_TRUE(firstClear.ActiveInHierarchy());
    EXPECT_EQ(firstClear.Find<gui::Label>("Price/Amount")->Text(), GroupedText(boss.GetRewardCash()));
    const Ref<Object> firstMithril = firstClear.Find("Mithril");
    ASSERT_TRUE(firstMithril);
    EXPECT_TRUE(firstMithril->ActiveInHierarchy()) << "the mithril of the first clear is paid unseen";
    EXPECT_EQ(firstClear.Find<gui::Label>("Mithril/Amount")->Text(), std::to_string(boss.GetRewardMithril()));
    EXPECT_TRUE(gui::SpriteExists("enemy_SLASHER"));
    // What the boss left for a companion, one cell for each material that there is.
    const Object& materials = *Scene::Find("MaterialGrid");
    ASSERT_EQ(materials.ChildCount(), 2);
    EXPECT_EQ(materials.Child(0).Find<gui::Label>("Label")->Text(), "2");
    EXPECT_EQ(materials.Child(1).Find<gui::Label>("Label")->Text(), "1");
    EXPECT_EQ(materials.Child(0).GetComponent<gui::Sprite>()->SpriteName(),
              ZyVoidDataManager::GetMaterialRarityName(3));
    EXPECT_GT(battle.Soldier().GetBossCash(), 0);
    UserState& profile = Battle::Profile();
    EXPECT_GE(profile.GetCash(), cash + battle.Soldier().GetBossCash());

    // Leaving pays it no second time; the first clear shows what it unlocked.
    const int paid = profile.GetCash();
    const int mithril = profile.GetMithril();
    // The total, which counts the boss's reward in, and the boss's bounty, read grouped, as the gold in the top bar
    // does.
    ASSERT_GE(paid - cash, 1000);
    EXPECT_TRUE(Reads(GroupedText(paid - cash)));
    EXPECT_TRUE(Reads(GroupedText(battle.Soldier().GetBossCash())));
    Tap("Skip");
    Tap("Continue");
    battle.Step(0.5f);
    EXPECT_EQ(profile.GetCash(), paid);
    Tap("UnlockDone");
    if (ResultPageUI::mInstance) ResultPageUI::mInstance->Exit();
    EXPECT_EQ(profile.GetCash(), paid);
    EXPECT_EQ(profile.GetMithril(), mithril);
    EXPECT_EQ(profile.GetSelectedStageIndex(), 1);
    EXPECT_EQ(profile.GetUnlockedStageId(), 1);
}

// A stage's last boss won for the first time puts the stage's equipment on sale, and the card that lists it says so.
// A player who closed the game on that card found the next stage open but the shop still holding all of it back,
// "Clear stage 4 (Normal)", till his next win: what the card lists is saved with the win.
TEST(ResultPage, WhatTheStagesClearPutsOnSaleIsKeptByAPlayerWhoClosesTheGameOnTheCard) {
    constexpr int STAGE = 3;
    Resources::Define(R"(<Resources><Scene path="Lair"><BossHall/></Scene></Resources>)");
    Battle battle({.scene = "Lair", .prepare = [](UserState& profile) {
                       PrepareBossFight(profile);
                       profile.SetSelectedStageIndex(STAGE);
                       profile.SetUnlockedStageId(STAGE);
                       profile.SetUnlockedSubStageId(Global::BOSS_FINAL_SUB_STAGE_ID);
                   }});
    ASSERT_TRUE(FellTheBossHall(battle));
    AwaitResult(battle);
    Tap("Skip");
    Tap("Continue");
    battle.Step(0.5f);
    const LevelID cleared{NORMAL, STAGE, Global::BOSS_FINAL_SUB_STAGE_ID};
    std::vector<int> onTheCard;
    for (const auto& [id, weapon] : Battle::Profile().GetWeapons()) {
        if (weapon->UnlockLevel == cleared) onTheCard.push_back(id);
    }
    ASSERT_FALSE(onTheCard.empty());
    for (const int id : onTheCard) EXPECT_TRUE(Reads(Battle::Profile().GetWeaponById(id)->Info())) << id;

    // The game is closed on the card, and started again.
    UserState& profile = Battle::Profile();
    profile.Init();
    ASSERT_EQ(GameApp::GetInstance().Load(), GameApp::RECORD_CORRECT);
    EXPECT_EQ(profile.GetUnlockedStageId(NORMAL), STAGE + 1);
    for (const int id : onTheCard) {
        EXPECT_NE(profile.GetWeaponById(id)->Level(), Global::EQUIP_STATE_LOCKED) << profile.GetWeaponById(id)->Info();
    }
    for (const auto& pieces : profile.GetArmor()) {
        for (const auto& piece : pieces) {
            if (piece->UnlockLevel != cleared) continue;
            EXPECT_NE(piece->Level(), Global::EQUIP_STATE_LOCKED) << piece->Name();
        }
    }
}

// Each sum that the boss page counts into its total lights the total up with a copy of it that grows and fades. A
// copy that grew half as large again while still plain to see stood a second, larger and greyer total round the
// gold one, which a player who looked at the count took for the total drawn twice: drawn at a quarter of its strength
// or more, the copy keeps within a seventh of the total's own size, and when the count is done it is gone.
TEST(ResultPage, TheBossPagesTotalFlashesOnItsOwnDigits) {
    Resources::Define(R"(<Resources><Scene path="Lair"><BossHall/></Scene></Resources>)");
    Battle battle({.scene = "Lair", .prepare = PrepareBossFight});
    ASSERT_TRUE(FellTheBossHall(battle));
    ASSERT_TRUE(battle.StepUntil([] { return ResultPageUI::mInstance != nullptr; }, 30));
    const Ref<Object> flash = Scene::Find("TotalFlash");
    const Ref<Object> total = Scene::Find("TotalGold");
    ASSERT_TRUE(flash && total);
    float brightest = 0;
    float largestSeen = 0;
    int flashes = 0;
    bool lit = false;
    for (int frame = 0; frame < 60 * 10 && !ResultPageUI::mInstance->IsFinished(); ++frame) {
        battle.Step(1.0f / 60);
        const float strength = flash->ActiveInHierarchy() ? flash->GetComponent<gui::Label>()->color.a : 0.0f;
        const float size = flash->LocalScale().x / total->LocalScale().x;
        brightest = std::max(brightest, strength);
        if (strength >= 0.25f) largestSeen = std::max(largestSeen, size);
        if (strength >= 0.5f && !std::exchange(lit, true)) ++flashes;
        if (strength < 0.5f) lit = false;
    }
    ASSERT_TRUE(ResultPageUI::mInstance->IsFinished());
    // The boss's bounty lit it up as it came.
    EXPECT_GE(flashes, 1);
    EXPECT_GE(brightest, 0.8f);
    EXPECT_LE(largestSeen, 8.0f / 7) << "a larger copy stood round the total";
    battle.Step(1);
    EXPECT_EQ(flash->GetComponent<gui::Label>()->color.a, 0) << "the copy stays after the count";
}

// Given up before any kill, the boss page does not speak of "other" enemies: the boss did not fall either.
TEST(ResultPage, ABossPageWithNoKillsAtAllSaysSo) {
    Resources::Define(R"(<Resources><Scene path="Lair"><BossHall/></Scene></Resources>)");
    Battle battle({.scene = "Lair", .prepare = PrepareBossFight});
    battle.Soldier().ToggleInvincible();
    battle.Step(0.5f);
    Press(battle, "escape");
    battle.Step(0.2f);
    Tap("Quit");
    AwaitResult(battle);
    EXPECT_TRUE(Reads("No enemies were killed"));
    EXPECT_FALSE(Reads("No other enemies were killed"));
}

// Every kind that a level sends has a row of the boss page's list, most killed first, down the left column and then
// the right, and the rows read whole on a wide screen and on a small one, in every language.
TEST(ResultPage, TheBossPageListsEveryKindKilledMostKilledFirst) {
    using enum EnemyType;
    Resources::Define(R"(<Resources><Scene path="Lair"><BossHall/></Scene></Resources>)");
    const KeptScreenSize kept;
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{960, 640}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        Screen::SetSize(width, height);
        Battle battle({.scene = "Lair", .prepare = PrepareBossFight});
        battle.Soldier().ToggleInvincible();
        battle.Step(0.5f);
        const std::pair<EnemyType, int> killed[] = {{TANK, 5},    {DRONE, 31},   {BIGBEE, 3},  {STALKER, 12},
                                                    {DEMSTER, 2}, {BANELING, 9}, {MYTH370, 4}, {SCORPION, 10}};
        for (const auto& [kind, count] : killed)
            for (int kill = 0; kill < count; ++kill) battle.Soldier().PVEStatistics->Add(kind, kill == 0);
        Press(battle, "escape");
        battle.Step(0.2f);
        Tap("Quit");
        AwaitResult(battle);
        const std::vector<EnemyType> order = {DRONE, STALKER, SCORPION, BANELING, TANK, MYTH370, BIGBEE, DEMSTER};
        const Object& rows = *Scene::Find("KillRows");
        ASSERT_EQ(rows.ChildCount(), Count(order));
        gui::Sprite& icon = *Object::Create("Icon")->AddComponent<gui::Sprite>();
        gui::Label& name = *Object::Create("Name")->AddComponent<gui::Label>();
        for (int slot = 0; slot < Count(order); ++slot) {
            const Vector3 place = Scene::Find("Kill" + std::to_string(slot))->Position();
            const Object* row = nullptr;
            for (int i = 0; i < rows.ChildCount(); ++i) {
                if (Distance(rows.Child(i).Position(), place) < 1e-3f) row = &rows.Child(i);
            }
            ASSERT_TRUE(row) << "no row in place " << slot;
            EnemyKillInfoScript::ShowEnemy(order[slot], icon, name);
            EXPECT_EQ(row->Find<gui::Label>("Label")->Text(), name.Text()) << slot;
            EXPECT_EQ(row->Find<gui::Label>("Elite")->Text(), "1") << slot;
        }
        EXPECT_EQ(Scene::Find("Kill4")->Position().x, Scene::Find("Kill0")->Position().x);
        EXPECT_GT(Scene::Find("Kill5")->Position().x, Scene::Find("Kill0")->Position().x);
        EXPECT_TRUE(Reads("31"));
        for (const EUserLanguage language : EnumValues<EUserLanguage>()) {
            LocalizationManager::GetInstance().SetCurrentLanguage(language);
            battle.Step(0.1f);
            EXPECT_EQ(gui::Inspection::Flaws(), std::vector<std::string>()) << EnumName(language);
        }
        LocalizationManager::GetInstance().SetCurrentLanguage(EUserLanguage::ENGLISH);
    }
}

// Three kinds killed once showed "Kills Elite" over an empty right column too.
TEST(ResultPage, TheBossPageHeadsTheRightColumnOnlyWhenItHoldsARow) {
    using enum EnemyType;
    Resources::Define(R"(<Resources><Scene path="Lair"><BossHall/></Scene></Resources>)");
    const std::vector<EnemyType> kinds = {DRONE, STALKER, SCORPION, BANELING, TANK, MYTH370, BIGBEE};
    for (const int killed : {0, 3, 5, 6, 7}) {
        SCOPED_TRACE(testing::Message() << killed << " kinds");
        Battle battle({.scene = "Lair", .prepare = PrepareBossFight});
        battle.Soldier().ToggleInvincible();
        battle.Step(0.5f);
        for (int kind = 0; kind < killed; ++kind)
            for (int kill = 0; kill <= kind; ++kill) battle.Soldier().PVEStatistics->Add(kinds[kind], false);
        Press(battle, "escape");
        battle.Step(0.2f);
        Tap("Quit");
        AwaitResult(battle);
        ASSERT_EQ(Scene::Find("KillRows")->ChildCount(), killed);
        const Object& page = ResultPageUI::mInstance->Owner();
        for (const char* head : {"KillsHead0", "EliteHead0", "KillsHead1", "EliteHead1"}) {
            const Ref<Object> words = page.FindDescendant(head);
            ASSERT_TRUE(words) << head;
            const bool right = std::string_view(head).ends_with('1');
            EXPECT_EQ(words->ActiveInHierarchy(), !right || killed > 5) << head;
        }
    }
}

// The boss page and the list of kills show every kind of enemy by its picture, and by the name that the missions, the
// radio and the hunting achievements give it, in every language.
TEST(ResultPage, EveryEnemyHasAPictureAndTheGamesOneNameForIt) {
    Battle battle;
    const GameDataTable& enemies = GetSheet(DataFileName::ENEMY_LIST, DataSheetName::ENEMY_OVERALL);
    gui::Sprite& icon = *Object::Create("Icon")->AddComponent<gui::Sprite>();
    gui::Label& name = *Object::Create("Name")->AddComponent<gui::Label>();
    const auto nameOf = [&](EnemyType type) {
        EnemyKillInfoScript::ShowEnemy(type, icon, name);
        return name.Text();
    };
    for (int type = 0; type < enemies.Count(); ++type) {
        nameOf(static_cast<EnemyType>(type));
        EXPECT_TRUE(gui::SpriteExists(icon.SpriteName())) << icon.SpriteName();
        EXPECT_FALSE(name.Text().empty() || name.Text().starts_with("LOC_")) << type << " " << name.Text();
    }
    EXPECT_EQ(nameOf(EnemyType::DRONE), "Drone");
    EXPECT_EQ(nameOf(EnemyType::BANELING), "Burster");
    EXPECT_EQ(nameOf(EnemyType::SLASHER), "Slasher");
    for (const auto& [text, kind] : {std::pair{"LOC_MISSION_122", EnemyType::STALKER},
                                     {"LOC_MISSION_241", EnemyType::BIGBEE},
                                     {"LOC_MISSION_332", EnemyType::DEMSTER},
                                     {"LOC_MISSION_441", EnemyType::MYTH370},
                                     {"LOC_RADIO_4_4_1", EnemyType::MYTH370},
                                     {"LOC_RADIO_3_1_2", EnemyType::SCORPION}}) {
        EXPECT_NE(Localize(text).find(nameOf(kind)), std::string::npos) << Localize(text);
    }
    for (const EUserLanguage language : EnumValues<EUserLanguage>()) {
        LocalizationManager::GetInstance().SetCurrentLanguage(language);
        for (int type = 0; type <= static_cast<int>(EnemyType::DEMSTER); ++type) {
            EXPECT_EQ(Localize("LOC_ACH_FOE" + std::to_string(type)), nameOf(static_cast<EnemyType>(type)))
                << EnumName(language);
            // A creature's name, not a code read off a crate.
            const std::string name = nameOf(static_cast<EnemyType>(type));
            EXPECT_FALSE(std::ranges::any_of(name, [](char c) { return c >= '0' && c <= '9'; }))
                << EnumName(language) << " " << name;
        }
    }
    LocalizationManager::GetInstance().SetCurrentLanguage(EUserLanguage::ENGLISH);
}

// The gold a goal asks for is the gold the shop counts, and the briefing of the first level with Stalkers says what
// they are before the goal asks for them.
TEST(ResultPage, GoalsSpeakOfGoldAndStalkersInTheShopsAndTheBriefingsWords) {
    const std::tuple<EUserLanguage, const char*, const char*> words[] = {
        {EUserLanguage::ENGLISH, "gold", "Stalkers"},   {EUserLanguage::CHINESE_SIMPLIFIED, "金币", "潜猎者"},
        {EUserLanguage::FRENCH, "or", "Traqueurs"},     {EUserLanguage::GERMAN, "Gold", "Pirscher"},
        {EUserLanguage::SPANISH, "oro", "Acechadores"}, {EUserLanguage::CHINESE_TRADITIONAL, "金幣", "潛獵者"},
        {EUserLanguage::KOREAN, "골드", "추적자"},      {EUserLanguage::JAPANESE, "ゴールド", "ストーカー"},
        {EUserLanguage::RUSSIAN, "золото", "ловч"},
    };
    for (const auto& [language, gold, stalkers] : words) {
        LocalizationManager::GetInstance().SetCurrentLanguage(language);
        const std::string store = Localize("LOC_STORE_GOLD");
        // The shop's word may begin with a capital letter.
        const auto tail = [](const std::string& word) {
            size_t cut = 1;
            while (cut < word.size() && (static_cast<unsigned char>(word[cut]) & 0xC0) == 0x80) ++cut;
            return word.substr(cut);
        };
        EXPECT_TRUE(store == gold || tail(store) == tail(gold)) << EnumName(language) << " " << store;
        EXPECT_NE(Localize("LOC_GOAL_MONEY").find(gold), std::string::npos) << EnumName(language);
        EXPECT_NE(Localize("LOC_MISSION_122").find(stalkers), std::string::npos) << EnumName(language);
        EXPECT_NE(Localize("LOC_BRIEFING_1_2").find(stalkers), std::string::npos) << EnumName(language);
    }
    LocalizationManager::GetInstance().SetCurrentLanguage(EUserLanguage::ENGLISH);
}

TEST(CampaignProgress, AWinSelectsAndUnlocksWhatComesNext) {
    using Level = std::tuple<EDifficultMode, int, int>;
    const std::pair<Level, Level> steps[] = {
        {{NORMAL, 1, 3}, {NORMAL, 1, 4}}, {{NORMAL, 1, 7}, {NORMAL, 2, 1}}, {{NORMAL, 0, 2}, {NORMAL, 0, 3}},
        {{NORMAL, 3, 7}, {HEROIC, 0, 1}}, {{HEROIC, 3, 7}, {HEROIC, 4, 1}}, {{HEROIC, 4, 7}, {HEROIC, 4, 1}},
    };
    EnsureProfile();
    UserState& profile = Battle::Profile();
    const auto selected = [&] {
        return Level(profile.GetSelectedDifficultMode(), profile.GetSelectedStageIndex(),
                     profile.GetSelectedSubStageIndex());
    };
    const auto unlocked = [&] {
        return std::tuple(profile.GetUnlockedDifficultMode(), profile.GetUnlockedStageId(NORMAL),
                          profile.GetUnlockedSubStageId(NORMAL), profile.GetUnlockedStageId(HEROIC),
                          profile.GetUnlockedSubStageId(HEROIC));
    };
    for (const auto& [won, next] : steps) {
        profile.SetSelectedDifficultMode(std::get<0>(won));
        profile.SetSelectedStageIndex(std::get<1>(won));
        profile.SetSelectedSubStageIndex(std::get<2>(won));
        // The win opens what follows as it is won; leaving the page only moves the selection on.
        CampaignProgress::KeepWin(profile);
        EXPECT_EQ(selected(), won);
        const auto opened = unlocked();
        CampaignProgress::RecordWin(profile);
        EXPECT_EQ(unlocked(), opened);
        EXPECT_EQ(selected(), next);
    }
    EXPECT_EQ(profile.GetUnlockedDifficultMode(), HEROIC);
    EXPECT_EQ(profile.GetUnlockedStageId(NORMAL), 4) << "a replay locks nothing";
    EXPECT_EQ(profile.GetUnlockedSubStageId(HEROIC), 6);
}

// The page that shows what a stage's clear brings is for the first clear: the win has opened the next stage by then.
TEST(CampaignProgress, AWinAtTheFrontierIsToldFromAReplay) {
    EnsureProfile();
    UserState& profile = Battle::Profile();
    profile.SetSelectedStageIndex(0);
    profile.SetSelectedSubStageIndex(Global::BOSS_FINAL_SUB_STAGE_ID);
    profile.SetUnlockedSubStageId(Global::BOSS_FINAL_SUB_STAGE_ID);
    CampaignProgress::KeepWin(profile);
    EXPECT_EQ(profile.GetUnlockedStageId(), 1);
    EXPECT_TRUE(CampaignProgress::WonAtTheFrontier(profile));
    CampaignProgress::KeepWin(profile);
    EXPECT_FALSE(CampaignProgress::WonAtTheFrontier(profile));
}

// Only the wins on normal that take the choice to heroic by themselves are told of in the hangar.
TEST(CampaignProgress, TheWinsThatTurnTheChoiceToHeroicAreKnownBeforeTheyAreRecorded) {
    using enum EDifficultMode;
    using enum CampaignProgress::HeroicTurn;
    const std::tuple<EDifficultMode, int, int, CampaignProgress::HeroicTurn> wins[] = {
        {NORMAL, 3, 7, FourthStage}, {NORMAL, 4, 7, Campaign}, {NORMAL, 2, 7, None}, {NORMAL, 4, 5, None},
        {NORMAL, 3, 6, None},        {HEROIC, 3, 7, None},     {HEROIC, 4, 7, None},
    };
    EnsureProfile();
    UserState& profile = Battle::Profile();
    for (const auto& [difficulty, stage, subStage, turn] : wins) {
        profile.SetSelectedDifficultMode(difficulty);
        profile.SetSelectedStageIndex(stage);
        profile.SetSelectedSubStageIndex(subStage);
        EXPECT_EQ(CampaignProgress::TurnOfWin(profile), turn) << stage + 1 << "-" << subStage;
        CampaignProgress::KeepWin(profile);
        CampaignProgress::RecordWin(profile);
        const bool turned = difficulty == NORMAL && profile.GetSelectedDifficultMode() == HEROIC;
        EXPECT_EQ(turned, turn != None) << stage + 1 << "-" << subStage;
    }
}

TEST(CampaignProgress, LossesBringEachOfferTwice) {
    using enum CampaignProgress::Offer;
    EnsureProfile();
    UserState& profile = Battle::Profile();
    for (const auto offer : {Rookie, Rookie, None}) EXPECT_EQ(CampaignProgress::TakeLossOffer(profile), offer);
    profile.SetRookiePackBought(true);
    for (const auto offer : {Expert, Expert, None}) EXPECT_EQ(CampaignProgress::TakeLossOffer(profile), offer);
}

TEST(KillStatistics, SortByKills) {
    using enum EnemyType;
    PlayerPVEStatistics statistics;
    for (const EnemyType type : {DRONE, DRONE, DRONE, TANK, STALKER, STALKER, BIGBEE}) statistics.Add(type, false);
    std::vector<EnemyType> order;
    for (const KillEnemyInfo& info : statistics.GetSortList()) order.push_back(info.mEnemyType);
    EXPECT_EQ(order, (std::vector{BIGBEE, TANK, STALKER, DRONE}));
}

}  // namespace
}  // namespace zy

/*
 * Drives the single UserState that GameApp holds and checks how its currencies, gear unlocks,
 * weapon trials, flasks, achievements and companion statistics change. That object outlives each
 * test, so the fixture sets the clock to a fixed noon and runs Init before every one. Progress
 * setters only move the campaign position, and a separate unlock call then applies it to the gear.
 * A weapon trial has an order too: the date comes first, then the offer, then its acceptance or
 * its clearing.
 */
#include "game/profile/user_state.h"

#include <gtest/gtest.h>

#include "game/frame/game_app.h"
#include "game/profile/achievement_state.h"
#include "game/profile/game_analysis_manager.h"
#include "game/skills/armor.h"
#include "game/skills/item.h"
#include "game/weapons/weapon.h"

namespace zy {
namespace {

class ProfileTest : public testing::Test {
protected:
    ProfileTest() {
        DateTime::SetNow(noon);
        profile.Init();
    }

    const DateTime noon = DateTime::From(2030, 6, 1, 12);
    UserState& profile = GameApp::GetInstance().GetUserState();
};

TEST_F(ProfileTest, CurrenciesStayWithinTheirLimits) {
    profile.SetCash(Global::MAX_CASH - 1);
    // The true sum exceeds INT32_MAX, so this covers overflow as well as the cap.
    profile.AddCash(INT32_MAX);
    EXPECT_EQ(profile.GetCash(), Global::MAX_CASH);
    // A price above the balance empties it to 0 and never leaves it negative.
    profile.BuyWithMithril(INT32_MAX);
    EXPECT_EQ(profile.GetMithril(), 0);
}

TEST_F(ProfileTest, ClearingAStagePutsItsEquipmentOnSale) {
    // Level doubles as a sale state: 0 is locked and 15 is on sale, while suit 1 already stands at
    // 1.
    const auto level = [&](int suit) { return profile.GetArmor(BodyType::Body, suit)->Level(); };
    EXPECT_EQ((std::array{level(1), level(2), level(3)}), (std::array{1, 15, 0}));
    profile.SetUnlockedSubStageId(Global::BOSS_FINAL_SUB_STAGE_ID);
    profile.UnlockEquipsByLevel();
    EXPECT_EQ(level(3), 0) << "the boss is reached, not beaten";
    // Stage 0 counts as beaten once progress stands in stage 1. Suit 3 then goes from 0 to 15, and
    // suit 1 keeps its level of 1.
    profile.SetUnlockedStageId(1);
    profile.SetUnlockedSubStageId(1);
    profile.UnlockEquipsByLevel();
    EXPECT_EQ((std::array{level(1), level(3), level(4)}), (std::array{1, 15, 0}));

    profile.UnlockAllLevel_Weapons_Equips();
    EXPECT_EQ(level(12), 15);
    for (const auto& [id, weapon] : profile.GetWeapons()) EXPECT_NE(weapon->Level(), 0) << id;
}

TEST_F(ProfileTest, ATrialLendsAWeaponForOneBattleAndSellsItForADay) {
    profile.GenerateTrialWeaponID(EDifficultMode::NORMAL, 0, 2);
    EXPECT_EQ(profile.GetTrialWeaponID(), -1) << "the server has not given the date";
    profile.CheckTrialPushDate(noon);
    profile.GenerateTrialWeaponID(EDifficultMode::NORMAL, 0, 2);
    // Holding the weapon itself lets the later checks work after the trial id is cleared.
    const Ref<Weapon> lent = profile.GetWeaponById(profile.GetTrialWeaponID());
    ASSERT_TRUE(lent);
    EXPECT_EQ(profile.GetBattleWeapons().front()->GunID, 1) << "only on offer";

    // Confirming replaces the whole loadout with the lent weapon; clearing brings gun 1 back and
    // puts the lent one on sale at a reduced price.
    profile.ConfirmTrialWeapon();
    EXPECT_EQ(profile.GetBattleWeapons(), std::vector{lent});
    profile.ClearTrialWeapon();
    EXPECT_EQ(profile.GetBattleWeapons().front()->GunID, 1);
    EXPECT_EQ(lent->Level(), Global::EQUIP_STATE_UNLOCKED);
    EXPECT_LT(lent->Price(), lent->price);

    // The clock and the countdown advance together: 86400 - 61 = 86339 seconds, shown as 23:58:59.
    DateTime::SetNow(noon + TimeSpan::FromSeconds(61));
    profile.CountDownTrialWeaponBuySeconds(61);
    EXPECT_EQ(profile.GetTrialWeaponBuySecondsString(), "23:58:59");
    // Only 62 seconds are ever counted down, so it is the clock, a full day on, that ends the
    // offer.
    DateTime::SetNow(noon + TimeSpan::FromDays(1));
    profile.CountDownTrialWeaponBuySeconds(1);
    profile.CheckTrialWeaponBuySecondsOver();
    EXPECT_EQ(profile.GetTrialWeaponBuyID(), -1);
    EXPECT_EQ(lent->Price(), lent->price);
}

TEST_F(ProfileTest, ALockedWeaponWhoseTrialIsDeclinedStaysLocked) {
    // Makes the carried gun far stronger than usual, to show that a declined offer still ends with
    // its damage at DamageInit.
    profile.GetWeaponById(1)->damage *= 3;
    profile.CheckTrialPushDate(noon);
    profile.GenerateTrialWeaponID(EDifficultMode::NORMAL, 0, 2);
    const Ref<Weapon> offered = profile.GetWeaponById(profile.GetTrialWeaponID());
    profile.ClearTrialWeapon();
    EXPECT_EQ(offered->Level(), Global::EQUIP_STATE_LOCKED);
    EXPECT_EQ(offered->damage, offered->DamageInit);
}

TEST_F(ProfileTest, FlasksAreDrunkOnlyWhereTheyHelp) {
    for (int id = 1; id <= 4; ++id) profile.GetItemById(id)->SetCount(1);
    profile.UseFlaskItems(true);
    EXPECT_EQ(profile.GetFlaskItemList().size(), 3u);
    EXPECT_EQ(profile.GetItemById(4)->GetCount(), 1) << "there is no experience outside versus";
}

TEST_F(ProfileTest, AchievementsFollowTheirCountersAndGrantTheirTitleOnce) {
    AchievementState& state = *profile.Achievement;
    EXPECT_EQ(state.achievements[0].CurrentNum, 0) << "a new player has none";
    const AchievementInfo& perks = At(state.achievements, EAchivementType::FivePerk);
    state.CheckAchievement_5Perk(4);
    EXPECT_TRUE(perks.CurrentNum == 4 && !perks.complete);
    state.CheckAchievement_5Perk(5);
    // Registering twice counts once: with the five-perk achievement, the total in entry 0 is 2,
    // not 3.
    state.CheckAchievement_Register();
    state.CheckAchievement_Register();
    EXPECT_TRUE(perks.complete);
    EXPECT_EQ(state.achievements[0].CurrentNum, 2);
    ASSERT_EQ(state.GetTitleList().size(), 3u);
    for (const AchievementInfo& achievement : state.achievements) {
        EXPECT_TRUE(achievement.Available && UserState::TitleDictionary().contains(achievement.TitleId));
    }
}

TEST_F(ProfileTest, AStageIsSweptWithAllItsStarsAndItsBoss) {
    AchievementState& state = *profile.Achievement;
    const AchievementInfo& secondStage = state.achievements[108];
    profile.SetSelectedStageIndex(1);
    for (int level = 1; level <= 5; ++level) {
        // AddAllStar takes no arguments, so the stage and level must be selected before it is
        // called.
        profile.SetSelectedSubStageIndex(level);
        state.AddAllStar();
    }
    state.AddMissionPlayed(EDifficultMode::NORMAL, 1, Global::BOSS_SUB_STAGE_ID, false);
    EXPECT_FALSE(secondStage.complete);
    state.AddMissionPlayed(EDifficultMode::NORMAL, 1, Global::BOSS_SUB_STAGE_ID, true);
    EXPECT_TRUE(secondStage.complete);
}

TEST_F(ProfileTest, CompanionStatisticsIgnoreKindsAndLevelsThatDoNotExist) {
    GameAnalysisManager& analysis = *profile.AnalysisManager;
    analysis.ProduceVoid(2);
    // Level n is counted at index n - 1: producing adds to index 0, and this upgrade to level 2
    // adds to index 1.
    analysis.VoidUpgrade(2, 2);
    for (const int level : {0, 7}) analysis.VoidUpgrade(2, level);
    analysis.ProduceVoid(6);
    analysis.ResolveVoid(-1, 1);
    // Level 6 is the last one counted, at index 5; level 7 would fall past the end of the array.
    analysis.ResolveVoid(2, 6);
    analysis.ResolveVoid(2, 7);
    EXPECT_EQ(analysis.VoidInfo[2].UpgradeNum, (std::array{1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(analysis.VoidInfo[2].ResolveNum, (std::array{0, 0, 0, 0, 0, 1}));
}

}  // namespace
}  // namespace zy

// Skills, armour and triggers outside a battle.
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/core/time.h"
#include "game/frame/damage_property.h"
#include "game/frame/game_app.h"
#include "game/frame/game_data_manager.h"
#include "game/net/request.h"
#include "game/net/request_tap.h"
#include "game/profile/user_state.h"
#include "game/skills/advanced_skill.h"
#include "game/skills/armor_set.h"
#include "game/skills/player_skill.h"
#include "game/skills/pvp_skill_manager.h"
#include "game/skills/temp_player_skill.h"
#include "game/weapons/weapon.h"
#include "support/sheets.h"

namespace zy {
namespace {

using enum SkillsType;
using On = EOnTriggerType;
using Off = EOffTriggerType;

// The profile belongs to the GameApp singleton, so every caller shares one object. Init runs at
// each call to start a test from a fresh profile, which also means that a second call resets what
// an earlier reference points to.
UserState& NewProfile() {
    UserState& profile = GameApp::GetInstance().GetUserState();
    profile.Init();
    return profile;
}

// The local share of the skill ends on return, so the reference is good only while the binding
// made by InitToPlayerSkill keeps the skill alive; don't use it after totals is gone. ALL_RES
// serves as the lamp: HasSkill(ALL_RES) on the totals tells whether the trigger is on.
AdvancedSkill& Bind(PlayerSkill& totals, On on, const char* onValue, Off off, const char* offValue) {
    const auto skill = std::make_shared<AdvancedSkill>();
    skill->SetOnTriggerType(on);
    skill->SetOnTriggerValues(onValue, "30");
    skill->SetOffTriggerType(off);
    skill->SetOffTriggerValues(offValue, "30");
    skill->AddSkill(ALL_RES, 10);
    skill->InitToPlayerSkill(totals);
    return *skill;
}

// The clock moves first, so that Loop sees the new time. The whole wait is a single step, however
// long it is.
void Wait(PlayerSkill& totals, float seconds) {
    Time::Advance(seconds);
    totals.Loop();
}

// Both sides need only a GetSkill, so a TempPlayerSkill can be held against a PlayerSkill. The
// tolerance takes up the rounding of sums built in a different order.
void ExpectSameTotals(const auto& actual, const auto& expected) {
    for (const SkillsType type : EnumValues<SkillsType>()) {
        EXPECT_NEAR(actual.GetSkill(type), expected.GetSkill(type), 1e-3) << EnumName(type);
    }
}

TEST(SkillTotals, PercentagesAreFractionsAndLeaveNoRemainder) {
    int percentages = 0;
    // The bound is inclusive, so SLOT_COUNT itself is asked about too. A new percentage type
    // changes the number expected below.
    for (int type = 0; type <= SkillTotals::SLOT_COUNT; ++type)
        percentages += Skill::isPercent(static_cast<SkillsType>(type));
    EXPECT_EQ(percentages, 58);

    PlayerSkill totals;
    // 10 + 33 + 7 is 50 percent and reads as 0.5, while HP_BOOTH is no percentage and stays 50.
    totals.AddSkills({{ALL_RES, 10}, {ALL_RES, 33}, {ALL_RES, 7}, {HP_BOOTH, 50}, {SKILL_COUNT, 1}});
    EXPECT_FLOAT_EQ(totals.GetSkill(ALL_RES), 0.5f);
    EXPECT_EQ(totals.GetSkill(HP_BOOTH), 50);
    // Taken off in another order than they were added, since float sums could then leave a tiny
    // rest that still counts as having the skill.
    totals.RemoveSkills({{ALL_RES, 33}, {ALL_RES, 10}, {ALL_RES, 7}});
    EXPECT_FALSE(totals.HasSkill(ALL_RES));
}

TEST(SkillGroup, ReadsValuesByColumnOrByNameAndSkipsTheLastRow) {
    // The second column is the group that InitSkillInfo asks for. The first row gives its values
    // by column, with the 0 between 50 and 25 yielding no skill; the second names its skill in the
    // same place where the first has 50.
    SetTestSheet("Skill", "All",
                 "1,7,a,,,0,0,,,0,,,,,50,0,25\n"
                 "2,7,b,,,0,3,,,4,2,,,,ALL_RES=-5\n"
                 "3,8,c,,,0,0,,,0,,,,,1\n");
    SkillGroup group("Perk 3");
    group.InitSkillInfo(7);
    // Group 8 stands only in the last row, which is skipped, so this adds nothing and the size
    // stays 2.
    group.InitSkillInfo(8);
    group.AddStaticSkill(FLY, 1);
    ASSERT_EQ(group.GetAdvancedSkills().size(), 2u);
    EXPECT_EQ(group.GetAdvancedSkills()[0]->GetInfoString(), "Perk 3 : HP_BOOTH 50;BULLET_DAMAGE 25;FLY 1;");
    // A single skill gives back the raw -5; only the totals turn percentages into fractions.
    EXPECT_EQ(group.GetAdvancedSkills()[1]->GetSkill(ALL_RES), -5);

    PlayerSkill totals;
    group.InitToPlayerSkill(totals);
    group.InitToPlayerSkill(totals);
    EXPECT_EQ(totals.GetSkill(HP_BOOTH), 50) << "binding twice counts once";
    group.UninitFromPlayerSkill();
    ExpectSameTotals(totals, PlayerSkill());
}

TEST(SkillTriggers, EachEventSwitchesOnlyItsOwnSkillsAndReportsWhereItShould) {
    const Weapon& rifle = *NewProfile().GetWeaponById(1);
    const DamageProperty melee(nullptr, 1, PlayerDamageType::MELEE);
    using P = PlayerSkill;
    using Event = std::function<void(P&)>;
    const Event attack = [&](P& p) { p.PlayerAttack(rifle); };
    const Event strike = [&](P& p) { p.PlayerHitTheTargetByDamageType(melee); };
    // These two makers capture by copy, because their parameter is gone by the time the event
    // runs. The two events above may capture by reference, as rifle and melee live as long as the
    // test.
    const auto fire = [](bool down) -> Event { return [=](P& p) { p.PlayerInputControllerChange(down); }; };
    const auto health = [](float rate) -> Event { return [=](P& p) { p.PlayerHpRateTrigger(rate); }; };
    // Each row is played in the order miss, start, end: the first must leave the skill off, the
    // second switch it on, the third off again. In the health row 0.3 does not start it, 0.29
    // does, and 0.3 ends it, so the border itself counts as not low.
    const struct {
        On on;
        const char* onValue;
        Off off;
        const char* offValue;
        Event miss, start, end;
        int reports;
    } cases[] = {
        {On::AFTER_ATTACK, "1", Off::AFTER_BE_HIT, "", &P::AllyDead, attack, &P::PlayerBeHit, 2},
        {On::AFTER_BE_HIT, "", Off::KILL_OTHERS, "", attack, &P::PlayerBeHit, &P::PlayerKillOthers, 2},
        {On::INPUT_CONTROLLER_CHANGE, "1", Off::INPUT_CONTROLLER_CHANGE, "0", attack, fire(true), fire(false), 2},
        {On::HIT_BY_DAMAGE_TYPE, "4", Off::ATTER_ATTACK_AND_BE_HIT, "", &P::PlayerDead, strike, attack, 1},
        {On::HP_RATE, "0", Off::HP_RATE, "1", health(0.3f), health(0.29f), health(0.3f), 0},
        {On::PLAYER_IN_POINT, "", Off::PLAYER_OUT_POINT, "", &P::PlayerCaptureFlag, &P::PlayerInPoint,
         &P::PlayerOutPoint, 0},
        {On::REBIRTH, "", Off::WAIT_TIME, "9", &P::TripleDead, &P::PlayerRebirth, &P::PlayerDeadClear, 1},
        {On::TRIPLE_DEAD, "", Off::HIT_BY_DAMAGE_TYPE, "0", &P::PlayerRebirth, &P::TripleDead, strike, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.on));
        int reports = 0;
        // Declared after the counter it writes to, so it is destroyed before it. Both are made
        // anew for each row, and no count carries over.
        const RequestTap tap([&](const Request&) { ++reports; });
        PlayerSkill totals;
        totals.needSendServerPlayerSkillCheck = true;
        Bind(totals, c.on, c.onValue, c.off, c.offValue);
        c.miss(totals);
        EXPECT_FALSE(totals.HasSkill(ALL_RES));
        c.start(totals);
        EXPECT_TRUE(totals.HasSkill(ALL_RES));
        c.end(totals);
        EXPECT_FALSE(totals.HasSkill(ALL_RES));
        EXPECT_EQ(reports, c.reports);
    }
}

TEST(SkillTriggers, ARenewedBuffRestartsAndADebuffIsLengthened) {
    PlayerSkill totals;
    AdvancedSkill& skill = Bind(totals, On::AFTER_BE_HIT, "", Off::WAIT_TIME, "4");
    skill.SetBuffState(EBuffState::DEBUFF);
    totals.AddSkill({DEBUFF_DURING_INCREASE, 50});
    totals.PlayerBeHit();
    // The debuff lasts 4 seconds and half as much again, so 6. Struck again at 3, it runs until 9:
    // still on at 8.9, gone at 9.1. Without the restart it would end at 6, without the lengthening
    // at 7.
    Wait(totals, 3);
    totals.PlayerBeHit();
    Wait(totals, 5.9f);
    EXPECT_FLOAT_EQ(totals.GetSkill(ALL_RES), 0.1f);
    EXPECT_EQ(skill.ActivedTimePercentage(), 1);
    Wait(totals, 0.2f);
    EXPECT_FALSE(skill.IsActived());
}

TEST(SkillTriggers, ASkillCastTwiceByOthersIsBoundOnce) {
    PlayerSkill totals;
    totals.TriggerSkillFromOtherPlayer(7001);
    totals.TriggerSkillFromOtherPlayer(7001);
    // An id that binds nothing: the count stays at 1. Had 7001 been bound twice, ALL_DAMAGE would
    // read 0.5.
    totals.TriggerSkillFromOtherPlayer(31337);
    EXPECT_EQ(totals.GetAdvancedSkills().size(), 1u);
    EXPECT_FLOAT_EQ(totals.GetSkill(ALL_DAMAGE), 0.25f);
    totals.TriggerOffSkillFromOtherPlayer(7001);
    EXPECT_FALSE(totals.HasSkill(ALL_DAMAGE));
}

TEST(Armor, PreviewChangingPieceByPieceAndRebuildingAllAgree) {
    UserState& profile = NewProfile();
    const TempPlayerSkill::Status outfits[] = {
        {1, 1, 1, 1, 2}, {5, 1, 1, 1, 2}, {5, 5, 5, 5, 11}, {5, 4, 7, 12, 5}, {1, 3, 4, 5, 1}, {12, 12, 12, 12, 9},
    };
    for (const auto& outfit : outfits) {
        TempPlayerSkill preview;
        preview.SetSkillFromUserState(profile);
        // The preview must come before SetAvatar, as it swaps from the outfit still worn. Each
        // round starts from the outfit that the round before left on.
        preview.ChangeEquipment(profile.GetAvatar(), outfit, profile);
        profile.SetAvatar(outfit);
        ExpectSameTotals(*profile.playerSkill, preview);
        EXPECT_FALSE(profile.mCurrentArmorSet->GetName().empty());
        profile.SaveCurrentCustomize(true, 0);
        // Loading the slot just saved builds the totals again from the stored loadout, the third
        // way to the same numbers.
        profile.LoadCurrentCustomize(true, 0);
        ExpectSameTotals(*profile.playerSkill, preview);
    }
    // Describes the last outfit in the list, so adding or moving rows there changes this text.
    EXPECT_EQ(profile.mCurrentArmorSet->GetAttributeForUI(), "Damage : +20\nMaximum health : +20\n");
}

TEST(Armor, AFriendsTotalsLeaveTheOwnOnesAlone) {
    UserState& profile = NewProfile();
    // Kept as text, since the live objects would change along with any leak and compare equal to
    // themselves.
    const std::string before = profile.playerSkill->GetInfoString();
    const std::string setBefore = profile.mCurrentArmorSet->GetName() + profile.mCurrentArmorSet->GetAttributeForUI();
    OnlineCustomizeData loadout;
    loadout.mAvatarIdArray = {1, 1, 1, 1, 99};
    loadout.mPvpSkillIdArray = {1, 999};
    const std::unique_ptr<PlayerSkill> theirs = PlayerSkill::ForForeignLoadout(loadout);
    EXPECT_EQ(theirs->GetSkill(HP_BOOTH), 1000);
    EXPECT_TRUE(theirs->HasSkill(HP_UP_RATE) && theirs->HasSkill(ASSAULT_BOOTH));
    EXPECT_EQ(profile.playerSkill->GetInfoString(), before);
    loadout.mAvatarIdArray = {5, 5, 5, 5, 5};
    // The result is dropped on purpose: only what building it might do to the own profile matters
    // here.
    PlayerSkill::ForForeignLoadout(loadout);
    EXPECT_EQ(profile.playerSkill->GetInfoString(), before);
    EXPECT_EQ(profile.mCurrentArmorSet->GetName() + profile.mCurrentArmorSet->GetAttributeForUI(), setBefore);
}

TEST(VersusSkills, PrestigeCountsOnlyInAVersusLoadout) {
    UserState& profile = NewProfile();
    profile.SetPrestige(5);
    // One loadout has to be there before slot 0 can be loaded with false, which picks the versus
    // side.
    profile.GetOnlinePlayer().SetOnlineCustomizeArray({OnlineCustomizeData()});
    profile.LoadCurrentCustomize(false, 0);
    EXPECT_FLOAT_EQ(profile.playerSkill->GetSkill(FINAL_RES), 0.02f);
    // The same slot number on the other side; the prestige bonus from the load before must be gone
    // from the totals.
    profile.LoadCurrentCustomize(true, 0);
    EXPECT_FALSE(profile.playerSkill->HasSkill(FINAL_RES));

    const PvpSkillManager& skills = profile.GetPvpSkillManager();
    EXPECT_EQ(skills.GetAllKillStreak().size(), 15u);
    EXPECT_EQ(skills.GetKillStreakByExternalId(4011)->GetDescription(),
              "Kills everyone, you too. Needs 20 kills in one life.");
}

}  // namespace
}  // namespace zy

/*
 * Tries the Frost Stone in its hall through a BossFight, which holds the soldier and the boss,
 * runs the clock and adds up the harm. The fixture keeps the fight and a typed reference to the
 * same boss, so a test can wound or place it by way of the fight and then read the boss's own
 * fields. Tests of difficulty and endurance build fights of their own instead, as they need
 * another setting or seed.
 */
#include "game/bosses/frost_stone/frost_stone.h"

#include <gtest/gtest.h>

#include "base/random.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/bosses/frost_stone/frost_stone_parameter.h"
#include "game/bosses/frost_stone/frost_stone_scripts.h"
#include "game/enemies/enemy_state.h"
#include "game/enemies/graphs/condition_graph.h"
#include "game/missions/destructible_object_script.h"
#include "game/net/bytes_buffer.h"
#include "game/net/response.h"
#include "support/boss_fight.h"

namespace zy {
namespace {

using Tuning = FrostStoneParameter;

class FrostStoneTest : public testing::Test {
protected:
    void Rest(float seconds) {
        boss.SetState("CoopLongIdle");
        fight.Run(seconds);
    }

    void EnrageIntoArmor() {
        // A loss of 46 percent is enough to bring on the rage, out of which the armour grows.
        fight.Wound(0.46f);
        ASSERT_TRUE(fight.RunUntil([&] { return boss.HasIceArmor; }));
    }

    static int Damage(int index) { return Tuning::GetInstance().GetDamage(index); }

    BossFight fight{EnemyType::FROST_STONE, "FrostStoneHall"};
    FrostStone& boss = FrostStone::Of(fight.Boss());
};

TEST_F(FrostStoneTest, ItsNodesHaveTheIdsThatTravelOnTheWire) {
    // Clients name a state to each other by its node's id, so a node added or moved in the graph
    // could make them read different states. The count and a few ids from along the graph catch
    // such a shift.
    const CreatureConditionInfo& graph = *boss.mGraph;
    EXPECT_EQ(graph.mAllConditionState.size(), 31u);
    EXPECT_EQ(graph.FindByState(EnemyBoss::BOSS_RAGE_STATE())->ID, 9);
    EXPECT_EQ(graph.FindByState(FrostStone::FROST_STONE_DASH_ATTACK_STATE())->ID, 14);
    EXPECT_EQ(graph.FindByState(FrostStone::FROST_STONE_ARMOR_UP_STATE())->ID, 21);
    EXPECT_EQ(graph.FindByTag("CoopRageState")->ID, 27);
    EXPECT_EQ(graph.FindByTag("CoopSkill1")->ID, 30);
}

TEST_F(FrostStoneTest, ItsOpeningThrowFallsShort) {
    ASSERT_TRUE(fight.RunUntilIn(Enemy::IDLE_STATE()));
    EXPECT_EQ(fight.TakeHarm(), 0);
}

TEST_F(FrostStoneTest, EveryAttackHitsASoldierWhoStandsStill) {
    fight.ExpectEachHurts({{FrostStone::FROST_STONE_MELEE_ATTACK_STATE01(), 4, Tuning::MELEE_ATTACK01},
                 {FrostStone::FROST_STONE_MELEE_ATTACK_STATE01(), 8, Tuning::MELEE_ATTACK01},
                 {FrostStone::FROST_STONE_MELEE_ATTACK_STATE02(), 4, Tuning::MELEE_ATTACK02},
                 {FrostStone::FROST_STONE_MELEE_ATTACK_STATE02(), 8, Tuning::MELEE_ATTACK02},
                 {FrostStone::FROST_STONE_SMALL_SNOW_BALL_ATTACK_STATE(), 20, Tuning::SMALL_SNOW_BALL},
                 {FrostStone::FROST_STONE_BIG_SNOW_BALL_ATTACK_STATE(), 35, Tuning::BIG_SNOW_BALL},
                 {FrostStone::FROST_STONE_JUMP_ATTACK_STATE01(), 25, Tuning::JUMP_ATTACK},
                 {FrostStone::FROST_STONE_DASH_ATTACK_STATE(), 40, Tuning::DASH},
                 {FrostStone::FROST_STONE_RANDOM_DASH_ATTACK_STATE01(), 20, Tuning::DASH},
                 {FrostStone::FROST_STONE_ICE_SPIKE_ATTACK_STATE(), 20, Tuning::ICE_SPIKE}},
                          Enemy::IDLE_STATE());
}

TEST_F(FrostStoneTest, LeftToItselfItUsesEveryAttack) {
    // The numbers are node ids, 14 being the dash attack. Rage and armour, 9 and 21, are not among
    // them, since the test does not wound the boss.
    EXPECT_TRUE(fight.Visits({3, 4, 5, 10, 13, 14, 17, 18, 19, 20}, 40));
}

TEST_F(FrostStoneTest, SpikesRiseWhereAnotherClientSays) {
    EnemyState& spikes = FrostStone::FROST_STONE_ICE_SPIKE_ATTACK_STATE();
    fight.Start(spikes, {0, 0, 20});
    BytesBuffer written;
    // Five points in a row at x = 30, so a spike raised at a place the boss chose for itself would
    // show in x.
    for (float z : {0, 5, 10, 15, 20}) written.AddVector3({30, 0, z});
    BytesBuffer received(written.GetValidBytes());
    spikes.DoResponse(boss, received);
    ASSERT_TRUE(fight.RunUntilIn(Enemy::IDLE_STATE()));
    ASSERT_EQ(fight.World().GetDestructibleDic().size(), 5u);
    for (const auto& spike : fight.World().GetDestructibleDic()) EXPECT_NEAR(spike->Owner().Position().x, 30, 0.01f);
}

TEST_F(FrostStoneTest, ArmourHalvesDamageBreaksAndGrowsBack) {
    EnrageIntoArmor();
    EXPECT_TRUE(boss.mArmorList.front()->ActiveSelf());
    const int hp = boss.Hp();
    // Halved, 0.08 costs 0.04 of the full hit points; the 2 below allows for rounding. The armour
    // wears with the blows: 0.08 leaves it standing, and 0.03 more, 0.11 in all, breaks it.
    fight.Wound(0.08f);
    fight.Run(0.1f);
    EXPECT_NEAR(hp - boss.Hp(), boss.MaxHp() * 0.04f, 2);
    EXPECT_TRUE(boss.HasIceArmor);

    fight.Wound(0.03f);
    fight.Run(0.1f);
    EXPECT_FALSE(boss.HasIceArmor);
    EXPECT_FALSE(boss.mArmorList.front()->ActiveSelf());
    EXPECT_TRUE(boss.IsIn(Enemy::GOTHIT_STATE()));
    EXPECT_FALSE(fight.RunUntil([&] { return boss.HasIceArmor; }, 20));
    EXPECT_TRUE(fight.RunUntil([&] { return boss.HasIceArmor; }));
}

TEST_F(FrostStoneTest, ArmourOutlastsAJump) {
    EnrageIntoArmor();
    fight.Start(FrostStone::FROST_STONE_JUMP_ATTACK_STATE01(), {0, 0, 20});
    // Nearly twice the 0.11 that breaks the armour on the ground, yet the break and its flinch are
    // held back until the jump's third state has been reached.
    fight.Wound(0.2f);
    ASSERT_TRUE(fight.RunUntilIn(FrostStone::FROST_STONE_JUMP_ATTACK_STATE03()));
    EXPECT_TRUE(boss.HasIceArmor);
    EXPECT_TRUE(fight.RunUntilIn(Enemy::GOTHIT_STATE(), 2));
}

TEST_F(FrostStoneTest, KilledInArmourItDiesAndPaysOnce) {
    EnrageIntoArmor();
    const int cash = fight.Soldier().GetBossCash();
    // Twice the full hit points, as the armour lets half through: 2 * 0.5 is still enough to kill.
    fight.Wound(2);
    fight.Step();
    const int paid = fight.Soldier().GetBossCash();
    EXPECT_GT(paid, cash);
    EXPECT_FALSE(fight.RunUntil([&] { return !boss.IsIn(Enemy::DEAD_STATE()); }, 4));
    EXPECT_TRUE(boss.IsDead());
    EXPECT_EQ(fight.Soldier().GetBossCash(), paid);
}

TEST_F(FrostStoneTest, TheMastersMessageStripsTheArmour) {
    boss.GrowArmor();
    BytesBuffer body(4);
    body.AddInt(boss.EnemyID);
    // The message goes its whole way: made by its type, filled from the bytes, then carried out.
    // Its body is the boss's id alone.
    const auto response = Response::CreateResponse(ResponseType::FrostStoneRemoveIceArmor);
    response->ReadData(body.GetBytes());
    response->ProcessLogic();
    EXPECT_FALSE(boss.HasIceArmor);
}

TEST_F(FrostStoneTest, AnArmouredDashLeavesIceThatHurtsOnceASecond) {
    boss.GrowArmor();
    fight.Start(FrostStone::FROST_STONE_DASH_ATTACK_STATE(), {0, 0, 35});
    ASSERT_TRUE(fight.RunUntilIn(Enemy::IDLE_STATE()));
    const Ref<Object> patch = Scene::Find("B3_IceGround(Clone)");
    ASSERT_TRUE(patch);
    // Drops the harm of the dash itself. In the 1.5 s that follow the ice hurts twice, which
    // leaves room for one second between the two.
    fight.TakeHarm();
    fight.PlaceSoldier(patch->Position().WithY(0.1f));
    Rest(1.5f);
    EXPECT_EQ(fight.TakeHarm(), 2 * Damage(Tuning::ICE_GROUND));
    Rest(5);
    EXPECT_FALSE(patch);
}

TEST_F(FrostStoneTest, SpikesFallToGunfireToTheBossAndToTime) {
    Rest(0.1f);
    // Of these three one is gone within half a second, brought down by the boss; one then falls to
    // the gun and the last to time. The one shot down alone adds to IceSpikeDestroy.
    for (Vector3 point : {Vector3{0, 0, 10}, Vector3{0, 0, 20}, Vector3{20, 0, 0}})
        FrostStoneIceSpikeScript::Raise(boss, point);
    fight.Run(0.5f);
    EXPECT_EQ(fight.World().GetDestructibleDic().size(), 2u);

    fight.Fire(true);
    const auto shootIt = [&] {
        fight.AimAt({0, 1.5f, 10});
        return fight.Soldier().IceSpikeDestroy == 1;
    };
    EXPECT_TRUE(fight.RunUntil(shootIt, 6));
    fight.Fire(false);
    fight.Run(10);
    EXPECT_TRUE(fight.World().GetDestructibleDic().empty());
    EXPECT_EQ(fight.Soldier().IceSpikeDestroy, 1);
}

TEST_F(FrostStoneTest, ASnowballWithNowhereToFlyIsNotThrown) {
    // These points differ in height alone, which gives no direction over the ground; the next pair
    // lies 10 m apart along x, and the ball is thrown.
    ThrowSmallSnowBall(boss, {5, 0, 5}, {5, 2, 5}, true);
    EXPECT_FALSE(Scene::Find("B3_Snowball01_ball(Clone)"));
    ThrowSmallSnowBall(boss, {5, 0, 5}, {15, 0, 5}, true);
    EXPECT_TRUE(Scene::Find("B3_Snowball01_ball(Clone)"));
}

TEST_F(FrostStoneTest, AsATwinItRollsRightOntoItsPlace) {
    boss.CoopMoveToPosition({20, 0, 10});
    ASSERT_TRUE(fight.RunUntil([&] { return boss.IsStateMatch("CoopSkillIdle"); }, 4));
    EXPECT_LT((boss.GetPosition() - Vector3{20, 0, 10}).Flat().Length(), 0.6f);
}

// Its next idle decision, with these counts of blows landed and begun since the last step back.
bool StepsBackAfter(EDifficultMode difficulty, int landed, int begun) {
    BossFight fight(EnemyType::FROST_STONE, "FrostStoneHall", difficulty);
    EnemyBoss& boss = fight.Boss();
    fight.PlaceSoldier({0, 0.1f, 0});
    fight.Start(Enemy::IDLE_STATE(), {0, 0, 20});
    boss.mMeleeAttackHasHitPlayer = landed;
    boss.MeleeAttackHasUsedNum = begun;
    EXPECT_TRUE(fight.RunUntil([&] { return !boss.IsIn(Enemy::IDLE_STATE()); }, 2));
    const bool steppedBack = boss.IsIn(EnemyBoss::BOSS_STEP_BACK_STATE());
    // A step back clears both counts, and another choice leaves at least one standing: after 0
    // landed and 4 begun on heroic, the 4 has to be 0 again.
    EXPECT_EQ(steppedBack, boss.mMeleeAttackHasHitPlayer == 0 && boss.MeleeAttackHasUsedNum == 0);
    return steppedBack;
}

TEST(FrostStoneSteps, BackAfterTwoBlowsLandedButOnHeroicOnlyAfterFourBegun) {
    EXPECT_TRUE(StepsBackAfter(EDifficultMode::NORMAL, 2, 0));
    // The two refusals set high the count that does not matter: three begun on normal, nine landed
    // on heroic.
    EXPECT_FALSE(StepsBackAfter(EDifficultMode::NORMAL, 1, 3));
    EXPECT_FALSE(StepsBackAfter(EDifficultMode::HEROIC, 9, 3));
    EXPECT_TRUE(StepsBackAfter(EDifficultMode::HEROIC, 0, 4));
}

class FrostStoneEndurance : public testing::TestWithParam<int> {};

TEST_P(FrostStoneEndurance, FightsInArmourForFiveMinutesWithoutGettingStuck) {
    BossFight fight(EnemyType::FROST_STONE, "FrostStoneHall");
    Random::Seed(GetParam());
    // More than the 0.46 that brings on the armour elsewhere in these tests.
    fight.Wound(0.5f);
    fight.Endure(300, 40);
}

INSTANTIATE_TEST_SUITE_P(Seeds, FrostStoneEndurance, testing::Values(1, 2, 3));

}  // namespace
}  // namespace zy

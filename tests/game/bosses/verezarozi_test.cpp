/*
 * Checks the Verezarozi boss: the harm its moves do, the attacks it chooses, its push, fire balls
 * and cyclones, and how wounds and difficulty change them. A typical test puts the soldier at the
 * origin and the boss in front of him along z, starts one move and polls the fight until the boss
 * is idle again. Harm is read through TakeHarm, which answers what was lost since the last call,
 * so an old amount has to be dropped before a move is judged. Free functions build fights of their
 * own where the difficulty varies.
 */
#include "game/bosses/verezarozi/verezarozi.h"

#include <gtest/gtest.h>

#include <set>

#include "base/random.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/bosses/para_hit_check_script.h"
#include "game/bosses/verezarozi/verezarozi_parameter.h"
#include "game/bosses/verezarozi/verezarozi_scripts.h"
#include "game/enemies/graphs/condition_graph.h"
#include "support/boss_fight.h"

namespace zy {
namespace {

using Tuning = VerezaroziParameter;

int DamageOf(int index) { return Tuning::GetInstance().GetDamage(index); }

class VerezaroziTest : public testing::Test {
protected:
    void Start(EnemyState& move, float distance) {
        fight.PlaceSoldier({0, 0.1f, 0});
        fight.Start(move, {0, 0, distance});
        // Drops harm taken before the move, which would otherwise be counted as its first blow.
        fight.TakeHarm();
    }

    // Runs to the end of the move and holds the boss there. Answers the sizes of the blows that the soldier took.
    std::set<int> FinishAndWait(float seconds) {
        std::set<int> blows;
        // The comma operator records the harm before it tests for idle, so a blow in the last step
        // of the move is kept. Polls without harm put 0 into the set.
        EXPECT_TRUE(fight.RunUntil([&] { return blows.insert(fight.TakeHarm()), boss.IsIn(Enemy::IDLE_STATE()); }));
        // The boss now stands about 42 from a soldier at the origin (30 along x and 30 along z),
        // so its body is out of the way while what the move left behind plays out.
        boss.SetPosition({30, 0, 30});
        // It answers false each time so that the wait runs its full length, and it sets the idle
        // state again at each poll so that the boss does not go on to a new attack.
        const auto hold = [&] { return boss.SetState(Enemy::IDLE_STATE()), blows.insert(fight.TakeHarm()), false; };
        std::ignore = fight.RunUntil(hold, seconds);
        return blows;
    }

    BossFight fight{EnemyType::VEREZAROZI, "VerezaroziHall"};
    Verezarozi& boss = Verezarozi::Of(fight.Boss());
};

TEST_F(VerezaroziTest, NodeIdsAreThoseOfTheWire) {
    EXPECT_EQ(boss.mGraph->mAllConditionState.size(), 21u);
    EXPECT_EQ(boss.mGraph->FindByState(Verezarozi::VEREZAROZI_THREE_ATTACK_PRE())->ID, 11);
    EXPECT_EQ(boss.mGraph->FindByState(Verezarozi::VEREZAROZI_DASH_ATTACK())->ID, 18);
}

TEST_F(VerezaroziTest, EachAttackHurtsASoldierWhoStandsInIt) {
    // Some moves have two rows, for a near and a far soldier. The big fire ball has a third one at
    // 20, where the damage looked for is that of FIRE_GROUND.
    const struct {
        EnemyState& move;
        float distance;
        int damageIndex;
    } cases[] = {
        {Verezarozi::VEREZAROZI_MELEE_ATTACK_STATEO1(), 4.8f, Tuning::MELEE_ATTACK01},
        {Verezarozi::VEREZAROZI_MELEE_ATTACK_STATEO1(), 8.3f, Tuning::MELEE_ATTACK01},
        {Verezarozi::VEREZAROZI_MELEE_ATTACK_STATEO2(), 4.8f, Tuning::MELEE_ATTACK02},
        {Verezarozi::VEREZAROZI_MELEE_ATTACK_STATEO2(), 8.3f, Tuning::MELEE_ATTACK02},
        {Verezarozi::VEREZAROZI_THREE_ATTACK_PRE(), 24, Tuning::THREE_HIT_ATTACK},
        {Verezarozi::VEREZAROZI_THREE_FIRE_BALL(), 13, Tuning::THREE_FIRE_BALL},
        {Verezarozi::VEREZAROZI_THREE_FIRE_BALL(), 29, Tuning::THREE_FIRE_BALL},
        {Verezarozi::VEREZAROZI_BIG_FIRE_BALL(), 10, Tuning::BIG_FIRE_BALL},
        {Verezarozi::VEREZAROZI_BIG_FIRE_BALL(), 29, Tuning::BIG_FIRE_BALL},
        {Verezarozi::VEREZAROZI_BIG_FIRE_BALL(), 20, Tuning::FIRE_GROUND},
        {Verezarozi::VEREZAROZI_BREATHE_IN_STATE(), 22, Tuning::BREATHE_IN_ATTACK},
        {Verezarozi::VEREZAROZI_BREATHE_FIRE_BALL_STATE(), 14, Tuning::MOUTH},
        {Verezarozi::VEREZAROZI_DASH_ATTACK(), 35, Tuning::DASH},
        {Verezarozi::VEREZAROZI_CYCLONE_STATE(), 20, Tuning::CYCLONE},
    };
    for (const auto& c : cases) {
        Start(c.move, c.distance);
        // A blow may land after the boss is idle again, hence the seven seconds more. Asking with
        // contains needs one blow of the right size and lets others pass.
        EXPECT_TRUE(FinishAndWait(7).contains(DamageOf(c.damageIndex))) << c.damageIndex << " from " << c.distance;
    }
}

TEST_F(VerezaroziTest, LeftToItselfItUsesEveryAttack) {
    EXPECT_TRUE(fight.Visits({3, 4, 5, 11, 12, 13, 14, 15, 16, 17, 18, 19}, 40));
    fight.Wound(0.65f);
    EXPECT_TRUE(fight.Visits({9, 20, 21}, 40));
}

TEST_F(VerezaroziTest, ItsEntranceFallsShortOfTheSoldier) {
    Start(boss.BirthState(), 26);
    // A set of just 0 means that no poll saw any harm; a single blow would add a second element.
    EXPECT_EQ(FinishAndWait(5), std::set{0});
}

TEST_F(VerezaroziTest, BlowsAwayOnlyASoldierInFront) {
    Start(Verezarozi::VEREZAROZI_PUSH_STATE(), 20);
    FinishAndWait(0);
    EXPECT_NEAR(fight.Soldier().GetPosition().z, -16, 1);
    EXPECT_FALSE(boss.mSkill.BreatheOutVfx->ActiveSelf());

    Start(Verezarozi::VEREZAROZI_PUSH_STATE(), 20);
    // The push is already under way when the soldier is moved to 30, behind the boss at 20, so his
    // staying there tests the direction and not the start of the move.
    fight.Run(1);
    fight.PlaceSoldier({0, 0.1f, 30});
    FinishAndWait(0);
    EXPECT_NEAR(fight.Soldier().GetPosition().z, 30, 0.1f);
}

TEST_F(VerezaroziTest, FansInterleave) {
    ShootVerezaroziFan(boss, {0, 2, 30}, 0);
    ShootVerezaroziFan(boss, {0, 2, 30}, 1);
    std::multiset<long> angles;
    for (const auto& ball : Scene::FindComponents<ParaHitCheckScript>())
        angles.insert(std::lround(Angle(ball->Speed, boss.GetObject()->Forward())));
    // Angle gives no sign, so balls to the left and to the right yield the same number. One ball
    // straight ahead and seven pairs from 5 to 35 degrees make the 15 balls of the two fans
    // together.
    EXPECT_EQ(angles, (std::multiset<long>{0, 5, 5, 10, 10, 15, 15, 20, 20, 25, 25, 30, 30, 35, 35}));
}

TEST_F(VerezaroziTest, TheCycloneBallCarriesAHarmlessFireBall) {
    VerezaroziCycloneFireBallScript::Launch(boss, {20, 8, 30}, {20, 0, -10}, nullptr);
    const Ref<Object> carried = Scene::FindComponent<VerezaroziCycloneFireBallScript>()->Owner().Child(0);
    fight.Run(0.5f);
    ASSERT_TRUE(carried && carried->ActiveInHierarchy());
    // After half a second of flight the fire ball still sits on its carrier, so it does not fly by
    // itself. Once the cyclone appears it must be switched off, though not destroyed.
    EXPECT_LT(carried->LocalPosition().Length(), 0.01f);
    EXPECT_TRUE(fight.RunUntil([] { return Scene::FindComponent<VerezaroziCycloneScript>() != nullptr; }, 2));
    EXPECT_TRUE(carried && !carried->ActiveSelf());
}

TEST_F(VerezaroziTest, CyclonesAndPullingFansComeOnlyWithItsRage) {
    const auto draws = [&] {
        std::set<EnemyState*> drawn;
        // A hundred draws make a missed choice unlikely: among five equally likely ones, a given
        // one would stay unseen with a chance of 0.8 to the hundredth power, about 2e-10.
        for (int i = 0; i < 100; ++i) {
            Start(Enemy::IDLE_STATE(), 20);
            EXPECT_TRUE(fight.RunUntil([&] { return !boss.IsIn(Enemy::IDLE_STATE()); }, 1));
            drawn.insert(boss.GetState());
        }
        return drawn;
    };
    std::set calm{&Enemy::CATCHING_STATE(), &Verezarozi::VEREZAROZI_THREE_ATTACK_PRE(),
                  &Verezarozi::VEREZAROZI_BIG_FIRE_BALL()};
    // Copied before calm receives its last two attacks, so that raging holds the shared three and
    // then its own two.
    std::set raging = calm;
    calm.insert({&Verezarozi::VEREZAROZI_THREE_FIRE_BALL(), &Verezarozi::VEREZAROZI_BREATHE_IN_STATE()});
    raging.insert({&Verezarozi::VEREZAROZI_BREATHE_FIRE_BALL_STATE(), &Verezarozi::VEREZAROZI_CYCLONE_STATE()});
    EXPECT_EQ(draws(), calm);
    fight.Wound(0.65f);
    ASSERT_TRUE(fight.RunUntilIn(EnemyBoss::BOSS_RAGE_STATE(), 3));
    EXPECT_EQ(draws(), raging);
}

TEST_F(VerezaroziTest, IsHurtByGunfireAndDies) {
    Start(Verezarozi::VEREZAROZI_PUSH_STATE(), 15);
    fight.AimAt(boss);
    fight.Hold("mouse 0", 1);
    EXPECT_LT(boss.Hp(), boss.MaxHp());
    fight.Wound(1);
    EXPECT_TRUE(fight.RunUntil([&] { return boss.IsDead(); }, 4));
}

// What the boss turns to after it has twice begun the attack on a soldier who stands still that far in front of it,
// and each time hurt him.
const EnemyState* AfterTwoBlows(EDifficultMode difficulty, EnemyState& attack, float distance) {
    BossFight fight(EnemyType::VEREZAROZI, "VerezaroziHall", difficulty);
    EnemyBoss& boss = fight.Boss();
    for (int blow = 0; blow < 2; ++blow) {
        fight.PlaceSoldier({0, 0.1f, 0});
        fight.Start(attack, {0, 0, distance});
        // Cleared for each blow, so that the check below cannot pass on harm left from the first
        // one.
        fight.TakeHarm();
        EXPECT_TRUE(fight.RunUntilIn(Enemy::IDLE_STATE()));
        EXPECT_GT(fight.TakeHarm(), 0) << "blow " << blow;
    }
    EXPECT_TRUE(fight.RunUntil([&] { return !boss.IsIn(Enemy::IDLE_STATE()); }, 2));
    return boss.GetState();
}

TEST(VerezaroziSteps, BackAfterTwoBlowsOfItsBodyLandButNotOnHeroicNorForFireBalls) {
    const EnemyState& back = EnemyBoss::BOSS_STEP_BACK_STATE();
    EXPECT_EQ(AfterTwoBlows(EDifficultMode::NORMAL, Verezarozi::VEREZAROZI_MELEE_ATTACK_STATEO1(), 4.8f), &back);
    EXPECT_EQ(AfterTwoBlows(EDifficultMode::NORMAL, Verezarozi::VEREZAROZI_THREE_ATTACK_PRE(), 24), &back);
    EXPECT_NE(AfterTwoBlows(EDifficultMode::HEROIC, Verezarozi::VEREZAROZI_MELEE_ATTACK_STATEO1(), 4.8f), &back);
    EXPECT_NE(AfterTwoBlows(EDifficultMode::NORMAL, Verezarozi::VEREZAROZI_BIG_FIRE_BALL(), 10), &back);
}

// How far a push carries a soldier who stands 20 in front of the boss, and how fast a cyclone then comes for him.
struct Blowing {
    float push;
    float cycloneSpeed;
};

Blowing BlowingOn(EDifficultMode difficulty) {
    BossFight fight(EnemyType::VEREZAROZI, "VerezaroziHall", difficulty);
    Verezarozi& boss = Verezarozi::Of(fight.Boss());
    fight.PlaceSoldier({0, 0.1f, 0});
    fight.Start(Verezarozi::VEREZAROZI_PUSH_STATE(), {0, 0, 20});
    EXPECT_TRUE(fight.RunUntilIn(Enemy::IDLE_STATE()));
    // The soldier starts at z 0 with the boss at 20, so he is driven towards negative z; turning
    // the sign gives the distance.
    const float push = -fight.Soldier().GetPosition().z;

    const auto hold = [&] { return boss.SetState(Enemy::IDLE_STATE()), false; };
    fight.PlaceSoldier({-30, 0.1f, -30});
    // The ball is aimed at a spot about 70 away from the soldier, so a cyclone that covers 7 or 8
    // in a second does not reach him while it is being measured.
    VerezaroziCycloneFireBallScript::Launch(boss, {20, 3, 20}, {20, 0, 19}, fight.Soldier().GetObject());
    EXPECT_TRUE(fight.RunUntil([] { return Scene::FindComponent<VerezaroziCycloneScript>() != nullptr; }, 3));
    const Ref<Object> cyclone = &Scene::FindComponent<VerezaroziCycloneScript>()->Owner();
    const Vector3 from = cyclone->Position();
    std::ignore = fight.RunUntil(hold, 1);
    // The cyclone was followed for one second, so the flat distance it covered is also its speed.
    return {push, (cyclone->Position() - from).Flat().Length()};
}

TEST(Verezarozi, OnHeroicBlowsHarderAndItsCyclonesAreFaster) {
    const Blowing normal = BlowingOn(EDifficultMode::NORMAL);
    const Blowing heroic = BlowingOn(EDifficultMode::HEROIC);
    // The ratio is 17 / 15, about 1.133, and may lie between 1.103 and 1.163. Neither push is
    // fixed here by its absolute length.
    EXPECT_NEAR(heroic.push / normal.push, 17.0f / 15, 0.03f);
    EXPECT_NEAR(normal.cycloneSpeed, 7, 0.2f);
    EXPECT_NEAR(heroic.cycloneSpeed, 8, 0.2f);
}

class VerezaroziEndurance : public VerezaroziTest, public testing::WithParamInterface<int> {};

TEST_P(VerezaroziEndurance, NeitherSticksNorEscapesInFiveMinutes) {
    // The fixture has already built the fight by now, so the seed governs the random draws made
    // from here on.
    Random::Seed(GetParam());
    fight.Endure(150, 40);
    fight.Wound(0.65f);
    fight.Endure(150, 40);
}

INSTANTIATE_TEST_SUITE_P(Seeds, VerezaroziEndurance, testing::Values(1, 2, 3));

}  // namespace
}  // namespace zy

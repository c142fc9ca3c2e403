#include "game/bosses/slasher.h"

#include <gtest/gtest.h>

#include "base/random.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/bosses/slasher/slasher_scripts.h"
#include "game/bosses/slasher_parameter.h"
#include "game/enemies/enemy_state.h"
#include "game/enemies/graphs/condition_graph.h"
#include "game/frame/bone_name.h"
#include "support/boss_fight.h"

namespace zy {
namespace {

using Tuning = SlasherParameter;

int DamageOf(int index) { return Tuning::GetInstance().GetDamage(index); }

class SlasherTest : public testing::Test {
protected:
    // Runs one move from that far ahead of the soldier, until the boss is idle again, and answers the harm done.
    int HarmOf(EnemyState& move, float distance) {
        fight.PlaceSoldier({0, 0.1f, 0});
        fight.Start(move, {0, 0, distance});
        fight.TakeHarm();
        EXPECT_TRUE(fight.RunUntil(
            [&] { return boss.IsIn(Enemy::IDLE_STATE()) || boss.IsIn(Slasher::SLASHER_WEAPON_IDLE_STATE()); }));
        boss.SetState("CoopLongIdle");  // waits there while its shots arrive
        boss.SetPosition({30, 0, 30});
        fight.Run(4);
        return fight.TakeHarm();
    }

    BossFight fight{EnemyType::SLASHER, "SlasherHall"};
    Slasher& boss = dynamic_cast<Slasher&>(fight.Boss());
};

TEST_F(SlasherTest, NodeIdsAreThoseOfTheWire) {
    EXPECT_EQ(boss.mGraph->mAllConditionState.size(), 44u);
    EXPECT_EQ(boss.GetID(EEnemyStateID::SLASHER_ATTACK03), 11);
    EXPECT_EQ(boss.GetID(EEnemyStateID::SLASHER_WEAPON_DROP), 30);
    EXPECT_EQ(boss.mGraph->FindByTag("CoopDash")->ID, 39);
    EXPECT_EQ(boss.mGraph->FindByTag("CoopSkill2")->ID, 44);
}

TEST_F(SlasherTest, EachAttackHurtsASoldierWhoStandsInItOnce) {
    boss.BladeWindNumber = 3;
    const struct {
        EnemyState& move;
        float distance;
        int damageIndex;
    } cases[] = {
        {Slasher::SLASHER_ATTACK01_STATE(), 4.5f, Tuning::MELEE_ATTACK01},
        {Slasher::SLASHER_ATTACK01_STATE(), 8.3f, Tuning::MELEE_ATTACK01},
        {Slasher::SLASHER_ATTACK02_STATE(), 4.5f, Tuning::MELEE_ATTACK02},
        {Slasher::SLASHER_ATTACK02_STATE(), 8.3f, Tuning::MELEE_ATTACK02},
        {Slasher::SLASHER_ATTACK03_STATE(), 27, Tuning::WAVE_DIRECT},
        {Slasher::SLASHER_WEAPON_WAVE_STATE(), 15, Tuning::WAVE_DIRECT},
        {Slasher::SLASHER_WEAPON_ATTACK01_STATE(), 8, Tuning::WEAPON_ATTACK01},
        {Slasher::SLASHER_WEAPON_ATTACK02_STATE(), 8, Tuning::WEAPON_ATTACK02},
        {Slasher::SLASHER_WEAPON_BLADE_STATE(), 20, Tuning::WEAPON_BLADE},
    };
    for (const auto& attack : cases) {
        EXPECT_EQ(HarmOf(attack.move, attack.distance), DamageOf(attack.damageIndex))
            << "attack " << attack.damageIndex << " from " << attack.distance;
    }
    EXPECT_EQ(HarmOf(Slasher::SLASHER_ATTACK01_STATE(), 13), 0);
}

// These may add a touch, a second wave or further thorns.
TEST_F(SlasherTest, ChargesAndAreaAttacksReachHim) {
    EXPECT_GE(HarmOf(Slasher::SLASHER_DASH01_STATE(), 32), DamageOf(Tuning::DASH));
    EXPECT_GE(HarmOf(Slasher::SLASHER_WEAPON_DASH01_STATE(), 32), DamageOf(Tuning::WEAPON_DASH));
    EXPECT_GE(HarmOf(Slasher::SLASHER_RANGE02_STATE(), 20), DamageOf(Tuning::LEAP));
    EXPECT_GE(HarmOf(Slasher::SLASHER_ATTACK03_STATE(), 4), DamageOf(Tuning::WAVE_ROUND));
    EXPECT_GE(HarmOf(Slasher::SLASHER_RANGE01_STATE(), 16), DamageOf(Tuning::RAIN_EXPLODE));
    EXPECT_GE(HarmOf(Slasher::SLASHER_WEAPON_RANGE01_STATE(), 16), DamageOf(Tuning::RAIN_EXPLODE));
}

// Its hit points gone, it falls and lies three seconds before the fight is won: in that time neither its touch nor
// what it threw before it fell harms a soldier who stays where he is. Killed in the middle of its rain of thorns, a
// soldier beside it lost 45 to each thorn that came down after, and 70 to its touch.
TEST_F(SlasherTest, AFallenSlasherHarmsNoOne) {
    const struct {
        const char* name;
        EnemyState& move;
        float distance;
        float killedAfter;
    } cases[] = {
        {"thorns", Slasher::SLASHER_RANGE01_STATE(), 3, 1.1f},
        {"thorns", Slasher::SLASHER_RANGE01_STATE(), 6, 1.5f},
        {"wave", Slasher::SLASHER_ATTACK03_STATE(), 4, 0.9f},
        {"armed thorns", Slasher::SLASHER_WEAPON_RANGE01_STATE(), 3, 1.3f},
        {"strike", Slasher::SLASHER_ATTACK01_STATE(), 3, 0.5f},
    };
    for (const auto& each : cases) {
        BossFight fight{EnemyType::SLASHER, "SlasherHall"};
        EnemyBoss& slasher = fight.Boss();
        const Vector3 stand{0, 0.1f, 0};
        fight.PlaceSoldier(stand);
        fight.Start(each.move, {0, 0, each.distance});
        fight.Run(each.killedAfter);
        fight.TakeHarm();
        fight.Wound(1.1f);
        const bool rose = fight.RunUntil(
            [&] {
                fight.PlaceSoldier(stand);
                return slasher.IsDead();
            },
            5);
        EXPECT_TRUE(rose && slasher.IsDead());
        EXPECT_EQ(fight.TakeHarm(), 0) << "killed " << each.killedAfter << " s into its " << each.name << " from "
                                       << each.distance;
    }
}

// Armed, it steps back after three to five close blows; it pulls each of the hall's six sticks once, and each armed spell
// lasts 30 s. With the soldier turning up anywhere in the hall, all six spells passed without so many close blows in
// seven runs of ten one after another in one program, whose draws fall on other frames of the game's clock: he turns up
// within 29 m of its middle meanwhile, still far enough off at times for its armed charge.
TEST_F(SlasherTest, LeftToItselfItUsesEveryAttackBareHandedAndArmed) {
    EXPECT_TRUE(fight.Visits({2, 9, 10, 11, 12, 13, 14, 15, 16, 33}, 40));
    fight.Wound(0.45f);
    EXPECT_TRUE(fight.Visits({8, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 30, 31, 32, 34}, 30));
}

// Beyond the reach of its touch, and within that of its step back.
TEST_F(SlasherTest, ItsStepsBackKickASoldierAtItsFeet) {
    const struct {
        EnemyState& stepBack;
        EnemyState& next;
        int damageIndex;
    } cases[] = {{Slasher::SLASHER_STEPBACK_STATE(), Slasher::SLASHER_ATTACK03_STATE(), Tuning::BACK},
                 {Slasher::SLASHER_WEAPON_STEPBACK_STATE(), Slasher::SLASHER_WEAPON_WAVE_STATE(), Tuning::WEAPON_BACK}};
    for (const auto& each : cases) {
        fight.PlaceSoldier({0, 0.1f, 0});
        fight.Start(each.stepBack, {0, 0, 3.8f});
        fight.TakeHarm();
        ASSERT_TRUE(fight.RunUntilIn(each.next, 3));
        EXPECT_EQ(fight.TakeHarm(), DamageOf(each.damageIndex)) << each.damageIndex;
        boss.SetState("CoopLongIdle");
        fight.Run(3);
    }
}

TEST_F(SlasherTest, StepsBackShortOfAWallAndThenSendsAWave) {
    fight.PlaceSoldier({0, 0.1f, 25});
    fight.Start(Slasher::SLASHER_STEPBACK_STATE(), {0, 0, 32});
    ASSERT_TRUE(fight.RunUntilIn(Slasher::SLASHER_ATTACK03_STATE(), 2));
    EXPECT_NEAR(boss.GetPosition().z, 38, 0.6f);
}

// The leap commits to where the soldier stands at its take-off and lands LEAP_OVER_DISTANCE beyond it; the charge
// commits to where he stands when it locks on and runs DASH_OVER_DISTANCE beyond it. A soldier who steps aside after
// that has it land where it committed to, off his line: at his side or behind him.
TEST_F(SlasherTest, LandsBeyondWhereTheSoldierStoodWhenItCommitted) {
    const Vector3 start{0, 0, 15};
    const Vector3 stood{2, 0.1f, 0};
    fight.PlaceSoldier(stood);
    fight.Start(Slasher::SLASHER_RANGE02_STATE(), start);
    ASSERT_TRUE(fight.RunUntil([&] { return Distance(boss.GetPosition().Flat(), start) > 0.01f; }, 3));
    fight.PlaceSoldier({-12, 0.1f, 0});
    ASSERT_TRUE(fight.RunUntilIn(Enemy::IDLE_STATE(), 3));
    const Vector3 way = (stood - start).Flat();
    const Vector3 landing = start + way.Normalized() * (way.Length() + Tuning::LEAP_OVER_DISTANCE);
    EXPECT_LT(Distance(boss.GetPosition().Flat(), landing), 0.5f)
        << boss.GetPosition().x << " " << boss.GetPosition().z;

    boss.SetState("CoopLongIdle");
    fight.PlaceSoldier(stood);
    fight.Start(Slasher::SLASHER_DASH01_STATE(), {0, 0, 32});
    ASSERT_TRUE(fight.RunUntil([&] { return boss.mIsTargetLock; }, 5));
    const Vector3 lockedFrom = boss.GetPosition().Flat();
    fight.PlaceSoldier({-12, 0.1f, 0});
    ASSERT_TRUE(fight.RunUntilIn(Enemy::IDLE_STATE(), 5));
    const Vector3 run = (stood - lockedFrom).Flat();
    const Vector3 end = lockedFrom + run.Normalized() * (run.Length() + Tuning::DASH_OVER_DISTANCE);
    EXPECT_LT(Distance(boss.GetPosition().Flat(), end), 0.5f) << boss.GetPosition().x << " " << boss.GetPosition().z;
}

TEST_F(SlasherTest, PullsAStickUndisturbedAndLaterHurlsItIntoAWall) {
    fight.Wound(0.4f);
    ASSERT_TRUE(fight.RunUntilIn(Slasher::SLASHER_WEAPON_GET_DASH02_STATE(), 60));
    SlasherStickScript& stick = *boss.mTargetStick;
    const Vector3 grip = stick.Owner().Position();
    fight.Wound(0.01f);
    EXPECT_TRUE(boss.IsIn(Slasher::SLASHER_WEAPON_GET_DASH02_STATE()));

    ASSERT_TRUE(fight.RunUntil([&] { return boss.mHasWeapon; }));
    EXPECT_TRUE(stick.Owner().IsInside(*boss.GetObject()));
    EXPECT_LT(Distance(stick.Owner().Position(), grip), 0.5f);
    EXPECT_EQ(Scene::FindAllWithTag("SlasherStick").size(), 5u);

    ASSERT_TRUE(fight.RunUntilIn(Slasher::SLASHER_WEAPON_DROP_STATE(), 45));
    EXPECT_GE(HarmOf(Slasher::SLASHER_WEAPON_DROP_STATE(), 25), DamageOf(Tuning::WEAPON_DROP));
    EXPECT_FALSE(boss.mHasWeapon);
    EXPECT_TRUE(stick.Obstacle->Enabled());
    EXPECT_NEAR(stick.Owner().Parent()->Position().z, -39, 1.5f);
}

// The stick in its hand fades with the body, as it gives way to the lens or fades when dead, and keeps its own fade
// near the lens; hurled away, it is drawn whole again.
TEST_F(SlasherTest, TheStickInItsHandFadesWithItsBodyAndNotOnceThrown) {
    fight.Wound(0.4f);
    ASSERT_TRUE(fight.RunUntil([&] { return boss.mHasWeapon; }, 60));
    const Material& stick = *boss.mTargetStick->Owner().GetComponentInChildren<Renderer>()->GetMaterial();
    const Material& body = *boss.GetObject()->GetComponentInChildren<SkinnedMeshRenderer>()->GetMaterial();
    const float nearFade = stick.GetFloat("_NearFade");
    ASSERT_GT(nearFade, 0);
    boss.SetState(Enemy::FADE_OUT_STATE());
    fight.Run(0.6f);
    ASSERT_LT(body.GetFloat("_AlphaAfterDead"), 0.9f);
    EXPECT_NEAR(stick.GetFloat("_AlphaAfterDead"), body.GetFloat("_AlphaAfterDead"), 0.01f);
    EXPECT_EQ(stick.GetFloat("_NearFade"), nearFade);
    EXPECT_EQ(stick.ShaderName(), "LitAlpha");
    boss.ThrowStick();
    fight.Run(0.1f);
    EXPECT_LT(body.GetFloat("_AlphaAfterDead"), 0.9f);
    EXPECT_EQ(stick.GetFloat("_AlphaAfterDead"), 1);
}

TEST_F(SlasherTest, FetchesAndThrowsEmptyHandedWhenItNeverLearntOfTheStick) {
    boss.FindWeaponByID(99);
    fight.Start(Slasher::SLASHER_WEAPON_GET_DASH01_STATE(), {0, 0, 20});
    ASSERT_TRUE(fight.RunUntilIn(Slasher::SLASHER_WEAPON_IDLE_STATE()));
    boss.SetState(Slasher::SLASHER_WEAPON_DROP_STATE());
    EXPECT_TRUE(fight.RunUntilIn(Slasher::SLASHER_DASH01_STATE(), 3));
}

TEST_F(SlasherTest, ShootsNoThornStraightDown) {
    SlasherShots::ShotThornRain(boss, {3, 5, 3}, {3, 0, 3}, 0);
    EXPECT_FALSE(Scene::FindComponent<SlasherThornScript>());
}

class SlasherUnderFire : public testing::TestWithParam<int> {};

TEST_P(SlasherUnderFire, IsHurtByTheGun) {
    Battle battle({.weapon = GetParam()});
    Enemy& boss = battle.Spawn(EnemyType::SLASHER, {0, 0, 5});
    boss.SetState("CoopLongIdle");
    for (int pull = 0; pull < 3; ++pull) {
        battle.AimAt(boss);
        battle.Hold("mouse 0", 1.5f);
    }
    EXPECT_LT(boss.Hp(), boss.MaxHp());
}

INSTANTIATE_TEST_SUITE_P(Guns, SlasherUnderFire, testing::Values(1, 2, 3, 4, 8, 12, 19));

// A shot on the far end of either scythe, wide of his body, hurts him as one on the body does.
TEST(SlasherScythes, AShotOnEitherScytheHurtsHim) {
    for (const char* scythe :
         {"Bip01 Ponytail1/Bip01 Ponytail11/Bip01 Ponytail12", "Bip01 Ponytail2/Bip01 Ponytail21/Bip01 Ponytail22"}) {
        Battle battle({.weapon = 1});
        Enemy& boss = battle.Spawn(EnemyType::SLASHER, {0, 0, 20});
        boss.SetState("CoopLongIdle");
        battle.Step(0.5f);
        const Ref<Object> blade = boss.GetObject()->Find(std::string("Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Neck/") +
                                                         "Bip01 Neck1/Bip01 Head/" + scythe);
        ASSERT_TRUE(blade) << scythe;
        const Vector3 tip = blade->TransformPoint({0, 0, 3});
        const Vector3 middle = boss.GetPosition() + Vector3::UP * 2.2f;
        ASSERT_GT(Distance(tip.Flat(), middle.Flat()), 3) << scythe << ": the tip lies wide of his body";
        battle.AimAt(tip);
        battle.Fire(true);
        for (int frame = 0; frame < 30; ++frame) {
            battle.AimAt(blade->TransformPoint({0, 0, 3}));
            battle.Step(0.02f);
        }
        battle.Fire(false);
        EXPECT_LT(boss.Hp(), boss.MaxHp()) << scythe;
    }
}

// Resting, its eyes stand some 2.6 m ahead of its feet, over its forefeet, where 3.6 m took them above the top of
// the firing view from a few steps ahead of it.
TEST(SlasherHead, ItsEyesStandOverItsForefeet) {
    Battle battle({.weapon = 1});
    Enemy& boss = battle.Spawn(EnemyType::SLASHER, {0, 0, 20});
    boss.SetState("CoopLongIdle");
    battle.Step(0.5f);
    const Vector3 feet = boss.GetPosition();
    const Ref<Object> eye = boss.GetObject()->Find(BoneName::SLASHER_EYE);
    ASSERT_TRUE(eye);
    const float ahead = Dot(eye->Position() - feet, boss.GetObject()->Forward().Flat().Normalized());
    EXPECT_GT(ahead, 2);
    EXPECT_LT(ahead, 3);
    EXPECT_GT(eye->Position().y - feet.y, 3.5f) << "its eyes stay well over a soldier's head";
}

class SlasherEndurance : public SlasherTest, public testing::WithParamInterface<int> {};

TEST_P(SlasherEndurance, NeitherSticksNorEscapesInFiveMinutes) {
    Random::Seed(GetParam());
    fight.Endure(100, 40);
    fight.Wound(0.45f);
    fight.Endure(200, 40);
    EXPECT_LT(Scene::FindAllWithTag("SlasherStick").size(), 5u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SlasherEndurance, testing::Values(1, 2, 3));

}  // namespace
}  // namespace zy

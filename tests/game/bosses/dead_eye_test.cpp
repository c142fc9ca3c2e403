/*
 * Plays fights against Dead Eye, a boss that fights both from the floor and from the roof, and
 * checks its attacks, its changes between the two and its death in either place. The fixture
 * builds the fight; tests then force a state, or set the boss's health and leave it to decide, and
 * step until a state or a harm is reached. Two tests look at rendering instead, asking how far a
 * material fades at a given depth before a lens set behind the soldier. Harm adds up until it is
 * read, so several tests read it once beforehand to clear it.
 */
#include "game/bosses/dead_eye/dead_eye.h"

#include <gtest/gtest.h>

#include "base/random.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/bosses/dead_eye/dead_eye_parameter.h"
#include "game/enemies/enemy_state.h"
#include "game/enemies/graphs/condition_graph.h"
#include "drive/lens_nearness.h"
#include "engine/render/renderer.h"
#include "game/enemies/hazards.h"
#include "support/boss_fight.h"

namespace zy {
namespace {

using Tuning = DeadEyeParameter;

// The height at which the boss hangs on the roof; Climb checks it to within 0.01.
constexpr float CEILING = 16;

class DeadEyeTest : public testing::Test {
protected:
    // The harm that one attack does to a soldier who stands that far in front of it.
    int HarmOf(EnemyState& attack, float distance, float height = 0) {
        // A height above zero marks a roof attack, which ends in the roof's idle state and not the
        // floor's. The callback moves GroundRoofStartTime up to the present, so that time counted
        // from it starts afresh for the attack.
        return fight.HarmOf({attack, distance, 0},
                            height > 0 ? DeadEye::DEAD_EYE_ROOF_IDLE_STATE() : Enemy::IDLE_STATE(), height,
                            [&] { boss.GroundRoofStartTime = Time::Now(); });
    }

    void Rest(float seconds) {
        // The long idle keeps the boss from starting an attack, so harm taken during the rest
        // comes from something left over.
        boss.SetState("CoopLongIdle");
        fight.Run(seconds);
    }

    // Goes up by way of the real dash, so the boss arrives as it would in a fight. The method must
    // return void for the ASSERT macros, and a failed one returns from here, not from the test
    // that called it.
    void Climb() {
        fight.Start(Enemy::IDLE_STATE(), {0, 0, 20});
        boss.SetState("DashUp");
        ASSERT_TRUE(fight.RunUntilIn(DeadEye::DEAD_EYE_ROOF_IDLE_STATE()));
        ASSERT_NEAR(boss.GetPosition().y, CEILING, 0.01f);
    }

    // Asks the tuning on each call, so a change of difficulty in mid-test shows in the result.
    static int Damage(int index) { return Tuning::GetInstance().GetDamage(index); }

    BossFight fight{EnemyType::DEAD_EYE, "DeadEyeHall"};
    DeadEye& boss = DeadEye::Of(fight.Boss());
};

TEST_F(DeadEyeTest, ItsNodesHaveTheIdsThatTravelOnTheWire) {
    const CreatureConditionInfo& graph = *boss.mGraph;
    // The count guards against nodes added or removed; the samples below, by state and by tag,
    // guard the order. The last tag's id, 53, equals the count.
    EXPECT_EQ(graph.mAllConditionState.size(), 53u);
    EXPECT_EQ(graph.FindByState(DeadEye::DEAD_EYE_DASH02_ATTACK_STATE())->ID, 13);
    EXPECT_EQ(graph.FindByState(DeadEye::DEAD_EYE_ROOF_NET_RAY_STATE())->ID, 25);
    EXPECT_EQ(graph.FindByState(DeadEye::DEAD_EYE_ROOF_DEAD_STATE())->ID, 39);
    const std::pair<const char*, int> tags[] = {{"LaserCatch", 5}, {"DashUp", 17},    {"RoofDeadFall", 34},
                                                {"CoopBorn", 41},  {"CoopDash2", 46}, {"CoopSkill4", 53}};
    for (const auto& [tag, id] : tags) EXPECT_EQ(graph.FindByTag(tag)->ID, id) << tag;
}

TEST_F(DeadEyeTest, EveryGroundAttackHitsASoldierWhoStandsStill) {
    // Attacks listed twice are tried at a near and a far distance, such as 12 and 26 for the
    // X-ray, so that a gap at one end of the reach shows up.
    fight.ExpectEachHurts({{DeadEye::DEAD_EYE_MELEE_ATTACK01_STATE(), 4.5f, Tuning::MELEE_ATTACK01},
                 {DeadEye::DEAD_EYE_MELEE_ATTACK01_STATE(), 7.9f, Tuning::MELEE_ATTACK01},
                 {DeadEye::DEAD_EYE_MELEE_ATTACK02_STATE(), 4.5f, Tuning::MELEE_ATTACK02},
                 {DeadEye::DEAD_EYE_MELEE_ATTACK02_STATE(), 7.9f, Tuning::MELEE_ATTACK02},
                 {DeadEye::DEAD_EYE_X_RAY_STATE(), 12, Tuning::X_RAY},
                 {DeadEye::DEAD_EYE_X_RAY_STATE(), 26, Tuning::X_RAY},
                 {DeadEye::DEAD_EYE_4_RAY_STATE(), 20, Tuning::_4_RAY},
                 {DeadEye::DEAD_EYE_SHOULDER_RAY_STATE(), 20, Tuning::SHOULDER_RAY},
                 {DeadEye::DEAD_EYE_SHOULDER_RAY_STATE(), 14, Tuning::SHOULDER_RAY},
                 {DeadEye::DEAD_EYE_ROCK_ATTACK_STATE(), 20, Tuning::ROCK_ATTACK},
                 {DeadEye::DEAD_EYE_DASH01_ATTACK_STATE(), 40, Tuning::DASH},
                 {DeadEye::DEAD_EYE_LEAP_ATTACK_STATE(), 35, Tuning::LEAP_ATTACK}},
                          Enemy::IDLE_STATE(), [&] { boss.GroundRoofStartTime = Time::Now(); });
}

// The first rock of its ground attack comes down on the soldier, and so between him and the lens behind him. There it
// fades as the props about the scenery do, from the wide view and the firing one alike, where it lay solid over the
// whole picture; what of it stands beyond him stays whole, and it still hurts him.
TEST_F(DeadEyeTest, TheRockThatComesDownOnHimFadesBeforeTheLens) {
    fight.Start(DeadEye::DEAD_EYE_ROCK_ATTACK_STATE(), {0, 0, 20});
    // The first harm marks the moment when the rock has come down on the soldier; its bounds are
    // read on that same step.
    ASSERT_TRUE(fight.RunUntil([&] { return fight.TakeHarm() > 0; }, 4));
    const Vector3 feet = fight.Soldier().GetPosition();
    Ref<Renderer> rock;
    for (const Ref<LaserScript>& strike : Scene::FindComponents<LaserScript>()) {
        const Ref<Renderer> look = strike->Owner().GetComponentInChildren<Renderer>();
        // Heights are levelled out, so the strike is matched by its place on the floor alone,
        // within half a metre of his feet. Strikes without a renderer are passed over.
        if (look && Distance(strike->Owner().Position().WithY(0), feet.WithY(0)) < 0.5f) rock = look;
    }
    ASSERT_TRUE(rock);
    const Material& paint = *rock->GetMaterial();
    const Bounds bounds = rock->WorldBounds();
    // The rock has to reach more than a metre to both sides of him along z. Otherwise the depths
    // probed below would not lie on the rock.
    ASSERT_LT(bounds.min.z, feet.z - 1);
    ASSERT_GT(bounds.max.z, feet.z + 1);
    for (const float behind : {4.0f, 2.0f}) {  // the wide view's distance, and the firing view's
        // The lens looks along z from behind him, so a depth is a point's z less the lens's. With
        // his feet at z 0 and the lens 4 behind, a rock edge at -1.5 lies at depth 2.5.
        const Vector3 lens = feet + Vector3{0, 1.7f, -behind};
        View view(lens, Quaternion::IDENTITY, Matrix4::Perspective(60, 1.5f, 0.3f, 1000), false);
        // The focus is the distance to the soldier, which sets how near counts as in the way.
        view.focus = behind;
        EXPECT_LT(LensNearness(paint, view, bounds.min.z - lens.z), 0.05f) << behind;
        // A point 1.2 short of the soldier, at depth 2.8 in the wide view and 0.8 in the firing
        // one, must be all but gone: 0 is faded and 1 is whole.
        EXPECT_LT(LensNearness(paint, view, behind - 1.2f), 0.05f) << behind;
        EXPECT_GT(LensNearness(paint, view, bounds.max.z - lens.z), 0.9f) << behind;
    }
}

// The net's eight lanes fan out under it and cross round the soldier, and their curtains of light, each standing over
// its lane, added up there into one slab of glow over the floor and what stood on it. Near the lens a curtain now fades
// as the props about the scenery do, its lane on the floor staying whole, and beyond it each curtain stands faint.
TEST_F(DeadEyeTest, TheNetsCurtainsFadeBeforeTheLensAndItsLanesDoNot) {
    fight.Start(DeadEye::DEAD_EYE_ROOF_NET_RAY_STATE(), {0, CEILING, 20});
    // The lanes are 70 m long: the effects' looks drawn that long over the floor, flat on it or standing up from it.
    std::vector<Ref<Renderer>> floors, curtains;
    // Both lists are emptied on each poll, since looks are gathered anew and would otherwise be
    // counted twice.
    ASSERT_TRUE(fight.RunUntil([&] {
        floors.clear();
        curtains.clear();
        for (const Ref<Renderer>& look : Scene::FindComponents<Renderer>()) {
            if (!look->Owner().ActiveInHierarchy() || !look->Enabled() || look->Owner().Name() != "Look") continue;
            const Bounds bounds = look->WorldBounds();
            const Vector3 size = bounds.max - bounds.min;
            // The bounds follow the world's axes, so a slanted lane measures shorter than its 70
            // m: turned by 30 degrees it still spans about 60.6 and passes the limit of 60. The
            // other limits drop what hangs above the floor or stands too tall for a curtain.
            if (std::max(size.x, size.z) < 60 || bounds.min.y > 1 || size.y > 3.5f) continue;
            (size.y < 0.5f ? floors : curtains).push_back(look);
        }
        // Stops at eight looks of either kind, yet eight of each are expected below, so lanes and
        // curtains have to appear on the same step.
        return floors.size() + curtains.size() >= 8;
    }, 6));
    EXPECT_EQ(floors.size(), 8u) << "each lane on the floor apart from its curtain";
    EXPECT_EQ(curtains.size(), 8u);
    const Vector3 lens = fight.Soldier().GetPosition() + Vector3{0, 1.7f, -4};
    View view(lens, Quaternion::IDENTITY, Matrix4::Perspective(60, 1.5f, 0.3f, 1000), false);
    // With the focus at 4, the curtain is probed at half and at twice that distance: gone at 2,
    // whole at 8. The lane on the floor is probed at 0.5, nearer still, and must not fade at all.
    view.focus = 4;
    for (const Ref<Renderer>& floor : floors) {
        EXPECT_GT(LensNearness(*floor->GetMaterial(), view, 0.5f), 0.99f) << "a lane on the floor, whole before the lens";
    }
    for (const Ref<Renderer>& curtain : curtains) {
        EXPECT_LT(LensNearness(*curtain->GetMaterial(), view, 2), 0.05f) << "its curtain, gone before the lens";
        EXPECT_GT(LensNearness(*curtain->GetMaterial(), view, 8), 0.99f) << "and whole farther off";
    }
}

TEST_F(DeadEyeTest, EveryRoofLaserHitsASoldierWhoStandsStill) {
    EXPECT_EQ(HarmOf(DeadEye::DEAD_EYE_ROOF_X_RAY_STATE(), 15, CEILING), 2 * Damage(Tuning::ROOF_X_RAY));
    EXPECT_GE(HarmOf(DeadEye::DEAD_EYE_ROOF_CONTINUE_RAY_STATE(), 15, CEILING), 5 * Damage(Tuning::CONTINUE_RAY));
    // One burst of each fan, and nothing from the beams that drew them.
    EXPECT_EQ(HarmOf(DeadEye::DEAD_EYE_ROOF_NET_RAY_STATE(), 20, CEILING), 2 * Damage(Tuning::NET_RAY));
    int lanes = 0;  // they are shifted at random
    // A single cast may miss a soldier who stands still, so the harm of five is summed and one hit
    // among them is enough.
    for (int i = 0; i < 5; ++i) lanes += HarmOf(DeadEye::DEAD_EYE_ROOF_4_RAY_STATE(), 15, CEILING);
    EXPECT_GE(lanes, Damage(Tuning::ROOF_4_RAY));
}

TEST_F(DeadEyeTest, OnHeroicTheNetIsCastThreeTimes) {
    // Chosen before any damage is read, because the scaled values depend on it: Heroic makes the
    // net's damage fifteen times its table entry.
    fight.Profile().SetSelectedDifficultMode(EDifficultMode::HEROIC);
    EXPECT_EQ(Damage(Tuning::NET_RAY), 15 * Tuning::GetInstance().DAMAGES[Tuning::NET_RAY]);
    fight.Start(DeadEye::DEAD_EYE_ROOF_NET_RAY_STATE(), {0, CEILING, 20});
    ASSERT_TRUE(fight.RunUntil([&] { return boss.mConditionState->ID == 21; }));
    // One cast does the net's damage twice, as the roof laser test shows, so three casts make six.
    // The harm is read in one go at node 21, after the last cast.
    EXPECT_EQ(fight.TakeHarm(), 6 * Damage(Tuning::NET_RAY));
}

TEST_F(DeadEyeTest, LeftToItselfItUsesEveryAttack) {
    // Leaves about 70 percent of its health, below the mark at which it begins to use the roof.
    // Without that, roof nodes such as 25, the net, could not be visited.
    fight.Wound(0.3f);
    EXPECT_TRUE(fight.Visits({4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 16, 22, 23, 24, 25, 31, 32}, 40));
}

TEST_F(DeadEyeTest, ItsOpeningLaserIsOnlyAWarning) {
    // No move is forced here: the boss plays its opening by itself, and the harm of the whole time
    // up to its first idle must be zero.
    ASSERT_TRUE(fight.RunUntilIn(Enemy::IDLE_STATE()));
    EXPECT_EQ(fight.TakeHarm(), 0);
}

TEST_F(DeadEyeTest, AnInterruptedLaserLeavesNoBeamBehind) {
    fight.Start(DeadEye::DEAD_EYE_SHOULDER_RAY_STATE(), {0, 0, 20});
    // Waiting for harm makes sure that the beam is burning when the wound interrupts it.
    ASSERT_TRUE(fight.RunUntil([&] { return fight.TakeHarm() > 0; }));
    fight.Wound(0.16f);
    EXPECT_TRUE(boss.IsIn(Enemy::GOTHIT_STATE()));
    Rest(4);
    EXPECT_EQ(fight.TakeHarm(), 0);
}

TEST_F(DeadEyeTest, ItGoesUpOnlyWhenWoundedAndLaterPouncesOnTheSoldier) {
    boss.SetHp(ToInt(boss.MaxHp() * 0.76f));
    // At 76 percent it must stay down for the whole 40 seconds, and at 74 it must go up, which
    // puts the mark between the two.
    EXPECT_FALSE(fight.RunUntil([&] { return boss.IsOnRoof(); }, 40));
    boss.SetHp(ToInt(boss.MaxHp() * 0.74f));
    ASSERT_TRUE(fight.RunUntil([&] { return boss.IsOnRoof(); }));

    fight.PlaceSoldier({10, 0.1f, -10});
    ASSERT_TRUE(fight.RunUntilIn(DeadEye::DEAD_EYE_ROOF_DOWN_STATE(), 40));
    EXPECT_NEAR(boss.GetPosition().y, CEILING, 0.5f);
    // Clears the harm done by the roof attacks, so that what is read after the landing belongs to
    // the pounce.
    fight.TakeHarm();
    ASSERT_TRUE(fight.RunUntilIn(Enemy::IDLE_STATE()));
    EXPECT_GE(fight.TakeHarm(), Damage(Tuning::DOWN_ATTACK));
    EXPECT_NEAR(boss.GetPosition().y, 0, 0.01f);
    // The shadow must hang under the boss's own object again once it is back on the floor.
    EXPECT_EQ(boss.Shadow->Parent(), boss.GetObject());
}

TEST_F(DeadEyeTest, ItCanBeShotDownOnlyAfterTenSecondsOnTheRoof) {
    Climb();
    // The same wound interrupts the boss on the floor, but so soon after the climb it must change
    // nothing.
    fight.Wound(0.16f);
    EXPECT_TRUE(boss.IsIn(DeadEye::DEAD_EYE_ROOF_IDLE_STATE()));
    fight.Run(10);

    // Puts health 50 points above 70 percent, so that a short burst of fire carries it across that
    // mark.
    boss.SetHp(ToInt(boss.MaxHp() * 0.7f) + 50);
    fight.PlaceSoldier({boss.GetPosition().x, 0.1f, boss.GetPosition().z + 18});
    fight.Fire(true);
    const auto shootUntilItFalls = [&] {
        // Aims again on each poll, so the shots follow the boss if it moves.
        fight.AimAt(boss);
        return boss.IsStateMatch("RoofFall");
    };
    ASSERT_TRUE(fight.RunUntil(shootUntilItFalls, 6));
    ASSERT_TRUE(fight.RunUntilIn(DeadEye::DEAD_EYE_FALL_RECOVER_STATE(), 2));
    EXPECT_NEAR(boss.GetPosition().y, 0, 0.01f);
    EXPECT_TRUE(fight.RunUntilIn(Enemy::IDLE_STATE(), 5));
}

TEST_F(DeadEyeTest, KilledOnTheRoofItFallsAndPaysOnce) {
    Climb();
    const int cash = fight.Soldier().GetBossCash();
    fight.Wound(1.1f);
    ASSERT_TRUE(fight.RunUntilIn(DeadEye::DEAD_EYE_ROOF_DEAD_STATE(), 2));
    // Read as soon as the death on the roof begins. The same sum after the fall and the landing
    // shows that the later stages of dying pay nothing more.
    const int paid = fight.Soldier().GetBossCash();
    EXPECT_GT(paid, cash);
    fight.Run(5);
    EXPECT_TRUE(boss.IsDead());
    EXPECT_NEAR(boss.GetPosition().y, 0, 0.01f);
    EXPECT_EQ(fight.Soldier().GetBossCash(), paid);
}

TEST_F(DeadEyeTest, KilledJustAfterItsPounceItStaysOnTheFloor) {
    Climb();
    boss.SetState(DeadEye::DEAD_EYE_ROOF_DOWN_STATE());
    // Kills it on the first step at floor height, close on the end of the pounce, where a death
    // meant for the roof would leave it at the wrong height.
    ASSERT_TRUE(fight.RunUntil([&] { return boss.GetPosition().y < 0.01f; }));
    fight.Wound(1.1f);
    EXPECT_TRUE(fight.RunUntil([&] { return boss.IsDead(); }, 5));
    EXPECT_NEAR(boss.GetPosition().y, 0, 0.01f);
}

TEST_F(DeadEyeTest, AsATwinItRunsToItsPlaceAndFiresFromThere) {
    boss.CoopMoveToPosition({20, 0, 10});
    ASSERT_TRUE(fight.RunUntil([&] { return boss.IsStateMatch("CoopSkillIdle"); }, 4));
    // Height is left out, and a stop up to 0.6 short of the place or past it counts as arrival.
    EXPECT_LT((boss.GetPosition() - Vector3{20, 0, 10}).Flat().Length(), 0.6f);
    boss.CoopCastSkill();
    ASSERT_TRUE(fight.RunUntilIn(Enemy::IDLE_STATE()));
    // Must be set again by the time the skill is over, so that the boss goes on following its
    // target.
    EXPECT_TRUE(boss.NeedUpdateTargetPosition);
}

// Holds no fight of its own; each seed's test builds a new one.
class DeadEyeEndurance : public testing::TestWithParam<int> {};

TEST_P(DeadEyeEndurance, RagesAndFightsForFiveMinutesWithoutGettingStuck) {
    BossFight fight(EnemyType::DEAD_EYE, "DeadEyeHall");
    // Seeded after the fight is built, so random numbers drawn while building it don't alter the
    // run for a given seed.
    Random::Seed(GetParam());
    fight.Wound(0.65f);
    // The rage has to begin before the five minutes are counted, so the whole stretch is fought
    // after it.
    ASSERT_TRUE(fight.RunUntilIn(EnemyBoss::BOSS_RAGE_STATE()));
    fight.Endure(300, 40);
}

INSTANTIATE_TEST_SUITE_P(Seeds, DeadEyeEndurance, testing::Values(1, 2, 3));

}  // namespace
}  // namespace zy

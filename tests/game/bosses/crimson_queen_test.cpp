/*
 * Plays short fights between the Crimson Queen and one soldier, and checks what her attacks do to
 * him and what he can do to her. The fixture builds the fight in her hall. A test forces a move
 * with the soldier at a chosen distance, steps the engine until a condition holds, and compares
 * the harm he took with the tuning tables. Between moves she is held idle so that what she has
 * already launched can play out alone. The endurance tests at the end leave her free to choose for
 * five minutes on several seeds.
 */
#include "game/bosses/crimson_queen/crimson_queen.h"

#include <gtest/gtest.h>

#include "base/random.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/bosses/crimson_queen/crimson_queen_parameter.h"
#include "game/bosses/crimson_queen/crimson_queen_scripts.h"
#include "game/bosses/crimson_queen/funnel.h"
#include "game/enemies/graphs/condition_graph.h"
#include "game/enemies/hazards.h"
#include "game/net/bytes_buffer.h"
#include "support/boss_fight.h"

namespace zy {
namespace {

using Tuning = CrimsonQueenParameter;

int DamageOf(int index) { return Tuning::GetInstance().GetDamage(index); }

class CrimsonQueenTest : public testing::Test {
protected:
    // She stands at the centre.
    void Start(EnemyState& move, float distance) {
        fight.PlaceSoldier({0, 0.1f, -distance});
        fight.Start(move, {});
        // The result is dropped on purpose: harm from before the move must not count towards the
        // next reading.
        fight.TakeHarm();
    }

    // Runs while she is kept from deciding anything.
    bool Hold(
        float seconds, const std::function<bool()>& until = [] { return false; }) {
        // The comma puts her back into idle on each poll before the condition is tested, so she
        // can't begin a move of her own. With the default condition the hold lasts the full time.
        return fight.RunUntil([&] { return queen.SetState(Enemy::IDLE_STATE()), until(); }, seconds);
    }

    // The match is exact, and reading the harm also uses it up. Two hits landing between polls
    // would add up to another number and not count.
    bool Takes(int damageIndex) { return fight.TakeHarm() == DamageOf(damageIndex); }

    BossFight fight{EnemyType::CRIMSON_QUEEN, "CrimsonQueenHall"};
    // Bound to the boss inside the fight, so it must stay declared after it: members are
    // initialised in order of declaration.
    CrimsonQueen& queen = CrimsonQueen::Of(fight.Boss());
};

TEST_F(CrimsonQueenTest, NodeIdsAreThoseOfTheWire) {
    // The count catches a node added or removed even where the two ids sampled below stay the
    // same.
    EXPECT_EQ(queen.mGraph->mAllConditionState.size(), 15u);
    EXPECT_EQ(queen.mGraph->FindByState(CrimsonQueen::CRIMSON_QUEEN_FUNNEL_LASER_STATE())->ID, 7);
    EXPECT_EQ(queen.mGraph->FindByState(EnemyBoss::BOSS_RAGE_STATE())->ID, 14);
}

TEST_F(CrimsonQueenTest, EachAttackHurtsASoldierWhoStandsInItAndEnds) {
    const struct {
        EnemyState& move;
        float distance;
        int damageIndex;
    } cases[] = {
        {CrimsonQueen::CRIMSON_QUEEN_MELEE_ATTACK_STATE01(), 4.5f, Tuning::MELEE_ATTACK01},
        {CrimsonQueen::CRIMSON_QUEEN_MELEE_ATTACK_STATE01(), 8.3f, Tuning::MELEE_ATTACK01},
        {CrimsonQueen::CRIMSON_QUEEN_MELEE_ATTACK_STATE02(), 4.5f, Tuning::MELEE_ATTACK02},
        {CrimsonQueen::CRIMSON_QUEEN_MELEE_ATTACK_STATE02(), 8.3f, Tuning::MELEE_ATTACK02},
        {CrimsonQueen::CRIMSON_QUEEN_TAIL_LASER_STATE(), 9, Tuning::TAIL_LASER},
        {CrimsonQueen::CRIMSON_QUEEN_TAIL_LASER_STATE(), 40, Tuning::TAIL_LASER},
        {CrimsonQueen::CRIMSON_QUEEN_FUNNEL_LASER_STATE(), 25, Tuning::FUNNEL_LASER},
        {CrimsonQueen::CRIMSON_QUEEN_DASH_ATTACK_STATE(), 33, Tuning::DASH},
    };
    for (const auto& c : cases) {
        Start(c.move, c.distance);
        // The harm is polled on each step, so a hit with a different damage is discarded and the
        // wait goes on for the one expected.
        EXPECT_TRUE(fight.RunUntil([&] { return Takes(c.damageIndex); }, 6)) << c.damageIndex << " from " << c.distance;
        EXPECT_TRUE(fight.RunUntilIn(Enemy::IDLE_STATE()));
        EXPECT_FALSE(Scene::FindComponent<LaserScript>());
        // Two idle seconds let the remains of this attack run out before the next case places the
        // soldier again.
        Hold(2);
    }
}

TEST_F(CrimsonQueenTest, LeftToItselfSheUsesEveryAttack) {
    fight.Wound(0.65f);
    // Id 14 is the rage node and 7 the funnel laser, as pinned above. The wound beforehand is what
    // brings the rage within reach.
    EXPECT_TRUE(fight.Visits({3, 4, 5, 6, 7, 8, 9, 10, 14}, 40));
}

TEST_F(CrimsonQueenTest, LetsOutFiveFunnelsAndEightInARageAndTakesThemBack) {
    // Counts the beams on the first step that has any, so the funnels must all fire on the same
    // step. Once she is idle again, ten funnels must be at hand, which shows that those sent out
    // came back.
    const auto beamsOf = [&](EnemyState& move) {
        Start(move, 30);
        EXPECT_TRUE(fight.RunUntil([] { return Scene::FindComponent<LaserScript>() != nullptr; }, 3));
        const auto beams = Scene::FindComponents<LaserScript>();
        for (const auto& beam : beams) EXPECT_NEAR(beam->Owner().Position().y, 7, 0.3f);
        EXPECT_TRUE(fight.RunUntilIn(Enemy::IDLE_STATE()));
        EXPECT_EQ(queen.GetFunnels(10).size(), 10u);
        return beams.size();
    };
    EXPECT_EQ(beamsOf(queen.BirthState()), 5u);
    EXPECT_EQ(beamsOf(CrimsonQueen::CRIMSON_QUEEN_FUNNEL_LASER_STATE()), 5u);
    // Sets the mind state directly, without a wound, so that the rise from five beams to eight
    // comes from the rage alone.
    queen.SetMindState(MindState::RAGE1);
    EXPECT_EQ(beamsOf(CrimsonQueen::CRIMSON_QUEEN_FUNNEL_LASER_STATE()), 8u);
}

TEST_F(CrimsonQueenTest, ASweepFromAPeerMovesOnlyTheFunnelsItHasPointsFor) {
    Start(CrimsonQueen::CRIMSON_QUEEN_FUNNEL_LASER_STATE(), 30);
    // The list is kept from before the message, so the same funnels are compared afterwards: the
    // first must have moved out past 9, the last must still hover over the centre.
    const std::vector<Ref<Funnel>> funnels = queen.GetFunnels(5);
    BytesBuffer onePoint(std::vector<std::uint8_t>{2, 1, 1, 0, 200, 0, 70, 0, 0});
    queen.GetState()->DoResponse(queen, onePoint);
    fight.Run(0.5f);
    EXPECT_GT(funnels[0]->GetPosition().x, 9);
    EXPECT_LT(funnels[4]->GetPosition().Flat().Length(), 0.1f);
}

TEST_F(CrimsonQueenTest, RocketsHomeOnTheSoldier) {
    Start(CrimsonQueen::CRIMSON_QUEEN_TRACKING_RPG_STATE(), 25);
    ASSERT_TRUE(fight.RunUntilIn(Enemy::IDLE_STATE()));
    EXPECT_EQ(queen.GetRpgList().size(), 6u);
    Hold(7);
    // Several rockets may hit, so one rocket's damage is the least expected. She has been idle for
    // those seven seconds, and the harm is theirs.
    EXPECT_GE(fight.TakeHarm(), DamageOf(Tuning::TRACKING_RPG));
    EXPECT_EQ(Funnel::mTrackingRPGNum, 0);
}

TEST_F(CrimsonQueenTest, ARocketIsShotDownOnce) {
    Start(Enemy::IDLE_STATE(), 40);
    queen.ClearTrackingRPGList();  // as her rocket attack does before it fires: rockets of an earlier fight are gone
    queen.SpawnRPG(1);
    const Ref<Funnel> rocket = queen.GetFunnel(10);
    Hold(2);
    fight.Fire(true);
    // The aim is renewed on each poll because the rocket moves.
    ASSERT_TRUE(Hold(5, [&] { return fight.AimAt(rocket->GetPosition()), !rocket->InPlayingState(); }));
    fight.Fire(false);
    EXPECT_LT(rocket->Hp(), 1);
    Hold(0.2f);

    queen.SpawnRPG(200);
    // Asking for 200 leaves six in the count, the same number as her own rocket attack puts out.
    EXPECT_EQ(Funnel::mTrackingRPGNum, 6);
    rocket->OnHitResponse(0);
    // A further hit response must neither lower the count nor switch the object off.
    EXPECT_EQ(Funnel::mTrackingRPGNum, 6);
    EXPECT_TRUE(rocket->GetObject()->ActiveSelf());
    EXPECT_EQ(queen.GetFunnel(rocket->GetObject()->Name())->ID, 11);
}

TEST_F(CrimsonQueenTest, HerFlightSowsBombsThatGoOffWhenTouchedShotOrOld) {
    Start(CrimsonQueen::CRIMSON_QUEEN_EXPLOSION_SPAWN_STATE(), 42);
    ASSERT_TRUE(fight.RunUntilIn(Enemy::IDLE_STATE()));
    EXPECT_NEAR(queen.GetPosition().Length(), 25, 2);
    EXPECT_LT(queen.GetPosition().y, 0.3f);
    EXPECT_GT(Scene::FindComponents<CrimsonQueenBomb>().size(), 15u);
    // Nobody touches or shoots these bombs, so age alone must clear them within 10.1 seconds.
    Hold(10.1f);
    EXPECT_FALSE(Scene::FindComponent<CrimsonQueenBomb>());

    Start(Enemy::IDLE_STATE(), 12);
    const Object& shot = CrimsonQueenBomb::Drop(queen).Owner();
    // A bomb drops where she stands. She is moved between the two drops to set them apart, and
    // then away from both.
    queen.SetPosition({20, 0, 0});
    const Object& touched = CrimsonQueenBomb::Drop(queen).Owner();
    queen.SetPosition({-30, 0, 30});
    fight.Fire(true);
    EXPECT_TRUE(Hold(4, [&] { return fight.AimAt(shot.Position() + Vector3::UP), !shot.ActiveSelf(); }));
    fight.Fire(false);
    fight.PlaceSoldier(touched.Position() + Vector3::RIGHT);
    Hold(1);
    // The harm was last cleared in Start, so an exact match means the touched bomb hurt him once
    // and the one shot from afar added nothing.
    EXPECT_TRUE(Takes(Tuning::EXPLOSION_SPAWN));
}

TEST_F(CrimsonQueenTest, ComesDownWhenHurtOrKilledInTheAir) {
    // Both rounds share one fight, so the killing wound has to come last.
    for (const float wound : {0.2f, 1.0f}) {
        Start(CrimsonQueen::CRIMSON_QUEEN_EXPLOSION_SPAWN_STATE(), 42);
        ASSERT_TRUE(fight.RunUntil([&] { return queen.GetPosition().y > 5; }));
        fight.Wound(wound);
        fight.Run(0.8f);
        EXPECT_NEAR(queen.GetPosition().y, 0.1f, 0.05f);
    }
}

TEST_F(CrimsonQueenTest, HerEscortComesWithHerRageFiresReturnsAndDiesWithHer) {
    Start(Enemy::IDLE_STATE(), 25);
    fight.Wound(0.65f);
    ASSERT_TRUE(fight.RunUntilIn(EnemyBoss::BOSS_RAGE_STATE(), 3));
    ASSERT_TRUE(fight.RunUntilIn(Enemy::IDLE_STATE(), 4));
    // Fetched after the rage, which is what brings the escort.
    Funnel& funnel = *queen.GetFunnel("AssistFunnel_1");
    Hold(6);
    EXPECT_EQ(funnel.State, Funnel::EState::Active);
    EXPECT_GE(fight.TakeHarm(), DamageOf(Tuning::FUNNEL_LASER_ATTACK));

    funnel.OnHitResponse(0);
    // Hit at zero seconds, the funnel must stay disabled for 19.5 and be active again within the 3
    // that follow, so it returns between 19.5 and 22.5 seconds.
    EXPECT_FALSE(Hold(19.5f, [&] { return funnel.Enable; }));
    EXPECT_TRUE(Hold(3, [&] { return funnel.State == Funnel::EState::Active; }));
    fight.Wound(1);
    EXPECT_TRUE(fight.RunUntil([&] { return queen.IsDead(); }, 4));
    EXPECT_FALSE(funnel.GetObject()->ActiveSelf());
}

TEST_F(CrimsonQueenTest, IsHurtByGunfireAndForgottenWithHerBattle) {
    Start(CrimsonQueen::CRIMSON_QUEEN_TRACKING_RPG_STATE(), 15);
    fight.Run(0.5f);
    fight.AimAt(queen);
    fight.Hold("mouse 0", 1);
    EXPECT_LT(queen.Hp(), queen.MaxHp());
    EXPECT_TRUE(CrimsonQueen::Instance());
    Scene::Load("Arena");
    // The instance is checked after a few steps in the new scene, not directly after the load.
    Engine::StepFor(0.2f);
    EXPECT_FALSE(CrimsonQueen::Instance());
}

class CrimsonQueenEndurance : public CrimsonQueenTest, public testing::WithParamInterface<int> {};

TEST_P(CrimsonQueenEndurance, NeitherSticksNorEscapesInFiveMinutes) {
    Random::Seed(GetParam());
    // Two stretches of 150 seconds make the five minutes; the wound between them makes the second
    // half a fight in her rage.
    fight.Endure(150, 44, 20);
    fight.Wound(0.65f);
    fight.Endure(150, 44, 20);
}

INSTANTIATE_TEST_SUITE_P(Seeds, CrimsonQueenEndurance, testing::Values(1, 2, 3));

}  // namespace
}  // namespace zy

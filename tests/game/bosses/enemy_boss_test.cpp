// What all bosses share, tried on the Slasher.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/random.h"
#include "drive/body_depth.h"
#include "engine/physics/character_controller.h"
#include "drive/lens_nearness.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/bosses/boss_coop.h"
#include "game/bosses/delay_activate_script.h"
#include "game/bosses/para_hit_check_script.h"
#include "game/bosses/slasher_parameter.h"
#include "game/enemies/enemy_state.h"
#include "game/frame/game_app.h"
#include "game/net/battle/boss_requests.h"
#include "game/net/bytes_buffer.h"
#include "game/net/lobby.h"
#include "game/net/request_tap.h"
#include "game/weapons/weapon.h"
#include "support/body_reach.h"
#include "support/boss_fight.h"

namespace zy {
namespace {

// Shares lost and flinches played are counted apart: mCurrentHitTime goes up by one for a flinch,
// however many shares the blow took, and shares left over are still owed. So a loss of 0.42 in two
// blows gives one flinch here.
TEST(EnemyBoss, FlinchesOnceForEachShareLostAndRagesAfterAFlinch) {
    BossFight fight(EnemyType::SLASHER);
    EnemyBoss& boss = fight.Boss();
    fight.Wound(0.12f);
    EXPECT_EQ(boss.mCurrentHitTime, 0);
    fight.Wound(0.3f);  // passes three shares
    EXPECT_EQ(boss.mCurrentHitTime, 1);
    EXPECT_TRUE(boss.IsIn(Enemy::GOTHIT_STATE()));
    ASSERT_TRUE(fight.RunUntilIn(EnemyBoss::BOSS_RAGE_STATE(), 2));
    EXPECT_EQ(boss.GetMindState(), MindState::RAGE1);
    ASSERT_TRUE(fight.RunUntilIn(Enemy::IDLE_STATE(), 4));

    // A thousandth is far less than a share: the count rises to 2 because shares lost in the 0.3
    // blow are still owed. The rage does not come again with this flinch.
    fight.Wound(0.001f);
    EXPECT_EQ(boss.mCurrentHitTime, 2);
    EXPECT_FALSE(fight.RunUntilIn(EnemyBoss::BOSS_RAGE_STATE(), 3));
}

// The cash is there a tenth of a second after the killing blow, but IsDead turns true some three
// seconds after it: still false at 0.1 + 2.7 = 2.8 s, true at 3.3 s. The second wound falls on the
// corpse in between and must neither pay again nor start the wait anew.
TEST(EnemyBoss, DiesAndPaysOnce) {
    BossFight fight(EnemyType::SLASHER);
    fight.Wound(1);
    fight.Run(0.1f);
    const int cash = fight.Soldier().GetBossCash();
    EXPECT_GT(cash, 0);
    fight.Wound(1);
    fight.Run(2.7f);
    EXPECT_FALSE(fight.Boss().IsDead());
    fight.Run(0.5f);
    EXPECT_TRUE(fight.Boss().IsDead());
    EXPECT_EQ(fight.Soldier().GetBossCash(), cash);
}

struct Kind {
    EnemyType type;
    const char* arena;
};

class EveryBoss : public testing::TestWithParam<Kind> {};

TEST_P(EveryBoss, DiesOnceAndPaysOnceThoughItsBodyIsShotAgain) {
    BossFight fight(GetParam().type, GetParam().arena);
    EnemyBoss& boss = fight.Boss();
    fight.Run(1);
    fight.Wound(1);
    fight.Run(0.1f);
    EXPECT_FALSE(boss.InPlayingState());
    const int cash = fight.Soldier().GetBossCash();
    EXPECT_GT(cash, 0);
    // Five shots 0.7 s apart last 3.5 s, so with the 0.1 s before them 3.6 s have passed since the
    // kill. Had a shot on the body restarted the wait, IsDead would still be false at the end.
    for (int shot = 0; shot < 5; ++shot) {
        fight.Wound(0.3f);
        fight.Run(0.7f);
    }
    EXPECT_TRUE(boss.IsDead());  // after 3 s
    EXPECT_FALSE(boss.InPlayingState());
    EXPECT_EQ(fight.Soldier().GetBossCash(), cash);
}

// A boss, and what a soldier who clings to its flank for five seconds loses to its touch, while it is kept idle.
struct Touched {
    int maxHp;
    int harm;
};

Touched TouchOf(const Kind& kind, EDifficultMode difficulty) {
    BossFight fight(kind.type, kind.arena, difficulty);
    EnemyBoss& boss = fight.Boss();
    // It runs at each check and answers false, so the full five seconds pass. Setting idle anew
    // keeps the boss from an attack whose harm would mix with that of the touch, and the soldier
    // is put back at its side wherever it has gone.
    const auto clingTo = [&] {
        boss.SetState(Enemy::IDLE_STATE());
        fight.PlaceSoldier(boss.GetPosition() + Vector3{1, 0.1f, 0});
        return false;
    };
    // TakeHarm answers the harm done since its last call; this one throws away what the start of
    // the fight may have cost.
    fight.TakeHarm();
    std::ignore = fight.RunUntil(clingTo, 5);
    return {boss.MaxHp(), fight.TakeHarm()};
}

TEST_P(EveryBoss, OnHeroicHasFiveTimesTheHitPointsAndTouchesFifteenTimesHarder) {
    const Touched normal = TouchOf(GetParam(), EDifficultMode::NORMAL);
    const Touched heroic = TouchOf(GetParam(), EDifficultMode::HEROIC);
    EXPECT_EQ(heroic.maxHp, 5 * normal.maxHp);
    // Without this a touch that did nothing would pass, as 0 equals 15 times 0. The exact factor
    // below also needs both fights to hold equally many touches, hence the same five seconds for
    // each.
    EXPECT_GT(normal.harm, 0);
    EXPECT_EQ(heroic.harm, 15 * normal.harm);
}

// A boss that stands where the camera is would fill the picture: its body is drawn see-through until it moves off.
TEST_P(EveryBoss, ItsBodyIsSeeThroughWhileItStandsAtTheLens) {
    BossFight fight(GetParam().type, GetParam().arena);
    EnemyBoss& boss = fight.Boss();
    fight.Run(1);
    std::shared_ptr<Material> skin;
    for (const Ref<Object>& child : boss.GetObject()->Children()) {
        if (const Ref<SkinnedMeshRenderer> renderer = child->GetComponent<SkinnedMeshRenderer>()) skin = renderer->GetMaterial();
    }
    ASSERT_TRUE(skin);
    const std::string living = skin->ShaderName();
    // The boss is put back on the spot at each check, or it could walk off before its body had
    // time to fade or to come back.
    const auto holdAt = [&](Vector3 spot) {
        std::ignore = fight.RunUntil([&] { boss.SetPosition(spot); return false; }, 0.4f);
    };

    holdAt(Camera::Main()->Owner().Position().WithY(boss.GetPosition().y));
    EXPECT_NE(skin->ShaderName(), living);
    EXPECT_NEAR(skin->GetFloat("_AlphaAfterDead"), 0.3f, 0.01f);

    const Vector3 soldier = fight.Soldier().GetPosition();
    // A spot 25 m beyond the soldier on the line from the camera through him. With the soldier at
    // (0, 0, 0) and the camera at (0, 2, -4), the difference (0, -2, 4) flattens to (0, 0, 4), and
    // the boss is held at (0, 0, 25).
    holdAt(soldier + (soldier - Camera::Main()->Owner().Position()).Flat().Normalized() * 25);
    EXPECT_EQ(skin->ShaderName(), living);
    EXPECT_EQ(skin->GetFloat("_AlphaAfterDead"), 1);
}

// The soldier's fade looks only at bodies within their reach of him: no blow may carry a collider beyond it.
TEST_P(EveryBoss, ItsCollidersStayWithinItsReachWhileItFights) {
    BossFight fight(GetParam().type, GetParam().arena);
    EnemyBoss& boss = fight.Boss();
    fight.TakeHarm();
    testing::AssertionResult within = testing::AssertionSuccess();
    std::ignore = fight.RunUntil([&] {
        boss.SetHp(boss.MaxHp());
        fight.PlaceSoldier(boss.GetPosition() + boss.GetObject()->Forward() * 4);
        within = WithinItsReach(boss);
        // The first breach stops the run; otherwise a later check, with the colliders back within
        // reach, would overwrite it with success.
        return !within;
    }, 20);
    EXPECT_TRUE(within);
    EXPECT_GT(fight.TakeHarm(), 0);  // it fought
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryBoss,
                         testing::Values(Kind{EnemyType::SLASHER, "SlasherHall"}, Kind{EnemyType::DEAD_EYE, "DeadEyeHall"},
                                         Kind{EnemyType::FROST_STONE, "FrostStoneHall"},
                                         Kind{EnemyType::VEREZAROZI, "VerezaroziHall"},
                                         Kind{EnemyType::CRIMSON_QUEEN, "CrimsonQueenHall"}));

// What a boss throws at the soldier, or drops about him, when it comes past the lens or down on him between him and the
// lens, fades there as the props about the scenery do, from the wide view and the firing one alike, where it lay solid
// over the picture; one beyond him is drawn whole.
TEST(EnemyBoss, WhatItThrowsOrDropsFadesBeforeTheLens) {
    BossFight fight(EnemyType::SLASHER);
    for (const char* resource : {"ZY2_Effect/B4_fireball", "ZY2_Effect/B4_bigfireball", "ZY2_Effect/B3_Snowball01_ball",
                                 "ZY2_Effect/B3_Snowball02_ball", "Enemy/L1/Boss/Weapon/CqBomb"}) {
        const Ref<Object> thrown = Instantiate(resource, Vector3::ZERO);
        const Ref<MeshRenderer> look = thrown->GetComponentInChildren<MeshRenderer>();
        ASSERT_TRUE(look) << resource;
        const Material& paint = *look->GetMaterial();
        for (const float behind : {4.0f, 2.0f}) {  // the wide view's distance, and the firing view's
            View view(Vector3::ZERO, Quaternion::IDENTITY, Matrix4::Perspective(60, 1.5f, 0.3f, 1000), false);
            // The fade is measured against this distance, and a result near 0 means gone, near 1
            // drawn whole. With a focus of 4 m a thing 2.8 m from the lens has to be gone already,
            // with 2 m one at 0.8 m; at 12 m it is whole in both views.
            view.focus = behind;
            EXPECT_LT(LensNearness(paint, view, 1), 0.05f) << resource << " " << behind;
            EXPECT_LT(LensNearness(paint, view, behind - 1.2f), 0.05f) << resource << " " << behind;
            EXPECT_GT(LensNearness(paint, view, 12), 0.95f) << resource << " " << behind;
        }
        Destroy(*thrown);
    }
}

// The first argument decides: with -5 the boss stays in play, with 0 it dies and is counted once
// among the killed. Treating anything below zero as death too would break this.
TEST(EnemyBoss, TheServerKillsItWithExactlyZero) {
    BossFight fight(EnemyType::SLASHER);
    fight.Boss().OnHitResponse(-5, 0, false, WeaponType::NoGun);
    EXPECT_TRUE(fight.Boss().InPlayingState());
    fight.Boss().OnHitResponse(0, 7, false, WeaponType::NoGun);
    EXPECT_TRUE(fight.Boss().IsIn(Enemy::DEAD_STATE()));
    EXPECT_EQ(fight.World().TotalEnemyKilled, 1);
}

TEST(EnemyBoss, HurtsByTouchEveryTwoSeconds) {
    BossFight fight(EnemyType::SLASHER);
    fight.Boss().SetState("CoopLongIdle");
    const auto clingTo = [&] {
        fight.PlaceSoldier(fight.Boss().GetPosition() + Vector3{3.2f, 0.1f, 0});
        return false;
    };
    EXPECT_FALSE(fight.RunUntil(clingTo, 5));
    EXPECT_EQ(fight.TakeHarm(), 2 * SlasherParameter::GetInstance().GetDamage(SlasherParameter::TOUCH));
}

// The life is counted from the showing, not from the start: 1 s hidden and 2 s shown make 3 s, so
// the rock is still there at 0.9 + 2 = 2.9 s and gone at 3.1 s.
TEST(DelayActivateScript, ShowsItsChildrenLateAndThenGoes) {
    Battle battle;
    const Ref<Object> rock = Object::Create("Rock");
    const Ref<Object> part = Object::Create("Part", rock);
    DelayActivateScript& script = *rock->AddComponent<DelayActivateScript>();
    script.ActivateTime = 1;
    script.life = 2;
    script.Reset();
    battle.Step(0.9f);
    EXPECT_FALSE(part->ActiveSelf());
    battle.Step(2);
    EXPECT_TRUE(part->ActiveSelf());
    battle.Step(0.2f);
    EXPECT_FALSE(rock);
}

TEST(ParaHitCheckScript, HurtsWhomItPassesAndEndsOnTheFloor) {
    Battle battle;
    battle.Step(2);
    const Ref<Object> ball = Object::Create("Ball");
    ball->SetLayer(13);
    ball->SetPosition({0, 1.5f, 10});
    ball->AddComponent<SphereCollider>()->SetTrigger(true);
    ParaHitCheckScript& flight = *ball->AddComponent<ParaHitCheckScript>();
    // After 1 s the ball has come 10 m to z = 0 and, having risen and fallen, is at 1.5 + 5 - 5 =
    // 1.5 m again. It meets the floor when 1.5 + 5t - 5t² = 0, at about 1.24 s, which is inside
    // the 1.5 s allowed below.
    flight.Speed = {0, 5, -10};
    flight.Gravity = -10;
    flight.Damage = 50;
    flight.Reset();
    EXPECT_TRUE(battle.StepUntil([&] { return !ball; }, 1.5f));
    EXPECT_EQ(battle.Soldier().Hp(), battle.Soldier().MaxHp() - 50);
}

// Two Slashers under one BossCoop: the fight's own boss and a second spawned beside it. Members
// are made in the order they are declared, and the fight has to stand before its boss can be
// referred to and another spawned, so it must stay first.
class TwinBosses : public testing::Test {
protected:
    using Phase = BossCoop::EHPState;

    // The coop is made ready and given its pair before the world gets it, so no step can run it
    // without bosses.
    TwinBosses() {
        coop->Init();
        coop->SetBoss(first, second);
        fight.World().SetBoosCoop(coop);
    }

    bool RunUntilPhase(Phase phase, float limitSeconds) {
        return fight.RunUntil([&] { return coop->Phase() == phase; }, limitSeconds);
    }

    void Receive(std::vector<std::uint8_t> bytes) {
        BytesBuffer body(std::move(bytes));
        coop->DoResponse(body);
    }

    BossFight fight{EnemyType::SLASHER, "Campaign01_boss_test"};
    EnemyBoss& first = fight.Boss();
    EnemyBoss& second = *GameWorld::SpawnBoss(EnemyType::SLASHER, 100, {});
    std::shared_ptr<BossCoop> coop = std::make_shared<BossCoop>();
};

TEST_F(TwinBosses, ASecondBossWithoutCoopNodesFightsAndKeepsNobodyWaiting) {
    second.SetState(Enemy::DEAD_STATE());
    EnemyBoss& plain = *GameWorld::SpawnBoss(EnemyType::VEREZAROZI, 101, {});
    coop->SetBoss(first, plain);
    EXPECT_TRUE(plain.IsIn(Enemy::IDLE_STATE()));
    EXPECT_TRUE(fight.RunUntil([&] { return !plain.IsIn(Enemy::IDLE_STATE()); }, 2));
    fight.Wound(0.65f);
    EXPECT_TRUE(RunUntilPhase(Phase::AfterSkill, 15));
    EXPECT_FALSE(plain.mIsInvincible);
}

TEST_F(TwinBosses, RunThroughTheirPhases) {
    fight.Run(4);
    EXPECT_TRUE(second.IsStateMatch("CoopLongIdle") && second.mIsInvincible);
    // Multiplied before divided, in whole numbers: of 1000 hit points this leaves 790, while 79 /
    // 100 first would give 0. The 79, 59 and 39 percent set here are each low enough to bring on
    // the next phase.
    first.SetHp(first.MaxHp() * 79 / 100);
    ASSERT_TRUE(RunUntilPhase(Phase::State2, 0.1f));
    EXPECT_TRUE(second.IsStateMatch("CoopRangeIdle"));
    first.SetHp(first.MaxHp() * 59 / 100);
    ASSERT_TRUE(RunUntilPhase(Phase::State3, 0.1f));
    EXPECT_EQ(first.GetMindState(), MindState::RAGE1);

    first.SetHp(first.MaxHp() * 39 / 100);
    // Twice round, to show that AfterSkill leads back to ToCastSkillState with no further loss of
    // hit points.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(RunUntilPhase(Phase::ToCastSkillState, 21));
        EXPECT_FALSE(second.mIsInvincible);
        ASSERT_TRUE(RunUntilPhase(Phase::AfterSkill, 6));
        EXPECT_TRUE(second.IsStateMatch("CoopSkill1") || second.IsStateMatch("CoopSkill2"));
        fight.Run(3);
        EXPECT_TRUE(first.NeedUpdateTargetPosition && second.NeedUpdateTargetPosition);
    }
}

TEST_F(TwinBosses, AsTheRoomsMasterThisClientLeadsThePhasesAndTellsTheRoom) {
    GameApp::GetInstance().GetGameMode() = {NetworkType::MultiPlayer_Internet, Mode::Boss};
    Lobby::GetInstance().IsMasterPlayer = true;
    std::vector<int> told;
    // The tap keeps the types of the coop's requests and passes over others. The list is declared
    // before it, so it outlives the tap that writes into it.
    const RequestTap tap([&](const Request& request) {
        if (const auto* step = dynamic_cast<const BossCoopRequest*>(&request)) told.push_back(step->type.value);
    });
    Lobby::GetInstance().IsMasterPlayer = false;  // another client follows the master's messages
    first.SetHp(first.MaxHp() * 79 / 100);
    fight.Run(1);
    EXPECT_EQ(coop->Phase(), Phase::State1);
    // Nothing but the flag changes here, and the loss that was ignored for a second now moves the
    // phase: a follower leaves the decision to the master.
    Lobby::GetInstance().IsMasterPlayer = true;
    ASSERT_TRUE(RunUntilPhase(Phase::State2, 0.1f));
    first.SetHp(first.MaxHp() * 59 / 100);
    ASSERT_TRUE(RunUntilPhase(Phase::State3, 0.1f));
    first.SetHp(first.MaxHp() * 39 / 100);
    ASSERT_TRUE(RunUntilPhase(Phase::AfterSkill, 8));
    second.SetState(Enemy::DEAD_STATE());
    ASSERT_TRUE(RunUntilPhase(Phase::Single, 0.1f));
    ASSERT_TRUE(fight.RunUntil([&] { return first.mIsInDefent; }, 5));
    // One message for each step, in order: none was sent while the client followed, and none
    // twice.
    EXPECT_EQ(told, (std::vector{1, 2, 3, 4, 5, 6}));
    Lobby::GetInstance().IsMasterPlayer = false;
}

TEST_F(TwinBosses, BothTurnBackOnThePlayersWhenOneIsHitOnItsWay) {
    first.SetHp(first.MaxHp() * 39 / 100);
    ASSERT_TRUE(RunUntilPhase(Phase::ToCastSkillState, 0.1f));
    // The test runs no time between this hit and the checks: the blow itself has to call off the
    // joint skill and turn both bosses back, the one that was not hit included.
    fight.Wound(0.001f);
    EXPECT_EQ(coop->Phase(), Phase::AfterSkill);
    EXPECT_TRUE(second.IsIn(Enemy::IDLE_STATE()));
    EXPECT_TRUE(first.NeedUpdateTargetPosition && second.NeedUpdateTargetPosition);
}

TEST_F(TwinBosses, AWaitingSurvivorJoinsInAndGuardsUntilAHitAfterThirtySeconds) {
    fight.Wound(1);
    ASSERT_TRUE(fight.RunUntil([&] { return second.mIsInDefent; }, 5));
    const auto lossFromHit = [&] {
        const int before = second.Hp();
        DamageProperty hit(fight.Soldier(), 100);
        second.HitEnemy(fight.Soldier(), hit);
        return before - second.Hp();
    };
    // Time alone does not end the guard. After 31 s the first hit of 100 still costs 10 and takes
    // the guard away with it; the next costs the full 100.
    fight.Run(31);
    EXPECT_EQ(lossFromHit(), 10);
    EXPECT_EQ(lossFromHit(), 100);
}

TEST_F(TwinBosses, ASurvivorOnItsWayToAPointTurnsBackOnThePlayers) {
    first.SetHp(first.MaxHp() * 39 / 100);
    ASSERT_TRUE(RunUntilPhase(Phase::ToCastSkillState, 0.1f));
    // The first boss dies while both are on their way. The survivor has to give up its point as
    // well as take up the guard.
    fight.Wound(1);
    ASSERT_TRUE(fight.RunUntil([&] { return second.mIsInDefent; }, 7));
    EXPECT_TRUE(second.NeedUpdateTargetPosition);
}

TEST_F(TwinBosses, IgnoreAMessageWithASlotOutOfRange) {
    // The second byte is the slot: 11 is out of range and leaves the phase untouched, while 10 is
    // still taken and sends both bosses dashing.
    Receive({3, 11});
    EXPECT_EQ(coop->Phase(), Phase::State1);
    Receive({3, 10});
    EXPECT_TRUE(first.IsStateMatch("CoopDash") && second.IsStateMatch("CoopDash"));
}

// Standing at the rim of its pit, the Slasher turns where it stands through a whole circle, a step each frame; its
// body, half a metre ahead of its feet, swings toward the wall and is kept out of it as when it walks.
TEST(EnemyBoss, TurningWhereItStandsAtTheRimKeepsItsBodyOutOfTheWall) {
    BossFight fight(EnemyType::SLASHER, "Campaign01_boss");
    EnemyBoss& boss = fight.Boss();
    const Ref<CharacterController> body = boss.GetCharacterController();
    for (const float out : {39.0f, 39.5f, 40.0f}) {
        // One direction from the middle, scaled to each radius: (40.04, 0, 2.44) is about 40.11 m
        // long, so 39 m out the feet stand near (38.93, 0, 2.37).
        const Vector3 feet = Vector3{40.04f, 0, 2.44f}.Normalized() * out;
        fight.PlaceSoldier({0, 0.1f, 0});
        fight.Start(Enemy::IDLE_STATE(), feet.WithY(boss.GetPosition().y));
        boss.SetState("CoopLongIdle");
        fight.Run(0.5f);
        float deepest = 0;
        // From 0 to 360 in tens makes 37 steps; the last faces the same way as the first, so that
        // the turn from 350 on is tried too.
        for (int degrees = 0; degrees <= 360; degrees += 10) {
            boss.LookAtPointHorizontalAtOnce(boss.GetPosition() + Quaternion::Euler(0, degrees, 0) * Vector3::FORWARD);
            fight.Step();
            // The worst frame of the circle is kept, so a body that sinks in for one step and is
            // then pushed out still counts.
            deepest = std::max(deepest, BodyDepthInWalls(*body));
        }
        EXPECT_LE(deepest, 0.1f) << "feet " << out << " m out";
    }
}

// In its own arena a boss that walks the ground's paths fights for ten minutes a soldier who keeps turning up near the
// walls: its body never sinks into a wall, nor does it ever stand beyond one. The Dead Eye's hangs from the ceiling
// too, and walks that.
struct Lair {
    EnemyType type;
    const char* scene;
    float slack;  // metres
    int seed;
};

class AtTheRim : public testing::TestWithParam<Lair> {};

TEST_P(AtTheRim, KeepsItsBodyOutOfTheWalls) {
    BossFight fight(GetParam().type, GetParam().scene);
    // Seeded after the fight is set up, so whatever its making drew does not shift the draws of
    // the ten minutes.
    Random::Seed(GetParam().seed);
    const BossFight::Rim rim = fight.AtTheRim(600, 30, 40.5f);
    EXPECT_LE(rim.deepest, GetParam().slack);
    EXPECT_EQ(rim.beyond, 0);
}

// The Slasher's body stands half a metre ahead of its feet, and swings about them as it turns where it stands.
INSTANTIATE_TEST_SUITE_P(Lairs, AtTheRim,
                         testing::Values(Lair{EnemyType::FROST_STONE, "Campaign03_boss", 0.05f, 1},
                                         Lair{EnemyType::FROST_STONE, "Campaign03_boss", 0.05f, 2},
                                         Lair{EnemyType::FROST_STONE, "Campaign03_boss", 0.05f, 3},
                                         Lair{EnemyType::SLASHER, "Campaign01_boss", 0.1f, 1},
                                         Lair{EnemyType::SLASHER, "Campaign01_boss", 0.1f, 2},
                                         Lair{EnemyType::SLASHER, "Campaign01_boss", 0.1f, 3},
                                         Lair{EnemyType::VEREZAROZI, "Campaign04_boss", 0.05f, 1},
                                         Lair{EnemyType::VEREZAROZI, "Campaign04_boss", 0.05f, 2},
                                         Lair{EnemyType::VEREZAROZI, "Campaign04_boss", 0.05f, 3},
                                         Lair{EnemyType::DEAD_EYE, "DeadEyeHall", 0.05f, 1},
                                         Lair{EnemyType::DEAD_EYE, "DeadEyeHall", 0.05f, 2},
                                         Lair{EnemyType::DEAD_EYE, "DeadEyeHall", 0.05f, 3}));

}  // namespace
}  // namespace zy

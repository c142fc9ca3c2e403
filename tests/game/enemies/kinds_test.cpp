#include "enemy_helpers.h"
#include "engine/animation/animation.h"
#include "engine/core/scene.h"
#include "engine/render/renderer.h"
#include "game/enemies/enemy_factory.h"
#include "game/enemies/enemy_shot_script.h"
#include "game/enemies/graphs/condition_graph.h"
#include "game/enemies/kinds/big_bee.h"
#include "game/enemies/kinds/demster.h"
#include "game/enemies/kinds/myth370.h"
#include "game/enemies/kinds/stalker.h"
#include "game/enemies/kinds/tacorlion.h"
#include "game/enemies/kinds/tank.h"
#include "support/body_reach.h"

namespace zy {
namespace {

class EveryKind : public testing::TestWithParam<EnemyType> {};

TEST_P(EveryKind, HurtsTheSoldierAndCanBeShotDead) {
    OpenBattle battle;
    MakeTough(battle.Soldier());
    battle.Spawn(GetParam(), {3, 0, 16});
    ASSERT_TRUE(battle.StepUntil([&] { return IsHurt(battle.Soldier()); }));
    for (const Ref<Enemy>& enemy : battle.World().GetEnemies()) Strike(battle, *enemy, 100 * enemy->Hp());
    ASSERT_TRUE(battle.StepUntil([&] { return battle.World().GetEnemies().empty(); }, 6));

    Enemy& elite = battle.Spawn(GetParam(), battle.Soldier().GetPosition() + Vector3{0, 0, 19}, true);
    elite.SetHp(30);
    battle.Fire(true);
    EXPECT_TRUE(battle.StepUntil([&] { return battle.AimAt(elite), elite.Hp() <= 0; }, 2.5f));
}

// The soldier's fade looks only at bodies within their reach of him: no pose of a fight may carry a collider beyond it.
TEST_P(EveryKind, ItsCollidersStayWithinItsReachWhileItFights) {
    OpenBattle battle;
    MakeTough(battle.Soldier());
    Enemy& plain = battle.Spawn(GetParam(), {2, 0, 6});
    Enemy& elite = battle.Spawn(GetParam(), {-2, 0, 6}, true);
    EXPECT_GT(plain.BodyReach(), 0);
    EXPECT_GT(elite.BodyReach(), plain.BodyReach());
    testing::AssertionResult within = testing::AssertionSuccess();
    std::ignore = battle.StepUntil([&] {
        MakeTough(plain), MakeTough(elite);
        within = WithinItsReach(plain);
        if (within) within = WithinItsReach(elite);
        return !within;
    }, 12);
    EXPECT_TRUE(within);
    EXPECT_TRUE(IsHurt(battle.Soldier()));  // they fought
}

// A player tells an elite by its glow: the rim light over its body and the ring of light under it. An ordinary one may
// have glowing eyes, but nothing that glows wraps it or lies round it: the shield that every Orbcaster carries glows only
// on the elite, and is a pane of smoked glass on the ordinary one.
TEST_P(EveryKind, OnlyTheEliteIsWrappedInGlow) {
    OpenBattle battle;
    MakeTough(battle.Soldier());
    Enemy& plain = battle.Spawn(GetParam(), {4, 0, 14});
    Enemy& elite = battle.Spawn(GetParam(), {-4, 0, 14}, true);
    battle.Step(0.5f);
    // How wide, across the floor, the widest glowing thing of it is, as a share of its body's width.
    const auto widestGlow = [](const Enemy& enemy) {
        float body = 0, glow = 0;
        for (const Ref<Renderer>& part : enemy.GetObject()->GetComponentsInChildren<Renderer>()) {
            const std::shared_ptr<Material> paint = part->SharedMaterial();
            if (!part->Enabled() || !paint) continue;
            const Vector3 size = part->WorldBounds().Size();
            const float width = std::max(size.x, size.z);
            if (dynamic_cast<const SkinnedMeshRenderer*>(part.Get())) body = std::max(body, width);
            if (paint->GetShader()->blend == BlendMode::Additive) glow = std::max(glow, width);
        }
        return body > 0 ? glow / body : -1;
    };
    EXPECT_LT(widestGlow(plain), 0.3f) << "ordinary";
    EXPECT_GT(widestGlow(elite), 0.4f) << "elite";
}

INSTANTIATE_TEST_SUITE_P(Enemies, EveryKind,
                         testing::Values(EnemyType::DRONE, EnemyType::STALKER, EnemyType::SCORPION, EnemyType::BANELING,
                                         EnemyType::TANK, EnemyType::MYTH370, EnemyType::BIGBEE, EnemyType::DEMSTER),
                         [](const auto& info) { return EnumName(info.param); });

TEST(EnemyGraphs, NodeIdsAreThoseOfTheWire) {
    OpenBattle battle;
    struct Ids {
        EnemyType type;
        EnemyState& special;
        int specialId, nodes, attack, stun, blackHole;
    };
    for (const Ids& ids : {Ids{EnemyType::STALKER, Stalker::JUMP_ATTACK_STATE(), 7, 13, 6, 12, 11},
                           {EnemyType::SCORPION, Tacorlion::TACORLION_RANGE_ATTACK_STATE(), 9, 12, 3, 11, 10},
                           {EnemyType::BANELING, Enemy::ROUTE_STATE(), 10, 10, 4, 9, 8},
                           {EnemyType::TANK, Tank::TANK_DASH_STATE(), 9, 10, 4, 0, 0},
                           {EnemyType::MYTH370, Myth370::TELEPORT_STATE(), 8, 11, 4, 10, 9},
                           {EnemyType::BIGBEE, BigBee::BIGBEE_3_SHOT_STATE(), 10, 11, 4, 8, 11},
                           {EnemyType::DEMSTER, Demster::DEMSTER_ROTATE_ATTACK_STATE(), 8, 12, 4, 10, 11}}) {
        SCOPED_TRACE(EnumName(ids.type));
        const Enemy& enemy = battle.Spawn(ids.type, {0, 0, 18});
        EXPECT_EQ(Count(enemy.mGraph->mAllConditionState), ids.nodes);
        EXPECT_EQ(enemy.mGraph->FindByState(ids.special)->ID, ids.specialId);
        EXPECT_EQ(enemy.GetID(EEnemyStateID::ATTACK), ids.attack);
        EXPECT_EQ(enemy.GetID(EEnemyStateID::STUN), ids.stun);
        EXPECT_EQ(enemy.GetID(EEnemyStateID::BLACKHOLE), ids.blackHole);
    }
}

// A clip that a body lacks is skipped in silence, so every state would seem to work without it.
TEST(EnemyBodies, CarryEveryClipThatTheirStatesPlay) {
    const std::pair<EnemyType, std::vector<std::string>> kinds[] = {
        {EnemyType::DRONE, {"run01", "run02", "dead", "dead01"}},
        {EnemyType::STALKER, {"attack_step", "run_step", "dead", "dead01"}},
        {EnemyType::SCORPION, {"attack_sp", "death1", "death2"}},
        {EnemyType::BANELING, {}},
        {EnemyType::TANK, {"dash", "attack_sp", "death1", "death2"}},
        {EnemyType::MYTH370, {"attack_sp", "death1", "death2"}},
        {EnemyType::BIGBEE, {"attack_sp", "Death01", "Death02"}},
        {EnemyType::DEMSTER, {"attack_sp2_01", "attack_sp2_02", "attack_sp2_03", "death1", "death2"}}};
    for (const auto& [type, own] : kinds) {
        for (const bool elite : {false, true}) {
            const Ref<Object> body = Instantiate(EnemyFactory::BodyPath(type, elite));
            ASSERT_TRUE(body) << EnumName(type);
            Animation& animation = *body->GetComponent<Animation>();
            std::vector<std::string> clips = own;
            clips.insert(clips.end(), {"idle", "run", "attack", "attacked"});
            for (const std::string& clip : clips) EXPECT_TRUE(animation.State(clip)) << EnumName(type) << " " << clip;
        }
    }
}

// A Tank that has taken its last hit goes down from the first: reared up and still for a second, with its gold at its
// feet, it read as alive and a new player fired on at it. Half a second into either death its head is lower than it
// stands at rest, and it never rises back over that.
TEST(Tank, GoesDownFromTheFirstMomentOfItsDeath) {
    for (const bool elite : {false, true}) {
        const Ref<Object> body = Instantiate(EnemyFactory::BodyPath(EnemyType::TANK, elite));
        ASSERT_TRUE(body);
        Animation& animation = *body->GetComponent<Animation>();
        const Ref<Object> head = body->FindDescendant("Bip01 Head");
        ASSERT_TRUE(head);
        const auto headAt = [&](const std::string& clip, float seconds) {
            animation.Play(clip);
            animation.State(clip)->time = seconds;
            animation.Sample();
            return head->Position().y - body->Position().y;
        };
        const float atRest = headAt("idle", 0);
        for (const std::string clip : {"death1", "death2"}) {
            const float length = animation.State(clip)->Length();
            const float lying = headAt(clip, length);
            for (float t = 0.5f; t <= length; t += 0.05f)
                EXPECT_LT(headAt(clip, t), atRest - 0.25f * (atRest - lying)) << clip << " elite " << elite << " " << t;
        }
        DestroyNow(body);
    }
}

TEST(Stalker, ItsLeapLandsOnTheTarget) {
    OpenBattle battle;
    Enemy& stalker = battle.Spawn(EnemyType::STALKER, {0, 0, 8});
    battle.Step();
    stalker.SetState(Stalker::JUMP_ATTACK_STATE());
    ASSERT_TRUE(Enters(battle, stalker, Enemy::IDLE_STATE(), 1.4f));
    EXPECT_EQ(battle.Soldier().MaxHp() - battle.Soldier().Hp(), stalker.mAttackDamages[1]);
}

// Its leap lifts the whole of it two metres off the capsule that stays on the ground: what the crosshair locks on and
// the shots go at rises with its body. Played by hand, a new player saw the lock's brackets on bare ground under a
// Stalker in mid-leap. Standing, running and striking, it is aimed at where it always was.
TEST(Stalker, ItsMiddleRisesWithItsBodyThroughALeap) {
    OpenBattle battle;
    MakeTough(battle.Soldier());
    Enemy& stalker = battle.Spawn(EnemyType::STALKER, {0, 0, 8});
    const Ref<Object> chest = stalker.GetObject()->FindDescendant("Bip01 Spine1");
    ASSERT_TRUE(chest);
    const auto standing = [&] { return stalker.GetPosition().y + 0.8f; };
    ASSERT_FALSE(battle.StepUntil([&] { return stalker.GetColliderCenterPosition().y != standing(); }, 1))
        << "it runs at him with its middle " << stalker.GetColliderCenterPosition().y - standing() << " m up";
    stalker.SetState(Stalker::JUMP_ATTACK_STATE());
    float highest = 0, middleThen = 0;
    std::ignore = battle.StepUntil(
        [&] {
            if (chest->Position().y > highest) {
                highest = chest->Position().y;
                middleThen = stalker.GetColliderCenterPosition().y;
            }
            return false;
        },
        StalkerParameter::JUMP_ATTACK_DURATION);
    EXPECT_GT(highest - stalker.GetPosition().y, 2.5f) << "its chest at the top of the leap";
    EXPECT_NEAR(middleThen, highest, 0.7f) << "its middle then, with its chest " << highest << " m up";
}

TEST(Tank, DashesWithoutFlinchingAndEndsInASlam) {
    OpenBattle battle;
    Time::Advance(TankParameter::DashInterval);
    Enemy& tank = battle.Spawn(EnemyType::TANK, {0, 0, 19});
    Time::Advance(TankParameter::GotHitStateInterval);
    ASSERT_TRUE(Enters(battle, tank, Tank::TANK_DASH_STATE(), 3));
    Strike(battle, tank, 1);
    ASSERT_TRUE(Enters(battle, tank, Tank::TANK_SHOCK_ATTACK_STATE(), 3));
    EXPECT_TRUE(IsHurt(battle.Soldier()));
    EXPECT_TRUE(battle.StepUntil([] { return Scene::Find("E7_Earthquake(Clone)") != nullptr; }, 2));

    Strike(battle, tank, 1);
    EXPECT_TRUE(tank.IsIn(Enemy::GOTHIT_STATE()));
    ASSERT_TRUE(Enters(battle, tank, Enemy::IDLE_STATE(), 1));
    Strike(battle, tank, 1);
    EXPECT_TRUE(tank.IsIn(Enemy::IDLE_STATE())) << "it flinches once in ten seconds";
}

TEST(BigBee, FliesFiresVolleysOfThreeAndFallsWhenDead) {
    OpenBattle battle;
    Enemy& bee = *battle.World().SpawnEnemy(EnemyType::BIGBEE, 1, {0, 0.2f, 36}, false, true, 1, 0);
    ASSERT_TRUE(battle.StepUntil([&] { return bee.GetHorizontalDistanceFromLocalPlayer() < 25; }));
    EXPECT_GT(bee.GetPosition().y, 3);

    bee.SetState(BigBee::BIGBEE_3_SHOT_STATE());
    battle.Step(2);
    EXPECT_EQ(Scene::FindComponents<EnemyShotScript>().size(), 3u);

    Strike(battle, bee, bee.Hp());
    battle.Step(1);
    EXPECT_NEAR(bee.GetPosition().y, 0, 0.01f);
}

TEST(Demster, RollsShieldedUntilItHits) {
    OpenBattle battle;
    Enemy& demster = battle.Spawn(EnemyType::DEMSTER, {0, 0, 12});
    battle.Step();
    demster.SetState(Demster::DEMSTER_ROTATE_ATTACK_STATE());
    Strike(battle, demster, 109);
    EXPECT_EQ(demster.MaxHp() - demster.Hp(), 10);
    EXPECT_TRUE(demster.inShield());

    ASSERT_TRUE(Enters(battle, demster, Demster::DEMSTER_ROTATE_ATTACK_FINISH_STATE(), Demster::DashDuration - 1));
    EXPECT_TRUE(IsHurt(battle.Soldier()));
    Strike(battle, demster, 100);
    EXPECT_EQ(demster.MaxHp() - demster.Hp(), 110);
}

TEST(Tacorlion, ClosesInOnlyAfterSixShots) {
    OpenBattle battle;
    MakeTough(battle.Soldier());
    auto& scorpion = dynamic_cast<Tacorlion&>(battle.Spawn(EnemyType::SCORPION, {0, 0, 9}));
    ASSERT_TRUE(Enters(battle, scorpion, Enemy::ATTACK_STATE(), 60));
    EXPECT_GE(scorpion.RangeAttackNum, 6);
    EXPECT_EQ(battle.Soldier().MaxHp() - battle.Soldier().Hp(), scorpion.RangeAttackNum * scorpion.attackDamage);
    ASSERT_TRUE(Enters(battle, scorpion, Enemy::IDLE_STATE()));
    EXPECT_EQ(scorpion.RangeAttackNum, 0);
}

TEST(Myth370, TeleportsAfterTwoOrbsAndAttacksAtOnce) {
    OpenBattle battle;
    auto& myth = dynamic_cast<Myth370&>(battle.Spawn(EnemyType::MYTH370, {0, 0, 19}));
    const Ref<Renderer> model = myth.GetObject()->Find<Renderer>("Myth370");
    ASSERT_TRUE(Enters(battle, myth, Myth370::TELEPORT_STATE()));
    EXPECT_FALSE(model->Enabled());
    ASSERT_TRUE(Enters(battle, myth, Enemy::ATTACK_STATE(), 1.5f));
    EXPECT_TRUE(model->Enabled());
    EXPECT_LE(myth.GetHorizontalDistanceFromLocalPlayer(), 10.1f);
    EXPECT_EQ(battle.Soldier().MaxHp() - battle.Soldier().Hp(), 2 * myth.attackDamage);
}

TEST(Baneling, ExplodesOnlyIfItReachesItsTarget) {
    OpenBattle battle;
    Enemy& shot = battle.Spawn(EnemyType::BANELING, {0, 0, 5});
    Strike(battle, shot, shot.Hp());
    battle.Step(1);
    EXPECT_FALSE(IsHurt(battle.Soldier()));

    Enemy& bomb = battle.Spawn(EnemyType::BANELING, {0, 0, 5});
    ASSERT_TRUE(battle.StepUntil([&] { return battle.World().GetEnemies().empty(); }, 3));
    EXPECT_EQ(battle.Soldier().MaxHp() - battle.Soldier().Hp(), bomb.attackDamage);
}

TEST(EnemyShot, SplashesNearItsImpactUnlessAWallIsBetween) {
    OpenBattle battle;
    battle.Soldier().SetPosition({27, 0, 24});  // behind a crate that reaches from z 25 to 29
    const auto drop = [&](Vector3 above, EnemyType type) {
        const int before = battle.Soldier().Hp();
        const Ref<EnemyShotScript> shot =
            EnemyShotScript::Launch(EnemyType::MYTH370, above, Vector3::DOWN * 5, nullptr);
        shot->enemyType = type;
        shot->areaDamage = 40;
        shot->explodeRadius = 7;
        battle.Step(1);
        EXPECT_FALSE(shot);
        return before - battle.Soldier().Hp();
    };
    EXPECT_EQ(drop({27, 3, 20}, EnemyType::MYTH370), 40);
    EXPECT_EQ(drop({27, 4, 24}, EnemyType::MYTH370), 40) << "on his head";
    EXPECT_EQ(drop({27, 3, 16}, EnemyType::MYTH370), 0);
    EXPECT_EQ(drop({27, 3, 30}, EnemyType::MYTH370), 0);
    EXPECT_EQ(drop({27, 3, 30}, EnemyType::CRIMSON_QUEEN), 40);
}

// A BigBee's ball splashes: one that strikes him hurts him straight on and then in its splash, once each, so that it
// costs twice its damage, and one that lands beside him only its splash. An elite's volley of three, which it fires
// seven times in ten, therefore costs six times its damage in under half a second, and never more.
TEST(EnemyShot, ABigBeesBallCountsOnceStraightOnAndOnceInItsSplash) {
    OpenBattle battle;
    const auto drop = [&](Vector3 from, Vector3 to) {
        const int before = battle.Soldier().Hp();
        const Ref<EnemyShotScript> shot =
            EnemyShotScript::Launch(EnemyType::BIGBEE, from, (to - from).Normalized() * 12, nullptr);
        shot->attackDamage = shot->areaDamage = 50;
        battle.Step(2);
        EXPECT_FALSE(shot);
        return before - battle.Soldier().Hp();
    };
    EXPECT_EQ(drop({0, 2, 9}, {0, 1.2f, 0}), 100);
    EXPECT_EQ(drop({2, 2, 9}, {2, 0, 0}), 50) << "on the floor two metres off";

    MakeTough(battle.Soldier());
    Enemy& bee = *battle.World().SpawnEnemy(EnemyType::BIGBEE, 1, {0, 0.2f, 14}, true, true, 1, 0);
    ASSERT_TRUE(battle.StepUntil([&] { return bee.GetPosition().y > 3; }));
    bee.SetState(Enemy::STUN_STATE());
    battle.Step(1);
    const int before = battle.Soldier().Hp();
    bee.SetState(BigBee::BIGBEE_3_SHOT_STATE());
    ASSERT_TRUE(Enters(battle, bee, Enemy::IDLE_STATE(), 4));
    battle.Step(2);
    EXPECT_EQ(before - battle.Soldier().Hp(), 6 * bee.attackDamage);
}

}  // namespace
}  // namespace zy

/*
 * Tests a battle as a whole: changing levels, what a battle leaves behind, pooled bodies,
 * targeting, pickups, radar points, damage over time and falling out of the arena. A Battle sets
 * up the arena with its soldier, and a test then acts on the world and steps time to see the
 * result. The helpers leave for the menu or carry the soldier into a new arena; a carried player
 * is kept in GlobalData between the two levels. Refs are used as probes, since a Ref turns false
 * once its object is destroyed.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "base/enum_names.h"

#include "drive/battle_steps.h"
#include "engine/animation/animation.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/frame/game_app.h"
#include "game/frame/dangerous_area_script.h"
#include "game/frame/global_data.h"
#include "game/frame/hit_check.h"
#include "game/frame/in_game_ui_script.h"
#include "game/frame/object_pool.h"
#include "game/frame/radar_point.h"
#include "game/frame/tag_name.h"
#include "game/missions/item_script.h"
#include "game/skills/player_skill.h"
#include "game/skills/skill.h"
#include "support/pictures.h"
#include "support/battle.h"

namespace zy {
namespace {

void DefineMenu() { Resources::Define(R"(<Resources><Scene path="MainMenu"/></Resources>)"); }

// DefineMenu must have run first, since the load ends in the MainMenu scene. Loading is spread
// over frames, so a short step is needed before the menu is there.
void LeaveBattle() {
    GameWorld::LoadLevel("StartMenu", ELevelType::MENU);
    Engine::StepFor(0.1f);
}

// Takes the soldier through the portal into a new arena, as into a boss level.
void SwitchLevel(Battle& battle) {
    // The players are carried over before the load, which would otherwise destroy them with the
    // old scene. The mode is also set first, so that the new level starts as a boss level.
    battle.World().CarryPlayersOver();
    GameApp::GetInstance().GetGameMode().ModePlay = Mode::BOSS_FINAL;
    GameWorld::LoadLevel(ARENA, ELevelType::GAME);
    ASSERT_TRUE(battle.StepUntil(IsBattleRunning));
}

TEST(Battle, TwentyBattlesLeaveNothingBehind) {
    DefineMenu();
    std::vector<int> objects;
    for (int round = 0; round < 20; ++round) {
        Battle battle;
        battle.Spawn(EnemyType::DRONE, {0, 0, 15});
        battle.World().GetHitBloodPool()->CreateObject({0, 1, 3});
        GameWorld::TryCreatePickUp(LootType::MONEY, {9, 0, 0}, 10, 0);
        battle.Step(0.2f);
        SwitchLevel(battle);
        battle.Step(0.2f);
        LeaveBattle();
        ASSERT_EQ(Scene::Name(), "MainMenu");
        ASSERT_FALSE(GameApp::GetInstance().GetGameWorld());
        objects.push_back(Scene::ObjectCount());
    }
    // The count is compared with the second round, so objects that the first round creates once
    // and keeps do not matter. The match is exact: a single object left by each round would show
    // as 18 too many.
    EXPECT_EQ(objects.back(), objects[1]);
}

TEST(Battle, TheSoldierKeepsHisWoundsOnTheWayToTheBoss) {
    Battle battle;
    const Ref<LocalPlayer> soldier = battle.Soldier();
    const Ref<Object> body = soldier->GetObject();
    // Half health tells the two mistakes apart: a soldier made anew would be whole, and one whose
    // health was lost would have none.
    const int wounded = soldier->MaxHp() / 2;
    soldier->SetHp(wounded);
    SwitchLevel(battle);
    EXPECT_TRUE(soldier == &battle.Soldier());
    EXPECT_TRUE(body == soldier->GetObject());
    EXPECT_EQ(soldier->Hp(), wounded);
}

TEST(Battle, ASoldierWhoStartsAtTheBossStartsWhole) {
    Battle battle;
    // With nobody waiting here, the boss level has to create its own soldier, and he must not take
    // over an empty health value.
    ASSERT_FALSE(GlobalData::GetInstance().mPlayer);
    GameApp::GetInstance().GetGameMode().ModePlay = Mode::BOSS_FINAL;
    GameWorld::LoadLevel(ARENA, ELevelType::GAME);
    ASSERT_TRUE(battle.StepUntil(IsBattleRunning));
    const LocalPlayer& soldier = battle.Soldier();
    EXPECT_GT(soldier.MaxHp(), 0);
    EXPECT_EQ(soldier.Hp(), soldier.MaxHp());
    EXPECT_TRUE(soldier.InPlayingState());
}

TEST(Battle, ASoldierWhoNeverReachesTheBossIsNotKept) {
    DefineMenu();
    Battle battle;
    const Ref<Object> body = battle.Soldier().GetObject();
    battle.World().CarryPlayersOver();
    LeaveBattle();
    // Holding the Ref does not keep the body alive, so it shows that the carried soldier was
    // destroyed and not merely dropped from GlobalData.
    EXPECT_FALSE(body);
    EXPECT_FALSE(GlobalData::GetInstance().mPlayer);
}

TEST(Battle, LoadingIsUnfinishedUntilTheNextSceneIsReady) {
    DefineMenu();
    const LevelManager& levels = GameApp::GetInstance().GetLevelManager();
    EXPECT_TRUE(levels.mIsLoadingFinished);
    Battle battle;
    EXPECT_TRUE(InGameUIScript::bInited);
    GameWorld::LoadLevel("SoloMenu", ELevelType::MENU);
    // A load takes two frames: the first goes to an empty scene and the second to the wanted one.
    // The flag must stay down in between, or waiting code would go on in the empty scene.
    Engine::Step();
    EXPECT_EQ(Scene::Name(), "empty");
    EXPECT_FALSE(levels.mIsLoadingFinished);
    Engine::Step();
    EXPECT_EQ(Scene::Name(), "MainMenu");
    EXPECT_TRUE(levels.mIsLoadingFinished);
}

TEST(Battle, APooledBodyComesBackWithItsClipsAtTheirOwnSpeed) {
    Battle battle;
    Enemy& first = battle.Spawn(EnemyType::DRONE, {0, 0, 15});
    first.FindClip("attack")->speed = 0;
    EXPECT_FALSE(battle.World().SpawnEnemy(EnemyType::DRONE, first.EnemyID, {}, false, false, 1, 0))
        << "the id is taken";
    first.Destroy();
    Enemy& second = battle.Spawn(EnemyType::DRONE, {0, 0, 15});
    // The next check means something only if the pool gave back the very body whose clip was
    // stopped; a fresh one would have the right speed anyway.
    ASSERT_TRUE(second.GetObject() == first.GetObject());
    EXPECT_GT(second.FindClip("attack")->speed, 0);
    EXPECT_EQ(battle.World().GetEnemies().size(), 1u);
}

TEST(Battle, TheEndOfABattleReleasesItsEnemiesAndSpawnsNothingMore) {
    Battle battle;
    const Ref<Enemy> drone = battle.Spawn(EnemyType::DRONE, {0, 0, 15});
    battle.World().SetGameState(GameState::GameOverUILose);
    battle.Step(0.1f);
    EXPECT_EQ(InGameUIScript::GetInstance()->CvGetCurrentPhase(), UIStateManager::PHASE_RESULT);
    EXPECT_TRUE(battle.World().GetEnemies().empty());
    EXPECT_TRUE(drone) << "the result page may still read it";
    // No enemy holds id 50, so the refusal comes from the end of the battle and not from a taken
    // id.
    EXPECT_FALSE(battle.World().SpawnEnemy(EnemyType::DRONE, 50, {}, false, false, 1, 0));
    EXPECT_FALSE(GameWorld::TryCreatePickUp(LootType::MONEY, {}, 1, 0));
}

TEST(Battle, TheNearestTargetIsInRangeInFrontAndInSight) {
    Battle battle;
    const Ref<GameUnit> behind = battle.Spawn(EnemyType::DRONE, {0, 0, -6});
    const Ref<GameUnit> ahead = battle.Spawn(EnemyType::DRONE, {0, 0, 10});
    LocalPlayer& soldier = battle.Soldier();
    // Without the test for facing, the drone 6 m behind is nearest; with it, the one 10 m ahead is
    // chosen; a range of 5 reaches neither. Later both stand 45 m away, well within the range of
    // 90, so only the wall can rule them out.
    EXPECT_TRUE(GameWorld::FindEnemyTarget(soldier, false, 20, 0, false) == behind);
    EXPECT_TRUE(GameWorld::FindEnemyTarget(soldier, true, 20, 30, false) == ahead);
    EXPECT_FALSE(GameWorld::FindEnemyTarget(soldier, false, 5, 0, false));
    behind->SetPosition(0, 0, -45);  // beyond the wall
    ahead->SetPosition(0, 0, 45);
    EXPECT_FALSE(GameWorld::FindEnemyTarget(soldier, false, 90, 0, false));
}

TEST(Battle, APickupStandsOnTheFloorAndIsFoundByItsSequenceId) {
    Battle battle;
    const Ref<Object> loot = battle.World().CreatePickUp(LootType::MONEY, {8, 4, 8}, 50, 0, 17);
    ASSERT_TRUE(loot);
    EXPECT_EQ(loot->Name(), "Loot_17");
    EXPECT_NEAR(loot->Position().y, 1, 0.01f);
    EXPECT_EQ(battle.World().GetMoneyBySequenceID(17)->Param1, 50);
    EXPECT_FALSE(battle.World().GetMoneyBySequenceID(18));
    // Switching the object off is enough to take the item from the world's list, without an
    // explicit removal.
    loot->SetActive(false);
    EXPECT_TRUE(battle.World().GetItemList().empty());
}

TEST(Battle, WalkingOverMoneyTakesIt) {
    Battle battle;
    battle.Step(4);  // nothing is picked up straight after spawning
    const Ref<Object> loot = GameWorld::TryCreatePickUp(LootType::MONEY, {0, 0, 4}, 50, 0);
    // The stand is a separate object, fetched while the loot still lies there, and must vanish
    // along with it.
    const Ref<Object> stand = loot->GetComponent<ItemScript>()->support;
    battle.Hold("w", 1);
    EXPECT_FALSE(loot->ActiveSelf());
    EXPECT_FALSE(stand->ActiveSelf());
    EXPECT_EQ(battle.Soldier().GetPickNum(LootType::MONEY), 1);
}

// He need not stand on a pickup: one that floats beside him, within a stride, is his; one a few steps off is not.
TEST(Battle, APickupBesideTheSoldierIsTakenAndOneFartherOffIsNot) {
    struct Case {
        LootType type;
        float param;
    };
    for (const Case& c : {Case{LootType::MONEY, 50}, Case{LootType::PICKUP, 1}, Case{LootType::VEHICLE, 2}}) {
        SCOPED_TRACE(EnumName(c.type));
        Battle battle;
        battle.Step(4);  // nothing is picked up straight after spawning
        const Vector3 feet = battle.Soldier().GetPosition();
        // The two lie on opposite sides of a soldier who does not move, so his reach must fall
        // between 2.4 and 3.2 m.
        const Ref<Object> beside = GameWorld::TryCreatePickUp(c.type, feet + Vector3{2.4f, 0, 0}, c.param, 0);
        const Ref<Object> off = GameWorld::TryCreatePickUp(c.type, feet + Vector3{-3.2f, 0, 0}, c.param, 0);
        ASSERT_TRUE(beside && off);
        battle.Step(1);
        EXPECT_FALSE(beside->ActiveSelf());
        EXPECT_TRUE(off->ActiveSelf());
        EXPECT_EQ(battle.Soldier().GetPickNum(c.type), 1);
    }
}

// A vehicle to take is on the radar (and so marked on the screen) from the moment it lies there until it is taken, or
// goes unused; a medkit is not.
TEST(Battle, AVehicleToTakeIsMarkedUntilItIsTakenOrGoes) {
    Battle battle;
    battle.Step(4);  // nothing is picked up straight after spawning
    GameWorld& world = battle.World();
    // Counts the matching points instead of looking for one, so that a vehicle marked twice fails
    // as well.
    const auto marked = [&world](const Ref<Object>& item) {
        return std::ranges::count_if(world.GetRadarPointList(), [&item](const Ref<RadarPoint>& point) {
            return point->Transform == item && point->Tag == TagName::PICKUP_VEHICLE;
        });
    };
    const Vector3 feet = battle.Soldier().GetPosition();
    const Ref<Object> taken = GameWorld::TryCreatePickUp(LootType::VEHICLE, feet + Vector3{8, 0, 0}, 2, 0);
    const Ref<Object> left = GameWorld::TryCreatePickUp(LootType::VEHICLE, feet + Vector3{-8, 0, 0}, 2, 0);
    const Ref<Object> medkit = GameWorld::TryCreatePickUp(LootType::PICKUP, feet + Vector3{0, 0, 8}, 1, 0);
    ASSERT_TRUE(taken && left && medkit);
    battle.Step(0.1f);
    EXPECT_EQ(marked(taken), 1);
    EXPECT_EQ(marked(left), 1);
    EXPECT_TRUE(std::ranges::none_of(world.GetRadarPointList(),
                                     [&medkit](const Ref<RadarPoint>& point) { return point->Transform == medkit; }));
    // The vehicle is brought to him, so he stays out of reach of the other, which must remain
    // marked.
    taken->SetPosition(feet + Vector3{1, 1, 0});
    battle.Step(1);
    ASSERT_FALSE(taken->ActiveSelf()) << "he took it";
    EXPECT_EQ(marked(taken), 0);
    left->GetComponent<ItemScript>()->Destroy();  // gone unused, as the oldest on a full level goes
    EXPECT_EQ(marked(left), 0);
}

TEST(Battle, RadarPointsGoOneAtATime) {
    Battle battle;
    GameWorld& world = battle.World();
    const Ref<Object> marker = Object::Create("Marker");
    world.AddRadarPoint("Tag", "a", marker);
    world.AddRadarPoint("Tag", "a", marker, true);
    world.AddRadarPoint("Tag", "b", nullptr);
    // Removing by a null transform must leave point b alone, though its transform is null.
    // Removing by key then takes only the first of the two points named a: 3 - 1 = 2 remain, and
    // the front one is the second a, known by its arrow.
    world.RemoveRadarPointByTransform(nullptr);
    world.RemoveRadarPointByKey("a");
    ASSERT_EQ(world.GetRadarPointList().size(), 2u);
    EXPECT_TRUE(world.GetRadarPointList().front()->NeedArrow);
}

TEST(Battle, AHitCheckStrikesOnceInEachInterval) {
    Battle battle;
    battle.Step(4);  // past the grace after spawning
    LocalPlayer& soldier = battle.Soldier();
    HitCheck check;
    check.Interval = 0.5f;
    const auto strike = [&](Object& target) {
        return check.OnHit(nullptr, target, 0, 10, PlayerDamageType::NORMAL, 0);
    };
    // A target that cannot be hurt returns false and must not start the interval, since the
    // soldier is struck straight afterwards with no time passed.
    EXPECT_FALSE(strike(*Object::Create("Rock")));
    EXPECT_TRUE(strike(*soldier.GetObject()));
    EXPECT_LT(soldier.Hp(), soldier.MaxHp());
    EXPECT_FALSE(strike(*soldier.GetObject()));
    battle.Step(0.6f);
    EXPECT_TRUE(strike(*soldier.GetObject()));
}

TEST(Battle, ADangerousAreaHurtsTheSoldierEveryIntervalUnlessHeFlies) {
    Battle battle;
    battle.Step(4);  // past the grace after spawning
    LocalPlayer& soldier = battle.Soldier();
    const Ref<Object> zone = MakeObject(R"(<Object name="Acid"><BoxCollider Size="6 4 6" IsTrigger="true"/>
        <DangerousAreaScript Damage="10" DamageInterval="1" DamageIsPercentage="true"/></Object>)");
    // Health is read at 0.3, 0.6, 0.9, 1.2 and 1.5 s. The first reading already shows a hit, the
    // third is still within a second of it, and by the fifth the next hit has fallen.
    std::vector<int> hp;
    for (int step = 0; step < 5; ++step) {
        battle.Step(0.3f);
        hp.push_back(soldier.Hp());
    }
    EXPECT_LT(hp[0], soldier.MaxHp());
    EXPECT_EQ(hp[2], hp[0]) << "not again within the interval";
    EXPECT_LT(hp[4], hp[2]);

    soldier.GetSkills().AddSkill({SkillsType::FLY, 1});
    // More than two intervals pass, so a hit that was only put off would show.
    battle.Step(2.5f);
    EXPECT_EQ(soldier.Hp(), hp[4]) << "flying over it";
    // No time passes between losing the skill and moving the area, so he is never on foot inside
    // it. From here on only the distance keeps him unhurt.
    soldier.GetSkills().RemoveSkill({SkillsType::FLY, 1});
    zone->SetPosition({30, 0, 0});
    battle.Step(2.5f);
    EXPECT_EQ(soldier.Hp(), hp[4]) << "away from it";
}

// Beyond the arena's walls there is no floor. A soldier who gets there falls, and far below the floor he is put back
// where he last stood; an enemy down there counts as killed, so that a battle that counts kills can still end.
TEST(Battle, NothingFallsOutOfTheLevelForEver) {
    Battle battle;
    battle.Step(1);
    LocalPlayer& soldier = battle.Soldier();
    const Vector3 stood = soldier.GetPosition();
    soldier.GetObject()->SetPosition({60, 1, 0});
    float lowest = 1;
    ASSERT_TRUE(battle.StepUntil(
        [&] {
            // The depth is noted at each step because he is already back on the floor when the
            // wait ends.
            lowest = std::min(lowest, soldier.GetPosition().y);
            return Distance(soldier.GetPosition(), stood) < 0.5f;
        },
        15))
        << "still falling at " << soldier.GetPosition().y;
    EXPECT_LT(lowest, -20) << "he fell first";
    battle.Step(1);
    EXPECT_LT(Distance(soldier.GetPosition(), stood), 0.5f) << "and stays on the floor";

    Enemy& tank = battle.Spawn(EnemyType::TANK, {0, 0, 15});
    battle.Step(0.5f);
    const int kills = soldier.Kills;
    // The tank is placed at two depths to bracket the limit: at -20 it lives, at -40 it dies. The
    // steps of 0.2 s are too short for it to fall far from where it was put.
    tank.GetObject()->SetPosition({60, -20, 0});
    battle.Step(0.2f);
    EXPECT_GT(tank.Hp(), 0) << "not yet far enough";
    tank.GetObject()->SetPosition({60, -40, 0});
    battle.Step(0.2f);
    EXPECT_LT(tank.Hp(), 1);
    // Nobody struck the tank, yet its death is credited to the soldier.
    EXPECT_EQ(soldier.Kills, kills + 1);
    EXPECT_TRUE(battle.StepUntil([&] { return battle.World().GetEnemies().empty(); }, 10)) << "and is gone";
}

}  // namespace
}  // namespace zy

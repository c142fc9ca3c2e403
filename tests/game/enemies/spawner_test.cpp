/*
 * Feeds small round lists to the enemy spawner and checks who arrives, when, where and under which
 * id. StartSpawner writes the rounds and the parameters as test sheets and then adds the script,
 * which works through them as the battle is stepped. The tests watch the world's EnemyID counter,
 * which goes up with each ordinary spawn, and its list of living enemies. The online test also
 * sets the game mode, the lobby's master flag and the spawn permission, which are global and must
 * be put back.
 */
#include "enemy_helpers.h"
#include "engine/core/scene.h"
#include "game/enemies/enemy_spawn_script.h"
#include "game/frame/game_app.h"
#include "game/frame/game_data_manager.h"
#include "game/missions/item_script.h"
#include "game/net/battle/enemy_requests.h"
#include "game/net/lobby.h"
#include "game/net/request_tap.h"
#include "support/sheets.h"

namespace zy {
namespace {

using enum EnemyType;

// The arena is sub-stage 8 of the first stage.
EnemySpawnScript& StartSpawner(const std::string& rounds, int most = 14, float interval = 0.5f) {
    // Both sheets are in place before the script is added, so that it finds them when it starts.
    // With the defaults the parameter row reads 1-8,14,20,0.5,20,11,6,3,1,9: the sub-stage, then
    // the nine spawn parameters.
    SetTestSheet("EnemySpawn", "1-8", rounds);
    SetTestSheet("EnemySpawn", "SpawnParas", fmt::format("1-8,{},20,{},20,11,6,3,1,9", most, interval));
    return *Object::Create("Spawner")->AddComponent<EnemySpawnScript>();
}

std::vector<int> Ids(const Battle& battle) {
    std::vector<int> ids;
    for (const Ref<Enemy>& enemy : battle.World().GetEnemies()) ids.push_back(enemy->EnemyID);
    return ids;
}

TEST(Spawner, RunsItsRoundsInOrderRepeatsThemAndKeepsToItsLimit) {
    Battle battle;
    MakeTough(battle.Soldier());
    // A row holds a delay, three pairs of type and count, and the place to come from. ZERGLING
    // arrives as a Stalker, and a pair named NA brings nothing whatever its count, so one pass
    // gives 2 + 1 + 2 = 5 enemies. The sixth, from the repeated first row, fills the limit of 6.
    StartSpawner("2.5,ZERGLING,2,NA,0,NA,0,GROUND\n4,TANK,1,DRONE,2,NA,9,POINT", 6);

    struct Arrival {
        EnemyType type;
        float wait;
        bool fromGrave;
    };
    for (const Arrival& expected : {Arrival{STALKER, 2.7f, true},
                                    {STALKER, 0.5f, true},
                                    {TANK, 4, false},
                                    {DRONE, 0.5f, false},
                                    {DRONE, 0.5f, false},
                                    {STALKER, 2.5f, true}}) {
        const float start = Time::Now();
        const int before = battle.World().EnemyID;
        ASSERT_TRUE(battle.StepUntil([&] { return battle.World().EnemyID > before; }));
        // The counter holds the id that the next enemy will get, so its value from before the wait
        // is the key of the one that has just come.
        const Enemy& enemy = *battle.World().GetEnemyByID(GameWorld::EnemyKey(before));
        EXPECT_EQ(enemy.EnemyType, expected.type);
        EXPECT_NEAR(Time::Now() - start, expected.wait, 0.1f);
        EXPECT_EQ(enemy.IsIn(Enemy::GRAVEBORN_STATE()), expected.fromGrave);
        EXPECT_EQ(enemy.DifficultLevel, 4);
        if (!expected.fromGrave) {
            EXPECT_NEAR(enemy.GetPosition().Flat().Length(), 36, 0.5f);
        }
    }
    battle.Step(5);
    EXPECT_EQ(battle.World().EnemyID, 6);
    EXPECT_EQ(battle.World().TotalWaves, 2);
    EXPECT_EQ(battle.World().TotalEnemyCount, 5);
}

TEST(Spawner, EventEnemiesGoFirstAndNeverShareAnId) {
    Battle battle;
    MakeTough(battle.Soldier());
    EnemySpawnScript& spawner = StartSpawner("0,DRONE,1,NA,0,NA,0,POINT", 2);
    const SpawnConfig twoStalkers{{Round{{{STALKER, 2, SpawnFromType::NEAR1, 0}}}}};
    spawner.SpawnEventEnemy(twoStalkers);
    battle.Step(3);
    EXPECT_EQ(Ids(battle), (std::vector{20000, 20001}));

    spawner.SpawnEventEnemy(twoStalkers);
    // A parameter of -1 leaves the old value, so only the limit changes and the speed stays 9.
    // With room for five, the second pair of event enemies comes first and then the sheet's drone,
    // whose id is 0 because event ids from 20000 up do not use the ordinary counter.
    spawner.SetSpawnParameters({5, -1, -1, -1, -1, -1, -1, -1, -1});
    battle.Step(4);
    EXPECT_EQ(Ids(battle), (std::vector{20000, 20001, 20002, 20003, 0}));
    EXPECT_EQ(spawner.SpawnParameters().MaxEnemySpeed, 9);
}

// Online only the master spawns, and only by asking the server: the enemy comes with the server's answer. Nothing
// lives here without one, so the master keeps asking down its list.
TEST(Spawner, OnlineTheMasterAsksTheServerOnceAllowedAndTheOthersAskNothing) {
    struct Case {
        Mode mode;
        bool master;
        bool allowed;
        bool asks;  // within the first 8 s
    };
    // The first case meets the conditions; the others each change just one of them: the
    // permission, the master or the mode.
    for (const Case& online : {Case{Mode::Survival, true, true, true}, Case{Mode::Survival, true, false, false},
                               Case{Mode::Survival, false, true, false}, Case{Mode::VS_TDM, true, true, false}}) {
        Battle battle;
        MakeTough(battle.Soldier());
        GameApp::GetInstance().GetGameMode() = {NetworkType::MultiPlayer_Internet, online.mode};
        Lobby::GetInstance().IsMasterPlayer = online.master;
        GameWorld::sCanSpawnEnemy = online.allowed;
        std::vector<EnemySpawnBody> asked;
        // The tap is declared after the vector it fills, so it is destroyed first.
        const RequestTap tap([&](const Request& request) {
            if (const auto* spawn = dynamic_cast<const EnemySpawnRequest*>(&request)) asked.push_back(*spawn);
        });
        SetTestSheet("EnemySpawn", "1-0", "0,TANK,2,DRONE,1,NA,0,POINT");
        SetTestSheet("EnemySpawn", "SpawnParas", "1-0,14,20,0.5,20,11,6,3,1,9");
        Object::Create("Spawner")->AddComponent<EnemySpawnScript>();

        battle.Step(8);
        const std::string name =
            fmt::format("{} master {} allowed {}", EnumName(online.mode), online.master, online.allowed);
        EXPECT_TRUE(battle.World().GetEnemies().empty()) << name;
        if (!online.asks) {
            EXPECT_TRUE(asked.empty()) << name;
            continue;
        }
        ASSERT_GE(Count(asked), 4) << name;
        for (int i = 0; i < 4; ++i) {
            // Two Tanks and a Drone make one pass, so the requests run Tank, Tank, Drone, Tank,
            // and index 2 is the Drone.
            EXPECT_EQ(asked[i].enemyType.value, static_cast<int>(i % 3 == 2 ? EnemyType::DRONE : EnemyType::TANK));
            EXPECT_EQ(asked[i].spawnType.value, static_cast<int>(EnemySpawnType::NORMAL));
            EXPECT_EQ(asked[i].index_, i);
            EXPECT_FALSE(asked[i].fromGrave);
            EXPECT_EQ(asked[i].difficultyUp, 0);
        }
        EXPECT_FALSE(asked[0].elite) << "a Tank is never elite";
        EXPECT_EQ(battle.World().EnemyID, Count(asked));
    }
    // These settings outlive the battle and would turn later tests into online ones.
    GameApp::GetInstance().GetGameMode() = {};
    Lobby::GetInstance().IsMasterPlayer = false;
    GameWorld::sCanSpawnEnemy = false;
}

TEST(Spawner, FallsBackOnTheNearestGraveWhenTheSoldierFacesAWall) {
    Battle battle;
    // At z = 38 there is no room in front of him before the wall, so a GROUND enemy must rise from
    // a grave behind him, near z = 16.
    battle.Soldier().SetPosition({0, 0, 38});
    StartSpawner("0,DRONE,1,NA,0,NA,0,GROUND");
    ASSERT_TRUE(battle.StepUntil([&] { return battle.World().EnemyID > 0; }));
    const Vector3 position = battle.World().GetEnemies().at(0)->GetPosition();
    EXPECT_NEAR(position.x, 0, 10);
    EXPECT_NEAR(position.z, 16, 4);
}

TEST(Spawner, EverySheetNamesOrdinaryEnemiesAndHasItsParameters) {
    for (const char* file : {"EnemySpawn", "EnemySpawnHard"}) {
        const GameDataTable& parameters = GetSheet(file, "SpawnParas");
        ASSERT_EQ(parameters.Count(), 5 * 8);
        for (int index = 0; index < parameters.Count(); ++index) {
            EXPECT_GT(EnemySpawnScript::ReadSpawnParam(parameters, index).MaxEnemyCount, 0);
            const GameDataTable& sheet = GetSheet(file, parameters.GetString(index, 0));
            for (int row = 0; row < sheet.Count(); ++row) {
                EXPECT_TRUE(ParseEnum<SpawnFromType>(sheet.GetString(row, 7))) << sheet.Name();
                for (int column : {1, 3, 5}) {
                    // The order of the enum matters: ordinary types are those up to DEMSTER. A
                    // name that cannot be read becomes NUM.
                    EXPECT_LE(ParseEnum<EnemyType>(sheet.GetString(row, column)).value_or(NUM), DEMSTER)
                        << sheet.Name();
                }
            }
        }
    }
}

// The soldier paces about while every enemy is worn down and the money is cleared away; none may stall, and nothing may
// pile up.
TEST(Spawner, TenMinutesOfWavesLeaveNothingStuckOrPilingUp) {
    Battle battle;
    StartSpawner(
        "1,DRONE,3,STALKER,2,BANELING,1,GROUND\n1,TANK,1,BIGBEE,2,DEMSTER,1,POINT\n"
        "1,MYTH370,1,SCORPION,1,DEMSTER,1,GROUND\n1,STALKER,1,BIGBEE,1,TANK,1,NEAR1",
        10);
    int earlyObjects = 0;
    for (int second = 1; second <= 600; ++second) {
        MakeTough(battle.Soldier());
        // In each 8 s he walks forward for three, stands for two and walks back for three, so he
        // stays about the same place.
        battle.Key("w", second % 8 < 3);
        battle.Key("s", second % 8 >= 5);
        battle.Step(1);
        for (const Ref<ItemScript>& money : battle.World().GetItemList()) {
            battle.World().RemoveItem(*money);
            money->Owner().SetActive(false);
        }
        for (const Ref<Enemy>& enemy : battle.World().GetEnemies()) {
            ASSERT_LT(Time::Now() - enemy->StateStartTime, 20) << EnumName(enemy->EnemyType);
            // An enemy is struck in one second out of four, its id deciding which. The + 1 makes
            // up for the integer division: with 103 health, five blows of 20 would leave 3, while
            // five of 21 are enough.
            if ((second + enemy->EnemyID) % 4 == 0) Strike(battle, *enemy, enemy->MaxHp() / 5 + 1, second % 5 == 0);
        }
        if (second == 300) earlyObjects = Scene::ObjectCount();
    }
    // The loop ends at 600, a multiple of 8, with only this key still held.
    battle.Key("w", false);
    EXPECT_GT(battle.Soldier().Kills, 200);
    EXPECT_LT(Scene::ObjectCount(), earlyObjects * 1.2f);
}

}  // namespace
}  // namespace zy

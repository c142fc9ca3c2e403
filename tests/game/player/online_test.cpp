/*
 * Checks how soldiers behave in network play, both the local one and a remote one that Join brings
 * in. What the server would send is played by direct calls such as UpdateTransform,
 * UnderAttackSetHP and OnWaitVSRebirth, and what the local soldier sends is collected by a Sent
 * list. That list has to exist before the steps whose requests it is to count. GoOnline picks the
 * mode, which decides how a death or a respawn goes on.
 */
#include "engine/core/scene.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/frame/physics_layer.h"
#include "game/net/battle/player_requests.h"
#include "game/net/time_manager.h"
#include "game/profile/level_config.h"
#include "game/ui2d/ui_constant.h"
#include "game/weapons/weapon.h"
#include "gui/label.h"
#include "soldier_fixture.h"

namespace zy {
namespace {

class OnlineSoldier : public SoldierTest {
protected:
    // In milliseconds: the tests divide it by 1000 for seconds.
    static int ServerTime() { return TimeManager::GetInstance().NetworkTime(); }

    // Replaces the whole set, and an empty list leaves none. The old points are destroyed at once,
    // so that a respawn in the same frame cannot pick them. All share one name, so an index stands
    // for the order given here.
    static void MakeRespawnPoints(const std::vector<Vector3>& positions) {
        for (const Ref<Object>& old : Scene::FindAllWithTag("Respawn")) DestroyNow(old);
        for (const Vector3& position : positions) {
            const Ref<Object> point = Object::Create("SP_0");
            point->SetTag("Respawn");
            point->SetPosition(position);
        }
    }
};

TEST_F(OnlineSoldier, FiveSnapshotsASecondMoveARemotePlayerEvenly) {
    RemotePlayer& other = Join(7, {0, 0, 5});
    const int start = ServerTime();
    for (int frame = 0; frame < 180; ++frame) {
        const float seconds = (ServerTime() - start) / 1000.0f;
        // Every 12th frame is five times a second at 60 frames. The heading starts at 340 and
        // passes 360 after one second, so the blend has to cross the wrap.
        if (frame % 12 == 0)
            other.UpdateTransform({seconds * 6, 0, 5}, Repeat(340 + seconds * 20, 360), ServerTime(),
                                  other.GetObject());
        const Vector3 before = other.GetPosition();
        const float headingBefore = other.GetObject()->EulerAngles().y;
        battle.Step();
        // The first 40 frames are left out while the movement settles. After that 6 units a second
        // make 0.1 a frame, and 20 degrees a second make 0.33.
        if (frame < 40) continue;
        EXPECT_NEAR(other.GetPosition().x - before.x, 0.1f, 0.015f) << frame;
        EXPECT_NEAR(DeltaAngle(headingBefore, other.GetObject()->EulerAngles().y), 0.33f, 0.1f) << frame;
    }
    battle.Step(2);
    // The last snapshot went out at frame 168, that is 2.8 s, and 2.8 * 6 = 16.8.
    EXPECT_NEAR(other.GetPosition().x, 16.8f, 0.05f) << "nothing is extrapolated";
}

TEST_F(OnlineSoldier, ALoadoutWithoutWeaponsGetsTheFirstGun) {
    OnlineCustomizeData empty;
    empty.mWeaponIdArray = {0, 0, 0};
    EXPECT_EQ(Join(7, {}, empty).GetWeapon()->GetGunID(), 1);
}

TEST_F(OnlineSoldier, SeatsAndRespawnIndexesFromTheNetworkWrapRound) {
    // A new player's profile asks for the first level's group.
    Scene::FindWithTag("PlayerSpawnPoint")
        ->SetName("Player_Spawn_Points_" + std::to_string(Battle::Profile().GetLevelConfig(0, 1)->spawnPointId));
    RemotePlayer& other = Join(7, {});
    other.SetSeatID(200);
    other.DropAtSpawnPosition();
    EXPECT_EQ(other.GetPosition(), Scene::FindWithTag("PlayerSpawnPoint")->Child(200 % 3).Position());

    GoOnline(Mode::VS_FFA);
    MakeRespawnPoints({{1, 0, 0}, {2, 0, 0}});
    // Two points, so 255 % 2 = 1 takes the second.
    other.ReSpawnAtPointVS(255);
    EXPECT_EQ(other.GetPosition(), (Vector3{2, 0, 0}));
    EXPECT_EQ(other.GetObject()->Name(), "7");
    EXPECT_EQ(other.GetObject()->Layer(), PhysicsLayer::REMOTE_PLAYER);
    // Without points there is nothing to wrap the index by, and he stays where he was.
    MakeRespawnPoints({});
    other.ReSpawnAtPointVS(3);
    EXPECT_EQ(other.GetPosition(), (Vector3{2, 0, 0}));

    other.CreatePlayerSign();
    const Object& tag = *other.GetObject()->Find("PlayerSign");
    EXPECT_FALSE(tag.ActiveSelf()) << "an opponent's name is hidden";
    // The sign is inactive, so a plain search would pass over its label.
    EXPECT_EQ(tag.GetComponentInChildren<gui::Label>(Search::IncludeInactive)->color,
              UIConstant::FFA_SEAT_COLOR[200 % Count(UIConstant::FFA_SEAT_COLOR)]);
    battle.World().FlagInPlayerID = 7;
    other.CreatePlayerFlag();
    const Ref<Object> flag = other.GetObject()->Find("teamsign");
    ASSERT_TRUE(flag);
    const Color seat = UIConstant::COLOR_PLAYER_ICONS[200 % Count(UIConstant::COLOR_PLAYER_ICONS)];
    // The tint is the seat's colour at half strength with its alpha kept: 1, 0.5, 0 becomes 0.5,
    // 0.25, 0.
    EXPECT_EQ(flag->GetComponent<Renderer>()->GetMaterial()->GetColor("_TintColor"), (seat * 0.5f).WithAlpha(seat.a));
}

TEST_F(OnlineSoldier, HeRespawnsOutOfSightOrElseFarthestAway) {
    Join(7, {0, 0, 38});
    GoOnline(Mode::VS_FFA);
    MakeRespawnPoints({{0, 0, 30}, {0, 0, 45}, {0, 0, 0}});  // the second lies behind the arena's wall
    // The hidden point is chosen although it is the nearest to the opponent, 7 away against 8 and
    // 38. Ten tries would expose a random choice.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(soldier.GetRespawnPointIndex(), 1);
    MakeRespawnPoints({{0, 0, 30}, {0, 0, 20}, {0, 0, 0}});
    // Now all three are in his sight, 8, 18 and 38 away.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(soldier.GetRespawnPointIndex(), 2);
}

TEST_F(OnlineSoldier, AVersusDeathAsksOnceForTheWait) {
    GoOnline(Mode::VS_TDM);
    Sent<PlayerWaitVSRebirtRequest> requests;
    soldier.UnderAttackSetHP(0);
    StepSoldier(4.5f);
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_FALSE(soldier.GetObject()->ActiveSelf());
    soldier.OnWaitVSRebirth(10);
    Time::Advance(3.4f);
    // 10 - 3.4 leaves 6.6, which is cut to whole seconds, not rounded to 7.
    EXPECT_EQ(soldier.GetVSRebirthRemainingTime(), 6);
}

TEST_F(OnlineSoldier, InputIsReportedOnlyWhenItChanges) {
    GoOnline(Mode::Survival);
    Sent<SendPlayerInputRequest> reports;
    StepSoldier(0.5f);
    soldier.inputController->AutoFireSwitch = true;
    StepSoldier(0.5f);
    soldier.inputController->AutoFireSwitch = false;
    StepSoldier(0.5f);
    // The first half second changes nothing and sends nothing; switching on and off sends one
    // each.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_TRUE(reports[0].m_Fire);
    EXPECT_FALSE(reports[1].m_Fire);
}

TEST_F(OnlineSoldier, ABlackHolePullsHarderNearItsCentreUntilItEnds) {
    soldier.AddBlackHole({.x = 2,
                          .radius = 10,
                          .speed = 5,
                          .BlackHoleStartTime = Time::Now(),
                          .BlackHoleDuringTime = 0.1f,
                          .owner = {}});
    battle.Step();
    // The pull falls off evenly towards the rim: 2 away of a radius of 10 leaves 5 * (1 - 2 / 10)
    // = 4 units a second.
    EXPECT_NEAR(soldier.GetPosition().x, 4 * Time::STEP, 0.005f);
    battle.Step(1);
    // At no more than 5 units a second, 0.1 s moves him less than 0.5; a pull that went on would
    // have brought him to the centre at 2.
    EXPECT_LT(soldier.GetPosition().x, 0.5f);
}

}  // namespace
}  // namespace zy

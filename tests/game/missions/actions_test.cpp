/*
 * Drives a battle from sheets and scene markup given as text, then checks what actions, turret
 * spots, pylons, breakable things and pickup points do to the world. Each test first calls Start
 * with a mission, a map of action sheets and often a piece of scene, lets time pass through Step,
 * StandAt or StepUntil, and reads the outcome from World(), Soldier(), Slot() and Scene::Find.
 * Both fixture names are aliases of MissionRange and differ just in the suite they report under.
 * The order of steps matters, since delays and cooldowns run on from one step to the next within a
 * test.
 */
#include "engine/render/renderer.h"
#include "game/enemies/enemy_spawn_script.h"
#include "game/frame/radar_point.h"
#include "game/frame/tag_name.h"
#include "game/hud/mini_map.h"
#include "game/hud/ui_radar.h"
#include "game/missions/item_script.h"
#include "game/missions/random_pick_up_manager_script.h"
#include "game/modes/vs_clock.h"
#include "game/net/battle/item_requests.h"
#include "game/net/request_tap.h"
#include "game/player/camera_vibrate_controller.h"
#include "game/player/third_person_standard_camera_script.h"
#include "game/skills/dynamic_pick_up_script.h"
#include "gui/inspection.h"
#include "mission_range.h"

namespace zy {
namespace {

using MissionActions = MissionRange;
using PickupPoints = MissionRange;

// The first field is the mission's ID, which the rows of ActionAll repeat in their first column to
// belong to this mission.
constexpr const char* ENDLESS = "131,INFINITE,true,0";

// In an ActionAll row the second field is the trigger, the fourth selects rows of the sheet named
// last, and the fifth is the delay. So 131,0,2,1,1,ACT_DESTROY runs, one second in, the
// ACT_DESTROY rows that begin with 1, here the one for Removable 7.
TEST_F(MissionActions, SceneActionsStartAfterTheirDelay) {
    Start(ENDLESS,
          {{"ActionAll", "131,0,1,1,1,ACT_VFX;131,0,2,1,1,ACT_DESTROY;131,0,3,1,1,ACT_PICKUP;131,0,4,1,1,ACT_CAMERA"},
           {"ACT_VFX", "1,4,Mission/Effect/Blaze"},
           {"ACT_DESTROY", "1,7,Mission/Effect/Blast"},
           {"ACT_PICKUP", "1,PICKUP,0,4,2,0"},
           {"ACT_CAMERA", "1,true,1,true,0.1,true,1,0.2,NORMAL,2,0,0,0,0"}},
          R"(<EffectSpot number="4" position="5 0 5"/><CameraShot number="1" position="0 5 0" yaw="0"/>
             <Removable number="7" position="9 0 9"/><Removable number="8" position="9 0 19"/>)");
    // 0.7 s falls short of the delay of one second; the next 0.5 s makes 1.2 s, and all four
    // actions must have run.
    Step(0.7f);
    EXPECT_TRUE(Scene::Find("Removable 7") && World().GetItemList().empty() && !Soldier().InCutscene);
    Step(0.5f);
    // Removable 8 is named by no row, so its staying shows that the action picks by number.
    EXPECT_TRUE(!Scene::Find("Removable 7") && Scene::Find("Removable 8"));
    EXPECT_EQ(Scene::Find("Smoke")->Position().Flat(), (Vector3{5, 0, 5}));
    // The 4 in the pickup row is the distance; the direction is left open, so only the length is
    // compared.
    EXPECT_NEAR(World().GetItemList().at(0)->Owner().Position().Flat().Length(), 4, 0.01f);
    EXPECT_GT(Soldier().mCameraVibrateController->CameraRotation.x, 0);
    // This brings the time to 3.7 s, about 2.7 s into a shot begun at 1 s. The last 0.6 s takes it
    // to 3.3 s, so the clip's end must fall between the two.
    Step(2.5f);
    EXPECT_TRUE(Soldier().InCutscene) << "the shot lasts as long as its clip";
    Step(0.6f);
    EXPECT_FALSE(Soldier().InCutscene);
}

// A look gives him back the view he had, and what he turns through it stays his. With the clock nearly out it is left
// out: he keeps his picture for the seconds he has.
TEST_F(MissionActions, ALookLeavesHimHisViewAndStaysOutWithTheClockNearlyOut) {
    // 0 leaves the clock unstarted, 60 leaves ample time, and 19 is too little for the look to be
    // shown.
    for (const int secondsLeft : {0, 60, 19}) {
        Start(ENDLESS, {{"ActionAll", "131,0,1,1,0.5,ACT_CAMERA"}, {"ACT_CAMERA", "1,true,1,true,3,false"}},
              R"(<CameraShot number="1" position="0 5 0" yaw="90"/>)");
        if (secondsLeft > 0) {
            World().StartMissionClock();
            World().MissionClock()->SetTimeLeft(secondsLeft);
        }
        ThirdPersonStandardCameraScript& view = *ThirdPersonStandardCameraScript::OnMainCamera();
        view.SetHeading(200);
        // The answer is kept, not asserted, because running out of the 2 s without a cutscene is
        // the right outcome at 19. For the others the delay of 0.5 s fits well inside.
        const bool shown = mBattle->StepUntil([this] { return Soldier().InCutscene; }, 2);
        EXPECT_EQ(shown, secondsLeft != 19) << secondsLeft;
        if (!shown) continue;
        Step(0.1f);
        // DeltaAngle compares round the circle, so a heading read back as -160 still counts as
        // 200.
        EXPECT_NEAR(DeltaAngle(view.AngelH, 200), 0, 0.01f) << secondsLeft;
        EXPECT_NEAR(DeltaAngle(Soldier().GetObject()->EulerAngles().y, 200), 0, 1) << secondsLeft;
        view.SetHeading(120);  // a stroke of his mouse while the picture is the look's
        ASSERT_TRUE(mBattle->StepUntil([this] { return !Soldier().InCutscene; }, 4));
        Step(0.1f);
        EXPECT_NEAR(DeltaAngle(view.AngelH, 120), 0, 0.01f) << secondsLeft;
    }
}

// The two rows differ in their trigger, 98 and 99. Driving the counter past 100 must run neither;
// failing the mission must then run the row of 99 alone.
TEST_F(MissionActions, TheEndsActionsWaitForTheEnd) {
    Start(ENDLESS, {{"ActionAll", "131,98,1,1,0,ACT_DESTROY;131,99,1,2,50,ACT_DESTROY"}, {"ACT_DESTROY", "1,1,;2,2,"}},
          R"(<Removable number="1" position="9 0 9"/><Removable number="2" position="9 0 19"/>)");
    while (Slot().ActionCounter() <= 100) Slot().TriggerAction();
    Step(1);
    EXPECT_TRUE(Scene::Find("Removable 1") && Scene::Find("Removable 2"));
    // One step is enough although the row of 99 has 50 in its delay field: at the end that delay
    // does not hold the action back.
    Soldier().OnMissionFail();
    Step();
    EXPECT_TRUE(Scene::Find("Removable 1") && !Scene::Find("Removable 2"));
}

// The two ACT_SPAWN rows together ask for two MYTH370 and one DEMSTER, each name being followed by
// its number; NA with 0 fills the unused pairs.
TEST_F(MissionActions, AWaveComesOnTopOfTheRetunedSpawner) {
    Start(ENDLESS,
          {{"ActionAll", "131,0,1,1,0,ACT_SPAWN_PARAM;131,0,2,1,0,ACT_SPAWN"},
           {"ACT_SPAWN_PARAM", "1,30,-1,-1,-1,-1,-1,-1,-1,-1"},
           {"ACT_SPAWN", "1,0,MYTH370,1,DEMSTER,1,NA,0,POINT,0;1,0,MYTH370,1,NA,0,NA,0,POINT,0"}},
          "<EnemySpawner/>");
    const auto count = [this](EnemyType type) {
        const auto enemies = World().GetEnemies();
        return std::count_if(enemies.begin(), enemies.end(), [type](auto& enemy) { return enemy->EnemyType == type; });
    };
    EXPECT_TRUE(mBattle->StepUntil([&] { return count(EnemyType::MYTH370) == 2; }, 12));
    EXPECT_EQ(count(EnemyType::DEMSTER), 1);
    EXPECT_EQ(EnemySpawnScript::Instance()->SpawnParameters().MaxEnemyCount, 30);
    // The sheet gives 30 for the most enemies and -1 for the rest. A -1 must leave the spawner's
    // own value standing, so an interval that is not positive would mean it had been copied in.
    EXPECT_GT(EnemySpawnScript::Instance()->SpawnParameters().SpawnInterval, 0);
}

TEST_F(MissionActions, TheLevelIsWonWhenAScriptedBossLeaves) {
    Start(ENDLESS, {{"ActionAll", "131,0,1,1,0,ACT_BOSS"}, {"ACT_BOSS", "1,SPECIAL_SLASHER,1"}},
          R"(<BossEntrance number="1" outside="0 0 45" inside="0 0 25"/>)");
    // Nothing has been stepped yet: with a delay of 0 the boss must be there as soon as Start
    // returns.
    EXPECT_EQ(Slot().GetBossTypeList(), std::vector{EnemyType::SPECIAL_SLASHER});
    EXPECT_TRUE(Slot().mIsBossAppeared);
    const Ref<Enemy> boss = World().GetEnemyByID("E_30000");
    ASSERT_TRUE(boss);
    // He has to outlast up to 120 s near the boss, or the battle could end by his death.
    Soldier().ToggleInvincible();
    // Steady fire must not pin it down.
    const auto shoot = [&] {
        DamageProperty hit(Soldier(), 1);
        if (boss && boss->InPlayingState()) boss->HitEnemy(Soldier(), hit);
        return Manager().MainMissionFinished();
    };
    // The condition does the shooting as well, so the boss takes a hit of 1 on each step that it
    // is in play, until the main mission reports itself finished.
    ASSERT_TRUE(mBattle->StepUntil(shoot, 120));
    EXPECT_TRUE(Wins());
    EXPECT_GT(Manager().DamageToSpecialEnemy, 0);
}

TEST_F(MissionActions, ADialogSpeaksAtItsTriggerAndARadarActionJamsTheMap) {
    Start(ENDLESS,
          {{"ActionAll", "131,0,1,1,0,ACT_DIALOG;131,1,1,0,0,ACT_RADAR"}, {"ACT_DIALOG", "1,LOC_RADIO_1_1_1"}});
    // The sheet holds just a text key; the label is searched for the words it stands for.
    Step(1);
    EXPECT_TRUE(HasText(Join(gui::Inspection::Labels(), "|"), "You landed in one piece"));
    Object& map = *UIRadar::mInstance->Owner().FindDescendant("Ground");
    EXPECT_TRUE(map.ActiveInHierarchy());
    // This moves the trigger on to 1, the second field of the radar row, which is why the map was
    // still up before.
    Slot().TriggerAction();
    Step(0.1f);
    EXPECT_FALSE(map.ActiveInHierarchy());
}

TEST_F(MissionActions, AVehicleActionSeatsThePlayer) {
    Start(ENDLESS, {{"ActionAll", "131,0,1,1,0,ACT_VEHICLE"}, {"ACT_VEHICLE", "1,2"}});
    EXPECT_TRUE(mBattle->StepUntil([&] { return Soldier().IsInVehicleState(); }, 5));
}

// The radar shows the spot, as a vehicle to pick up, whenever it can seat him.
TEST_F(MissionActions, ATurretSpotSeatsThePlayerAndThenRests) {
    Start(ENDLESS, {}, R"(<TurretSpot position="10 0 0" cooldown="4"/>)");
    // True only if the world lists a vehicle point for this spot and the mini map also shows that
    // point's key as a vehicle. Without such a point it is false.
    const auto onRadar = [&] {
        for (const Ref<RadarPoint>& point : World().GetRadarPointList()) {
            if (point->Tag == TagName::PICKUP_VEHICLE && point->Transform == Scene::Find("Turret Spot"))
                return UIRadar::mInstance->m_UIMiniMap->HasKeyAndType(point->Key, UIMiniMap::TYPE_PICKUP_VEHICLE);
        }
        return false;
    };
    Step(0.5f);
    EXPECT_TRUE(onRadar());
    StandAt({10, 0, 0}, 3);
    ASSERT_TRUE(Soldier().IsInVehicleState());
    EXPECT_FALSE(onRadar()) << "he sits in it";
    Soldier().GetOffVehicleImmediately(true);
    Soldier().ChangeToIdleState();
    // 3 s on the spot is less than the cooldown of 4 s, so he must stay on foot. The 4 s stepped
    // below complete it, and he is seated where he stands.
    StandAt({10, 0, 0}, 3);
    EXPECT_FALSE(Soldier().IsInVehicleState() || Scene::Find("M1_Target"));
    EXPECT_FALSE(onRadar()) << "resting";
    Step(4);
    EXPECT_TRUE(Soldier().IsInVehicleState());
    Soldier().GetOffVehicleImmediately(true);
    Soldier().ChangeToIdleState();
    // He waits away from the spot, as standing on it when the 4.5 s had run past the cooldown
    // would seat him and take it off the radar again.
    StandAt({0, 0, 0}, 4.5f);
    EXPECT_TRUE(onRadar()) << "ready again";
}

// Once the battle is won, in the few seconds of his cheer before the result page, a spot he walks onto leaves him
// standing: seated in its turret, he never came to the page, and the battle stayed open with the clock at nought.
TEST_F(MissionActions, ATurretSpotSeatsNoOneWhoHasWonAndTheBattleEnds) {
    Start(ENDLESS, {}, R"(<TurretSpot position="10 0 0" cooldown="4"/>)");
    Step(0.5f);
    // The win comes first, so that he is already in WIN_STATE when he reaches the spot; the checks
    // below want that state kept until the result page.
    Soldier().OnWin();
    StandAt({10, 0, 0}, 1);
    EXPECT_FALSE(Soldier().IsInVehicleState());
    EXPECT_EQ(Soldier().State, Player::WIN_STATE);
    EXPECT_TRUE(mBattle->StepUntil([&] { return World().State == GameState::GameOverUIWin; }, 6));
}

// What a level puts in a spot, such as the marks of the way up to it, shows at its own size and where the level put it,
// only while the spot can seat him.
TEST_F(MissionActions, ATurretSpotsOwnMarksShowAtTheirSizeWhileItIsReady) {
    Start(ENDLESS, {}, R"(<TurretSpot position="10 0 0" cooldown="4"><Object name="Way" position="0 0 5"/></TurretSpot>)");
    Step(0.5f);
    const Ref<Object> way = Scene::Find("Turret Spot")->FindDescendant("Way");
    ASSERT_TRUE(way);
    EXPECT_TRUE(way->ActiveInHierarchy());
    // The spot at 10 0 0 plus the offset 0 0 5 gives 10 0 5. If a scale of the spot reached its
    // child, the distance or the size would be off.
    EXPECT_LT(Distance(way->Position(), {10, 0, 5}), 0.01f);
    EXPECT_LT(Distance(way->WorldScale(), Vector3::ONE), 0.001f);
    StandAt({10, 0, 0}, 3);
    ASSERT_TRUE(Soldier().IsInVehicleState());
    Soldier().GetOffVehicleImmediately(true);
    Soldier().ChangeToIdleState();
    StandAt({0, 0, 0}, 0.5f);
    EXPECT_FALSE(way->ActiveInHierarchy()) << "resting";
    Step(4);
    EXPECT_TRUE(way->ActiveInHierarchy()) << "ready again";
}

// A boot reaches some 0.35 m from his middle: once it is on the spot's drawn line he is seated, and not before. The
// plate fills the ring, so that he is seated once his boots are on it, wherever the ring seems to stand round him.
TEST_F(MissionActions, ATurretSpotSeatsThePlayerOnceHisBootsAreOnItsDrawnLine) {
    // The empty string leaves the attribute out, so the default radius is tried beside 2 and 4.
    for (const char* radius : {"", R"(radius="2")", R"(radius="4")"}) {
        SCOPED_TRACE(*radius ? radius : "the levels' radius");
        Start(ENDLESS, {}, std::string(R"(<TurretSpot position="10 0 0" )") + radius + "/>");
        // Measures how far a part is drawn along x from its own middle, over all its renderers. A
        // part that draws nothing gives 0, which the check against 1 below catches for the ring.
        const auto reach = [](const char* part) {
            Object& look = *Scene::Find("Turret Spot")->FindDescendant(part);
            float edge = 0;
            for (const auto& renderer : look.GetComponentsInChildren<Renderer>())
                edge = std::max(edge, renderer->WorldBounds().max.x - look.Position().x);
            return edge;
        };
        const float edge = reach("Ring");
        EXPECT_GT(edge, 1) << "the ring is drawn at the spot's size";
        EXPECT_LE(reach("Mount"), edge);
        EXPECT_GT(reach("Mount"), edge - 0.3f) << "the plate fills the ring";
        // With a boot's reach of 0.35 m, standing 0.45 m beyond the edge leaves a gap of 0.1 m,
        // while 0.3 m puts the boot 0.05 m over the line. He comes along x, the axis that was
        // measured.
        StandAt({10 + edge + 0.45f, 0, 0}, 0.5f);
        EXPECT_FALSE(Soldier().IsInVehicleState()) << "boots clear of a ring drawn " << edge << " m out";
        StandAt({10 + edge + 0.3f, 0, 0}, 0.1f);
        EXPECT_TRUE(Soldier().IsInVehicleState()) << "boots on the line of a ring drawn " << edge << " m out";
    }
}

// The spots lie at x = 5, 10 and 15. The pylons take spots 1 and 3 and the field takes spot 2
// between them; the closing 6 in each row ties the three together as one entry of twinBlockDic.
TEST_F(MissionActions, AGatesFieldFallsWithItsSecondPylon) {
    Start(ENDLESS,
          {{"ActionAll", "131,0,1,1,0,ACT_OBJECT;131,0,2,2,0,ACT_OBJECT;131,0,3,3,0,ACT_OBJECT"},
           {"ACT_OBJECT",
            "1,1,Mission/Object/PylonLeft,true,50,true,6;2,3,Mission/Object/PylonRight,true,50,true,6;"
            "3,2,Mission/Object/Field,false,0,true,6"}},
          R"(<Repeat count="3" from="1" index="n"><ObjectSpot number="${n}" position="${n * 5} 0 10"/></Repeat>)");
    // This is a copy, so both pylons can still be reached by index after the world's own
    // collection has shrunk.
    const auto pylons = World().GetDestructibleDic();
    ASSERT_EQ(pylons.size(), 2u);
    EXPECT_NE(pylons[0]->ID(), pylons[1]->ID());
    EXPECT_LT(pylons[0]->ID(), INT16_MIN);

    int deaths = 0;
    pylons[0]->onDead = [&deaths] { ++deaths; };
    pylons[0]->OnHit(50, true);
    // The first hit already takes all 50 points; the second must not report the death again.
    pylons[0]->OnHit(50, true);
    Step(0.1f);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(World().GetDestructibleDic().size(), 1u);
    EXPECT_TRUE(World().twinBlockDic[6].middle);
    pylons[1]->Destroy();
    Step(0.1f);
    EXPECT_FALSE(World().twinBlockDic[6].middle);
}

TEST_F(MissionActions, AHitPassesOneStageAndAThingWithoutLooksStillBursts) {
    Start(ENDLESS, {}, R"(<Object name="Crate" position="7 0 7">
        <DestructibleObjectScript MaxHp="100" HpPencetages=".625 .25" DeadEffect="@Mission/Effect/Blaze"/></Object>)");
    DestructibleObjectScript& crate = Breakable("Crate");
    crate.Activate();
    // The hits add up on one crate. Stages lie at 62.5 and 25 of 100: after 10 it has 90, then 80
    // would leave 10 but stops at 62, 100 stops at 25, and 25 finishes it. The first pair is spelt
    // out because the bare braces take their type from it.
    for (const auto& [damage, left] : {std::pair(10, 90), {80, 62}, {100, 25}, {25, 0}}) {
        crate.OnHit(damage, true);
        EXPECT_EQ(crate.mHp, left);
    }
    EXPECT_EQ(Scene::Find("Smoke")->Position().Flat(), (Vector3{7, 0, 7}));
}

constexpr const char* POINTS = R"(<PickupPoints most="2" interval="2">
    <PickupPoint number="1" position="30 0 0"/><PickupPoint number="2" position="8 0 0"/>
    <PickupPoint number="3" position="-30 0 0"/><PickupPoint number="4" position="0 0 20" kind="FIXED" interval="4"/>
    <PickupPoint number="5" position="0 0 -20" kind="KILL_STREAK"/></PickupPoints>)";

// Call this only after Start has loaded a scene with pickup points, since the instance is
// dereferenced unchecked.
RandomPickUpManagerScript& Pickups() { return *RandomPickUpManagerScript::instance; }
// Numbers in the scene count from 1 and online indices from 0: Point(4) is online point 3. The
// point must exist.
DynamicPickUpScript& Point(int number) { return *Pickups().GetOnlinePoint(number - 1); }

TEST_F(PickupPoints, RandomItemsFavourNearPointsAndTheOldestMakesWay) {
    Start(ENDLESS, {}, POINTS);
    // With an interval of 2 s one random item has come, at point 2, 8 m away against 30 m for the
    // others; the fixed point needs 4 s.
    Step(3.2f);
    EXPECT_TRUE(Point(2).isHasItem() && !Point(4).isHasItem());
    // By 7.2 s three random items have come but at most two may lie about, so the first, at point
    // 2, is gone.
    Step(4);
    EXPECT_TRUE(Point(1).isHasItem() && !Point(2).isHasItem() && Point(3).isHasItem() && Point(4).isHasItem());

    StandAt({0, 0, 20}, 0.5f);
    EXPECT_FALSE(Point(4).isHasItem());
    StandAt({0, 0, 0}, 4);
    EXPECT_TRUE(Point(4).isHasItem());
    Pickups().CreateNRandomItems(3);
    EXPECT_EQ(World().GetItemList().size(), 4u);
    EXPECT_EQ(Pickups().randomPickUpCount, 2);
}

TEST_F(PickupPoints, BadAnswersOfTheServerLeaveTheQueueSound) {
    Start(ENDLESS, {}, POINTS);
    // Only the entry for point 1 can be used: the others have an unknown pickup 99, an item 0 and
    // a point 77 that does not exist. The queue names 77 too, and point 0 twice.
    Pickups().SpawnItemFromOnlineForTheFirstTime({{0, 1, 7}, {1, 99, 8}, {2, 0, 0}, {77, 0, 9}}, {0, 77, 0});
    Pickups().SpawnItemWithPointPickUpID(10, 4, 0, false);
    Pickups().SpawnItemWithPointPickUpID(11, 4, 0, false);
    EXPECT_EQ(Pickups().GetAvailablePickupPoints().size(), 2u);
    // Of two items sent to the same point the later one stands.
    EXPECT_EQ(Point(5).GetItemScript()->sequenceID, 11);
    EXPECT_EQ(Pickups().randomPickUpCount, 1);
    // A repeated entry must not link the point to itself, so it has no next.
    EXPECT_TRUE(Pickups().GetFirst() == &Point(1) && !Point(1).GetNext());
}

TEST_F(PickupPoints, ANewcomerIsToldWhatLiesWhereAndInWhatOrder) {
    Start(ENDLESS, {}, POINTS);
    std::vector<PickUpInfoBody> told;
    // The tap listens for as long as it lives, so it stays in scope through both sends. It keeps a
    // copy of each snapshot and passes over other requests.
    const RequestTap tap([&](const Request& request) {
        if (const auto* snapshot = dynamic_cast<const SendPickUpInfoRequest*>(&request)) told.push_back(*snapshot);
    });
    Pickups().SendPickUpMessageToRemotePlayer(5);
    EXPECT_TRUE(told.empty()) << "nothing lies anywhere yet";

    // Items are laid at online points 2, 0 and 3 in that order, so that order of age (2, 0) and
    // order of points (0, 2) can be told apart.
    Pickups().SpawnItemWithPointPickUpID(21, 2, 0, false);
    Pickups().SpawnItemWithPointPickUpID(22, 0, 0, false);
    Pickups().SpawnItemWithPointPickUpID(23, 3, 0, false);
    Pickups().SendPickUpMessageToRemotePlayer(5);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].channelID, 5);
    std::vector<std::tuple<int, int, int>> entries;
    for (const pickUpPointInfo& entry : told[0].points)
        entries.emplace_back(entry.idInOnline, entry.pickUpInfoId, entry.itemId);
    EXPECT_EQ(entries, (std::vector<std::tuple<int, int, int>>{{3, 0, 23}, {0, 0, 22}, {2, 0, 21}}))
        << "the fixed point first, then the random ones in their order";
    EXPECT_EQ(told[0].queue, (std::vector{2, 0})) << "the oldest first";
}

TEST_F(PickupPoints, AnItemTurnsOnEverySecondFrameByTheTimeGathered) {
    Start(ENDLESS, {}, POINTS);
    Pickups().SpawnItemWithPointPickUpID(21, 0, 0, false);
    const Object& item = Point(1).GetItemScript()->Owner();
    const auto turns = [&] {
        const Vector3 before = item.Forward();
        Step();
        return Distance(item.Forward(), before) > 1e-4f;
    };
    // Finds the rhythm first: it steps at most two frames and stops just after one that turned the
    // item. The next must then be still and the one after must turn, which fails both for turning
    // on every frame and for never turning.
    for (int frame = 0; frame < 2 && !turns(); ++frame) {
    }
    EXPECT_FALSE(turns());
    EXPECT_TRUE(turns());
}

TEST_F(PickupPoints, TheSheetsOverruleTheScene) {
    // Set before Start, so that the sheets are in place when the level is built.
    SetSheet("PickUp", "PickUpCap", "0,3,1,9,9;0,3,0,4,7");
    SetSheet("PickUp", "PickUpData", "0,3,2,0,0,0,2,V2,P5;0,3,9,0,1,0,1,P1;0,3,3,1,1,0,1,P1");
    Start(ENDLESS, {}, POINTS);
    // Two cap rows match but for their third field; the one with 0 applies here, giving 4 and not
    // 9.
    EXPECT_EQ(Pickups().MAX, 4);
    // Point 1 has no row and the row of point 3 is marked 1 where that of point 2 has 0, so
    // neither is in play. They are asked for directly because Point() would dereference them.
    EXPECT_FALSE(Pickups().GetOnlinePoint(0) || Pickups().GetOnlinePoint(2));
    EXPECT_EQ(Point(2).timeOfCreateFixedInterval, 10);
    // V2 is read as a vehicle and P5 as pickup 5, in the order of the row.
    EXPECT_EQ(Point(2).pickUpList.at(0).m_LootType, LootType::VEHICLE);
    EXPECT_EQ(Point(2).pickUpList.at(1).Param1, 5);
}

}  // namespace
}  // namespace zy

#include "engine/render/renderer.h"
#include "game/bosses/enemy_boss.h"
#include "game/companions/attractive_force.h"
#include "game/enemies/allies/robot.h"
#include "game/frame/global_data.h"
#include "game/frame/localization_manager.h"
#include "game/hud/hud_base.h"
#include "game/hud/mission_details_hud.h"
#include "game/hud/state_item.h"
#include "game/hud/user_state_ui.h"
#include "game/missions/actions/enemy_actions.h"
#include "game/missions/mission_boss.h"
#include "game/missions/protected_item.h"
#include "game/player/third_person_standard_camera_script.h"
#include "game/skills/item.h"
#include "game/skills/skill_targets.h"
#include "game/vehicles/vehicle_types.h"
#include "gui/inspection.h"
#include "gui/label.h"
#include "gui/sprite.h"
#include "mission_range.h"
#include "support/errors.h"
#include "support/sheets.h"

namespace zy {
namespace {

using MissionKinds = MissionRange;

constexpr const char* TWO_DESTINATIONS =
    R"(<Destination number="1" position="10 0 0"/><Destination number="2" position="20 0 0"/>)";
constexpr const char* ESCORT = R"(<Escort number="1" position="10 0 0" hp="100">
    <Waypoint position="10 0 10" speed="6" wait="1"/><Waypoint position="20 0 10" speed="6"/></Escort>)";

void Hurt(GameUnit& unit, int damage) {
    DamageProperty hit(nullptr, damage);
    unit.OnHit(hit);
}

TEST_F(MissionKinds, DestinationsAreHeldInOrderAndAWinSavesItsStars) {
    Start("131,DESTINATION,true,0;132,WEAPON_KILL_ENEMY,false,0;133,PLAYER_STATUS,false,0;134,PLAYER_STATUS,false,0",
          {{"DESTINATION", "131,3,2,1,2"},
           {"WEAPON_KILL_ENEMY", "132,2,RPG"},
           {"PLAYER_STATUS", "133,HP,50,true,false;134,TIME,2,false,false"}},
          TWO_DESTINATIONS);
    EXPECT_EQ(Slot().mMissionRefreshInterval, 30);
    StandAt({10, 0, 0}, 2);
    StandAt({20, 0, 0}, 0.8f);
    StandAt({0, 0, 0}, 0.3f);
    StandAt({20, 0, 0}, 0.8f);
    EXPECT_EQ(Slot().GetProgressPercentage(), 0);
    Step(0.7f);
    EXPECT_TRUE(Slot().GetProgressText().ends_with(" [e4ce00](1 / 2)[-]"));
    EXPECT_TRUE(OnRadar("Destination1") && !OnRadar("Destination0"));

    Kill(1, EnemyType::DRONE, WeaponType::TwinRPG);
    Kill(3);
    EXPECT_EQ(Slot(1).GetProgressPercentage(), 0.5f);
    Kill(1, EnemyType::DRONE, WeaponType::RPG);
    StandAt({10, 0, 0}, 0);
    ASSERT_TRUE(Wins(3));
    EXPECT_TRUE(Saved(0) && Saved(1) && Saved(2));
    EXPECT_FALSE(Saved(3));
    EXPECT_EQ(Manager().GetFirstCompleteSubMissionIdList(), (std::vector{0, 1, 2}));
}

TEST_F(MissionKinds, RunningOutOfTimeLosesAndNeitherALossNorARestartKeepsASideMission) {
    Start("131,DESTINATION,true,4;132,WEAPON_KILL_ENEMY,false,0",
          {{"DESTINATION", "131,1,1"}, {"WEAPON_KILL_ENEMY", "132,1,ASSAULT_RIFLE"}}, TWO_DESTINATIONS);
    for (const bool restart : {true, false}) {
        Kill(1);
        Step(1.2f);
        ASSERT_TRUE(Slot(1).IsHalfComplete());
        if (restart) {
            GameWorld::LoadLevel("Range", ELevelType::GAME);
            Step(0.5f);
        } else {
            EXPECT_TRUE(Loses(5));
        }
        EXPECT_FALSE(Slot(1).IsAtLeastHalfComplete());
    }
}

TEST_F(MissionKinds, KillsCountOnlyInThePresentArea) {
    Start("131,KILL_ENEMIES_AREA,true,0", {{"KILL_ENEMIES_AREA", "131,true,false,2,3,2,5,3,0,0,5"}},
          R"(<KillArea number="5" position="-25 0 0"/><KillArea number="3" position="25 0 0"/>)");
    Kill(3);
    StandAt({25, 0, 0}, 1);
    EXPECT_EQ(Slot().GetProgressPercentage(), 0);
    Kill(2);
    Step(2.2f);
    EXPECT_TRUE(OnRadar("KillEnemiesArea5") && !OnRadar("KillEnemiesArea3"));
    Kill(3);
    EXPECT_FALSE(EndsWithin(1.5f));
    EXPECT_EQ(Slot().ActionCounter(), 3);
    StandAt({-25, 0, 0}, 1);
    Kill(3);
    EXPECT_TRUE(Wins());
}

// The goal line is the goal's words and the present ring's count, wherever he stands: it tells where the kills count,
// and a kill outside the ring leaves the count as it was. Nothing is said of where he stands before he has done
// anything.
TEST_F(MissionKinds, TheGoalLineIsTheGoalAndTheRingsCountInsideTheRingOrOut) {
    Start("131,KILL_ENEMIES_AREA,true,0", {{"KILL_ENEMIES_AREA", "131,true,false,2,1,1,2,1,0,0,2"}},
          R"(<KillArea number="1" position="25 0 0"/><KillArea number="2" position="-25 0 0"/>)");
    const auto reads = [&](int kills) {
        return Slot().GetProgressText() == fmt::format("{} [e4ce00]({} / 1)[-]", Slot().SummaryText, kills);
    };
    Step(0.6f);
    EXPECT_TRUE(reads(0)) << "outside the first ring as the battle begins: " << Slot().GetProgressText();
    StandAt({20, 0, 0}, 0.6f);
    EXPECT_TRUE(reads(0)) << Slot().GetProgressText();
    StandAt({0, 0, 0}, 0.6f);
    Kill(1);
    EXPECT_TRUE(reads(0)) << "a kill outside: " << Slot().GetProgressText();

    StandAt({25, 0, 0}, 0.6f);
    Kill(1);
    ASSERT_TRUE(mBattle->StepUntil([&] { return OnRadar("KillEnemiesArea2"); }, 1.5f));
    EXPECT_TRUE(reads(1)) << "the finished ring's count has its second: " << Slot().GetProgressText();
    Step(1.1f);
    EXPECT_TRUE(reads(0)) << "the next area is elsewhere: " << Slot().GetProgressText();
    StandAt({-25, 0, 0}, 0.6f);
    EXPECT_TRUE(reads(0));
    // Three kills before the check that settles the ring: the line stops at its target, though each of them counts.
    Kill(3);
    EXPECT_TRUE(reads(1)) << Slot().GetProgressText();
    EXPECT_EQ(Slot().GetProgressPercentage(), 3);
    ASSERT_TRUE(Wins());
    StandAt({0, 0, 0}, 0.6f);
    EXPECT_TRUE(reads(1)) << "a won mission says nothing of where he stands";
}

// The soldier who has just cleared a ring stands outside the next one from the moment it comes on: a kill he makes
// there at once counts for neither, and once the finished ring's count has had its second the goal line's count is
// at none.
TEST_F(MissionKinds, AKillRightAfterTheNextAreaComesOnCountsOnlyInIt) {
    Start("131,KILL_ENEMIES_AREA,true,0", {{"KILL_ENEMIES_AREA", "131,true,false,2,1,1,2,1,0,0,2"}},
          R"(<KillArea number="1" position="25 0 0"/><KillArea number="2" position="-25 0 0"/>)");
    StandAt({25, 0, 0}, 0.6f);
    Kill(1);
    ASSERT_TRUE(mBattle->StepUntil([&] { return OnRadar("KillEnemiesArea2"); }, 1.5f));
    Kill(1);
    Step(1.1f);
    EXPECT_EQ(Slot().GetProgressText(), Slot().SummaryText + " [e4ce00](0 / 1)[-]");
    EXPECT_FALSE(EndsWithin(1.5f)) << "a kill in the ring before won the next one";
    StandAt({-25, 0, 0}, 0.6f);
    Kill(1);
    EXPECT_TRUE(Wins());
}

// The goal line is read once a second, and so is the check that moves on to the next ring: the finished ring's full
// count stands on the line and its bar until the next check, so that the line's next reading shows it, and then the
// next ring's count. Without it the line went from one kill short to the next ring's none.
TEST_F(MissionKinds, AFinishedRingsFullCountStandsUntilTheNextCheck) {
    Start("131,KILL_ENEMIES_AREA,true,0", {{"KILL_ENEMIES_AREA", "131,true,false,2,1,2,2,3,0,0,1"}},
          R"(<KillArea number="1" position="25 0 0"/><KillArea number="2" position="-25 0 0"/>)");
    const auto reads = [&](int kills, int target) {
        return Slot().GetProgressText() == fmt::format("{} [e4ce00]({} / {})[-]", Slot().SummaryText, kills, target);
    };
    StandAt({25, 0, 0}, 0.6f);
    Kill(2);
    ASSERT_TRUE(mBattle->StepUntil([&] { return OnRadar("KillEnemiesArea2"); }, 1.5f));
    EXPECT_TRUE(reads(2, 2)) << Slot().GetProgressText();
    EXPECT_EQ(Slot().GetProgressPercentage(), 1);
    Step(0.9f);
    EXPECT_TRUE(reads(2, 2)) << "until the next check: " << Slot().GetProgressText();
    Step(0.2f);
    EXPECT_TRUE(reads(0, 3)) << Slot().GetProgressText();
    EXPECT_EQ(Slot().GetProgressPercentage(), 0);
    StandAt({-25, 0, 0}, 0.6f);
    Kill(1);
    EXPECT_TRUE(reads(1, 3)) << Slot().GetProgressText();
    Kill(2);
    ASSERT_TRUE(Wins());
    EXPECT_TRUE(reads(3, 3)) << Slot().GetProgressText();
}

// Two kills between two checks at a ring's end: the one past its count is that ring's and counts for none, and the
// steps of the level's script, spread over the rings' kills, wait for the next ring's own. Counted from every kill,
// the step that a level gives the second ring's end came while it still wanted one: the radio told of the last post at
// the second's eleventh kill of twelve.
TEST_F(MissionKinds, AKillPastARingsCountBringsNoStepOfTheScriptSooner) {
    Start("131,KILL_ENEMIES_AREA,true,0", {{"KILL_ENEMIES_AREA", "131,true,false,2,1,2,2,2,0,0,4"}},
          R"(<KillArea number="1" position="25 0 0"/><KillArea number="2" position="-25 0 0"/>)");
    StandAt({25, 0, 0}, 0.6f);
    Kill(3);
    ASSERT_TRUE(mBattle->StepUntil([&] { return OnRadar("KillEnemiesArea2"); }, 1.5f));
    StandAt({-25, 0, 0}, 4);
    EXPECT_EQ(Slot().ActionCounter(), 3) << "the steps of the first ring's two kills, and no more";
    Kill(1);
    Step(1.1f);
    EXPECT_EQ(Slot().ActionCounter(), 4) << "the second ring's first kill brings its step";
    Kill(1);
    EXPECT_TRUE(Wins());
}

// What a level puts in an area, such as the marks of the way to it, is shown only while that area is the one to hold.
TEST_F(MissionKinds, AnAreasOwnMarksShowOnlyWhileItIsTheOneToHold) {
    Start("131,KILL_ENEMIES_AREA,true,0", {{"KILL_ENEMIES_AREA", "131,true,false,3,1,1,2,1,3,1,3"}},
          R"(<KillArea number="1" position="25 0 0"/><KillArea number="2" position="-25 0 0">
               <Object name="Way" active="false" position="0 0 5"/></KillArea><KillArea number="3" position="0 0 25"/>)");
    Ref<Object> way;  // its area waits switched off, where a search does not see it
    for (const Ref<Object>& root : Scene::Roots()) {
        if (root->Name() == "Enemy_Area_2") way = root->Find("Way");
    }
    ASSERT_TRUE(way);
    const auto shownAfter = [&](Vector3 area) {
        StandAt(area, 0.6f);
        Kill(1);
        mBattle->Step(1.5f);
        return way->ActiveInHierarchy();
    };
    EXPECT_FALSE(way->ActiveInHierarchy());
    EXPECT_TRUE(shownAfter({25, 0, 0}));
    EXPECT_FALSE(shownAfter({-25, 0, 0}));
}

// And what a level puts in a destination, only while that destination is the one to reach.
TEST_F(MissionKinds, ADestinationsOwnMarksShowOnlyWhileItIsTheOneToReach) {
    Start("131,DESTINATION,true,0", {{"DESTINATION", "131,3,1,2,3"}},
          R"(<Destination number="1" position="10 0 0"/><Destination number="2" position="20 0 0">
               <Object name="Way" active="false" position="0 0 5"/></Destination><Destination number="3" position="30 0 0"/>)");
    Ref<Object> way;
    for (const Ref<Object>& root : Scene::Roots()) {
        if (root->Name() == "Mission_Destination_2") way = root->Find("Way");
    }
    ASSERT_TRUE(way);
    EXPECT_FALSE(way->ActiveInHierarchy()) << "while the first is the one to reach";
    StandAt({10, 0, 0}, 1.5f);
    EXPECT_TRUE(way->ActiveInHierarchy());
    StandAt({20, 0, 0}, 1.5f);
    EXPECT_FALSE(way->ActiveInHierarchy()) << "once he has reached it";
}

// How far the drawn edge of a zone's ring lies from its middle.
float DrawnEdge(const std::string& zone) {
    Object& ring = *Scene::Find(zone)->FindDescendant("Ring");
    float edge = 0;
    for (const auto& renderer : ring.GetComponentsInChildren<Renderer>()) {
        const Bounds bounds = renderer->WorldBounds();
        edge = std::max({edge, bounds.max.x - ring.Position().x, ring.Position().x - bounds.min.x});
    }
    return edge;
}

// The soldier is counted in an area and held in a ring once his boots are on its drawn line, and not while they are
// off it: a boot reaches some 0.35 m from his middle.
TEST_F(MissionKinds, AnAreaCountsTheSoldierOnceHisBootsAreOnItsDrawnLine) {
    Start("131,KILL_ENEMIES_AREA,true,0", {{"KILL_ENEMIES_AREA", "131,true,false,1,1,1,0,0,0,0,1"}},
          R"(<KillArea number="1" position="25 0 0"/>)");
    const float edge = DrawnEdge("Enemy_Area_1");
    EXPECT_GT(edge, 10);
    StandAt({25 + edge + 0.3f, 0, 0}, 0.6f);
    EXPECT_TRUE(Soldier().StayInEnemiesArea) << "boots on the line of a ring drawn " << edge << " m out";
    StandAt({25 + edge + 0.45f, 0, 0}, 0.6f);
    EXPECT_FALSE(Soldier().StayInEnemiesArea) << "boots clear of the line";
}

// A part of a zone's look, which waits switched off with it.
Object& LookPart(const std::string& zone, const std::string& part) {
    const Ref<Object> found = Scene::Find(zone)->FindDescendant(part);
    EXPECT_TRUE(found) << zone << " has no " << part;
    return found ? *found : *Scene::Find(zone);
}

// The mission panel's words, all of them.
std::string PanelTexts() {
    std::string texts;
    for (const Ref<gui::Label>& label : MissionDetailsHUD::mInstance->Owner().GetComponentsInChildren<gui::Label>())
        texts += label->Text() + " | ";
    return texts;
}

// An area's line flashes up at once as a kill of his counts for it, and not for one made outside it, and the goal line
// counts it then; the line blinks for a while once he has stepped out. The goal line read the count at its own
// refresh, up to a second later: played by hand, a new player took his kills for lost and walked out of the ring.
TEST_F(MissionKinds, AnAreaFlashesAsAKillCountsAndItsLineBlinksOnceHeSteppedOut) {
    Start("131,KILL_ENEMIES_AREA,true,0", {{"KILL_ENEMIES_AREA", "131,true,false,1,1,5,0,0,0,0,1"}},
          R"(<KillArea number="1" position="25 0 0"/>)");
    Object& counted = LookPart("Enemy_Area_1", "Counted");
    Object& left = LookPart("Enemy_Area_1", "Left");
    StandAt({25, 0, 0}, 1);
    EXPECT_FALSE(counted.ActiveInHierarchy()) << "before any kill";
    EXPECT_FALSE(left.ActiveInHierarchy()) << "while it holds him";
    Kill(1);
    EXPECT_TRUE(counted.ActiveInHierarchy()) << "a tenth of a second after a kill in it";
    EXPECT_NE(PanelTexts().find("(1 / 5)"), std::string::npos) << "the goal line a tenth of a second after it";
    Step(0.6f);
    EXPECT_FALSE(counted.ActiveInHierarchy()) << "half a second on";

    StandAt({25 + 14, 0, 0}, 0.6f);
    ASSERT_FALSE(Soldier().StayInEnemiesArea);
    EXPECT_TRUE(ShownWithin(left, 1)) << "its line, as he stands outside";
    Kill(1);
    EXPECT_FALSE(counted.ActiveInHierarchy()) << "a kill outside it";
    Step(2);
    EXPECT_FALSE(left.ActiveInHierarchy()) << "some seconds after he stepped out";
    StandAt({25, 0, 0}, 1);
    EXPECT_FALSE(left.ActiveInHierarchy()) << "back in";
}

// Where the kills count anywhere, the goal line counts each as it falls too, and one that the mission counts a frame
// after the blow: it read the count at its own beat, up to a second later, and a new player took his kill for lost.
TEST_F(MissionKinds, TheGoalLineCountsAKillWithNoRingAsItFalls) {
    Start("131,KILL_ENEMIES_AREA,true,0", {{"KILL_ENEMIES_AREA", "131,false,false,1,0,5,0,0,0,0,1"}}, "");
    Step(1.05f);
    for (int kills = 1; kills <= 3; ++kills) {
        Kill(1);
        EXPECT_NE(PanelTexts().find(fmt::format("({} / 5)", kills)), std::string::npos)
            << "a tenth of a second after kill " << kills << ": " << PanelTexts();
        Step(0.3f);
    }
}

// A ring he is to hold blinks its line for a while once he has stepped out of it and lost the time he stood in it, as
// the bar goes; not before he was ever in it, nor while it holds him. Played by hand, a new player strafed out as he
// fought and saw only the bar go.
TEST_F(MissionKinds, ARingsLineBlinksOnceHeSteppedOutAndLostHisTime) {
    Start("131,DESTINATION,true,0", {{"DESTINATION", "131,1,1"}},
          R"(<Destination number="1" position="10 0 0" hold="4"/>)");
    Object& left = LookPart("Mission_Destination_1", "Left");
    StandAt({0, 0, 0}, 0);
    EXPECT_FALSE(ShownWithin(left, 1)) << "on his way to it";
    StandAt({10, 0, 0}, 0);
    EXPECT_FALSE(ShownWithin(left, 1.5f)) << "while it holds him";
    StandAt({10, 0, 8}, 0);
    EXPECT_TRUE(ShownWithin(left, 1)) << "once he has stepped out";
    Step(2);
    EXPECT_FALSE(ShownWithin(left, 1)) << "some seconds after";
}

// A blow that knocks him back in a ring he holds stops him at its line, and the bar fills on; out of a ring, and in one
// whose bar is full, it throws him as far as ever. Played by hand on 2-5, a Tank's blow threw a new player out of a
// nest's ring over and over as he planted his charge, and its bar went back to nothing each time. A step out and back
// in still starts the bar over, and the line blinks as he comes back in.
TEST_F(MissionKinds, AKnockBackStopsAtTheLineOfTheRingHeHoldsAndAStepOutIsTold) {
    constexpr float TANK_BLOW = -0.1f;  // a frame's knock, back from his facing
    Start("131,DESTINATION,true,0", {{"DESTINATION", "131,1,1"}},
          R"(<Destination number="1" position="10 0 0" hold="4"/>)");
    const auto knockedFrom = [&](Vector3 at, float before) {
        StandAt(at, 0);
        ThirdPersonStandardCameraScript::OnMainCamera()->SetHeading(90);  // facing the ring's middle
        Step(before);
        Soldier().OnKnocked(TANK_BLOW);
        Step(1.5f);
        return Soldier().GetPosition().x;
    };
    EXPECT_LT(knockedFrom({-10, 0, 0}, 0.2f), -12.5f) << "out of a ring";
    Object& left = LookPart("Mission_Destination_1", "Left");
    const float kept = knockedFrom({8, 0, 0}, 1);
    EXPECT_GT(kept, 5.1f) << "held, the knock stops within the line 5 m from its middle";
    EXPECT_FALSE(ShownWithin(left, 0.5f)) << "and he never left it";
    StandAt({10, 0, 8}, 0.2f);
    StandAt({10, 0, 0}, 0);
    EXPECT_TRUE(ShownWithin(left, 1)) << "back in after a step out";
    EXPECT_FALSE(EndsWithin(3.5f)) << "the bar started over as he stepped out";
    EXPECT_TRUE(Wins(1.5f));
}

TEST_F(MissionKinds, ARingHoldsTheSoldierOnceHisBootsAreOnItsDrawnLine) {
    Start("131,DESTINATION,true,0", {{"DESTINATION", "131,1,1"}}, R"(<Destination number="1" position="10 0 0"/>)");
    const float hold = DrawnEdge("Mission_Destination_1");
    EXPECT_GT(hold, 2);
    StandAt({10, 0, hold + 0.45f}, 2);
    EXPECT_FALSE(EndsWithin(0.1f)) << "boots clear of the line of a ring drawn " << hold << " m out";
    StandAt({10, 0, hold + 0.3f}, 0);
    // Held for a second, the ring is met; the missions are judged once a second, at a beat that runs from the start of
    // the run, so the win may come up to a second later.
    EXPECT_TRUE(Wins(3));
}

// A ring that a level gives no size of its own is five metres round and holds him for a second. He runs six metres a
// second: a ring three metres round was crossed by a one-second tap before its bar filled.
TEST_F(MissionKinds, ARingOfNoSizeOfItsOwnIsFiveMetresRoundAndHeldForASecond) {
    Start("131,DESTINATION,true,0", {{"DESTINATION", "131,1,1"}}, R"(<Destination number="1" position="10 0 0"/>)");
    StandAt({10, 0, 5.3f}, 2);
    EXPECT_FALSE(EndsWithin(0.1f)) << "outside its five metres";
    StandAt({10, 0, 4.6f}, 1.3f);
    StandAt({0, 0, 0}, 0);
    EXPECT_TRUE(Wins(2)) << "held for a second a step inside its line";
}

// A bomb and a charge are taken once the soldier's boots are on the ring drawn round them, and not a step beyond it.
class HeldRings : public MissionRange {
protected:
    void ExpectTakenOnlyWithinTheDrawnLine(const std::string& zone, const std::function<bool()>& taken) {
        const Vector3 middle = Scene::Find(zone)->Position();
        const float edge = DrawnEdge(zone);
        EXPECT_GT(edge, 2);
        StandAt(middle + Vector3{edge + 0.45f, 0, 0}, 3);
        EXPECT_FALSE(taken()) << "boots clear of the line of a ring drawn " << edge << " m out";
        // Held for two seconds, counted in half-second ticks from the first one inside.
        StandAt(middle + Vector3{edge + 0.3f, 0, 0}, 3.6f);
        EXPECT_TRUE(taken()) << "boots on the line of a ring drawn " << edge << " m out";
    }
};

TEST_F(HeldRings, ABomb) {
    Start("131,BASE_DESTRUCTION,true,0", {{"BASE_DESTRUCTION", "131,1,1,0,0,0,0,1,1"}},
          R"(<BombCache number="1" position="-20 0 0"/><EnemyBase number="1" position="20 0 0"/>)");
    ExpectTakenOnlyWithinTheDrawnLine("Bomb_1", [&] { return OnRadar("enemyBase"); });
}

TEST_F(HeldRings, ACharge) {
    Start("131,CHARGE_DESTROY,true,0", {{"CHARGE_DESTROY", "131,1,1,2"}},
          R"(<PowerCharger number="1" position="10 0 0"/><ChargeTarget number="2" position="0 0 15"/>)");
    ExpectTakenOnlyWithinTheDrawnLine("Power_Charger_1", [&] { return Soldier().isPowerful; });
}

// Standing at the charger fills the bar under the mission's line, so the soldier sees it take him; once he is charged
// the bar goes, and stepping off half way empties it.
TEST_F(HeldRings, AChargeFillsTheMissionLinesBarAsItTakesHim) {
    Start("131,CHARGE_DESTROY,true,0", {{"CHARGE_DESTROY", "131,1,1,2"}},
          R"(<PowerCharger number="1" position="10 0 0"/><ChargeTarget number="2" position="0 0 15"/>)");
    Object& bar = *MissionDetailsHUD::mInstance->Owner().FindDescendant("Progress");
    const gui::Sprite& fill = *bar.FindDescendant("Fill")->GetComponent<gui::Sprite>();
    EXPECT_FALSE(bar.ActiveInHierarchy());
    StandAt({10, 0, 0}, 1.1f);
    ASSERT_TRUE(bar.ActiveInHierarchy()) << "no bar while he stands on the charger";
    const float early = fill.FillAmount();
    EXPECT_GT(early, 0);
    EXPECT_LT(early, 1);
    StandAt({10, 0, 0}, 0.6f);
    EXPECT_GT(fill.FillAmount(), early) << "the bar stands still as he holds";
    StandAt({30, 0, 0}, 0.6f);
    EXPECT_FALSE(bar.ActiveInHierarchy()) << "the bar stays after he steps off";
    EXPECT_FALSE(Soldier().isPowerful);
    StandAt({10, 0, 0}, 3.6f);
    EXPECT_TRUE(Soldier().isPowerful);
    EXPECT_FALSE(bar.ActiveInHierarchy()) << "the bar stays once he is charged";
}

TEST_F(MissionKinds, ADefendersDeathLoses) {
    Start("131,KILL_ENEMIES_AREA,true,0",
          {{"KILL_ENEMIES_AREA", "131,true,true,1,1,9,0,0,0,0,3"}, {"ROBOT_PROPERTY", "131,1,1,500,1"}},
          R"(<KillArea number="1" position="5 0 0"/>)");
    Robot& defender = *World().GetRobotList().at(0);
    EXPECT_EQ(defender.Hp(), 500);
    Step(3);
    Hurt(defender, 5000);
    EXPECT_TRUE(Loses(6));
}

class RouteMissions : public MissionRange {
    void SetUp() override {
        Start("131,KILL_ROUTE_ENEMY,true,0",
              {{"KILL_ROUTE_ENEMY", "131,2"},
               {"ActionAll", "131,0,1,1,0,ACT_ROUTEENEMY;131,1,1,2,0,ACT_ROUTEENEMY"},
               {"ACT_ROUTEENEMY", "1,STALKER,1,777,false;2,DRONE,2,50,false"}},
              R"(<Repeat count="2" from="1" index="n">
                   <EnemyRoute number="${n}" position="20 0 0" endWait="1"><Waypoint position="20 0 20" speed="8"/></EnemyRoute>
                 </Repeat>)");
    }
};

TEST_F(RouteMissions, EachKillSendsTheNextRunner) {
    EXPECT_EQ(World().GetEnemyByID("E_10000")->Hp(), 777);
    EXPECT_TRUE(OnRadar("routeEnemy") && OnRadar("EnemyDestination"));
    Strike(*World().GetEnemyByID("E_10000"));
    Step(0.5f);
    Strike(*World().GetEnemyByID("E_10001"));
    EXPECT_TRUE(Wins());
}

TEST_F(RouteMissions, ARunnerWhoGetsAwayLoses) { EXPECT_TRUE(Loses(7)); }

// Once the battle is decided the world places nobody; the late runner then gets neither markers nor a route.
TEST_F(RouteMissions, ARunnerThatCannotBePlacedIsLeftOut) {
    MissionActionRouteEnemy late;
    late.ID = 2;
    late.Type = MissionActionType::ACT_ROUTEENEMY;
    late.difficultMode = EDifficultMode::NORMAL;
    late.LoadConfig();
    late.LevelStart();
    World().SetGameState(GameState::GameOverUILose);
    late.StartAction();
    World().SetGameState(GameState::Playing);
    EXPECT_FALSE(World().GetEnemyByID("E_10001"));
    EXPECT_EQ(World().GetEnemies().size(), 1u);
    EXPECT_TRUE(OnRadar("routeEnemy") && OnRadar("EnemyDestination"));
}

// A stun or a black hole would take the runner off his route, and leaving it alive must not count as a kill.
TEST_F(RouteMissions, ARunnerCannotBeStunnedOrPulledAndOnlyHisDeathCounts) {
    Enemy& runner = *World().GetEnemyByID("E_10000");
    Step(0.5f);
    StunEnemiesAround(runner.GetPosition(), 10);
    const Ref<AttractiveForce> hole = Object::Create("Hole")->AddComponent<AttractiveForce>();
    hole->Owner().SetPosition(runner.GetPosition());
    hole->radius = 10;
    hole->enemySpeed = 5;
    hole->owner = Soldier();
    hole->Attract();
    Step(0.2f);
    EXPECT_TRUE(runner.IsIn(Enemy::ROUTE_STATE()));
    EXPECT_EQ(Slot().GetProgressPercentage(), 0);

    runner.SetState(Enemy::IDLE_STATE());
    Step(0.2f);
    EXPECT_EQ(Slot().GetProgressPercentage(), 0) << "he left his route alive";
    EXPECT_FALSE(OnRadar("routeEnemy"));
}

TEST_F(MissionKinds, SpecialEnemiesMustMatchInTypeAndGrade) {
    Start("131,KILL_SPECIAL_ENEMY,true,60", {{"KILL_SPECIAL_ENEMY", "131,STALKER,false,2,4"}});
    Kill(2);
    Strike(mBattle->Spawn(EnemyType::STALKER, {40, 0, 40}, true));
    Kill(1, EnemyType::STALKER);
    EXPECT_FALSE(EndsWithin(1.5f));
    Kill(1, EnemyType::STALKER);
    EXPECT_TRUE(Wins());
}

// Each trigger drops the waves still waiting; a side mission with nothing to fire must not drop the main one's.
TEST_F(MissionKinds, ASideHuntWithoutActionsLeavesTheWavesAlone) {
    Start("131,INFINITE,true,0;132,KILL_SPECIAL_ENEMY,false,60",
          {{"ActionAll", "131,0,1,1,0,ACT_SPAWN"},
           {"ACT_SPAWN", "1,1,MYTH370,1,NA,0,NA,0,POINT,0;1,3,DEMSTER,1,NA,0,NA,0,POINT,0"},
           {"KILL_SPECIAL_ENEMY", "132,STALKER,false,2,0"}},
          "<EnemySpawner/>");
    const auto arrived = [&](EnemyType type) {
        const auto enemies = World().GetEnemies();
        return std::any_of(enemies.begin(), enemies.end(),
                           [type](const auto& enemy) { return enemy->EnemyType == type; });
    };
    EXPECT_TRUE(mBattle->StepUntil([&] { return arrived(EnemyType::MYTH370) && arrived(EnemyType::DEMSTER); }, 15));
}

TEST_F(MissionKinds, BombsAndBasesAlternateAndTheLastBlastSparesThePlayer) {
    Start("131,BASE_DESTRUCTION,true,0;132,EXPLOSION_KILL_ENEMY,false,0",
          {{"BASE_DESTRUCTION", "131,2,2,1,0,0,0,2,1,2"}, {"EXPLOSION_KILL_ENEMY", "132,1"}},
          R"(<BombCache number="1" position="-20 0 0"/><EnemyBase number="2" position="20 0 0"/>
             <BombCache number="2" position="-20 0 20"/><EnemyBase number="1" position="20 0 20" damage="99999"/>)");
    EXPECT_EQ(Slot().mMissionRefreshInterval, 30);
    StandAt({-20, 0, 0}, 3.6f);
    ASSERT_TRUE(OnRadar("enemyBase") && !OnRadar("bomb"));
    StandAt({16, 0, 0}, 6.5f);
    mBattle->Spawn(EnemyType::SCORPION, {34, 0, 0});
    StandAt({-20, 0, 20}, 5.5f);
    EXPECT_EQ(Slot().GetProgressPercentage(), 0.5f);
    StandAt({16, 0, 20}, 0);
    ASSERT_TRUE(Wins(10));
    EXPECT_GT(Soldier().Hp(), 0);
    EXPECT_LT(Soldier().Hp(), Soldier().MaxHp() / 4);
    EXPECT_TRUE(Saved(1));
}

TEST_F(MissionKinds, EachChargeBreaksOneStage) {
    Start(
        "131,CHARGE_DESTROY,true,0", {{"CHARGE_DESTROY", "131,1,1,2"}},
        R"(<PowerCharger number="1" position="10 0 0"/><ChargeTarget number="2" position="0 0 15" hp="100" charges="2"/>)");
    DestructibleObjectScript& spire = Breakable("Destructible_item_2");
    const Object& bar = *spire.Owner().Find("Bar");
    EXPECT_TRUE(bar.ActiveSelf());
    for (const int hp : {100, 50}) {
        spire.OnHit(1000, true);
        EXPECT_EQ(spire.mHp, hp);
        EXPECT_TRUE(OnRadar("power_charger"));
        StandAt({10, 0, 0}, 3.6f);
        StandAt({0, 0, 0}, 0.6f);
        EXPECT_TRUE(OnRadar("charge_destructible0") && !OnRadar("power_charger"));
        mBattle->Fire(true);
        EXPECT_TRUE(mBattle->StepUntil([&] { return mBattle->AimAt({0, 2, 15}), !Soldier().isPowerful; }, 4));
        mBattle->Fire(false);
    }
    Step(0.1f);
    EXPECT_FALSE(bar.ActiveSelf()) << "the bar goes with the spire";
    EXPECT_TRUE(Wins());
}

// Marks of the way that a zone holds: in its scene, under the marker of that name.
Ref<Object> WayOf(const char* marker) {
    for (const Ref<Object>& root : Scene::Roots()) {
        if (root->Name() == marker) return root->Find("Way");
    }
    return nullptr;
}

// A charger's marks of the way to it show while he is to charge, go while he is charged, and come back with the
// charger when a break spends the charge.
TEST_F(MissionKinds, AChargersOwnMarksShowWhileHeIsToCharge) {
    Start("131,CHARGE_DESTROY,true,0", {{"CHARGE_DESTROY", "131,1,1,2"}},
          R"(<PowerCharger number="1" position="10 0 0"><Object name="Way" active="false"/></PowerCharger>
             <ChargeTarget number="2" position="0 0 15" hp="100" charges="2"/>)");
    const Ref<Object> way = WayOf("Power_Charger_1");
    ASSERT_TRUE(way);
    EXPECT_TRUE(way->ActiveInHierarchy()) << "before his first charge";
    StandAt({10, 0, 0}, 3.6f);
    ASSERT_TRUE(Soldier().isPowerful);
    EXPECT_FALSE(way->ActiveInHierarchy()) << "while he is charged";
    Breakable("Destructible_item_2").OnHit(1000, true);
    EXPECT_TRUE(way->ActiveInHierarchy()) << "once a break has spent the charge";
}

// A charge cache's marks show until he takes the charge.
TEST_F(MissionKinds, ACachesOwnMarksShowUntilHeTakesTheCharge) {
    Start("131,BASE_DESTRUCTION,true,0", {{"BASE_DESTRUCTION", "131,1,1,0,0,0,0,1,1"}},
          R"(<BombCache number="1" position="-20 0 0"><Object name="Way" active="false"/></BombCache>
             <EnemyBase number="1" position="20 0 0"/>)");
    const Ref<Object> way = WayOf("Bomb_1");
    ASSERT_TRUE(way);
    EXPECT_TRUE(way->ActiveInHierarchy()) << "before he takes the charge";
    StandAt({-20, 0, 0}, 3.6f);
    ASSERT_TRUE(OnRadar("enemyBase"));
    EXPECT_FALSE(way->ActiveInHierarchy()) << "once he has taken it";
}

TEST_F(MissionKinds, SurvivalFiresATriggerEachEighthAndOutlastsItsClock) {
    Start("131,SURVIVAL,true,0", {{"SURVIVAL", "131,16"}});
    EXPECT_EQ(Manager().TimeLimitation(), 16);
    EXPECT_FALSE(EndsWithin(15.5f));
    EXPECT_TRUE(Wins(2));
    EXPECT_EQ(Slot().ActionCounter(), 8);
}

class GuardMissions : public MissionRange {
    void SetUp() override {
        Start("131,PROTECTION,true,0;132,PLAYER_STATUS,false,0",
              {{"PROTECTION", "131,5,2,1,2"}, {"PLAYER_STATUS", "132,PROTECTED_ITEM_HP,60,true,false"}},
              R"(<ProtectedObject number="1" position="10 0 0" hp="100"/>
                 <ProtectedObject number="2" position="-30 0 0" hp="1000" look="Antenna"/>)");
    }
};

TEST_F(GuardMissions, TheLowestHealthIsRemembered) {
    Hurt(*World().GetProtectedItemByName("Protected_Item_1"), 50);
    Hurt(*World().GetProtectedItemByName("Protected_Item_2"), 200);
    EXPECT_EQ(Manager().ProtectedItemHpPercentage, 50);
    EXPECT_TRUE(Wins(7));
    EXPECT_FALSE(Saved(1));
}

TEST_F(GuardMissions, LosingOneObjectLoses) {
    Hurt(*World().GetProtectedItemByName("Protected_Item_1"), 150);
    EXPECT_TRUE(Loses());
}

TEST_F(GuardMissions, EnemiesCanReachAndBiteAnObject) {
    ProtectedItem& antenna = *World().GetProtectedItemByName("Protected_Item_2");
    Enemy& drone = mBattle->Spawn(EnemyType::DRONE, {-36, 0, 0});
    EXPECT_TRUE(mBattle->StepUntil([&] { return drone.mTarget = antenna, antenna.Hp() < 1000; }, 4.5f));
}

// In a protection mission most enemies go for the objects, and keep to them.
TEST_F(GuardMissions, MostEnemiesChooseAnObjectAndBlastsAndShotsReachIt) {
    int choseAnObject = 0;
    for (int i = 0; i < 40; ++i) {
        Enemy& drone = mBattle->Spawn(EnemyType::DRONE, {-35.0f + i % 8, 0, 35});
        EXPECT_EQ(drone.mHasMission, drone.mTarget.As<ProtectedItem>() != nullptr);
        drone.ChooseTargetPlayer(true);
        if (!drone.mHasMission) continue;
        ++choseAnObject;
        EXPECT_TRUE(drone.mTarget.As<ProtectedItem>()) << "it keeps its object";
    }
    EXPECT_GT(choseAnObject, 12);
    EXPECT_LT(choseAnObject, 36);
    for (const Ref<Enemy>& drone : World().GetEnemies()) drone->Destroy();

    Soldier().SetPosition({0, 0, -25});
    ProtectedItem& box = *World().GetProtectedItemByName("Protected_Item_1");
    ProtectedItem& antenna = *World().GetProtectedItemByName("Protected_Item_2");
    Enemy& baneling = mBattle->Spawn(EnemyType::BANELING, {10, 0, 6});
    Enemy& tacorlion = mBattle->Spawn(EnemyType::SCORPION, {-30, 0, 12});
    for (Enemy* enemy : {&baneling, &tacorlion}) enemy->mHasMission = true;
    baneling.ChangeTarget(box);
    tacorlion.ChangeTarget(antenna);
    EXPECT_TRUE(mBattle->StepUntil([&] { return box.Hp() < 100 && antenna.Hp() < 1000; }, 8));
    EXPECT_EQ(Soldier().Hp(), Soldier().MaxHp());
}

// The tank and the soldier.
class EscortMissions : public MissionRange, public testing::WithParamInterface<std::string> {
    void SetUp() override {
        Start("131," + GetParam() + ",true,0", {{GetParam(), "131,1,1"}, {"ROBOT_PROPERTY", "131,1,1,100,1"}}, ESCORT);
    }

protected:
    GameUnit& Ward() {
        const auto items = World().GetProtectedItemList();
        return items.empty() ? static_cast<GameUnit&>(*World().GetProtectedNPCList().at(0)) : *items[0];
    }
};

TEST_P(EscortMissions, ArrivingWins) {
    ASSERT_TRUE(Wins(16));
    EXPECT_LT(Distance(Ward().GetPosition(), {20, 0, 10}), 1);
    EXPECT_GE(Slot().ActionCounter(), 3);
}

TEST_P(EscortMissions, DyingLoses) {
    Step(2);
    Hurt(Ward(), 5000);
    EXPECT_TRUE(Loses(6));
}

INSTANTIATE_TEST_SUITE_P(, EscortMissions, testing::Values("PROTECTION_MOVE", "PROTECTION_NPC"));

TEST_F(MissionKinds, VehicleKillsAndPickupsAreTallied) {
    Start(
        "131,SURVIVAL,true,0;132,VEHICLE_KILL_ENEMY,false,0;133,VEHICLE_WEAPON_KILL_ENEMY,false,0;134,PICK_UP,false,0;"
        "135,INFINITE,false,0",
        {{"SURVIVAL", "131,6"},
         {"VEHICLE_KILL_ENEMY", "132,2,NA"},
         {"VEHICLE_WEAPON_KILL_ENEMY", "133,2,ATV_MINI_SAW"},
         {"PICK_UP", "134,1,PICKUP"}});
    for (const auto weapon :
         {EVehicleWeaponType::ATV_MINI_SAW, EVehicleWeaponType::ATV_MINI_RPG, EVehicleWeaponType::ATV_MINI_SAW}) {
        DamageProperty hit(Soldier(), 10000);
        hit.isVehicle = hit.isLocal = true;
        hit.vehicleType = EVehicleType::ATV_MINI;
        hit.vehicleWeaponType = weapon;
        mBattle->Spawn(EnemyType::DRONE, {40, 0, 40}).HitEnemy(Soldier(), hit);
    }
    GameWorld::TryCreatePickUp(LootType::PICKUP, Soldier().GetPosition(), 3, 0);
    EXPECT_FALSE(EndsWithin(4));
    EXPECT_TRUE(Slot(4).GetProgressText().ends_with("(3)[-]"));
    EXPECT_TRUE(Slot(1).IsHalfComplete());
    EXPECT_EQ(Slot(2).GetProgressPercentage(), 1) << "the rockets do not count";
    EXPECT_TRUE(Slot(2).IsHalfComplete() && Slot(3).IsHalfComplete());
    ASSERT_TRUE(Wins(3));
    EXPECT_TRUE(Saved(1) && Saved(2) && Saved(3));
    EXPECT_FALSE(Saved(4)) << "an endless count is never done";
}

TEST_F(MissionKinds, AStatusKeptThroughoutFailsForGood) {
    Start("131,SURVIVAL,true,0;132,PLAYER_STATUS,false,0;133,PLAYER_STATUS,false,0;134,PLAYER_STATUS,false,0",
          {{"SURVIVAL", "131,4"},
           {"PLAYER_STATUS", "132,HP,50,true,true;133,HP,50,true,false;134,PRECISION,0,true,false"}});
    Soldier().SetHp(Soldier().MaxHp() / 4);
    Step(1.2f);
    Soldier().SetHp(Soldier().MaxHp());
    ASSERT_TRUE(Wins(5));
    EXPECT_FALSE(Saved(1));
    EXPECT_TRUE(Saved(2));
    EXPECT_FALSE(Saved(3)) << "he never fired";
}

TEST_F(MissionKinds, TheApproachLeadsToTheBossWhoseDeathCompletesBoth) {
    Start("161,PRE_BOSS,true,0;171,BOSS,true,0", {{"PRE_BOSS", "161,2"}, {"BOSS", "171,SLASHER"}},
          R"(<BossSpawn position="0 0 30"/>)", 6);
    Kill(2);
    ASSERT_TRUE(mBattle->StepUntil([&] { return World().State == GameState::SwitchBossLevel; }, 2));
    const Ref<MissionBoss> fight = Manager().GetCurrentStageMission(0).As<MissionBoss>();
    ASSERT_TRUE(mBattle->StepUntil([&] { return !fight->GetBossList().empty(); }, 10));
    EXPECT_EQ(fight->GetProgressPercentage(), 1);
    EnemyBoss& boss = *fight->GetBossList()[0];
    ASSERT_TRUE(mBattle->StepUntil([&] { return Strike(boss), boss.Hp() <= 0; }));
    ASSERT_TRUE(Wins(15));
    EXPECT_TRUE(Saved(0, 6) && Saved(0, 7));
}

// What is left in the bar goes to the boss one id per button, as the bar lists it, and each keeps its key there: the
// two flasks on keys 1 and 2 used in the approach, the medkit is still on key 3 at the boss, and 1 and 2 do nothing.
TEST_F(MissionKinds, WhatIsLeftInTheBarComesToTheBossOnTheKeysItHad) {
    constexpr int FLASK = 1, OTHER_FLASK = 2, MEDKIT = 5;
    Start("161,PRE_BOSS,true,0;171,BOSS,true,0", {{"PRE_BOSS", "161,2"}, {"BOSS", "171,SLASHER"}},
          R"(<BossSpawn position="0 0 30"/>)", 6);
    UserState& profile = Battle::Profile();
    for (const int id : {FLASK, OTHER_FLASK, MEDKIT}) profile.GetItemById(id)->SetCount(2);
    profile.SetBattleItemID(0, FLASK);
    profile.SetBattleItemID(1, OTHER_FLASK);
    profile.SetBattleItemID(2, MEDKIT);
    profile.SaveCurrentCustomize(true, 0);
    const auto bar = [] { return HUDBase::instance->m_StateItem; };
    const auto count = [&profile](int id) { return profile.GetItemById(id)->GetCount(); };
    bar()->Init();
    ASSERT_EQ(bar()->GetRemainedItemArray(), (std::vector{FLASK, OTHER_FLASK, MEDKIT}));
    mBattle->Hold("1", 0);
    mBattle->Hold("2", 0);
    ASSERT_EQ(bar()->GetRemainedItemArray(), std::vector{MEDKIT});

    Kill(2);
    ASSERT_TRUE(mBattle->StepUntil([&] { return World().State == GameState::SwitchBossLevel; }, 2));
    ASSERT_TRUE(GlobalData::GetInstance().ItemArray);
    EXPECT_EQ(*GlobalData::GetInstance().ItemArray, std::vector<int16_t>{MEDKIT}) << "no place kept for the used ones";
    const Ref<MissionBoss> fight = Manager().GetCurrentStageMission(0).As<MissionBoss>();
    ASSERT_TRUE(mBattle->StepUntil([&] { return !fight->GetBossList().empty(); }, 10));
    Step(0.1f);
    ASSERT_EQ(bar()->GetRemainedItemArray(), std::vector{MEDKIT});
    Object& row = *HUDBase::instance->Owner().FindDescendant("ItemGrid");
    ASSERT_EQ(row.ChildCount(), 1);
    EXPECT_EQ(row.Child(0).Find("Key")->GetComponentInChildren<gui::Label>()->Text(), "3");
    mBattle->Hold("1", 0);
    mBattle->Hold("2", 0);
    EXPECT_EQ(count(MEDKIT), 2) << "keys 1 and 2 were the flasks'";
    EXPECT_EQ(count(FLASK), 1);
    EXPECT_EQ(count(OTHER_FLASK), 1);
    mBattle->Hold("3", 0);
    EXPECT_EQ(count(MEDKIT), 1);
    EXPECT_TRUE(bar()->GetRemainedItemArray().empty());
    GlobalData::GetInstance().ItemArray.reset();  // as the way back to the hub drops them
    GlobalData::GetInstance().ItemPlaces.reset();
}

// Kills made between two checks go past the goal; the line still reads the goal, and the bar stops full.
TEST_F(MissionKinds, TheApproachTallyStopsAtItsGoal) {
    Start("161,PRE_BOSS,true,0;171,BOSS,true,0", {{"PRE_BOSS", "161,2"}, {"BOSS", "171,SLASHER"}},
          R"(<BossSpawn position="0 0 30"/>)", 6);
    const Ref<Mission> approach = Manager().GetCurrentStageMission(0);
    Kill(1);
    EXPECT_NE(approach->GetProgressText().find("(1 / 2)"), std::string::npos) << approach->GetProgressText();
    Kill(3);
    EXPECT_NE(approach->GetProgressText().find("(2 / 2)"), std::string::npos) << approach->GetProgressText();
    EXPECT_EQ(approach->GetProgressPercentage(), 1);
}

// The way's win is its opening: what its level files under the win goes off as he is taken to the boss, at once
// whatever its delay, since the boss level comes before a delayed one would, and not before the goal.
TEST_F(MissionKinds, WhatTheApproachFilesUnderTheWinGoesOffAsTheWayOpens) {
    Start("161,PRE_BOSS,true,0;171,BOSS,true,0",
          {{"PRE_BOSS", "161,2"},
           {"BOSS", "171,SLASHER"},
           {"ActionAll", "161,98,1,1,5,ACT_DIALOG"},
           {"ACT_DIALOG", "1,LOC_RADIO_1_1_1"}},
          R"(<BossSpawn position="0 0 30"/>)", 6);
    const auto said = [] { return HasText(Join(gui::Inspection::Labels(), "|"), "You landed in one piece"); };
    Kill(1);
    Step(2);
    EXPECT_FALSE(said());
    Kill(1);
    ASSERT_TRUE(mBattle->StepUntil([&] { return World().State == GameState::SwitchBossLevel; }, 2));
    // Its call is made, and waits for the boss level's radio: the loading screen comes 2 s after the way opens.
    mBattle->Step(1.5f);
    EXPECT_FALSE(said());
    UserStateUI::HUDFightDialogManager& radio = UserStateUI::GetInstance().FightDialogManager();
    EXPECT_TRUE(radio.IsCarriedOver());
    const auto page = radio.PopFightDialogData();
    ASSERT_TRUE(page);
    EXPECT_TRUE(HasText(Join(page->DialogTextList, "|"), "You landed in one piece"));
}

TEST_F(MissionKinds, BadRowsAreLoggedAndLeftOut) {
    const CaughtErrors errors;
    Start("131,INFINITE,true,0;132,survival,false,0;133,NUM,false,0;130,EMPTY,false,0",
          {{"ActionAll", "131,0,1,0,0,ACT_RADAR;131,0,1,0,0,ACT_RADAR;131,0,2,0,0,act_radar;0,0,0,0,0,x"}});
    EXPECT_TRUE(errors.Has("[INVALID MISSION TYPE]: row = 1, typeString = survival, difficult = HEROIC"));
    EXPECT_TRUE(errors.Has("[MISSION IS NULL]: row = 2"));
    EXPECT_TRUE(errors.Has("DUPLICATED NORMAL ACTION: missioinId = 131, triggerId = 0, actionId = 1"));
    EXPECT_TRUE(errors.Has("[INVALID NORMAL ACTION TYPE]: row = 2"));
    EXPECT_EQ(errors.Lines().size(), 8u);
    EXPECT_FALSE(Manager().GetCurrentStageMission(1));
}

TEST(MissionSheets, ADerivedSheetReplacesRowsInPlace) {
    SetTestSheet("Test", "Derived", "#base MissionList/MissionAll\n999,NEW\n102,OWN");
    const GameDataTable& sheet = GetSheet("Test", "Derived");
    EXPECT_EQ(sheet.GetString(0, 1), "INFINITE");
    EXPECT_EQ(sheet.GetString(1, 1), "OWN");
    EXPECT_EQ(sheet.FindRow(999), 200);
}

}  // namespace
}  // namespace zy

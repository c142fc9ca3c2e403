// A goal's marker and arrow as he stands at the goal.
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/scene.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "game/frame/tag_name.h"
#include "game/hud/indication_effect.h"
#include "game/hud/radar_target_effect.h"
#include "game/hud/state_aim.h"
#include "game/hud/target_markers.h"
#include "game/hud/unit_bars_lens.h"
#include "game/missions/kinds/kill_missions.h"
#include "game/vehicles/vehicle.h"
#include "gui/sprite.h"
#include "hud_fixture.h"

namespace zy {
namespace {

// Played by hand on 3-1, a ring's arrow stood large on the soldier's back as he held the ring, and over the bonnet of
// his ATV, and the ring's diamond lay on his back: the goal under him, or a step or two ahead, is seen where he stands.
// On foot and riding, for a goal at his feet and one to three metres ahead, neither the arrow nor the marker is drawn
// on him or on what he rides: each stands whole beside him or over him, on the screen, and is drawn as it is, or
// given way where it lies on the crosshair (riding, with the goal under him, the arrow over him finds no room beside
// him between his health's panels and the clock).
TEST(GoalMarks, AGoalWhereHeStandsIsMarkedClearOfHimAndOfWhatHeRides) {
    for (const bool riding : {false, true}) {
        Battle battle;
        battle.Step(0.5f);
        if (riding) {
            battle.World().SpawnVehicle(battle.Soldier(), EVehicleType::ATV_MINI);
            ASSERT_TRUE(battle.StepUntil([&] {
                const Ref<Vehicle>& ride = battle.Soldier().mVehicle;
                return ride && ride->InnerState() == Vehicle::EInnerState::FinishGetOn;
            }));
            battle.Step(2.5f);  // settled in the seat
        }
        for (const float ahead : {0.0f, 1.0f, 2.0f, 3.0f}) {
            SCOPED_TRACE(testing::Message() << (riding ? "riding" : "on foot") << ", the goal " << ahead << " m ahead");
            const std::vector<Ref<RadarTargetEffect>> markers = Scene::FindComponents<RadarTargetEffect>();
            const std::vector<Ref<IndicationEffect>> arrows = Scene::FindComponents<IndicationEffect>();
            const Ref<Object> goal = Object::Create("Goal");
            const LocalPlayer& soldier = battle.Soldier();
            Vector3 forward = soldier.GetTransform()->Forward();
            forward.y = 0;
            goal->SetPosition(soldier.GetPosition().WithY(0) + forward.Normalized() * ahead);
            battle.World().AddRadarPoint(TagName::MISSION_DESTINATION, "here", goal, true);
            battle.Step(0.3f);
            const std::optional<Rect> him = SoldierOnScreen(*Camera::Main(), riding);
            ASSERT_TRUE(him);
            const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
            const auto check = [&](const gui::Widget& picture, const char* what) {
                const std::optional<Rect> drawn = DrawnAt(picture);
                ASSERT_TRUE(drawn) << what;
                EXPECT_FALSE(drawn->Overlaps(*him))
                    << what << " at " << drawn->x << "," << drawn->y << " " << drawn->width << "x" << drawn->height
                    << " on him at " << him->x << "," << him->y << " " << him->width << "x" << him->height;
                EXPECT_TRUE(drawn->x >= -1 && drawn->y >= -1 && drawn->Right() <= screen.Right() + 1 &&
                            drawn->Top() <= screen.Top() + 1)
                    << what << " whole on the screen";
                // Over the crosshair it gives way, as anywhere.
                const std::optional<Rect> cross = StateAim::mInstance->ScreenRect();
                if (cross && drawn->Overlaps(*cross)) {
                    EXPECT_LT(picture.Alpha(), 0.3f) << what << " given way over the crosshair";
                } else {
                    EXPECT_GT(picture.Alpha(), 0.99f) << what << " drawn as it is";
                }
            };
            bool marked = false, pointed = false;
            for (const Ref<RadarTargetEffect>& each : Scene::FindComponents<RadarTargetEffect>()) {
                if (Contains(markers, each) || each->IsMoving()) continue;
                marked = true;
                check(*each->Icon, "the marker");
            }
            for (const Ref<IndicationEffect>& each : Scene::FindComponents<IndicationEffect>()) {
                if (Contains(arrows, each)) continue;
                pointed = true;
                check(*each->Icon, "the arrow");
            }
            EXPECT_TRUE(pointed) << "the goal has its arrow";
            if (ahead == 0) {
                EXPECT_TRUE(marked) << "the goal under him has its marker";
            }
            battle.World().RemoveIndication("here");
            battle.World().RemoveRadarPointByKey("here");
            battle.Step(0.1f);
        }
    }
}

// Puts a goal 30 m from him, that many degrees clockwise from his facing, marks it on the radar with that tag and key,
// and gives the HUD 0.3 s: the marker it made for the goal, or none. `dress` may give the goal more before it is marked.
Ref<RadarTargetEffect> MarkGoalAround(Battle& battle, const char* tag, const char* key, float degrees,
                                      const std::function<void(const Ref<Object>&)>& dress = {}) {
    const LocalPlayer& soldier = battle.Soldier();
    const std::vector<Ref<RadarTargetEffect>> before = Scene::FindComponents<RadarTargetEffect>();
    const Ref<Object> goal = Object::Create("Goal");
    const Vector3 forward = soldier.GetTransform()->Forward().WithY(0).Normalized();
    const Vector3 right = soldier.GetTransform()->Right().WithY(0).Normalized();
    const float turn = degrees * DEG_TO_RAD;
    goal->SetPosition(soldier.GetPosition().WithY(0) + (forward * std::cos(turn) + right * std::sin(turn)) * 30);
    if (dress) dress(goal);
    battle.World().AddRadarPoint(tag, key, goal);
    battle.Step(0.3f);
    Ref<RadarTargetEffect> marker;
    for (const Ref<RadarTargetEffect>& one : Scene::FindComponents<RadarTargetEffect>()) {
        if (!Contains(before, one)) marker = one;
    }
    return marker;
}

// Played by hand on 5-3, a spire's marker waited at the screen's left edge, halfway up, with nothing to say that the
// spire lay beyond that edge. For a goal beside him and behind him, on either side, the marker waits at that side's edge
// with its pointer between its picture and the edge, whole on the screen and pointing out; for a goal that the picture
// shows, and on its way to the radar, the pointer is gone.
TEST(GoalMarks, AMarkerWaitingAtASideEdgePointsOutOfIt) {
    Battle battle;
    battle.Step(0.5f);
    const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    struct Case {
        const char* where;
        float degrees;  // clockwise from his facing
        int side;
    };
    for (const Case& each : {Case{"ahead", 0, 0}, Case{"on his left", -90, -1}, Case{"on his right", 90, 1},
                             Case{"behind him on the left", -150, -1}, Case{"behind him on the right", 150, 1}}) {
        SCOPED_TRACE(each.where);
        const Ref<RadarTargetEffect> marker = MarkGoalAround(battle, TagName::MISSION_ENEMY_BASE, "spire", each.degrees);
        ASSERT_TRUE(marker);
        ASSERT_TRUE(marker->Pointer);
        EXPECT_EQ(marker->EdgeSide(), each.side);
        const std::optional<Rect> picture = DrawnAt(*marker->Icon);
        ASSERT_TRUE(picture);
        if (each.side == 0) {
            EXPECT_FALSE(marker->Pointer->Enabled()) << "no pointer over a goal in the picture";
        } else {
            ASSERT_TRUE(marker->Pointer->Enabled()) << "a pointer at the edge";
            const std::optional<Rect> pointer = DrawnAt(*marker->Pointer);
            ASSERT_TRUE(pointer);
            EXPECT_TRUE(pointer->x >= -1 && pointer->Right() <= screen.Right() + 1) << "the pointer on the screen";
            EXPECT_FALSE(pointer->Overlaps(*picture)) << "beside the picture";
            if (each.side < 0) {
                EXPECT_LT(pointer->Center().x, picture->x) << "between the picture and the left edge";
            } else {
                EXPECT_GT(pointer->Center().x, picture->Right()) << "between the picture and the right edge";
            }
            EXPECT_GT(pointer->height, 0);
            EXPECT_GT(pointer->height, pointer->width) << "turned on its side, its wide base along the edge";
            EXPECT_NEAR(std::remainder(marker->Pointer->Owner().LocalEulerAngles().z - each.side * 90.0f, 360.0f), 0, 0.5f)
                << "its point, down in its picture, turned out towards the edge";
            EXPECT_NEAR(marker->Pointer->Alpha(), marker->Icon->Alpha(), 0.01f);
        }
        if (each.side == 0) {
            ASSERT_TRUE(battle.StepUntil([&] { return !marker || marker->IsMoving(); }, 3));
            if (marker) {
                EXPECT_FALSE(marker->Pointer->Enabled()) << "no pointer in flight";
            }
        }
        battle.World().RemoveRadarPointByKey("spire");
        battle.Step(0.1f);
    }
}

// Played by hand on 1-1, the arrow of a ring a few steps behind him sprang from the left edge to the right and back as
// he turned a degree or two, and he walked past the ring twice. For a goal straight behind him, as the view turns a few
// degrees either way, the arrow and the marker keep the side edge they wait at; turned until the goal lies well over to
// the other side, they go to that side.
TEST(GoalMarks, AGoalStraightBehindHimKeepsItsMarksAtOneSide) {
    Battle battle;
    battle.Step(0.5f);
    Script::Run("heading 0");
    battle.Step(0.3f);
    const LocalPlayer& soldier = battle.Soldier();
    const Vector3 forward = Camera::Main()->Owner().Forward().WithY(0).Normalized();
    const Ref<Object> goal = Object::Create("Goal");
    goal->SetPosition(soldier.GetPosition().WithY(0) - forward * 12);
    const std::vector<Ref<RadarTargetEffect>> markersBefore = Scene::FindComponents<RadarTargetEffect>();
    const std::vector<Ref<IndicationEffect>> arrowsBefore = Scene::FindComponents<IndicationEffect>();
    battle.World().AddRadarPoint(TagName::MISSION_DESTINATION, "behind", goal, true);
    battle.Step(0.3f);
    Ref<RadarTargetEffect> marker;
    Ref<IndicationEffect> arrow;
    for (const Ref<RadarTargetEffect>& one : Scene::FindComponents<RadarTargetEffect>())
        if (!Contains(markersBefore, one)) marker = one;
    for (const Ref<IndicationEffect>& one : Scene::FindComponents<IndicationEffect>())
        if (!Contains(arrowsBefore, one)) arrow = one;
    ASSERT_TRUE(marker && arrow);
    const auto sideOf = [](const gui::Widget& picture) {
        const std::optional<Rect> drawn = DrawnAt(picture);
        if (!drawn) return 0;
        const float middle = drawn->Center().x / Screen::Width();
        return middle < 0.2f ? -1 : middle > 0.8f ? 1 : 0;
    };
    const int arrowSide = sideOf(*arrow->Icon), markerSide = marker->EdgeSide();
    ASSERT_NE(arrowSide, 0) << "the arrow at a side edge";
    ASSERT_NE(markerSide, 0) << "the marker at a side edge";
    for (const float heading : {-2.0f, 2.0f, -4.0f, 4.0f, -8.0f, 8.0f, 0.0f}) {
        SCOPED_TRACE(testing::Message() << "the view turned " << heading << " degrees");
        Script::Run("heading " + FloatText(heading, 1));
        battle.Step(0.2f);
        EXPECT_EQ(sideOf(*arrow->Icon), arrowSide) << "the arrow stays at its edge";
        EXPECT_EQ(marker->EdgeSide(), markerSide) << "the marker stays at its edge";
    }
    // Turned the way the arrow points by 60 degrees, the goal lies well over on that side; turned the other way by as
    // much, it lies on the other side, and both go there.
    for (const int way : {arrowSide, -arrowSide}) {
        Script::Run("heading " + FloatText(way * 60.0f, 1));
        battle.Step(0.2f);
        EXPECT_EQ(sideOf(*arrow->Icon), way) << "the arrow turned " << way * 60;
        ASSERT_TRUE(marker);
        EXPECT_EQ(marker->EdgeSide(), way) << "the marker turned " << way * 60;
    }
    battle.World().RemoveIndication("behind");
    battle.World().RemoveRadarPointByKey("behind");
}

// Played by hand on 1-5, the crawler's marker waited at the screen's edge while the crawler walked on in the middle of
// the picture: it marked where the crawler had stood as the marker came up. A goal that moves is marked where it is: one
// on his left that walks round to his right takes its marker to the right edge, and one that walks on before him has its
// marker over it, waiting its second before it flies.
TEST(GoalMarks, AMarkerFollowsAGoalThatMoves) {
    Battle battle;
    battle.Step(0.5f);
    Ref<Object> crawler;
    const Ref<RadarTargetEffect> marker = MarkGoalAround(battle, TagName::MISSION_PROTECTED_ITEM, "crawler", -90,
                                                         [&](const Ref<Object>& goal) { crawler = goal; });
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->EdgeSide(), -1);
    Object& goal = *crawler;
    const LocalPlayer& soldier = battle.Soldier();
    const Vector3 forward = soldier.GetTransform()->Forward().WithY(0).Normalized();
    const Vector3 right = soldier.GetTransform()->Right().WithY(0).Normalized();
    goal.SetPosition(soldier.GetPosition().WithY(0) + right * 30);
    battle.Step(0.1f);
    EXPECT_EQ(marker->EdgeSide(), 1) << "at the right edge once it stands on his right";
    goal.SetPosition(soldier.GetPosition().WithY(0) + forward * 20 + right * 2);
    battle.Step(0.2f);
    ASSERT_FALSE(marker->IsMoving()) << "it waits a second before it flies";
    EXPECT_EQ(marker->EdgeSide(), 0);
    const Vector3 seen = Camera::Main()->WorldToViewportPoint(goal.Position());
    const Ref<gui::Root> root = gui::Root::Of(marker->Owner());
    ASSERT_TRUE(root);
    const Vector2 at = root->WorldToScreen(marker->Owner().Position());
    const Vector2 share{at.x / Screen::Width(), at.y / Screen::Height()};
    EXPECT_NEAR(share.x, seen.x, 0.02f) << "over the goal, where the picture shows it";
    EXPECT_NEAR(share.y, seen.y, 0.02f);
    battle.World().RemoveRadarPointByKey("crawler");
}

// Played by hand on 2-1, a ring just behind his right shoulder had its marker at the right edge, pointing out, while
// its arrow stood in the picture and he stood in the ring: its middle, on the floor a step behind him, lay under the
// picture's bottom edge. A ring whose arrow the picture shows is marked under it, not at a side edge; one wholly out of
// the picture keeps its marker at the edge it lies beyond.
TEST(GoalMarks, AGoalWhoseArrowThePictureShowsIsNotMarkedAtASideEdge) {
    Battle battle;
    battle.Step(0.5f);
    struct Case {
        const char* where;
        float ahead, right;  // metres from his feet
        int side;
    };
    for (const Case& each : {Case{"a step behind his right shoulder", -1.5f, 2.5f, 0},
                             Case{"a step behind his left shoulder", -1.5f, -1.5f, 0},
                             Case{"far behind him on the right", -12, 12, 1}}) {
        SCOPED_TRACE(each.where);
        const LocalPlayer& soldier = battle.Soldier();
        const Vector3 forward = soldier.GetTransform()->Forward().WithY(0).Normalized();
        const Vector3 right = soldier.GetTransform()->Right().WithY(0).Normalized();
        const Ref<Object> goal = Object::Create("Goal");
        goal->SetPosition(soldier.GetPosition().WithY(0) + forward * each.ahead + right * each.right);
        const std::vector<Ref<RadarTargetEffect>> before = Scene::FindComponents<RadarTargetEffect>();
        battle.World().AddRadarPoint(TagName::MISSION_DESTINATION, "ring", goal, true);
        battle.Step(0.3f);
        Ref<RadarTargetEffect> marker;
        for (const Ref<RadarTargetEffect>& one : Scene::FindComponents<RadarTargetEffect>()) {
            if (!Contains(before, one)) marker = one;
        }
        ASSERT_TRUE(marker);
        const Camera& lens = *Camera::Main();
        const Vector3 floor = lens.WorldToViewportPoint(goal->Position());
        const Vector3 lifted = lens.WorldToViewportPoint(goal->Position() + Vector3{0, 2, 0});
        if (each.side == 0) {
            ASSERT_LT(floor.y, 0) << "its middle under the picture";
            ASSERT_TRUE(lifted.z > 0 && lifted.x > 0 && lifted.x < 1 && lifted.y > 0 && lifted.y < 1)
                << "its arrow's point in it at " << lifted.x << "," << lifted.y << "," << lifted.z;
        }
        EXPECT_EQ(marker->EdgeSide(), each.side);
        ASSERT_FALSE(marker->IsMoving()) << "he does not face it";
        if (each.side == 0) {
            const std::optional<Rect> drawn = DrawnAt(*marker->Icon);
            ASSERT_TRUE(drawn);
            const float middle = drawn->Center().x / Screen::Width();
            EXPECT_NEAR(middle, floor.x, 0.15f) << "under the ring, not at a side edge";
            EXPECT_GT(drawn->x, 1);
            EXPECT_LT(drawn->Right(), Screen::Width() - 1);
            EXPECT_FALSE(marker->Pointer && marker->Pointer->Enabled()) << "nothing points out of the screen";
        }
        battle.World().RemoveIndication("ring");
        battle.World().RemoveRadarPointByKey("ring");
        battle.Step(0.1f);
    }
}

// On 5-4 the marker over the bearer in the opening shot and the one waiting for the pods he was to keep it from were
// one yellow diamond, and the player walked a minute to the pods for the bearer. Each marker looks as the mark on the
// radar that it flies to: a route's bearer its skull, the pods and a spire the goal's diamond, a vehicle to take the
// vehicle's mark; a goal with no mark of its own keeps the diamond, and so does an area, whose mark is as wide as it.
TEST(GoalMarks, AMarkerLooksAsTheMarkItFliesTo) {
    Battle battle;
    battle.Step(0.5f);
    struct Case {
        const char* tag;
        const char* key;
        const char* sprite;
    };
    for (const Case& each : {Case{TagName::MISSION_ACTION_BOSS, "routeEnemy", "radar_boss"},
                             Case{TagName::MISSION_DESTINATION, "EnemyDestination", "radar_target"},
                             Case{TagName::MISSION_ENEMY_BASE, "spire", "radar_target"},
                             Case{TagName::PICKUP_VEHICLE, "bike", "radar_vehicle"},
                             Case{TagName::MISSION_ENEMY_AREA, "area", "radar_target"},
                             Case{"Untagged", "nothing", "radar_target"}}) {
        SCOPED_TRACE(each.key);
        const Ref<RadarTargetEffect> marker =
            MarkGoalAround(battle, each.tag, each.key, 90, [&](const Ref<Object>& goal) {
                if (each.tag == std::string(TagName::MISSION_ENEMY_AREA)) {
                    goal->AddComponent<MissionEnemiesAreaScript>()->Distance = 12;
                }
            });
        ASSERT_TRUE(marker);
        const Ref<gui::Sprite> picture = marker->Icon.As<gui::Sprite>();
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->SpriteName(), each.sprite);
        battle.World().RemoveRadarPointByKey(each.key);
        battle.Step(0.1f);
    }
}

// Played by hand on 1-2, the marker of the next ring to clear was a green shield, the look of the shield that he picks
// up, and he could not tell a pickup from the place to go. A ring carries the mark of an area and, on the same spot,
// that of a thing to keep; its marker is the area's diamond. A thing to keep that stands by itself keeps its shield.
TEST(GoalMarks, ARingsMarkerIsTheAreasDiamondNotTheShieldOfWhatItKeeps) {
    Battle battle;
    battle.Step(0.5f);
    for (const bool ring : {true, false}) {
        SCOPED_TRACE(ring ? "a ring" : "a thing to keep");
        MarkGoalAround(battle, TagName::MISSION_PROTECTED_ITEM, "keep", 90, [&](const Ref<Object>& goal) {
            if (!ring) return;
            goal->AddComponent<MissionEnemiesAreaScript>()->Distance = 12;
            battle.World().AddRadarPoint(TagName::MISSION_ENEMY_AREA, "area", goal);
        });
        Ref<RadarTargetEffect> marker;
        for (const Ref<RadarTargetEffect>& one : Scene::FindComponents<RadarTargetEffect>()) {
            if (one->Key() == "keep") marker = one;
        }
        ASSERT_TRUE(marker);
        const Ref<gui::Sprite> picture = marker->Icon.As<gui::Sprite>();
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->SpriteName(), ring ? "radar_target" : "radar_protect");
        battle.World().RemoveRadarPointByKey("keep");
        battle.World().RemoveRadarPointByKey("area");
        battle.Step(0.1f);
    }
}

}  // namespace
}  // namespace zy

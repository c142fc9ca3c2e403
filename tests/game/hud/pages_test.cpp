// The radar, the dialogs, the pause menu and the rebirth page.
#include <array>
#include <fmt/core.h>
#include <map>
#include "base/csv.h"
#include "engine/assets/resources.h"
#include "engine/host/desktop_host.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/navigation/navigation.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "game/frame/localization_manager.h"
#include "game/frame/radar_point.h"
#include "game/frame/tag_name.h"
#include "game/hud/dialogs.h"
#include "game/hud/mission_details_hud.h"
#include "game/enemies/enemy.h"
#include "game/hud/panel_gives_way.h"
#include "game/profile/level_config.h"
#include "game/ui2d/widgets/ui_word.h"
#include "game/hud/game_ui_manager.h"
#include "game/hud/hud_manager.h"
#include "game/hud/mini_map.h"
#include "game/hud/indication_effect.h"
#include "game/hud/radar_target_effect.h"
#include "game/hud/state_rebirth.h"
#include "game/hud/ui_radar.h"
#include "game/hud/target_markers.h"
#include "game/hud/unit_bars_lens.h"
#include "gui/inspection.h"
#include "gui/layers.h"
#include "gui/text/text_layout.h"
#include "game/missions/kinds/kill_missions.h"
#include "game/missions/mission.h"
#include "game/missions/mission_manager.h"
#include "game/modes/vs_clock.h"
#include "game/player/remote_player.h"
#include "game/skills/dynamic_pick_up_script.h"
#include "drive/battle_steps.h"
#include "engine/core/engine.h"
#include "game/fx/tutorial_manager.h"
#include "game/fx/tutorial_script.h"
#include "hud_fixture.h"
#include "support/screen_size.h"

namespace zy {
namespace {

// From the middle of the radar's window, in design pixels.
Vector2 OnRadar(const std::string& key) {
    const UIRadar& radar = *UIRadar::mInstance;
    const Vector3 icon = radar.m_UIMiniMap->GetSpriteWorldPosition(key)->Position();
    return radar.Owner().FindDescendant("View")->InverseTransformPoint(icon).XY();
}

// A goal standing at a place of the arena, on the radar as the mission's destination (with its arrow, or not).
Ref<Object> MarkGoalAt(Battle& battle, Vector3 place, bool needArrow) {
    const Ref<Object> goal = Object::Create("Goal");
    goal->SetPosition(place);
    battle.World().AddRadarPoint(TagName::MISSION_DESTINATION, "goal", goal, needArrow);
    return goal;
}

TEST(Radar, TurnsWithThePlayerAndPinsAFarGoalToItsEdge) {
    Battle battle;
    const Ref<Object> goal = MarkGoalAt(battle, {300, 0, 0}, true);
    battle.Step(2);
    EXPECT_NEAR(OnRadar("goal").x, 69, 1) << "to the right";
    EXPECT_TRUE(Scene::FindComponent<RadarTargetEffect>()) << "waits until it is faced";

    battle.AimAt(goal->Position());
    battle.Step(2.5f);
    EXPECT_NEAR(OnRadar("goal").y, 69, 1) << "ahead";
    EXPECT_LT(OnRadar("Player").Length(), 0.5f);
    EXPECT_FALSE(Scene::FindComponent<RadarTargetEffect>());

    battle.World().RemoveRadarPointByKey("goal");
    battle.Step();
    EXPECT_FALSE(UIRadar::mInstance->m_UIMiniMap->GetSprite("goal"));
}

// The reminder that a goal is still waiting (a second marker, launched now and then for the same goal) goes with the
// goal: a ring reached while its reminder waited at the screen's edge leaves no marker there, pointing back at it.
TEST(Radar, AGoalsReminderGoesWithTheGoal) {
    Battle battle;
    const Ref<Object> goal = MarkGoalAt(battle, {300, 0, 0}, true);
    battle.Step(0.5f);
    UIRadar::mInstance->RefreshTargetEffect("goal", goal->Position());
    battle.Step(0.5f);
    ASSERT_EQ(Scene::FindComponents<RadarTargetEffect>().size(), 2u) << "the goal's marker and its reminder";
    const Ref<Object> other = Object::Create("Other");
    other->SetPosition({-300, 0, 0});
    battle.World().AddRadarPoint(TagName::MISSION_DESTINATION, "other", other, false);
    UIRadar::mInstance->RefreshTargetEffect("RefreshMissionBaseDestruction", other->Position());
    battle.Step(0.5f);
    ASSERT_EQ(Scene::FindComponents<RadarTargetEffect>().size(), 4u);

    battle.World().RemoveRadarPointByKey("goal");
    battle.Step(0.5f);
    EXPECT_EQ(Scene::FindComponents<RadarTargetEffect>().size(), 2u) << "the other goal's, and a reminder of no point";
}

// Where a HUD object stands on the screen, as shares of its width and height from the bottom left.
Vector2 OnScreen(const Object& piece) {
    return gui::Root::Of(piece)->GetCamera()->WorldToViewportPoint(piece.Position()).XY();
}

Rect ScreenShareOf(const Object& piece) {
    const Rect local = piece.GetComponent<gui::Widget>()->LocalRect();
    const Camera& camera = *gui::Root::Of(piece)->GetCamera();
    const Vector3 low = camera.WorldToViewportPoint(piece.TransformPoint({local.x, local.y, 0}));
    const Vector3 high = camera.WorldToViewportPoint(piece.TransformPoint({local.Right(), local.Top(), 0}));
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// The soldier faces +z with the lens some metres behind him: a goal a little behind his shoulder still lies before
// the lens, one far behind lies behind it, and the marker must stand on the goal's own side in both cases.
TEST(Radar, AnUnfacedGoalIsMarkedOnItsOwnSide) {
    struct Case {
        float degrees;  // from his facing, to the right
        bool right;
    };
    for (const Case c : {Case{60, true}, Case{-60, false}, Case{-100, false}, Case{100, true}, Case{-150, false},
                         Case{150, true}, Case{-178, false}}) {
        Battle battle;
        const float radians = c.degrees * DEG_TO_RAD;
        const Ref<Object> goal = MarkGoalAt(battle, Vector3{std::sin(radians), 0, std::cos(radians)} * 20, false);
        battle.Step(0.5f);
        const Ref<RadarTargetEffect> marker = Scene::FindComponent<RadarTargetEffect>();
        ASSERT_TRUE(marker) << c.degrees;
        const Vector2 at = OnScreen(marker->Owner());
        EXPECT_EQ(at.x > 0.5f, c.right) << c.degrees << " degrees: at " << at.x;
        EXPECT_TRUE(at.x < 0.1f || at.x > 0.9f) << c.degrees << " degrees: held at the edge";
    }
}

// A goal straight ahead: its marker waits a second over it, then flies into its icon on the radar. It crosses the
// radar's frame shrinking and lands as large as the icon, not as a big diamond lying over the radar.
TEST(Radar, AFacedGoalsMarkerShrinksIntoItsIcon) {
    Battle battle;
    const Ref<Object> goal = MarkGoalAt(battle, {0, 0, 20}, false);
    battle.Step(0.5f);
    const Ref<RadarTargetEffect> marker = Scene::FindComponent<RadarTargetEffect>();
    ASSERT_TRUE(marker);
    const Ref<Object> icon = UIRadar::mInstance->m_UIMiniMap->GetSpriteWorldPosition("goal");
    ASSERT_TRUE(icon && icon->ActiveInHierarchy());
    const float iconWidth = ScreenShareOf(*icon).width;
    EXPECT_GT(ScreenShareOf(marker->Icon->Owner()).width, 1.5f * iconWidth) << "over the goal it is drawn large";
    battle.Step(1.0f);  // halfway through its flight
    ASSERT_TRUE(marker);
    const float halfway = ScreenShareOf(marker->Icon->Owner()).width;
    battle.Step(0.45f);  // nearly landed
    ASSERT_TRUE(marker) << "still flying";
    const float landing = ScreenShareOf(marker->Icon->Owner()).width;
    EXPECT_LT(landing, halfway);
    EXPECT_NEAR(landing, iconWidth, 0.2f * iconWidth) << "lands as large as its icon";
    EXPECT_LT((OnScreen(marker->Icon->Owner()) - OnScreen(*icon)).Length(), 0.1f) << "on its icon";
    battle.Step(0.2f);
    EXPECT_FALSE(Scene::FindComponent<RadarTargetEffect>()) << "gone once landed";
}

// The marker waits for a whole second of the goal being faced: a glance away starts the second again.
TEST(Radar, AGlanceAwayStartsTheMarkersWaitAgain) {
    Battle battle;
    const Ref<Object> goal = MarkGoalAt(battle, {0, 0, 20}, false);
    battle.Step(0.6f);
    const Ref<RadarTargetEffect> marker = Scene::FindComponent<RadarTargetEffect>();
    ASSERT_TRUE(marker);
    const auto flying = [&] { return marker && marker->Owner().GetComponent<gui::TweenTransform>(); };
    EXPECT_FALSE(flying());
    battle.AimAt(Vector3{30, 0, 0});
    battle.Step(0.3f);
    battle.AimAt(goal->Position());
    battle.Step(0.7f);
    EXPECT_FALSE(flying()) << "faced for 0.7 s since the glance";
    battle.Step(0.5f);
    EXPECT_TRUE(flying()) << "faced for a second";
}

// Where a marker stands in the picture of its own HUD lens: shares of its width and height, and depth before it.
Vector3 InItsLens(const Object& marker) {
    return gui::Root::Of(marker)->GetCamera()->WorldToViewportPoint(marker.Position());
}

// Where a turned picture lies on the screen, as shares from the bottom left: the box round its four corners.
Rect TurnedShareOf(const Object& piece) {
    const Rect local = piece.GetComponent<gui::Widget>()->LocalRect();
    const Camera& camera = *gui::Root::Of(piece)->GetCamera();
    Vector2 low{INFINITE, INFINITE}, high{-INFINITE, -INFINITE};
    for (const Vector2 corner : {Vector2{local.x, local.y}, Vector2{local.Right(), local.y}, Vector2{local.x, local.Top()},
                                 Vector2{local.Right(), local.Top()}}) {
        const Vector3 seen = camera.WorldToViewportPoint(piece.TransformPoint(ToVector3(corner)));
        low = {std::min(low.x, seen.x), std::min(low.y, seen.y)};
        high = {std::max(high.x, seen.x), std::max(high.y, seen.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// The radar's map, as shares of the screen.
Rect RadarsMap() { return ScreenShareOf(*UIRadar::mInstance->Owner().FindDescendant("Radar")); }

// A picture that lies off the radar's map and whole on the screen, give or take `slack` (an arrow's bob at the edge).
void ExpectBesideTheRadarWhole(const Rect& picture, float slack = 0.003f) {
    const float NEAR = slack;
    const Rect map = RadarsMap();
    EXPECT_FALSE(picture.Overlaps(map)) << "on the radar's map";
    EXPECT_TRUE(picture.x >= -NEAR && picture.y >= -NEAR && picture.Right() <= 1 + NEAR && picture.Top() <= 1 + NEAR)
        << "cut by the screen's edge: " << picture.x << " " << picture.y << " " << picture.Right() << " " << picture.Top();
    // Beside it, not flung across the screen.
    EXPECT_GT(picture.Right(), map.x - 0.1f);
    EXPECT_GT(picture.Top(), map.y - 0.2f);
}

// A goal 20 m off at a bearing from his facing (degrees, to the right) and a height, marked as a destination, with
// half a second for its marker to stand.
Ref<Object> MarkGoal(Battle& battle, float degrees, float height) {
    const float radians = degrees * DEG_TO_RAD;
    const Ref<Object> goal = MarkGoalAt(battle, Vector3{std::sin(radians) * 20, height, std::cos(radians) * 20}, false);
    battle.Step(0.5f);
    return goal;
}

// A goal beside him or behind him has its marker pinned to a side edge by its angle from his facing: up to 70 degrees
// at the height it is seen at, beyond that halfway up; within 40 degrees it stands on the goal, and so it does wherever
// the lens sees the goal (45 degrees off, 20 m away, is still in the picture). Beyond the lens the
// picture is mirrored, and the marker still takes the goal's own side. It stands 2 before the HUD's lens. High in the
// radar's corner it is drawn beside the radar's map; at the radio's panel, beside the panel at the same edge.
TEST(Radar, AGoalsMarkerStandsWhereItsAngleFromHisFacingPutsIt) {
    constexpr float GOAL = -1;          // where the goal itself is seen, brought into the picture
    constexpr float BESIDE_RADAR = -2;  // beside the radar's map, where the corner it is put in lies
    struct Case {
        float degrees;  // from his facing, to the right
        float height;
        float x, y;
        bool radio = false;  // someone speaks on the radio at the left edge
    };
    for (const Case c : {Case{0, 0, GOAL, GOAL}, Case{35, 0, GOAL, GOAL}, Case{45, 0, GOAL, GOAL},
                         Case{-45, 0, GOAL, GOAL}, Case{65, 0, 1, GOAL}, Case{-65, 0, 0, GOAL},
                         Case{75, 0, 1, 0.5f}, Case{-75, 0, 0, 0.5f}, Case{-100, 0, 0, 0.5f},
                         Case{100, 0, 1, 0.5f}, Case{150, 0, 1, 0.5f}, Case{-150, 0, 0, 0.5f},
                         Case{45, 20, BESIDE_RADAR, BESIDE_RADAR},  // high up: in the radar's corner
                         Case{-80, 0, 0, 0.5f, true}, Case{-60, 4, 0, GOAL, true}}) {
        SCOPED_TRACE(testing::Message() << c.degrees << " degrees, " << c.height << " up"
                                        << (c.radio ? ", the radio speaking" : ""));
        Battle battle;
        if (c.radio) {
            UserStateUI::GetInstance().FightDialogManager().PushMissionDialog("LOC_HUD_RESTART");
            battle.Step(1);
            ASSERT_TRUE(HudPiece("FightDialog").FindDescendant("Plate")->ActiveInHierarchy());
        }
        const Ref<Object> goal = MarkGoal(battle, c.degrees, c.height);
        const Ref<RadarTargetEffect> marker = Scene::FindComponent<RadarTargetEffect>();
        ASSERT_TRUE(marker);
        const Vector3 seen = Camera::Main()->WorldToViewportPoint(goal->Position());
        const Vector3 at = InItsLens(marker->Owner());
        EXPECT_NEAR(at.z, 2, 0.001f);
        if (c.x == BESIDE_RADAR) {
            ExpectBesideTheRadarWhole(ScreenShareOf(marker->Icon->Owner()));
            continue;
        }
        EXPECT_NEAR(at.x, c.x == GOAL ? Clamp01(seen.x) : c.x, 0.002f);
        if (c.radio) {
            // At the same edge, but above or below the radio's words rather than over them.
            const Rect plate = ScreenShareOf(*HudPiece("FightDialog").FindDescendant("Plate"));
            EXPECT_FALSE(ScreenShareOf(marker->Icon->Owner()).Overlaps(plate)) << "over the radio's words";
            continue;
        }
        EXPECT_NEAR(at.y, c.y == GOAL ? Clamp01(seen.y) : c.y, 0.002f);
        if (c.y == GOAL && c.x != GOAL) {
            EXPECT_GT(std::abs(seen.y - 0.5f), 0.05f) << "a case that tells the height it is seen at from halfway";
        }
    }
}

// The uplink of the moon base's second level stands at his left as the level opens, 8 m off, in plain view, further
// from his facing than forty degrees. Its marker stands on it as soon as the HUD shows, and stays there while he does
// not face it, never at the screen's edge pointing out of the picture.
TEST(Radar, AGoalInViewAtALevelsStartIsMarkedOnIt) {
    Battle battle({.scene = "Campaign05_01", .prepare = [](UserState& profile) {
                       profile.SetSelectedStageIndex(4);
                       profile.SetSelectedSubStageIndex(2);
                   }});
    const auto markerOf = [](const std::string& key) {
        for (const Ref<RadarTargetEffect>& marker : Scene::FindComponents<RadarTargetEffect>()) {
            if (marker->Key() == key) return marker;
        }
        return Ref<RadarTargetEffect>();
    };
    Ref<Object> uplink;
    for (const Ref<RadarPoint>& point : battle.World().GetRadarPointList()) {
        if (point->Tag == TagName::MISSION_PROTECTED_ITEM) uplink = point->Transform;
    }
    ASSERT_TRUE(uplink) << "the level guards its uplink";
    ASSERT_TRUE(battle.StepUntil([&] { return markerOf("PortectedItem0") != nullptr; }, 5)) << "the HUD shows";
    for (const float after : {1.0f, 2.0f, 3.0f}) {
        battle.Step(1);
        SCOPED_TRACE(testing::Message() << after << " s after the HUD showed");
        const Ref<RadarTargetEffect> marker = markerOf("PortectedItem0");
        ASSERT_TRUE(marker) << "it waits until he faces the uplink";
        EXPECT_GT(marker->RelativeAngle(), 40) << "a case of a goal he does not face";
        const Vector3 seen = Camera::Main()->WorldToViewportPoint(uplink->Position());
        ASSERT_TRUE(seen.z > 0 && seen.x > 0.05f && seen.x < 0.95f && seen.y > 0.05f && seen.y < 0.95f)
            << "in plain view: " << seen.x << ", " << seen.y;
        const Vector3 at = InItsLens(marker->Owner());
        EXPECT_NEAR(at.x, seen.x, 0.01f) << "not at the edge";
        EXPECT_NEAR(at.y, seen.y, 0.01f);
    }
}

// A goal's arrow stands at the goal, 2 over it, where it is seen, brought into the picture (an edge for a goal off
// it; depth 0 to 1 before the HUD's lens). It bobs by a fiftieth along its own up at 3 radians a second, and is drawn
// at 8 / distance, or at 1 within 1 of him. Behind the lens it waits halfway up the goal's side. Put in the radar's
// corner it is drawn beside the radar's map; at a goal where he stands, seen on him, clear of him.
TEST(Radar, AGoalsArrowStandsAtItsGoalBobbingAndGrowsAsHeNears) {
    constexpr float GOAL = -1;          // where the goal's point is seen
    constexpr float BESIDE_RADAR = -2;  // beside the radar's map, where the corner it is put in lies
    constexpr float CLEAR_OF_HIM = -3;  // a goal where he stands, seen on him: clear of him
    struct Case {
        Vector3 goal;
        float x, y, z;  // z: its depth before the HUD's lens
        float scale;
    };
    // He stands at the origin facing +z; the arrow's point is 2 over the goal.
    for (const Case c : {Case{{0, -2, 16}, GOAL, GOAL, 1, 0.5f}, Case{{0, -2, 4}, CLEAR_OF_HIM, 0, 1, 2},
                         Case{{0, -2, 0.5f}, CLEAR_OF_HIM, 0, 1, 1}, Case{{0, -2, 1.25f}, CLEAR_OF_HIM, 0, 1, 6.4f},
                         Case{{40, -2, 30}, 1, GOAL, 1, 0.16f}, Case{{-40, -2, 30}, 0, GOAL, 1, 0.16f},
                         Case{{0, 38, 30}, GOAL, 1, 1, 0.16f},  // high up, at the top, over the mission's line
                         Case{{50, 38, 30}, BESIDE_RADAR, BESIDE_RADAR, 1, 8 / Vector3{50, 40, 30}.Length()},
                         Case{{-6, -2, -30}, 0, 0.5f, 0, 8 / Vector3{6, 0, 30}.Length()},
                         Case{{6, -2, -30}, 1, 0.5f, 0, 8 / Vector3{6, 0, 30}.Length()}}) {
        SCOPED_TRACE(testing::Message() << "a goal at " << c.goal.x << ", " << c.goal.y << ", " << c.goal.z);
        Battle battle;
        battle.Step(1);  // the lens settled behind him
        const Ref<Object> goal = MarkGoalAt(battle, c.goal, true);
        ASSERT_TRUE(battle.StepUntil([] { return bool(Scene::FindComponent<IndicationEffect>()); }, 1));
        const float start = Time::Now();
        const Object& arrow = Scene::FindComponent<IndicationEffect>()->Owner();
        for (const float after : {0.25f, 0.5f, 1.3f}) {
            battle.Step(after - (Time::Now() - start));
            const float bob = std::sin((Time::Now() - start) * 3) / 50;
            EXPECT_NEAR(arrow.LocalScale().x, c.scale, 0.01f);
            if (c.x == BESIDE_RADAR) {
                ExpectBesideTheRadarWhole(TurnedShareOf(arrow.GetComponent<IndicationEffect>()->Icon->Owner()), 0.015f);
                continue;
            }
            if (c.x == CLEAR_OF_HIM) {
                const Rect drawn = DrawnAt(*arrow.GetComponent<IndicationEffect>()->Icon).value();
                EXPECT_FALSE(drawn.Overlaps(SoldierOnScreen(*Camera::Main()).value()))
                    << after << " s: at " << drawn.x << "," << drawn.y << " " << drawn.width << "x" << drawn.height;
                continue;
            }
            const Vector3 seen = Camera::Main()->WorldToViewportPoint(c.goal + Vector3{0, 2, 0});
            const Vector3 place{c.x == GOAL ? Clamp01(seen.x) : c.x, c.y == GOAL ? Clamp01(seen.y) : c.y, c.z};
            const Vector3 wanted = gui::Root::Of(arrow)->GetCamera()->ViewportToWorldPoint(place) + arrow.Up() * bob;
            EXPECT_LT((arrow.Position() - wanted).Length(), 0.0015f)
                << after << " s: at " << InItsLens(arrow).x << ", " << InItsLens(arrow).y << ", " << InItsLens(arrow).z;
        }
    }
}

// A goal's marker and arrow are placed by the camera that their template names, the one of the markers' layer; with
// another camera named they stand in its space, where the goal is seen through his lens, and with none they fall back to
// the camera of the layer that draws them.
TEST(Radar, AGoalsMarkerAndArrowArePlacedByTheCameraTheyName) {
    enum Named { TEMPLATES, ANOTHER, NONE };
    for (const Named named : {TEMPLATES, ANOTHER, NONE}) {
        SCOPED_TRACE(named == TEMPLATES ? "the template's camera" : named == ANOTHER ? "another camera" : "none named");
        Battle battle;
        const Ref<Object> goal = MarkGoalAt(battle, {2, 0, 20}, true);
        battle.Step(0.3f);
        const Ref<RadarTargetEffect> marker = Scene::FindComponent<RadarTargetEffect>();
        const Ref<IndicationEffect> arrow = Scene::FindComponent<IndicationEffect>();
        ASSERT_TRUE(marker && arrow);
        const Ref<Camera> layers = gui::Root::Of(marker->Owner())->GetCamera();
        EXPECT_EQ(marker->TargetCamera, layers);
        EXPECT_EQ(arrow->TargetCamera, layers);
        Ref<Camera> placing = layers;
        if (named == ANOTHER) {
            // A lens that looks at nothing of the battle, far off, turned and narrower.
            const Ref<Object> lens = Object::Create("Another lens");
            lens->SetPosition({300, 700, -50});
            lens->SetEulerAngles({0, 90, 0});
            placing = lens->AddComponent<Camera>();
            placing->orthographic = true;
            placing->orthographicSize = 3;
        }
        marker->TargetCamera = arrow->TargetCamera = named == NONE ? nullptr : placing;
        battle.Step();

        // Where they stand in the picture of the camera that placed them, and how deep before it.
        const Vector3 seen = Camera::Main()->WorldToViewportPoint(goal->Position());
        const Vector3 markerAt = placing->WorldToViewportPoint(marker->Owner().Position());
        EXPECT_NEAR(markerAt.x, Clamp01(seen.x), 0.002f);
        EXPECT_NEAR(markerAt.y, Clamp01(seen.y), 0.002f);
        EXPECT_NEAR(markerAt.z, 2, 0.001f);
        const Vector3 tip = Camera::Main()->WorldToViewportPoint(goal->Position() + Vector3{0, 2, 0});
        const Vector3 arrowAt = placing->WorldToViewportPoint(arrow->Owner().Position());
        EXPECT_NEAR(arrowAt.x, Clamp01(tip.x), 0.002f);
        // It bobs by a fiftieth along its own up.
        const Vector3 bobbed = placing->WorldToViewportPoint(arrow->Owner().Position() + arrow->Owner().Up() / 50);
        EXPECT_NEAR(arrowAt.y, Clamp01(tip.y), std::abs(bobbed.y - arrowAt.y) + 0.002f);
        EXPECT_NEAR(arrowAt.z, Clamp01(tip.z), 0.03f);
        if (named == ANOTHER) {
            EXPECT_GT(Distance(arrow->Owner().Position(), layers->ViewportToWorldPoint(tip)), 100) << "not in the layer's";
        }
    }
}

// A goal with an arrow that has fallen behind the lens, or beside it off the screen: the arrow waits at the edge on the
// goal's side and points out of the screen towards it; over a goal in view it points down at it.
TEST(Radar, AGoalsArrowPointsFromTheEdgeOnItsSide) {
    struct Case {
        float degrees;  // from his facing, to the right
        float x;        // where the arrow stands across the screen
        float turn;     // the arrow's turn, counterclockwise, from pointing down
    };
    for (const Case c :
         {Case{0, 0.5f, 0}, Case{-100, 0, -90}, Case{100, 1, 90}, Case{-170, 0, -90}, Case{170, 1, 90}}) {
        Battle battle;
        const float radians = c.degrees * DEG_TO_RAD;
        const Ref<Object> goal = MarkGoalAt(battle, Vector3{std::sin(radians), 0, std::cos(radians)} * 20, true);
        battle.Step(0.5f);
        const Ref<IndicationEffect> arrow = Scene::FindComponent<IndicationEffect>();
        ASSERT_TRUE(arrow) << c.degrees;
        ASSERT_TRUE(arrow->Icon->Enabled()) << c.degrees << " degrees: shown";
        EXPECT_NEAR(OnScreen(arrow->Owner()).x, c.x, 0.1f) << c.degrees << " degrees";
        // Beside him it points level out of the screen, but for the tilt of the goal's place below the lens: with the
        // lens 1.7 m up a goal 20 m off at 100 degrees tips it by 1.3 degrees.
        EXPECT_NEAR(DeltaAngle(0, arrow->Owner().LocalEulerAngles().z), c.turn, 2) << c.degrees << " degrees";
    }
}

// A goal's marker off to the side, behind him or low under the picture stands on the screen's edge, where the rule puts
// its point; its picture hangs from that point into the screen, so that the whole diamond is seen, not half of it (a
// quarter in a corner), with the pointer that it has at a side edge between it and the edge. Over a goal in the middle it is centred on the goal. High in the radar's corner it is drawn
// beside the radar's map, whole.
TEST(Radar, AGoalsMarkerIsSeenWholeAtTheScreensEdge) {
    struct Case {
        float degrees;  // from his facing, to the right
        float height;
        int across, up;  // the edge it lies against: -1 left or bottom, 1 right or top, 0 none
        bool radar = false;  // put in the radar's corner
    };
    const KeptScreenSize kept;
    for (const Case c : {Case{0, 0, 0, 0}, Case{65, 0, 1, 0}, Case{-65, 0, -1, 0}, Case{100, 0, 1, 0},
                         Case{-150, 0, -1, 0}, Case{45, 20, 1, 1, true}, Case{0, -14, 0, -1}})
    for (const bool tablet : {false, true}) {
        SCOPED_TRACE(testing::Message() << c.degrees << " degrees, " << c.height << " up" << (tablet ? ", a tablet" : ""));
        Screen::SetSize(tablet ? 1024 : 1280, tablet ? 768 : 720);
        Battle battle;
        MarkGoal(battle, c.degrees, c.height);
        const Ref<RadarTargetEffect> marker = Scene::FindComponent<RadarTargetEffect>();
        ASSERT_TRUE(marker);
        const Vector2 point = InItsLens(marker->Owner()).XY();
        // At a side edge the pointer stands between the diamond and the edge: the two are seen whole together.
        Rect picture = ScreenShareOf(marker->Icon->Owner());
        if (marker->Pointer && marker->Pointer->Enabled()) {
            const Rect pointer = ScreenShareOf(marker->Pointer->Owner());  // turned: its corners may swap
            const float right = std::max({picture.Right(), pointer.x, pointer.Right()});
            const float top = std::max({picture.Top(), pointer.y, pointer.Top()});
            picture.x = std::min({picture.x, pointer.x, pointer.Right()});
            picture.y = std::min({picture.y, pointer.y, pointer.Top()});
            picture.width = right - picture.x;
            picture.height = top - picture.y;
        }
        constexpr float NEAR = 0.003f;
        EXPECT_GT(picture.width, 0.02f);
        EXPECT_GE(picture.x, -NEAR);
        EXPECT_GE(picture.y, -NEAR);
        EXPECT_LE(picture.Right(), 1 + NEAR);
        EXPECT_LE(picture.Top(), 1 + NEAR);
        // It hangs from its point: the point lies on the picture, at its middle away from the edges.
        EXPECT_TRUE(picture.x - NEAR <= point.x && point.x <= picture.Right() + NEAR) << point.x;
        EXPECT_TRUE(picture.y - NEAR <= point.y && point.y <= picture.Top() + NEAR) << point.y;
        if (c.radar) {
            ExpectBesideTheRadarWhole(picture);
            continue;
        }
        const Vector2 middle{picture.x + picture.width / 2, picture.y + picture.height / 2};
        if (c.across == 0) {
            EXPECT_NEAR(middle.x, point.x, NEAR);
        } else {
            EXPECT_NEAR(c.across < 0 ? picture.x : picture.Right(), c.across < 0 ? 0 : 1, NEAR);
        }
        if (c.up != 0) {
            EXPECT_NEAR(c.up < 0 ? picture.y : picture.Top(), c.up < 0 ? 0 : 1, NEAR);
        } else if (std::abs(point.y - 0.5f) < 0.4f) {
            EXPECT_NEAR(middle.y, point.y, NEAR);
        }
    }
}

// An arrow over a goal seen just under the top edge, or just within a side edge, points down at it and is seen whole:
// its picture is pushed in from its point, while the point and the size stay where the goal puts them. Away from the
// edges the arrow's tip is on its point.
TEST(Radar, AGoalsArrowIsSeenWholeNearTheScreensEdge) {
    struct Case {
        Vector2 seen;  // where the arrow's point is seen
        bool pushed;
    };
    const KeptScreenSize kept;
    for (const Case c : {Case{{0.5f, 0.97f}, true}, Case{{0.5f, 0.995f}, true}, Case{{0.01f, 0.6f}, true},
                         Case{{0.99f, 0.6f}, true}, Case{{0.5f, 0.5f}, false}, Case{{0.3f, 0.2f}, false}})
    for (const bool tablet : {false, true}) {
        SCOPED_TRACE(testing::Message() << "seen at " << c.seen.x << ", " << c.seen.y << (tablet ? ", a tablet" : ""));
        Screen::SetSize(tablet ? 1024 : 1280, tablet ? 768 : 720);
        Battle battle;
        battle.Step(1);  // the lens settled behind him
        const Ref<Object> goal = MarkGoalAt(battle, Camera::Main()->ViewportToWorldPoint(ToVector3(c.seen).WithZ(12)) - Vector3{0, 2, 0}, true);
        ASSERT_TRUE(battle.StepUntil([] { return bool(Scene::FindComponent<IndicationEffect>()); }, 1));
        battle.Step(0.3f);
        const Ref<IndicationEffect> arrow = Scene::FindComponent<IndicationEffect>();
        ASSERT_TRUE(arrow->Icon->Enabled());
        EXPECT_NEAR(DeltaAngle(0, arrow->Owner().LocalEulerAngles().z), 0, 0.01f) << "it points down at the goal";
        const float distance = Distance(battle.Soldier().GetPosition(), goal->Position() + Vector3{0, 2, 0});
        EXPECT_NEAR(arrow->Owner().LocalScale().x, 8 / distance, 0.01f);
        const Vector2 point = InItsLens(arrow->Owner()).XY();
        EXPECT_NEAR(point.x, Camera::Main()->WorldToViewportPoint(goal->Position() + Vector3{0, 2, 0}).x, 0.01f);
        const Rect picture = ScreenShareOf(arrow->Icon->Owner());
        constexpr float NEAR = 0.003f;
        EXPECT_GT(picture.height, 0.03f);
        EXPECT_GE(picture.x, -NEAR);
        EXPECT_LE(picture.Right(), 1 + NEAR);
        EXPECT_LE(picture.Top(), 1 + NEAR);
        EXPECT_GE(picture.y, -NEAR);
        if (c.pushed) {
            EXPECT_TRUE(picture.Top() > 1 - NEAR || picture.x < NEAR || picture.Right() > 1 - NEAR)
                << "it lies against the edge it is pushed from";
        } else {
            EXPECT_NEAR(picture.y, point.y, NEAR) << "its tip is on its point";
            EXPECT_NEAR(picture.x + picture.width / 2, point.x, NEAR);
        }
    }
}

// The pause menu's map lies north up, its picture under the icons as the level lies: ground where there is ground.
// Turned upside down it would show the soldier in the wrong part of the level, and this tells that.
TEST(PauseMap, ShowsTheSoldierWhereHeStands) {
    Battle battle({.scene = "Campaign01_04", .prepare = [](UserState& profile) {
                       profile.SetSelectedStageIndex(0);
                       profile.SetSelectedSubStageIndex(5);
                   }});
    Script::Run("stand 0 0 100");  // the mine's forecourt, behind the gate at the far north of the level
    battle.Step(0.3f);
    Press(battle, "escape");
    battle.Step(0.2f);
    const Ref<UIRadar> map = HudPiece("PauseMap").GetComponentInChildren<UIRadar>();
    ASSERT_TRUE(map && map->Owner().ActiveInHierarchy());
    const Ref<gui::TextureWidget> picture = map->Owner().GetComponentInChildren<gui::TextureWidget>();
    const Image& pixels = picture->texture->Pixels();
    // The pixel of the picture under a point of the map's board, the top row first.
    const auto alphaAt = [&](Vector2 place, bool flipped) {
        const Vector2 size = map->m_UIMiniMap->GetMapSize();
        const float down = flipped ? place.y / size.y + 0.5f : 0.5f - place.y / size.y;
        const int x = FloorToInt((place.x / size.x + 0.5f) * pixels.width);
        const int y = FloorToInt(down * pixels.height);
        return x < 0 || y < 0 || x >= pixels.width || y >= pixels.height ? 0 : pixels.At(x, y)[3];
    };
    const Object& icon = *map->m_UIMiniMap->GetSpriteWorldPosition("Player");
    const Vector2 here = picture->Owner().InverseTransformPoint(icon.Position()).XY();
    EXPECT_GT(here.y, 0.3f * map->m_UIMiniMap->GetMapSize().y) << "near the top";
    EXPECT_EQ(alphaAt(here, false), 255) << "on the ground";
    int agree = 0, agreeFlipped = 0, points = 0;
    for (float x = -70; x <= 70; x += 7) {
        for (float z = -90; z <= 120; z += 7) {
            const Vector3 point{x, 0, z};
            const auto floor = Navigation::SamplePosition(point, 2);
            const bool ground = floor && (floor->Flat() - point.Flat()).Length() < 0.5f;
            const Vector2 place = map->TransformWorldPointToLocalPoint(point);
            agree += (alphaAt(place, false) > 0) == ground;
            agreeFlipped += (alphaAt(place, true) > 0) == ground;
            ++points;
        }
    }
    EXPECT_GT(agree, 0.95f * points);
    EXPECT_LT(agreeFlipped, 0.85f * points) << "the check tells a map turned upside down";
}

// The pause menu's map lies still, north up, so his arrow alone tells which way he faces: a goal at his back lies
// behind the arrow's tip, whichever way he has turned.
TEST(PauseMap, AGoalBehindHimLiesBehindHisArrow) {
    for (const float degrees : {0.0f, 45.0f, 90.0f, 135.0f, 180.0f, -90.0f, -45.0f}) {
        SCOPED_TRACE(testing::Message() << "facing " << degrees << " degrees right of north");
        Battle battle;
        const Vector3 facing = Quaternion::Euler(0, degrees, 0) * Vector3{0, 0, 1};
        battle.AimAt(facing * 40);
        battle.Step(2.5f);
        const Ref<Object> goal = MarkGoalAt(battle, battle.Soldier().GetPosition() - facing * 60, true);
        battle.Step(0.3f);
        Press(battle, "escape");
        battle.Step(0.2f);
        const Ref<UIRadar> map = HudPiece("PauseMap").GetComponentInChildren<UIRadar>();
        ASSERT_TRUE(map && map->Owner().ActiveInHierarchy());
        const Object& view = *map->Owner().FindDescendant("View");
        const Object& arrow = *map->m_UIMiniMap->GetSpriteWorldPosition("Player");
        const Vector2 tip = view.InverseTransformDirection(arrow.TransformDirection({0, 1, 0})).XY().Normalized();
        const Vector2 toGoal = (view.InverseTransformPoint(map->m_UIMiniMap->GetSpriteWorldPosition("goal")->Position()) -
                                view.InverseTransformPoint(arrow.Position()))
                                   .XY()
                                   .Normalized();
        EXPECT_LT(Dot(tip, toGoal), -0.95f) << "tip " << tip.x << " " << tip.y << ", goal " << toGoal.x << " " << toGoal.y;
        // North up and east right: his facing on the map is his facing in the world.
        EXPECT_GT(Dot(tip, Vector2{facing.x, facing.z}), 0.95f);
    }
}

TEST(Radar, ShowsEnemiesFromTheNextSweepOverAMapOfTheGround) {
    Battle battle;
    const Enemy& tank = battle.Spawn(EnemyType::TANK, {0, 0, 19});
    battle.Step(1);
    EXPECT_GT(OnRadar(tank.Name).y, 10);
    const Image& map = UIRadar::mInstance->Owner().GetComponentInChildren<gui::TextureWidget>()->texture->Pixels();
    EXPECT_EQ(map.At(map.width / 2, map.height / 2)[3], 255);
    EXPECT_EQ(map.At(0, 0)[3], 0);
}

// Where two of a radar's sprites come in the order its view draws them.
std::pair<std::optional<size_t>, std::optional<size_t>> DrawnPlaces(const UIRadar& radar, const gui::Sprite& first,
                                                                     const gui::Sprite& second) {
    std::pair<std::optional<size_t>, std::optional<size_t>> places;
    const gui::Layers layers(*radar.Owner().FindDescendant("View")->GetComponent<gui::Panel>());
    for (size_t i = 0; i < layers.Items().size(); ++i) {
        const gui::Widget* widget = layers.Items()[i].widget;
        if (widget == &first) places.first = i;
        if (widget == &second) places.second = i;
    }
    return places;
}

// A Drone biting at his back stands a step behind him, which on the radar is under his arrow.
TEST(Radar, AnEnemyAtHisHeelsIsDrawnOverHisArrow) {
    Battle battle;
    const Enemy& drone = battle.Spawn(EnemyType::DRONE, {0, 0, -1.5f});
    battle.Step(1.2f);
    const UIRadar& radar = *UIRadar::mInstance;
    const Ref<gui::Sprite> dot = radar.m_UIMiniMap->GetSprite(drone.Name);
    const Ref<gui::Sprite> arrow = radar.m_UIMiniMap->GetSprite("Player");
    ASSERT_TRUE(dot && arrow);
    ASSERT_LT((OnRadar(drone.Name) - OnRadar("Player")).Length(), arrow->Height() / 2.0f) << "they overlap";
    const auto [dotAt, arrowAt] = DrawnPlaces(radar, *dot, *arrow);
    ASSERT_TRUE(dotAt && arrowAt);
    EXPECT_GT(*dotAt, *arrowAt);
}

// A boss's dot is as large as the boss stands on the map: fighting it a few steps off, the dot covers his arrow. It is
// drawn under the arrow, which shows at its edge on which side of him the boss stands; a Drone at his heels is still
// drawn over both.
TEST(Radar, ABossesDotLiesUnderHisArrowAndASmallEnemysOverIt) {
    Battle battle;
    const Enemy& boss = battle.Spawn(EnemyType::SLASHER, {-6, 0, 0});
    const Enemy& drone = battle.Spawn(EnemyType::DRONE, {0, 0, -1.5f});
    battle.Step(1.2f);
    const UIRadar& radar = *UIRadar::mInstance;
    const Ref<gui::Sprite> bossDot = radar.m_UIMiniMap->GetSprite(boss.Name);
    const Ref<gui::Sprite> droneDot = radar.m_UIMiniMap->GetSprite(drone.Name);
    const Ref<gui::Sprite> arrow = radar.m_UIMiniMap->GetSprite("Player");
    ASSERT_TRUE(bossDot && droneDot && arrow);
    ASSERT_GT(bossDot->Width(), 2 * droneDot->Width()) << "the boss is drawn large";
    ASSERT_LT((OnRadar(boss.Name) - OnRadar("Player")).Length(), bossDot->Width() / 2.0f) << "it covers the arrow";
    const auto [bossAt, arrowAt] = DrawnPlaces(radar, *bossDot, *arrow);
    ASSERT_TRUE(bossAt && arrowAt);
    EXPECT_LT(*bossAt, *arrowAt);
    const auto [droneAt, arrowAgain] = DrawnPlaces(radar, *droneDot, *arrow);
    ASSERT_TRUE(droneAt && arrowAgain);
    EXPECT_GT(*droneAt, *arrowAgain);
}

// On the pause menu's map the same Drone lies under the arrow: there a dot over its tip would turn it round.
TEST(PauseMap, HisArrowIsDrawnOverAnEnemyAtItsTip) {
    Battle battle;
    const Enemy& drone = battle.Spawn(EnemyType::DRONE, {0, 0, 1.5f});
    battle.Step(1.2f);
    Press(battle, "escape");
    battle.Step(0.2f);
    const Ref<UIRadar> map = HudPiece("PauseMap").GetComponentInChildren<UIRadar>();
    ASSERT_TRUE(map && map->Owner().ActiveInHierarchy());
    const Ref<gui::Sprite> dot = map->m_UIMiniMap->GetSprite(drone.Name);
    const Ref<gui::Sprite> arrow = map->m_UIMiniMap->GetSprite("Player");
    ASSERT_TRUE(dot && arrow);
    const auto [dotAt, arrowAt] = DrawnPlaces(*map, *dot, *arrow);
    ASSERT_TRUE(dotAt && arrowAt);
    EXPECT_GT(*arrowAt, *dotAt);
}

// Played by hand, a new player looked for himself on the pause menu's map and found his arrow small beside the goals'
// marks, a beacon's diamond and a bearer's pod. There his arrow is the largest mark of the map, but for a boss's dot,
// drawn as large as the boss.
TEST(PauseMap, HisArrowIsLargerThanTheGoalsMarks) {
    Battle battle;
    MarkGoalAt(battle, {20, 0, 20}, true);
    battle.Step(1.2f);
    Press(battle, "escape");
    battle.Step(0.2f);
    const Ref<UIRadar> map = HudPiece("PauseMap").GetComponentInChildren<UIRadar>();
    ASSERT_TRUE(map && map->Owner().ActiveInHierarchy());
    const Ref<gui::Sprite> arrow = map->m_UIMiniMap->GetSprite("Player");
    const Ref<gui::Sprite> goal = map->m_UIMiniMap->GetSprite("goal");
    ASSERT_TRUE(arrow && goal);
    const auto drawnSize = [](const gui::Sprite& sprite) {
        const Object& owner = sprite.Owner();
        return std::max(sprite.Width(), sprite.Height()) * owner.TransformDirection({1, 0, 0}).Length();
    };
    EXPECT_GE(drawnSize(*arrow), 1.25f * drawnSize(*goal)) << "the goal's " << drawnSize(*goal);
    // Every other kind of mark the map may show; the light of his heading is his own.
    for (const Ref<gui::Sprite>& mark :
         map->Owner().FindDescendant("Marks")->GetComponentsInChildren<gui::Sprite>(Search::IncludeInactive)) {
        if (mark->Owner().Name() == "Enemy" || mark == arrow || mark->Owner().Name() == "Heading") continue;
        EXPECT_GT(drawnSize(*arrow), drawnSize(*mark)) << mark->Owner().Path();
    }
}

TEST(Radar, AJamTakesTheMapAndEveryBlipForTheRestOfTheLevel) {
    Battle battle;
    const Enemy& tank = battle.Spawn(EnemyType::TANK, {0, 0, 19});
    const Ref<Object> goal = MarkGoalAt(battle, {0, 0, 30}, true);
    battle.Step(1);
    UIRadar& radar = *UIRadar::mInstance;
    ASSERT_TRUE(radar.m_UIMiniMap->GetSprite(tank.Name));
    ASSERT_TRUE(radar.m_UIMiniMap->GetSprite("goal"));

    radar.DisturbRadarByStory();
    const Enemy& stalker = battle.Spawn(EnemyType::STALKER, {4, 0, 12});
    battle.Step(3);
    for (const std::string& key : {tank.Name, stalker.Name, std::string("goal"), std::string("Player")})
        EXPECT_FALSE(radar.m_UIMiniMap->GetSprite(key)) << key;
    EXPECT_FALSE(radar.Owner().FindDescendant("View")->ActiveInHierarchy()) << "the map and the sweep";
}

// The radar has one mark for every kind of pickup, so the mark says "something to pick up" and no more: it is not
// drawn in a colour of its own kind, as the health pickup's green cross would be, which sent players at low health to
// pickups that were not medkits. A medkit and a power-up are marked alike, and the mark's brightest paint is grey.
TEST(Radar, MarksEveryPickupAlikeAndPromisesNoKind) {
    Resources::Define(R"(<Resources><Template path="Test/Pickups">
        <PickupPoints most="2" interval="1">
          <PickupPoint number="1" position="-8 0 14" loot="P1"/><PickupPoint number="2" position="8 0 14" loot="P3"/>
        </PickupPoints></Template></Resources>)");
    Battle battle;
    Instantiate("Test/Pickups");
    battle.Step(8);
    const UIMiniMap& board = *UIRadar::mInstance->m_UIMiniMap;
    const Image picture = Display::Capture();
    std::vector<std::string> sprites;
    for (const char* name : {"Pickup_Point_1", "Pickup_Point_2"}) {
        const DynamicPickUpScript& point = *Scene::Find(name)->GetComponent<DynamicPickUpScript>();
        ASSERT_TRUE(point.isHasItem()) << name;
        const Ref<gui::Sprite> mark = board.GetSprite(name + point.mItem->Name());
        ASSERT_TRUE(mark) << name;
        sprites.push_back(mark->SpriteName());
        const Vector2 screen = gui::Root::Of(mark->Owner())->WorldToScreen(mark->Owner().Position());
        const int half = ToInt(5 * gui::Root::PixelScale());
        const int cx = ToInt(screen.x), cy = picture.height - 1 - ToInt(screen.y);
        int brightest = -1;
        float saturation = 0;
        for (int y = cy - half; y <= cy + half; y++) {
            for (int x = cx - half; x <= cx + half; x++) {
                const uint8_t* pixel = picture.At(x, y);
                const int high = std::max({pixel[0], pixel[1], pixel[2]}), low = std::min({pixel[0], pixel[1], pixel[2]});
                if (high <= brightest) continue;
                brightest = high;
                saturation = static_cast<float>(high - low) / static_cast<float>(std::max(high, 1));
            }
        }
        EXPECT_GT(brightest, 180) << name << ": the mark stands out on the map";
        EXPECT_LT(saturation, 0.2f) << name << ": the mark wears no kind's colour";
    }
    EXPECT_EQ(sprites[0], sprites[1]);
}

// An area to clear is drawn as large as it is; a pickup shows where it lies, even beyond the window's edge.
TEST(Radar, SizesAnAreaAndShowsThePickups) {
    Resources::Define(R"(<Resources><Template path="Test/Pickups">
        <PickupPoints most="2" interval="1">
          <PickupPoint number="1" position="0 0 8"/><PickupPoint number="2" position="0 0 -30"/>
        </PickupPoints></Template></Resources>)");
    Battle battle;
    Instantiate("Test/Pickups");
    const Ref<Object> area = Object::Create("Area");
    area->SetPosition({10, 0, 10});
    area->AddComponent<MissionEnemiesAreaScript>()->Distance = 12;
    battle.World().AddRadarPoint(TagName::MISSION_ENEMY_AREA, "area", area);
    battle.Step(8);
    const UIMiniMap& board = *UIRadar::mInstance->m_UIMiniMap;
    ASSERT_TRUE(board.HasKeyAndType("area", UIMiniMap::TYPE_QUEST_ENEMY_AREA));
    const UIRadar& radar = *UIRadar::mInstance;
    const float across = radar.TransformWorldPointToLocalPoint({24, 0, 0}).x - radar.TransformWorldPointToLocalPoint({}).x;
    EXPECT_NEAR(board.GetSprite("area")->Width(), across, 1);
    for (const char* name : {"Pickup_Point_1", "Pickup_Point_2"}) {
        const DynamicPickUpScript& point = *Scene::Find(name)->GetComponent<DynamicPickUpScript>();
        ASSERT_TRUE(point.isHasItem()) << name;
        EXPECT_TRUE(board.HasKeyAndType(name + point.mItem->Name(), UIMiniMap::TYPE_PICKUP_POINT_KEY)) << name;
    }
    EXPECT_GT(OnRadar(std::string("Pickup_Point_2") + Scene::Find("Pickup_Point_2")->GetComponent<DynamicPickUpScript>()->mItem->Name()).Length(), 69) << "beyond the edge";

    // Turned aside, the map turns under the marks and each mark stays upright on the screen.
    battle.AimAt({30, 0, 12});
    battle.Step(2);
    const float view = UIRadar::mInstance->Owner().FindDescendant("View")->EulerAngles().z;
    for (const char* name : {"Pickup_Point_1", "Pickup_Point_2"}) {
        const DynamicPickUpScript& point = *Scene::Find(name)->GetComponent<DynamicPickUpScript>();
        const std::string key = name + point.mItem->Name();
        EXPECT_NEAR(DeltaAngle(view, board.GetSpriteWorldPosition(key)->EulerAngles().z), 0, 0.5f) << name;
    }

    // A point whose pickup was taken has no mark until it holds one again.
    const DynamicPickUpScript& near = *Scene::Find("Pickup_Point_1")->GetComponent<DynamicPickUpScript>();
    const std::string taken = std::string("Pickup_Point_1") + near.mItem->Name();
    battle.Soldier().GetTransform()->SetPosition(near.mItem->Position());
    ASSERT_TRUE(battle.StepUntil([&] { return !near.isHasItem(); }, 2));
    battle.Step(0.1f);
    EXPECT_FALSE(board.GetSprite(taken));
}

// A ring is some thirty pixels across on the radar and his arrow half that: standing at its edge, the arrow covered
// the line, and stepping to and fro in it a new player walked out unaware. Its edge is drawn as large as the ring, over
// his arrow on the battle's radar; its fill lies under the arrow. On the pause menu's map, where the ring is smaller
// than his arrow, the arrow lies over both.
TEST(Radar, AnAreasEdgeIsDrawnOverHisArrow) {
    Battle battle;
    const Ref<Object> area = Object::Create("Area");
    area->SetPosition({10.5f, 0, 0});
    area->AddComponent<MissionEnemiesAreaScript>()->Distance = 10;
    battle.World().AddRadarPoint(TagName::MISSION_ENEMY_AREA, "area", area);
    battle.Step(1.2f);
    const auto check = [](const UIRadar& radar, const char* which, bool edgeOverArrow) {
        const Ref<gui::Sprite> fill = radar.m_UIMiniMap->GetSprite("area");
        const Ref<gui::Sprite> arrow = radar.m_UIMiniMap->GetSprite("Player");
        ASSERT_TRUE(fill && arrow) << which;
        const Ref<Object> rimObject = fill->Owner().FindDescendant("Rim");
        const Ref<gui::Sprite> rim = rimObject ? rimObject->GetComponent<gui::Sprite>() : nullptr;
        ASSERT_TRUE(rim && rim->Owner().ActiveInHierarchy()) << which << ": no edge drawn";
        const float across =
            radar.TransformWorldPointToLocalPoint({20, 0, 0}).x - radar.TransformWorldPointToLocalPoint({}).x;
        EXPECT_NEAR(rim->Width(), across, 1) << which;
        EXPECT_EQ(rim->Width(), fill->Width()) << which;
        EXPECT_EQ(rim->Height(), fill->Height()) << which;
        const auto [rimAt, arrowAt] = DrawnPlaces(radar, *rim, *arrow);
        ASSERT_TRUE(rimAt && arrowAt) << which;
        EXPECT_EQ(*rimAt > *arrowAt, edgeOverArrow) << which << ": the edge over his arrow";
        const auto [fillAt, arrowAgain] = DrawnPlaces(radar, *fill, *arrow);
        ASSERT_TRUE(fillAt && arrowAgain) << which;
        EXPECT_LT(*fillAt, *arrowAgain) << which << ": the fill over his arrow";
    };
    check(*UIRadar::mInstance, "radar", true);
    Press(battle, "escape");
    battle.Step(0.2f);
    const Ref<UIRadar> map = HudPiece("PauseMap").GetComponentInChildren<UIRadar>();
    ASSERT_TRUE(map && map->Owner().ActiveInHierarchy());
    check(*map, "pause map", false);
}

// The marker of a goal he faces flies to its icon on the radar and lands there as large as the icon. An area's icon is
// as wide as the area, and a far one stands at the radar's edge: its marker shrinks on the way as a point's does and
// lands no larger, rather than swell over the radar's frame.
TEST(Radar, AMarkerFlyingToAnAreaLandsNoLargerThanAPointsIcon) {
    Battle battle;
    battle.Step(0.5f);
    const Vector3 ahead = battle.Soldier().GetPosition() + battle.Soldier().GetTransform()->Forward() * 150;
    const Ref<Object> area = Object::Create("Area"), point = Object::Create("Point");
    area->SetPosition(ahead);
    area->AddComponent<MissionEnemiesAreaScript>()->Distance = 60;
    point->SetPosition(ahead);
    battle.World().AddRadarPoint(TagName::MISSION_ENEMY_AREA, "area", area);
    battle.World().AddRadarPoint(TagName::MISSION_DESTINATION, "point", point);
    battle.Step();
    const float areaIcon = UIRadar::mInstance->m_UIMiniMap->GetSprite("area")->Width();
    const float pointIcon = UIRadar::mInstance->m_UIMiniMap->GetSprite("point")->Width();
    ASSERT_GT(areaIcon, 3 * pointIcon) << "the area is drawn as large as it is";
    struct Flight {
        float start = 0, most = 0, last = 0;
    };
    std::map<std::string, Flight> flights;
    const auto widthOf = [](const RadarTargetEffect& marker) {
        const gui::Widget& picture = *marker.Icon;
        const Rect local = picture.LocalRect();
        const gui::Root& root = *gui::Root::Of(picture.Owner());
        return root.WorldToScreen(picture.Owner().TransformPoint({local.Right(), 0, 0})).x -
               root.WorldToScreen(picture.Owner().TransformPoint({local.x, 0, 0})).x;
    };
    ASSERT_TRUE(battle.StepUntil(
        [&] {
            const std::vector<Ref<RadarTargetEffect>> markers = Scene::FindComponents<RadarTargetEffect>();
            for (const Ref<RadarTargetEffect>& marker : markers) {
                const float width = widthOf(*marker);
                Flight& flight = flights[marker->Key()];
                if (!marker->IsMoving()) flight.start = width;
                flight.most = std::max(flight.most, marker->IsMoving() ? width : 0);
                flight.last = width;
            }
            return markers.empty();
        },
        4))
        << "they fly to the radar";
    ASSERT_EQ(flights.size(), 2u);
    const Flight &toArea = flights["area"], &toPoint = flights["point"];
    ASSERT_GT(toPoint.start, 0);
    EXPECT_LE(toArea.most, toArea.start + 0.5f) << "it never swells on its way";
    EXPECT_LT(toPoint.last, 0.7f * toPoint.start) << "a point's marker lands as small as its icon";
    EXPECT_LE(toArea.last, toPoint.last + 1) << "the area's lands no larger";
}

// In a co-operative battle each partner has a row with his name and health, and an arrow on the radar.
// The pause page names the campaign level he plays, as the Missions page does: the first level is played before that
// page is ever seen, and a new player never learnt that it was 1-1. The name stands whole in every language.
TEST(PausePage, NamesTheLevel) {
    struct Case {
        int stage, subStage;
        const char* number;
    };
    for (const Case& level : {Case{0, 1, "1 - 1"}, Case{2, 6, "3 - "}}) {
        Battle battle(FirstMission([&](UserState& profile) {
            profile.SetSelectedStageIndex(level.stage);
            profile.SetSelectedSubStageIndex(level.subStage);
        }));
        battle.Step(0.3f);
        Press(battle, "escape");
        battle.Step(0.2f);
        const Ref<Object> piece = HUDBase::instance->Owner().FindDescendant("LevelName");
        ASSERT_TRUE(piece && piece->ActiveInHierarchy());
        const Ref<gui::Label> name = piece->GetComponent<gui::Label>();
        for (const char* code : {"en", "zh-Hans", "fr", "de", "es", "zh-Hant", "ko", "ja", "ru"}) {
            Script::Run(fmt::format("language {}", code));
            HudPiece("PauseMenu").SetActive(false);
            HudPiece("PauseMenu").SetActive(true);
            battle.Step(0.1f);
            SCOPED_TRACE(code);
            EXPECT_NE(name->Text().find(Localize("LOC_STAGE_TITLE_" + std::to_string(level.stage + 1))),
                      std::string::npos)
                << name->Text();
            EXPECT_NE(name->Text().find(Localize("LOC_MISSION_STAGE") + " " + level.number), std::string::npos)
                << name->Text();
            EXPECT_EQ(gui::Inspection::Flaws(), std::vector<std::string>());
        }
        Script::Run("language en");
    }
}

TEST(Hud, PartnersHaveRowsThatFollowThem) {
    Battle battle;
    battle.Step(0.1f);
    GameMode& mode = GameApp::GetInstance().GetGameMode();
    mode.TypeOfNetwork = NetworkType::MultiPlayer_Internet;
    mode.ModePlay = Mode::Survival;
    const auto join = [&](int channel, const std::string& name) {
        const auto partner = std::make_shared<RemotePlayer>();
        partner->SetChannelID(channel);
        partner->CreateUserState(OnlineCustomizeData{});
        partner->GetUserState().LoadCurrentCustomize(true, 0);
        partner->Init();
        partner->SetName(name);
        partner->SetMaxHp(1000);
        partner->SetHp(1000);
        partner->SetPosition({4, 0, 6});
        battle.World().AddRemotePlayer(partner);
        return partner;
    };
    const auto vex = join(7, "Vex");
    battle.Step(0.1f);
    EXPECT_TRUE(HudPiece("Partner0").ActiveSelf());
    EXPECT_FALSE(HudPiece("Partner1").ActiveSelf());
    EXPECT_TRUE(Reads("Vex"));
    EXPECT_TRUE(UIRadar::mInstance->m_UIMiniMap->HasKeyAndType("7", UIMiniMap::TYPE_PARTNER_KEY));

    vex->SetHp(299);
    battle.Step(0.1f);
    EXPECT_EQ(HudPiece("Partner0").Find<gui::Sprite>("Hp")->SpriteName(), "small_full1");
    EXPECT_NEAR(HudPiece("Partner0").Find<gui::Sprite>("Hp")->FillAmount(), 0.3f, 0.01f);

    battle.World().RemoveRemotePlayer(7);
    join(8, "Ash");
    battle.Step(0.1f);
    EXPECT_TRUE(Reads("Ash"));
    EXPECT_FALSE(Reads("Vex"));
    battle.World().RemoveRemotePlayer(8);
    battle.Step(0.1f);
    EXPECT_FALSE(HudPiece("Partner0").ActiveSelf());
    mode.TypeOfNetwork = NetworkType::Single;
}

// The endless level is never done: its line says that the number after it counts his kills, and it has no bar that
// would stay empty. A level with a goal keeps its bar.
TEST(MissionPanel, TheEndlessLineSaysItCountsKillsAndHasNoBar) {
    for (const int subStage : {0, 1}) {
        Battle battle(FirstMission([=](UserState& profile) { profile.SetSelectedSubStageIndex(subStage); }));
        battle.Step(0.5f);
        battle.Soldier().Kills = 25;
        battle.Step(1.1f);
        const bool endless = subStage == 0;
        const std::string line = HudPiece("MainSummary").GetComponent<gui::Label>()->Text();
        EXPECT_EQ(HasText(line, "kills [e4ce00](25)"), endless) << line;
        for (const char* bar : {"MainProgress", "MainTrack"}) {
            EXPECT_EQ(HudPiece(bar).ActiveInHierarchy(), !endless) << bar << " in " << line;
        }
    }
}

// Played by hand, the side goals unfolded under the mission's line told a new player nothing of how far along they
// were: each had a hairline of a bar under its words and no track to show its length, and he learnt it on the page after
// the battle. With 1-1's ten rifle kills at five, the unfolded list draws that goal's bar half full, four pixels
// thick or more along its row, over a dark track as long as the whole bar.
TEST(MissionPanel, AnUnfoldedSideGoalShowsHowFarAlongItIs) {
    Battle battle(FirstMission());
    battle.Step(0.5f);
    MissionManager::GetInstance().WeaponKillEnemyAmount = 5;
    MissionDetailsHUD::mInstance->OnClickDetailButton();
    battle.Step(1.1f);  // unfolded, and the rows read
    gui::Sprite& fill = *HudPiece("SideProgress1").GetComponent<gui::Sprite>();
    EXPECT_NEAR(fill.FillAmount(), 0.5f, 0.01f);
    const Ref<Object> track = HudPiece("Side1").FindDescendant("SideTrack1");
    ASSERT_TRUE(track) << "a track under the bar";
    const std::optional<Rect> row = DrawnAt(*HudPiece("Side1").GetComponent<gui::Widget>());
    ASSERT_TRUE(row);
    // Pictures of one moment, so that only the bar and its track tell them apart.
    const Image half = Display::Capture();
    fill.SetFillAmount(0);
    const Image none = Display::Capture();
    fill.SetFillAmount(1);
    const Image whole = Display::Capture();
    track->SetActive(false);
    fill.SetFillAmount(0);
    const Image bare = Display::Capture();
    const auto changed = [&](const Image& a, const Image& b, int by = 24) {
        int count = 0;
        for (int y = ToInt(a.height - row->Top()); y < ToInt(a.height - row->y); ++y) {
            for (int x = ToInt(row->x); x < ToInt(row->Right()); ++x) {
                for (int channel = 0; channel < 3; ++channel) {
                    if (std::abs(int(a.At(x, y)[channel]) - int(b.At(x, y)[channel])) > by) {
                        ++count;
                        break;
                    }
                }
            }
        }
        return count;
    };
    const float along = 0.8f * row->width;  // the bar runs along most of the row
    const int full = changed(none, whole);
    EXPECT_GT(full, 4 * along) << "a whole bar, as thick as four pixels or more";
    EXPECT_NEAR(static_cast<float>(changed(none, half)) / std::max(1, full), 0.5f, 0.1f) << "half of it";
    // Dark on the dark plate, as the mission's line's own track is.
    EXPECT_GT(changed(bare, none, 12), 4 * along) << "its track, seen where the bar is empty";
}

// With less than 30 s left the clock turns yellow and blinks, from then on.
TEST(MissionPanel, TheClockHurriesThePlayer) {
    Battle battle(FirstMission());
    battle.Step(0.5f);
    VSClock& clock = *battle.World().MissionClock();
    const gui::Label& text = *HudPiece("ClockText").GetComponent<gui::Label>();
    const auto yellow = [&] {
        return text.color.r == Color::YELLOW.r && text.color.g == Color::YELLOW.g && text.color.b == Color::YELLOW.b;
    };
    const auto blinking = [&] {
        const Ref<gui::TweenAlpha> blink = text.Owner().GetComponent<gui::TweenAlpha>();
        return blink && blink->Enabled() && blink->style == gui::TweenStyle::PingPong;
    };
    clock.SetTimeLeft(31);
    battle.Step(0.5f);
    EXPECT_FALSE(yellow());
    EXPECT_FALSE(blinking());
    EXPECT_TRUE(Reads("00 : 30"));
    battle.Step(1);
    EXPECT_TRUE(yellow());
    EXPECT_TRUE(blinking());
    clock.SetTimeLeft(200);
    battle.Step(1);
    EXPECT_TRUE(yellow());
    EXPECT_TRUE(blinking());
}

TEST(Dialogs, AScriptGivesPagesAndLines) {
    const auto pages = UIDialogData::CreateDialog(
        "[Dialog][Character][AvatarPos]Right[/AvatarPos][Name]Ann[/Name][/Character][Text]a[n]b[/Text][/Dialog]"
        "[Dialog][Character][AvatarPos]Up[/AvatarPos][/Character][/Dialog]");
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].SpeakerName, "Ann");
    EXPECT_EQ(pages[0].DialogTextList, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(pages[0].AvatarPos + pages[1].AvatarPos, "RightLeft");
}

TEST(Dialogs, ARadioCallReplacesAWaitingOneAndGoesByItself) {
    Battle battle;
    UserStateUI::GetInstance().FightDialogManager().PushMissionDialog("LOC_HUD_RESTART");
    UserStateUI::GetInstance().FightDialogManager().PushMissionDialog("LOC_HUD_NO_MITHRIL");
    battle.Step(1);
    EXPECT_TRUE(Reads("Not enough mithril"));
    battle.Step(4);
    EXPECT_FALSE(Reads("Not enough mithril"));
}

// A long radio line stays, once typed, until it can be read whole at the radio's reading speed; a short one for the
// typewriter's own four seconds from when the box is open and it reads; and the next long one again as long as it
// takes.
TEST(Dialogs, ALongRadioLineStaysUntilItCanBeRead) {
    Battle battle;
    battle.Step(0.5f);
    UIDialogBubble& radio = *HudPiece("FightDialog").GetComponent<UIDialogBubble>();
    const UIWord& typewriter = *HudPiece("FightDialog").FindDescendant("Words")->GetComponent<UIWord>();
    const std::string longLine = "Long " + std::string(73, 'a');  // 78 letters: 6.5 s at twelve a second
    for (const auto& [line, seconds] : {std::pair{longLine, 6.5f}, std::pair{std::string("Go."), 4.0f},
                                        std::pair{longLine, 6.5f}}) {
        radio.ShowDialog({"", "Left", "", {line}});
        ASSERT_TRUE(battle.StepUntil([&] { return !typewriter.IsPrintingText() && Reads(line); }));
        battle.Step(seconds - 0.2f);
        EXPECT_TRUE(Reads(line)) << line << " is gone before it can be read";
        battle.Step(0.4f);
        EXPECT_FALSE(Reads(line)) << line << " stays on";
    }
}

// The pause menu covers the battle and the radio with it: a line types on to its end behind it, by the wall clock as
// ever, but does not run out there, and once the battle goes on it stays its whole time. Held to its first words
// there, a line read at the glances of one who pauses between them as cut off mid-sentence.
TEST(Dialogs, ARadioLineWaitsBehindThePauseMenu) {
    Battle battle;
    battle.Step(0.5f);
    UIDialogBubble& radio = *HudPiece("FightDialog").GetComponent<UIDialogBubble>();
    const UIWord& typewriter = *HudPiece("FightDialog").FindDescendant("Words")->GetComponent<UIWord>();
    const std::string line = "Thirty seconds. They are digging up by the antenna!";  // 4.25 s to read: it stays 4.25 s
    radio.ShowDialog({"", "Left", "", {line}});
    battle.Step(0.1f);
    ASSERT_TRUE(typewriter.IsPrintingText());
    const std::string typed = typewriter.m_DialogLabel->Text();
    Press(battle, "escape");
    battle.Step(0.2f);
    ASSERT_EQ(Time::Scale(), 0);
    const std::string paused = typewriter.m_DialogLabel->Text();
    EXPECT_LT(paused.size(), line.size());
    EXPECT_GE(paused.size(), typed.size());
    battle.Step(20);
    EXPECT_EQ(typewriter.m_DialogLabel->Text(), line) << "not typed to its end behind the pause menu";
    EXPECT_TRUE(HudPiece("FightDialog").ActiveSelf());
    Press(battle, "escape");
    ASSERT_TRUE(battle.StepUntil([&] { return !typewriter.IsPrintingText(); }));
    EXPECT_EQ(Time::Scale(), 1);
    battle.Step(4.0f);
    EXPECT_TRUE(Reads(line)) << "gone before it can be read: " << typewriter.m_DialogLabel->Text();
    battle.Step(0.5f);
    EXPECT_FALSE(Reads(line)) << "stays on";

    // Typed whole and about to go when the pause menu covered it: it could not be read behind the menu, so once the
    // battle goes on it stays a while more, and no longer than that.
    radio.ShowDialog({"", "Left", "", {line}});
    ASSERT_TRUE(battle.StepUntil([&] { return !typewriter.IsPrintingText(); }));
    battle.Step(4);
    Press(battle, "escape");
    battle.Step(30);
    Press(battle, "escape");
    battle.Step(UIWord::LEAST_STAY_AFTER_HOLD - 0.3f);
    EXPECT_TRUE(Reads(line)) << "gone right after the pause menu that covered it";
    battle.Step(0.6f);
    EXPECT_FALSE(Reads(line)) << "stays on";

    // Read for a short while before a short pause: the rest of its stay, longer than that, comes after it.
    radio.ShowDialog({"", "Left", "", {line}});
    ASSERT_TRUE(battle.StepUntil([&] { return !typewriter.IsPrintingText(); }));
    Press(battle, "escape");
    battle.Step(1);
    Press(battle, "escape");
    battle.Step(4.0f);
    EXPECT_TRUE(Reads(line)) << "its stay was cut by the pause";
    battle.Step(0.5f);
    EXPECT_FALSE(Reads(line)) << "stays on";

    // A pause every second and a half: the line stays its time and the least stay after a pause once, then goes,
    // rather than staying over the battle for as long as the pauses come.
    radio.ShowDialog({"", "Left", "", {line}});
    ASSERT_TRUE(battle.StepUntil([&] { return !typewriter.IsPrintingText(); }));
    float played = 0;
    while (Reads(line) && played < 30) {
        battle.Step(1.5f);
        played += 1.5f;
        Press(battle, "escape");
        battle.Step(0.5f);
        Press(battle, "escape");
    }
    EXPECT_GE(played, 4.5f) << "gone before it could be read";
    EXPECT_LE(played, 4.25f + UIWord::LEAST_STAY_AFTER_HOLD + 1.5f) << "every pause kept it on";
}

TEST(Dialogs, AStoryFreesThePointerAndIsPagedByKey) {
    Battle battle;
    GameUIManager& screens = *GameUIManager::GetInstance();
    screens.LoadStoryDialog({});  // must not block the next one
    battle.Step(0.1f);
    screens.LoadStoryDialog({{"", "Right", "Ann", {"One", "Two"}}, {"", "Left", "Bob", {"Three"}}});
    for (const char* line : {"One", "Two", "Three"}) {
        battle.Step(0.5f);
        EXPECT_TRUE(Reads(line));
        EXPECT_FALSE(Input::IsPointerCaptured());
        Press(battle, "space");
    }
    battle.Step(0.1f);
    EXPECT_FALSE(screens.GetGameUI(GameUIStatus::StoryDialog));
    EXPECT_TRUE(Input::IsPointerCaptured());
}

// Opens the story's box with one line of the commander's, "Relay is up.", and gives the name over it; none if the box
// did not open.
Ref<Object> OpenStoryOfOneLine(Battle& battle) {
    GameUIManager::GetInstance()->LoadStoryDialog({{"", "Left", "Commander", {"Relay is up."}}});
    battle.Step(Time::STEP);
    const Ref<GameUI> dialog = GameUIManager::GetInstance()->GetGameUI(GameUIStatus::StoryDialog);
    return dialog ? dialog->Owner().FindDescendant("LeftBubble")->FindDescendant("Speaker") : Ref<Object>{};
}

// The speaker's name stands near the top of the story's box: while the box opens its edge would cut the name through,
// so the name comes once the box is open, whole.
TEST(Dialogs, TheSpeakersNameIsNeverDrawnCutByTheOpeningBox) {
    Battle battle;
    const Ref<Object> speaker = OpenStoryOfOneLine(battle);
    ASSERT_TRUE(speaker);
    const Object& name = *speaker;
    const gui::Label& label = *name.GetComponent<gui::Label>();
    int cut = 0;
    int whole = 0;
    for (int frame = 0; frame < 40; ++frame) {
        battle.Step(Time::STEP);
        const gui::Layers layers(*gui::Root::Of(name));
        for (const gui::Layers::Item& item : layers.Items()) {
            if (item.widget != &label || !name.ActiveInHierarchy() || item.alpha * label.Alpha() < 0.05f) continue;
            const Rect text = label.TextRect();
            bool shown = true;
            for (const Vector2 corner : {Vector2{text.x + 1, text.Top() - 1}, Vector2{text.Right() - 1, text.y + 1}})
                shown = shown && (!item.clip || item.clip->Shows(item.toPage.TransformPoint(ToVector3(corner))));
            ++(shown ? whole : cut);
        }
    }
    EXPECT_EQ(cut, 0) << "frames with the name cut by the box's edge";
    EXPECT_GT(whole, 10) << "the name never came";
}

// Played by hand, the story's box on 1-2's result page read "The recorder" under no name for a moment as it opened: the
// words came in the frame that uncovered their box, the name above them only as the opening ended. Frame by frame, at
// 60 frames a second and at a slow machine's 22, no frame draws the words without the speaker's name over them.
TEST(Dialogs, TheStorysWordsComeWithTheirSpeakersName) {
    for (const float frame : {Time::STEP, 1 / 22.0f}) {
        Battle battle;
        const Ref<Object> speaker = OpenStoryOfOneLine(battle);
        ASSERT_TRUE(speaker);
        const Object& name = *speaker;
        int worded = 0;
        int unnamed = 0;
        for (int i = 0; i < 40; ++i, battle.Step(frame)) {
            if (!Reads("Relay")) continue;
            ++worded;
            if (!name.ActiveInHierarchy() || !Reads("Commander")) ++unnamed;
        }
        EXPECT_GT(worded, 10) << "the words never came at " << 1 / frame << " frames a second";
        EXPECT_EQ(unnamed, 0) << "frames of words under no name at " << 1 / frame << " frames a second";
    }
}

// The key that pages the story stands whole inside its open box, clear of the words and of the arrow beside it, for a
// speaker on either side, at a small, a wide and a large screen.
TEST(Dialogs, TheStorysKeyCapStandsWholeInsideItsBox) {
    const KeptScreenSize kept;
    for (const auto& [width, height] : {std::pair{960, 640}, std::pair{1280, 720}, std::pair{1920, 1080}})
    for (const char* side : {"Left", "Right"}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height << ", " << side);
        Screen::SetSize(width, height);
        Battle battle;
        GameUIManager::GetInstance()->LoadStoryDialog({{"", side, "Commander", {"Relay is up."}}});
        battle.Step(1);
        const Ref<GameUI> dialog = GameUIManager::GetInstance()->GetGameUI(GameUIStatus::StoryDialog);
        ASSERT_TRUE(dialog);
        const Object& opening = *dialog->Owner().FindDescendant(std::string(side) + "Bubble")->FindDescendant("Opening");
        const Object& cap = *opening.FindDescendant("Key");
        ASSERT_TRUE(cap.ActiveInHierarchy());
        const gui::Layers layers(*gui::Root::Of(cap));
        const auto onPage = [&layers](const Object& object, Rect local) -> std::optional<std::pair<Rect, const gui::Layers::Clip*>> {
            const gui::Widget* widget = object.GetComponent<gui::Widget>().Get();
            for (const gui::Layers::Item& item : layers.Items()) {
                if (item.widget != widget) continue;
                const Vector3 low = item.toPage.TransformPoint({local.x, local.y, 0});
                const Vector3 high = item.toPage.TransformPoint({local.Right(), local.Top(), 0});
                return std::pair{Rect{std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                                      std::abs(high.y - low.y)},
                                 item.clip};
            }
            return std::nullopt;
        };
        const auto capAt = onPage(cap, cap.GetComponent<gui::Widget>()->LocalRect());
        const gui::Label& key = *cap.FindDescendant("Label")->GetComponent<gui::Label>();
        const auto keyAt = onPage(*cap.FindDescendant("Label"), key.TextRect());
        const Object& box = *opening.Children().front();
        const auto boxAt = onPage(box, box.GetComponent<gui::Widget>()->LocalRect());
        const Object& words = *opening.FindDescendant("Words");
        const auto wordsAt = onPage(words, words.GetComponent<gui::Widget>()->LocalRect());
        const Object& more = *opening.FindDescendant("More");
        const auto moreAt = onPage(more, more.GetComponent<gui::Widget>()->LocalRect());
        ASSERT_TRUE(capAt && keyAt && boxAt && wordsAt && moreAt);
        EXPECT_FALSE(key.Text().empty());
        for (const auto& [what, at] : {std::pair{"cap", *capAt}, std::pair{"key", *keyAt}}) {
            const Rect r = at.first;
            for (const Vector2 corner : {Vector2{r.x + 1, r.y + 1}, Vector2{r.Right() - 1, r.y + 1},
                                         Vector2{r.x + 1, r.Top() - 1}, Vector2{r.Right() - 1, r.Top() - 1}}) {
                EXPECT_TRUE(!at.second || at.second->Shows(ToVector3(corner))) << what << " cut by the box's edge";
                EXPECT_TRUE(boxAt->first.Contains(corner)) << what << " outside the box";
            }
        }
        const Rect c = capAt->first;
        for (const auto& [what, other] : {std::pair{"words", wordsAt->first}, std::pair{"arrow", moreAt->first}}) {
            const bool apart = c.Right() <= other.x + 1 || other.Right() <= c.x + 1 || c.Top() <= other.y + 1 ||
                               other.Top() <= c.y + 1;
            EXPECT_TRUE(apart) << "the cap lies over the " << what;
        }
    }
}

// What the story's speakers and the radio say fits their boxes whole and readable, in each language.
TEST(Dialogs, EveryStoryAndRadioLineFitsItsBox) {
    Battle battle;
    GameUIManager::GetInstance()->LoadStoryDialog({{"", "Left", "Ann", {"One"}}});
    UserStateUI::GetInstance().FightDialogManager().PushMissionDialog("LOC_HUD_RESTART");
    battle.Step(0.5f);
    gui::Label& radio = *HudPiece("Radio").FindDescendant("Words")->GetComponent<gui::Label>();
    const Ref<GameUI> dialog = GameUIManager::GetInstance()->GetGameUI(GameUIStatus::StoryDialog);
    ASSERT_TRUE(dialog);
    gui::Label& story = *dialog->Owner().FindDescendant("Words")->GetComponent<gui::Label>();
    constexpr float SMALLEST_READABLE = 14;  // the radio speaks at 17 and the story at 21: a little smaller, never small print
    int lines = 0;
    for (const std::string& file : Resources::ListFiles("text", ".csv")) {
        const std::vector<CsvRow> rows = ParseCsv(*Resources::ReadFile(file), file);
        for (const CsvRow& row : rows) {
            const bool isStory = row.cells[0].starts_with("LOC_STORY_");
            if (!isStory && !row.cells[0].starts_with("LOC_RADIO_")) continue;
            gui::Label& label = isStory ? story : radio;
            for (size_t language = 1; language < row.cells.size(); ++language) {
                label.SetText(row.cells[language]);
                const gui::TextLayout& layout = label.Layout();
                EXPECT_FALSE(layout.cutOff) << row.cells[0] << " in " << rows[0].cells[language] << " is cut off";
                EXPECT_GE(layout.fontSize, SMALLEST_READABLE)
                    << row.cells[0] << " in " << rows[0].cells[language] << " shrinks to " << layout.fontSize;
                ++lines;
            }
        }
    }
    EXPECT_GT(lines, 9 * 100);
}

// Whether the last line holds one word alone under a line of several, as a reader sees it.
bool EndsInALoneWord(const gui::TextLayout& layout) {
    if (layout.lines.size() < 2) return false;
    const auto breaksWithin = [&layout](const gui::TextLayout::Line& line) {
        for (size_t at = line.begin + 1; at < line.end; ++at) {
            if (gui::MayBreakBetween(layout.characters[at - 1].code, layout.characters[at].code)) return true;
        }
        return false;
    };
    return !breaksWithin(layout.lines.back()) && breaksWithin(layout.lines[layout.lines.size() - 2]);
}

// A line of the story or of the radio, typed out whole in its bubble, does not end on a word alone, in any language.
TEST(Dialogs, NoStoryOrRadioLineEndsOnAWordAlone) {
    Battle battle;
    GameUIManager::GetInstance()->LoadStoryDialog({{"", "Left", "Ann", {"One"}}});
    battle.Step(0.5f);
    const Ref<GameUI> dialog = GameUIManager::GetInstance()->GetGameUI(GameUIStatus::StoryDialog);
    ASSERT_TRUE(dialog);
    UIDialogBubble& story = *dialog->Owner().FindDescendant("LeftBubble")->GetComponent<UIDialogBubble>();
    UIDialogBubble& radio = *HudPiece("FightDialog").GetComponent<UIDialogBubble>();
    int lines = 0;
    std::vector<std::string> alone;
    for (const std::string& file : Resources::ListFiles("text", ".csv")) {
        const std::vector<CsvRow> rows = ParseCsv(*Resources::ReadFile(file), file);
        for (const CsvRow& row : rows) {
            const bool isStory = row.cells[0].starts_with("LOC_STORY_");
            if (!isStory && !row.cells[0].starts_with("LOC_RADIO_")) continue;
            UIDialogBubble& bubble = isStory ? story : radio;
            gui::Label& words = *bubble.Owner().FindDescendant("Words")->GetComponent<gui::Label>();
            for (size_t language = 1; language < row.cells.size(); ++language) {
                bubble.ShowDialog({"", "Left", "", {row.cells[language]}});
                words.SetText(row.cells[language]);  // as the typewriter leaves it
                if (EndsInALoneWord(words.Layout())) alone.push_back(row.cells[0] + " in " + rows[0].cells[language]);
                ++lines;
            }
        }
    }
    EXPECT_GT(lines, 9 * 100);
    EXPECT_EQ(alone, std::vector<std::string>());
}

TEST(PauseMenu, StopsResumesAndRestarts) {
    Battle battle(FirstMission());
    battle.Step(0.2f);
    for (const float scale : {0, 1, 0, 1, 0}) {
        Press(battle, "escape");
        battle.Step(0.2f);
        ASSERT_EQ(Time::Scale(), scale);
        EXPECT_EQ(Reads("PAUSED"), scale == 0);
    }
    const Ref<HUDBase> first = HUDBase::instance;
    Tap("Restart");
    EXPECT_TRUE(battle.StepUntil([&] { return !first && HUDBase::instance; }));
    EXPECT_EQ(Time::Scale(), 1);
}

// An entry dims as it is let go. The menu is lit again when it opens, and when the options page that its Options entry
// opened over it is closed, by its button or by the key.
TEST(PauseMenu, ItsEntriesAreLitAgainWhenItOpensAndWhenTheOptionsPageCloses) {
    Battle battle(FirstMission());
    battle.Step(0.2f);
    const auto alpha = [](const std::string& entry) { return HudPiece(entry).GetComponent<gui::Sprite>()->Alpha(); };
    Press(battle, "escape");
    battle.Step(0.2f);
    for (const char* closeBy : {"tap ExitButton", "key escape press"}) {
        SCOPED_TRACE(closeBy);
        EXPECT_EQ(alpha("Options"), 1);
        Tap("Options");
        battle.Step(0.2f);
        ASSERT_TRUE(Reads(Localize("LOC_OPTION_CONTROL"))) << "the options page did not open";
        EXPECT_EQ(alpha("Options"), 0.5f);
        Script::Run(closeBy);
        battle.Step(0.2f);
        ASSERT_FALSE(Reads(Localize("LOC_OPTION_CONTROL"))) << "the options page did not close";
        EXPECT_TRUE(Reads("PAUSED"));
        for (const char* entry : {"Resume", "Options", "Quit"}) EXPECT_EQ(alpha(entry), 1) << entry;
    }
    // Restart, let go away from it, stays dim while the menu is up, and is lit again when the menu next opens.
    Script::Run("drag Restart -400 0");
    battle.Step(0.2f);
    EXPECT_EQ(alpha("Restart"), 0.5f);
    for (int press = 0; press < 2; press++) {
        Press(battle, "escape");
        battle.Step(0.2f);
    }
    ASSERT_TRUE(Reads("PAUSED"));
    EXPECT_EQ(alpha("Restart"), 1);
}

// The pointer freed by the pause waits on Resume, not on the paused map, whose arrow it would hide; a pointer moved
// away stays where it was put.
TEST(PauseMenu, ThePointerWaitsOnResume) {
    Battle battle(FirstMission());
    battle.Step(0.2f);
    const auto over = [](const char* piece) {
        const Object& object = HudPiece(piece);
        const Ref<gui::Widget> widget = object.GetComponent<gui::Widget>();
        const Ref<gui::Root> root = gui::Root::Of(object);
        const Vector2 middle = root->WorldToScreen(object.Position());
        const Vector2 half =
            Vector2{static_cast<float>(widget->Width()), static_cast<float>(widget->Height())} * gui::Root::PixelScale() / 2;
        const Vector2 mouse = Input::MousePosition();
        return std::abs(mouse.x - middle.x) < half.x && std::abs(mouse.y - middle.y) < half.y;
    };
    InputEvents::MouseMove({static_cast<float>(Screen::Width()) * 0.77f, static_cast<float>(Screen::Height()) * 0.72f});  // where the paused map lies
    battle.Step(0.1f);
    Press(battle, "escape");
    battle.Step(0.2f);
    ASSERT_TRUE(Reads("PAUSED"));
    EXPECT_TRUE(over("Resume")) << Input::MousePosition().x << " " << Input::MousePosition().y;
    InputEvents::MouseMove({static_cast<float>(Screen::Width()) * 0.2f, static_cast<float>(Screen::Height()) * 0.5f});
    battle.Step(0.2f);
    EXPECT_FALSE(over("Resume"));
}

// A side mission won in an earlier battle is marked complete at once, with its star lit as on the Missions page, while
// its bar shows this battle's progress. The page reads whole in every language.
TEST(PauseMenu, AMissionWonBeforeHasItsStarLit) {
    Battle battle(FirstMission());
    battle.Step(0.2f);
    MissionManager::GetInstance().GetCurrentStageMission(2)->SetComplete();
    Press(battle, "escape");
    battle.Step(0.2f);
    const Mission& won = *MissionManager::GetInstance().GetCurrentStageMission(2);
    EXPECT_TRUE(Reads(won.SummaryText + Localize("LOC_HUD_COMPLETE_MARK")));
    for (int row = 1; row < Global::MISSION_SIZE; ++row) {
        const Object& star = *HudPiece("Goal" + std::to_string(row)).FindDescendant("Star");
        EXPECT_EQ(star.GetComponent<gui::Sprite>()->SpriteName() == "star_u", row == 2) << row;
    }
    for (const EUserLanguage language : EnumValues<EUserLanguage>()) {
        LocalizationManager::GetInstance().SetCurrentLanguage(language);
        battle.Step(0.1f);
        EXPECT_EQ(gui::Inspection::Flaws(), std::vector<std::string>()) << EnumName(language);
    }
    LocalizationManager::GetInstance().SetCurrentLanguage(EUserLanguage::ENGLISH);
}

// The key does what the pause button does: nothing over a fallen soldier, nor once the battle is lost.
TEST(PauseMenu, TheKeyDoesNotOpenOverTheSoldiersDeath) {
    Battle battle(FirstMission());
    battle.Step(0.2f);
    AwaitRebirthPage(battle);
    const auto escapeLeavesItRunning = [&] {
        Press(battle, "escape");
        battle.Step(0.2f);
        return Time::Scale() > 0 && !Reads("PAUSED");
    };
    EXPECT_TRUE(escapeLeavesItRunning());
    ASSERT_TRUE(battle.StepUntil([&] { return battle.Soldier().State == Player::LOSE_STATE; }, 30));
    EXPECT_TRUE(escapeLeavesItRunning());
}

// Loads the boss fight of a stage (counted from 0) as the campaign opens it, its lesson seen or not.
void LoadBossFight(int stage, bool lessonSeen) {
    EnsureProfile();
    UserState& profile = Battle::Profile();
    profile.SetSelectedStageIndex(stage);
    profile.SetSelectedSubStageIndex(Global::BOSS_FINAL_SUB_STAGE_ID);
    GameApp::GetInstance().GetGameMode().ModePlay = Mode::BOSS_FINAL;
    TutorialManager::GetInstance().SetTutorialWatched(TutorialTriggerType::BOSS_INSTRUCTION, lessonSeen);
    GameWorld::LoadLevel(profile.GetLevelConfig(stage, Global::BOSS_FINAL_SUB_STAGE_ID)->levelName, ELevelType::GAME);
}

// Steps the loaded boss fight until its boss stands and its bar is up (at most 20 s), and gives the boss.
Ref<Enemy> BossOnItsBar() {
    Ref<Enemy> boss;
    for (const float end = Time::RealNow() + 20; !boss && Time::RealNow() < end; Engine::Step()) {
        const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
        if (world && MissionDetailsHUD::mInstance) boss = world->GetEnemyByID("E_31000");
    }
    return boss;
}

// The first time the first boss is reached, his lesson holds the battle still until it is closed; he comes from his
// gate across the yard, and no sooner than that.
TEST(BossLesson, HoldsTheFirstBossBattleUntilClosed) {
    LoadBossFight(0, false);
    const auto step = [](float seconds) { Engine::StepFor(seconds); };
    const auto WaitFor = [](const std::function<bool()>& holds, float seconds) {
        for (const float end = Time::RealNow() + seconds; !holds(); Engine::Step()) {
            if (Time::RealNow() >= end) return false;
        }
        return true;
    };
    ASSERT_TRUE(WaitFor([] { return static_cast<bool>(TutorialScript::GetInstance()); }, 10));
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const int hp = world->GetLocalPlayer()->Hp();
    step(3);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(world->GetLocalPlayer()->Hp(), hp);
    const Ref<Enemy> boss = world->GetEnemyByID("E_31000");
    ASSERT_TRUE(boss);
    EXPECT_GT(Distance(boss->GetPosition(), world->GetLocalPlayer()->GetPosition()), 25);

    Script::Run("wait 1.1\ntap FullScreenButton");
    ASSERT_TRUE(WaitFor([] { return !TutorialScript::GetInstance() && Time::Scale() == 1; }, 5));
    step(1);
    EXPECT_EQ(world->GetLocalPlayer()->Hp(), hp);
}

TEST(Rebirth, CostsMoreEachTimeUntilItCannotBePaid) {
    Battle battle({.prepare = [](UserState& profile) { profile.SetMithril(50); }});
    battle.Step(0.1f);
    for (const int left : {35, 5}) {
        AwaitRebirthPage(battle);
        Tap("RebirthButton");
        EXPECT_EQ(Battle::Profile().GetMithril(), left);
        EXPECT_EQ(battle.Soldier().Hp(), battle.Soldier().MaxHp());
        battle.Step(4);
    }
    AwaitRebirthPage(battle);
    Press(battle, "return");
    EXPECT_TRUE(Reads("Not enough mithril"));
    EXPECT_TRUE(battle.StepUntil([&] { return battle.World().State == GameState::GameOverUILose; }));
    EXPECT_EQ(Battle::Profile().GetMithril(), 5);
}

// The fallen soldier's count reads 5, 4, 3, 2, 1 over his five seconds, on the whole seconds too: it never reads 0
// while Revive can still be bought, nor 6.
TEST(Rebirth, CountsFiveToOneToTheWaitsLastFrame) {
    Battle battle(FirstMission());
    battle.Step(0.1f);
    AwaitRebirthPage(battle);
    StateRebirth& page = *HUDBase::instance->Owner().GetComponentInChildren<StateRebirth>();
    const gui::Label& count = *HudPiece("Countdown").GetComponent<gui::Label>();
    Timer& wait = battle.Soldier().GetRebirthTimer();
    wait.Do();
    const struct {
        float span;
        const char* reads;
    } cases[] = {{0, "5"}, {0.5f, "5"}, {1, "5"}, {1.5f, "4"}, {2, "4"}, {3.5f, "2"}, {4, "2"}, {4.5f, "1"}, {5, "1"}};
    float at = 0;
    for (const auto& [span, reads] : cases) {
        Time::Advance(span - at);
        at = span;
        ASSERT_EQ(wait.GetTimeSpan(), span) << "the wait stands at that span exactly";
        ASSERT_FALSE(wait.Ready()) << span;
        page.Update();
        EXPECT_EQ(count.Text(), reads) << "after " << span << " s";
    }
}

// The radio would talk under the banner of a fallen soldier: it waits until he is up again.
TEST(Rebirth, TheRadioWaitsWhileTheSoldierIsDown) {
    Battle battle({.prepare = [](UserState& profile) { profile.SetMithril(50); }});
    battle.Step(0.1f);
    AwaitRebirthPage(battle);
    UserStateUI::GetInstance().FightDialogManager().PushMissionDialog("LOC_HUD_RESTART");
    battle.Step(1);
    EXPECT_FALSE(Reads(Localize("LOC_HUD_RESTART")));
    Tap("RebirthButton");
    battle.Step(1);
    EXPECT_TRUE(Reads(Localize("LOC_HUD_RESTART")));
}

// The key that works a button is shown at the button's right end, on the fallen soldier's offer as in the pause menu
// and on the result page, so that the eye finds it in one place.
TEST(Rebirth, TheKeyCapSitsAtTheButtonsRightEnd) {
    Battle battle(FirstMission());
    battle.Step(0.1f);
    for (const char* button : {"RebirthButton", "Resume"}) {
        const Ref<Object> key = HudPiece(button).Find("Key");
        ASSERT_TRUE(key) << button;
        EXPECT_GT(key->LocalPosition().x, 0) << button;
    }
}

class VideoRebirth : public testing::TestWithParam<bool> {};

TEST_P(VideoRebirth, TimeRunsAgainWithOrWithoutTheReward) {
    Battle battle;
    GameApp::GetInstance().AppStatus = GameApp::GetInstance().NativeXVideoStatus = 1;
    dynamic_cast<DesktopHost&>(Host::Get()).internetReachable = true;
    battle.Step(0.1f);
    AwaitRebirthPage(battle);
    Tap("VideoButton");
    EXPECT_EQ(Time::Scale(), 0);
    GameApp::IsVideo = GetParam();
    EXPECT_TRUE(battle.StepUntil([] { return Time::Scale() == 1; }, 3));
    EXPECT_EQ(battle.Soldier().InPlayingState(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Rewarded, VideoRebirth, testing::Bool());


// The boss's bar under its line: the red part is the health it has left, bright, and what it has lost is an empty
// groove of no colour of its own, never darker than the panel it lies on, so that neither a dark strip nor a red track
// can be read as health: at 4 % and at 40 % left the red ends where the health does.
TEST(MissionPanel, ABossesHealthIsBrightRedOnANeutralEmptyGroove) {
    LoadBossFight(2, true);
    const Ref<Enemy> boss = BossOnItsBar();
    ASSERT_TRUE(boss);
    const auto light = [](const std::array<int, 3>& c) { return c[0] + c[1] + c[2]; };
    for (const float left : {0.04f, 0.4f}) {
        SCOPED_TRACE(left);
        boss->SetHp(ToInt(static_cast<float>(boss->MaxHp()) * left));
        Engine::StepFor(0.5f);
        ASSERT_NEAR(HudPiece("MainProgress").GetComponent<gui::Sprite>()->FillAmount(), left, 0.01f);

        const Image picture = Display::Capture();
        const Rect track = ScreenShareOf(HudPiece("MainTrack"));
        const auto paint = [&](float along, float heightShare) {
            const int x = ToInt((track.x + track.width * along) * static_cast<float>(picture.width));
            const int y = picture.height - 1 - ToInt(heightShare * static_cast<float>(picture.height));
            const uint8_t* pixel = picture.At(x, y);
            return std::array<int, 3>{pixel[0], pixel[1], pixel[2]};
        };
        const float middle = track.y + track.height / 2;
        const float belowIt = track.y - 4.0f / static_cast<float>(picture.height);
        const int rows = std::max(1, ToInt(track.height * static_cast<float>(picture.height)));
        const std::array<int, 3> health = paint(left / 2, middle);
        EXPECT_GT(health[0], 220) << "the health left is bright";
        EXPECT_GT(health[0], std::max(health[1], health[2]) + 100) << "and plainly red";
        for (const float along : {left + 0.06f, 0.5f + left / 2, 0.95f}) {
            const std::array<int, 3> lost = paint(along, middle), panel = paint(along, belowIt);
            EXPECT_GE(light(lost), light(panel)) << along << ": the lost part is no darker strip on the panel";
            for (int row = 0; row <= rows; ++row) {
                const std::array<int, 3> groove = paint(along, track.y + track.height * static_cast<float>(row) / rows);
                EXPECT_LE(groove[0], std::max(groove[1], groove[2]) + 8) << along << ", " << row << ": it has no red";
            }
            EXPECT_GT(light(health), light(lost) + 200) << along << ": and is far darker than the health left";
        }
    }
}

// The boss stands over him most of its fight, so its red body lies behind its own bar: what it has lost is drawn the
// same slate grey whatever is behind it, where that red showed through the groove and read as health it still had.
TEST(MissionPanel, ABossesLostHealthLooksTheSameWithTheBossBehindIt) {
    LoadBossFight(0, true);
    const Ref<Enemy> boss = BossOnItsBar();
    ASSERT_TRUE(boss);
    boss->SetHp(boss->MaxHp() / 10);
    Script::Run("stand 0 0 14\nheading 0\nwait 0.6");
    const Object& groove = HudPiece("MainTrack");
    ASSERT_TRUE(PanelGivesWay::EnemyDrawnOver(*PanelGivesWay::ScreenRect(groove), 0)) << "the boss is behind the bar";

    const Image picture = Display::Capture();
    const Rect track = ScreenShareOf(groove);
    const int y = picture.height - 1 - ToInt((track.y + track.height / 2) * static_cast<float>(picture.height));
    std::array<int, 3> least{255, 255, 255}, most{0, 0, 0};
    for (float along = 0.2f; along < 0.97f; along += 0.01f) {
        const uint8_t* pixel = picture.At(ToInt((track.x + track.width * along) * static_cast<float>(picture.width)), y);
        for (int c = 0; c < 3; ++c) {
            least[c] = std::min<int>(least[c], pixel[c]);
            most[c] = std::max<int>(most[c], pixel[c]);
        }
        EXPECT_LE(pixel[0], std::max(pixel[1], pixel[2]) + 8) << along << ": no red shows through";
    }
    for (int c = 0; c < 3; ++c) EXPECT_LE(most[c] - least[c], 12) << "channel " << c;
}

// A boss that still stands shows red at its bar's start, however few hit points it has left: the last few shots of
// the Slasher's 12,000 are under a pixel of the bar, and a new player took it for fallen while it fought on. Once it
// falls the bar is empty; in the pause menu its row reads the same.
TEST(MissionPanel, ABossThatStandsShowsRedAtItsBarsStart) {
    LoadBossFight(0, true);
    const Ref<Enemy> boss = BossOnItsBar();
    ASSERT_TRUE(boss);
    const auto redAtStart = [] {
        const Image picture = Display::Capture();
        const Rect track = ScreenShareOf(HudPiece("MainTrack"));
        const int x = ToInt((track.x + track.width * 0.01f) * static_cast<float>(picture.width));
        const int y = picture.height - 1 - ToInt((track.y + track.height / 2) * static_cast<float>(picture.height));
        const uint8_t* pixel = picture.At(x, y);
        return pixel[0] > 200 && pixel[0] > std::max(pixel[1], pixel[2]) + 80;
    };
    const gui::Sprite& fill = *HudPiece("MainProgress").GetComponent<gui::Sprite>();
    for (const int left : {1, 40, 140}) {
        SCOPED_TRACE(left);
        boss->SetHp(left);
        Engine::StepFor(0.3f);
        EXPECT_GE(fill.FillAmount(), 0.02f);
        EXPECT_TRUE(redAtStart());
        Script::Run("key escape press");
        Engine::StepFor(0.2f);
        ASSERT_EQ(Time::Scale(), 0);
        const Object& paused = *HudPiece("Goal0").FindDescendant("Fill");
        EXPECT_GE(paused.GetComponent<gui::Sprite>()->FillAmount(), 0.008f) << "the pause menu's row";
        Script::Run("key escape press");
        Engine::StepFor(0.2f);
    }
    boss->SetHp(0);
    Engine::StepFor(0.3f);
    EXPECT_EQ(fill.FillAmount(), 0);
    EXPECT_FALSE(redAtStart());
}

// How much a boss has left reads at a glance: its bar is taller than a goal's, and its quarters are marked over
// and under it, as on a rule, where a red hairline on a groove with nothing to measure it by was read for ten minutes
// as the boss having the groove's share left. The marks stand at the quarters alone, and the bar of a goal that is no
// boss has none.
TEST(MissionPanel, ABossesBarIsTallAndMarksItsQuarters) {
    float goalsBar = 0;
    {
        Battle battle(FirstMission());
        battle.Step(0.5f);
        EXPECT_FALSE(HudPiece("MainQuarters").ActiveInHierarchy()) << "a goal's bar";
        goalsBar = ScreenShareOf(HudPiece("MainTrack")).height;
    }
    LoadBossFight(0, true);
    const Ref<Enemy> boss = BossOnItsBar();
    ASSERT_TRUE(boss);
    boss->SetHp(boss->MaxHp() * 3 / 10);
    Engine::StepFor(0.3f);
    const Image picture = Display::Capture();
    const Rect track = ScreenShareOf(HudPiece("MainTrack"));
    const float pixelsHigh = track.height * static_cast<float>(picture.height);
    EXPECT_GE(pixelsHigh, 11) << "tall enough to read its length at a glance";
    EXPECT_GE(track.height, 1.6f * goalsBar);
    EXPECT_NEAR(ScreenShareOf(HudPiece("MainProgress")).height, track.height, 0.001f) << "the fill fills its groove";
    const auto lightAt = [&](float along, float pixelsOff) {
        const int x = ToInt((track.x + track.width * along) * static_cast<float>(picture.width));
        const float y = pixelsOff > 0 ? (track.y + track.height) * static_cast<float>(picture.height) + pixelsOff
                                      : track.y * static_cast<float>(picture.height) + pixelsOff;
        const uint8_t* pixel = picture.At(x, picture.height - 1 - ToInt(y));
        return std::min({pixel[0], pixel[1], pixel[2]}) > 180;
    };
    for (const float off : {2.0f, -2.0f}) {
        SCOPED_TRACE(off > 0 ? "over it" : "under it");
        for (const float quarter : {0.25f, 0.5f, 0.75f}) EXPECT_TRUE(lightAt(quarter, off)) << quarter;
        for (const float between : {0.125f, 0.375f, 0.625f, 0.875f}) EXPECT_FALSE(lightAt(between, off)) << between;
    }
}

}  // namespace
}  // namespace zy

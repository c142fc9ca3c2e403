// The refinery's fuel haulers: how long each walks from where it sets off to its portal, as the level's scene and
// its route actions lay it out. One that gets there loses the level.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "game/frame/data_names.h"
#include "game/frame/game_data_manager.h"
#include "game/frame/tag_name.h"
#include "game/missions/mission_enemy_route_script.h"
#include "game/missions/mission_markers.h"
#include "game/missions/sheet_row.h"
#include "support/battle.h"

namespace zy {
namespace {

constexpr int FIRST_HAULER = 3201;  // the route actions, one for each hauler in the order they come
constexpr int HAULERS = 6;

// Seconds from setting off to failing the mission at the portal: every wait, and every leg at its pace. A leg ends
// within a few metres of its point, which this leaves in.
float WalkSeconds(int route) {
    const Ref<Object> marker = FindMarker(TagName::ACTION_ENEMY_ROUTE, MissionNamePrefix::ACTION_ROUTEENEMY, route);
    const Ref<MissionEnemyRouteScript> script = marker ? marker->GetComponent<MissionEnemyRouteScript>() : nullptr;
    EXPECT_TRUE(script && !script->PathPoints.empty()) << "no route " << route;
    if (!script || script->PathPoints.empty()) return 0;
    float seconds = 0;
    for (const float wait : script->WaitTime) seconds += wait;
    Vector3 from = marker->Position();
    for (size_t leg = 0; leg < script->PathPoints.size(); ++leg) {
        const Vector3 to = script->PathPoints[leg]->Position();
        seconds += (to - from).Flat().Length() / script->SpeedValues[leg];
        from = to;
    }
    return seconds;
}

int RouteOf(const char* file, int action) {
    const std::optional<SheetRow> row = SheetRow::Last(GetSheet(file, "ACT_ROUTEENEMY"), action);
    EXPECT_TRUE(row) << "no hauler " << action << " in " << file;
    return row ? row->Int(2) : 0;
}

// A new player by hand loses the marked one from his narrow firing view as it goes round the column, and turns to
// what bites him while it walks on: at that pace one took 25 to 70 seconds from setting off to die. With walks of 62
// to 74 seconds a third of such players lost one at its portal, and so lost the level; at 80 seconds and more they
// caught each up. Heroic's haulers keep their own brisker ways.
TEST(FuelHaulers, OnNormalEachWalksLongEnoughForASoldierWhoLostItToCatchItUp) {
    Battle battle({.scene = "Campaign03_01", .prepare = [](UserState& profile) {
                       profile.SetSelectedStageIndex(2);
                       profile.SetSelectedSubStageIndex(2);
                   }});
    battle.Step(0.2f);
    constexpr float LEAST_WALK = 80;
    for (int action = FIRST_HAULER; action < FIRST_HAULER + HAULERS; ++action) {
        SCOPED_TRACE("hauler " + std::to_string(action - FIRST_HAULER + 1));
        const float normal = WalkSeconds(RouteOf(DataFileName::ACTION_LIST, action));
        const float heroic = WalkSeconds(RouteOf(DataFileName::ACTION_LIST_HEROIC, action));
        EXPECT_GE(normal, LEAST_WALK);
        // Heroic's, as they have always been: a minute to a minute and a quarter.
        EXPECT_GT(heroic, 60);
        EXPECT_LT(heroic, 75);
        EXPECT_EQ(RouteOf(DataFileName::ACTION_LIST_HEROIC, action), action - FIRST_HAULER + 1);
    }
}

}  // namespace
}  // namespace zy

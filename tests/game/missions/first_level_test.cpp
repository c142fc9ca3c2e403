/*
 * Plays a level through to its win by steering alone: each poll of the win condition also re-aims
 * the soldier and sets his walk key, so the polling is what moves him.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/navigation/navigation.h"
#include "game/frame/physics_layer.h"
#include "game/frame/radar_point.h"
#include "game/missions/mission_manager.h"
#include "support/battle.h"

namespace zy {
namespace {

// Holds the forward key along the way to the marked destination, and never fires.
void WalkOn(Battle& battle) {
    const Vector3 here = battle.Soldier().GetPosition();
    for (const Ref<RadarPoint>& point : battle.World().GetRadarPointList()) {
        if (!point->NeedArrow) continue;
        const Vector3 goal = point->Transform->Position();
        const std::vector<Vector3> path = Navigation::FindPath(here, goal, 1 << NavMeshLayer::NORMAL_GROUND);
        // Fewer than two points give no direction, so aim and key stay as the last poll left them.
        if (path.size() < 2) continue;
        // A corner 0.3 m away is as good as reached, so he heads for path[2]; with only two
        // points, path[1] is kept however near.
        const Vector3 corner = path[path.size() > 2 && Distance(path[1], here) < 0.5f ? 2 : 1];
        battle.AimAt(here + (corner - here).Flat().Normalized() * 100);
        battle.Key("w", Distance(here, goal) > 1.5f);
    }
}

TEST(FirstLevel, CanBeWonOnFootWithoutAKill) {
    Battle battle({.scene = "Campaign01_01", .prepare = [](UserState& profile) {
                       profile.SetSelectedStageIndex(0);
                       profile.SetSelectedSubStageIndex(1);
                   }});
    int kills = 0;  // before the win, which kills whatever is left
    const auto over = [&] {
        // Returning before the tally is read leaves kills at the previous poll's value.
        if (MissionManager::GetInstance().MainMissionFinished()) return true;
        kills = battle.Soldier().Kills;
        WalkOn(battle);
        return false;
    };
    ASSERT_TRUE(battle.StepUntil(over, 240));
    EXPECT_TRUE(battle.Soldier().State == Player::WIN_STATE);
    EXPECT_EQ(kills, 0);
    EXPECT_TRUE(Battle::Profile().GetMissionStatus(0, 1, 0, EDifficultMode::NORMAL));
}

}  // namespace
}  // namespace zy

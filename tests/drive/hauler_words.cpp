// How far along its way each hauler got: frame by frame, of every enemy that walks a route to a portal, the share of
// its route's length that lies behind it, so that a run tells how much of a lead the soldier left each one as it fell.

#include <fmt/core.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/numbers.h"
#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "game/enemies/enemy.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/global.h"
#include "game/missions/mission_enemy_route_script.h"

namespace zy {
namespace {

struct HaulerWay {
    int id = 0;
    float walked = 0;  // the largest share of its way seen behind it
    bool fell = false;
    bool ended = false;  // it stood at its route's end
};
std::vector<HaulerWay> gWays;
Ref<GameWorld> gWaysBattle;

bool WalksARoute(const Enemy& enemy) {
    return enemy.EnemyID >= At(Global::ENEMY_SPAWN_ID_OFFSET, 1) && enemy.EnemyID < At(Global::ENEMY_SPAWN_ID_OFFSET, 2);
}

// The share of the route's length, from its marker through its points, that lies behind the enemy: the legs before
// the point it heads for, and of that leg what it has come nearer the point across the floor.
float ShareWalked(const Enemy& enemy, const MissionEnemyRouteScript& route) {
    std::vector<Vector3> points{route.Owner().Position().Flat()};
    for (const Ref<Object>& point : route.PathPoints) points.push_back(point->Position().Flat());
    float length = 0;
    std::vector<float> before{0};  // the route's length up to each point
    for (size_t i = 1; i < points.size(); ++i) before.push_back(length += Distance(points[i - 1], points[i]));
    if (length <= 0) return 1;
    const size_t heading = static_cast<size_t>(std::max(route.currentIndex, 0)) + 1;
    if (heading >= points.size()) return 1;
    const float leg = before[heading] - before[heading - 1];
    const float toGo = std::min(leg, Distance(enemy.GetPosition().Flat(), points[heading]));
    return (before[heading] - toGo) / length;
}

void WatchHaulers() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    if (!world) return;
    if (gWaysBattle != world) {
        gWaysBattle = world;
        gWays.clear();
    }
    for (const Ref<Enemy>& enemy : world->GetEnemies()) {
        if (!WalksARoute(*enemy)) continue;
        auto way = std::ranges::find(gWays, enemy->EnemyID, &HaulerWay::id);
        if (way == gWays.end()) {
            if (enemy->Hp() <= 0) continue;
            way = gWays.insert(gWays.end(), HaulerWay{enemy->EnemyID});
        }
        if (way->fell) continue;
        if (enemy->Hp() <= 0) {
            way->fell = true;
            continue;
        }
        if (!enemy->currentRouteScript) continue;
        way->walked = std::max(way->walked, ShareWalked(*enemy, *enemy->currentRouteScript));
        way->ended = enemy->currentRouteScript->isTheLastPoint();
    }
}
ZY_SCRIPT_STEP_HOOK(WatchHaulers);

// Every hauler of the latest battle, in the order they came, as #ID:SHARE (the share of its way behind it), with
// `fell` after one that fell and `end` after one that stood at its route's end ("none" before the first).
std::string HaulerWays() {
    std::string all;
    for (const HaulerWay& way : gWays)
        all += fmt::format("{}#{}:{:.2f}{}", all.empty() ? "" : " ", way.id, way.walked,
                           way.fell ? " fell" : way.ended ? " end" : "");
    return all.empty() ? "none" : all;
}
ZY_SCRIPT_KEY("haulerways", HaulerWays);

// The largest share of its way that any hauler of the latest battle walked (0 before the first).
std::string HaulerWayMost() {
    float most = 0;
    for (const HaulerWay& way : gWays) most = std::max(most, way.walked);
    return fmt::format("{:.2f}", most);
}
ZY_SCRIPT_KEY("haulerwaymost", HaulerWayMost);

}  // namespace
}  // namespace zy

// Whether the soldier lets a crowd hold him against a wall: frame by frame in play, the spells in which a wall stands
// at his side and three or more living enemies stand round him at close quarters, where their bodies leave him no way
// out.

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "drive/script.h"
#include "engine/core/time.h"
#include "engine/math/scalar.h"
#include "engine/physics/physics.h"
#include "game/enemies/enemy.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/physics_layer.h"
#include "game/player/local_player.h"

namespace zy {
namespace {

constexpr float WALL_AT_HAND = 1;  // metres from his body's edge
constexpr float CLOSE = 3;         // metres across the floor
constexpr int CROWD = 3;
constexpr int LOOKS = 8;
constexpr float BODY_RADIUS = 0.45f;

struct CornerTally {
    int cornered = 0;
    float longest = 0;
    float since = 0;
    bool inSpell = false;
    Vector3 where;  // of the longest spell
};
CornerTally gCorner;

bool WallAtHand(Vector3 feet) {
    for (int i = 0; i < LOOKS; ++i) {
        const float angle = 2 * PI * static_cast<float>(i) / LOOKS;
        const Ray ray{feet + Vector3::UP * 1.1f, {std::sin(angle), 0, std::cos(angle)}};
        if (Physics::SphereCast(ray, BODY_RADIUS, WALL_AT_HAND, PhysicsLayer::WALKER_WALLS)) return true;
    }
    return false;
}

void WatchCorners() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<LocalPlayer> soldier = world ? world->GetLocalPlayer() : nullptr;
    if (!soldier || !soldier->GetObject() || !soldier->InPlayingState() || soldier->InCutscene ||
        soldier->IsInVehicleState()) {
        gCorner.inSpell = false;
        return;
    }
    const Vector3 feet = soldier->GetPosition();
    const std::vector<Ref<Enemy>> enemies = world->GetEnemies();
    const auto close = std::count_if(enemies.begin(), enemies.end(), [&](const Ref<Enemy>& enemy) {
        return enemy->GetObject() && enemy->InPlayingState() && enemy->Hp() > 0 &&
               Distance(enemy->GetPosition().Flat(), feet.Flat()) < CLOSE;
    });
    if (close < CROWD || !WallAtHand(feet)) {
        gCorner.inSpell = false;
        return;
    }
    ++gCorner.cornered;
    if (!gCorner.inSpell) {
        gCorner.inSpell = true;
        gCorner.since = Time::Now();
    }
    if (const float seconds = Time::Now() - gCorner.since; seconds >= gCorner.longest) {
        gCorner.longest = seconds;
        gCorner.where = feet;
    }
}
ZY_SCRIPT_STEP_HOOK(WatchCorners);

// Of the run's frames in play, those in which a wall stood within a metre of him while three or more living enemies
// stood within 3 m.
std::string Cornered() { return std::to_string(gCorner.cornered); }
ZY_SCRIPT_KEY("cornered", Cornered);

// The longest such spell, as SECONDS@X,Z where he stood (`none` if he never was).
std::string CorneredLongest() {
    if (gCorner.cornered == 0) return "none";
    return fmt::format("{:.2f}@{:.0f},{:.0f}", gCorner.longest, gCorner.where.x, gCorner.where.z);
}
ZY_SCRIPT_KEY("cornerlongest", CorneredLongest);

}  // namespace
}  // namespace zy

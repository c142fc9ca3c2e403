// Whether the soldier stands where enemies can reach him: frame by frame in play, the spells in which he stays within a
// metre of one place while a living enemy stands within its reach of him, stepping to and fro or still.

#include <fmt/core.h>

#include <string>

#include "drive/script.h"
#include "engine/core/time.h"
#include "game/enemies/enemy.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/player/local_player.h"

namespace zy {
namespace {

constexpr float PLACE = 1;   // metres across the floor from where the spell began
constexpr float REACH = 25;  // metres: a wasp's spit, the farthest that the crowd hurts from

struct StandTally {
    float longest = 0;
    float since = 0;
    bool inSpell = false;
    Vector3 from;   // where the spell under way began
    Vector3 where;  // where the longest stood
};
StandTally gStand;

bool EnemyInReach(const GameWorld& world, Vector3 feet) {
    for (const Ref<Enemy>& enemy : world.GetEnemies()) {
        if (enemy->GetObject() && enemy->InPlayingState() && enemy->Hp() > 0 &&
            Distance(enemy->GetPosition(), feet) < REACH)
            return true;
    }
    return false;
}

void WatchStanding() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<LocalPlayer> soldier = world ? world->GetLocalPlayer() : nullptr;
    if (!soldier || !soldier->GetObject() || !soldier->InPlayingState() || soldier->InCutscene ||
        soldier->IsInVehicleState() || !EnemyInReach(*world, soldier->GetPosition())) {
        gStand.inSpell = false;
        return;
    }
    const Vector3 feet = soldier->GetPosition();
    if (!gStand.inSpell || Distance(feet.Flat(), gStand.from.Flat()) > PLACE) {
        gStand.inSpell = true;
        gStand.since = Time::Now();
        gStand.from = feet;
    }
    if (const float seconds = Time::Now() - gStand.since; seconds > gStand.longest) {
        gStand.longest = seconds;
        gStand.where = gStand.from;
    }
}
ZY_SCRIPT_STEP_HOOK(WatchStanding);

// The longest such spell of the run, in game seconds.
std::string Stood() { return fmt::format("{:.2f}", gStand.longest); }
ZY_SCRIPT_KEY("stood", Stood);

// Where he stood in it, as X,Z (`none` if he never did).
std::string StoodAt() {
    if (gStand.longest <= 0) return "none";
    return fmt::format("{:.1f},{:.1f}", gStand.where.x, gStand.where.z);
}
ZY_SCRIPT_KEY("stoodat", StoodAt);

}  // namespace
}  // namespace zy

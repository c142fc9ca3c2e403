// The red light round the foot of what he guards while it is bitten, and whether the picture shows it, and the biters.
#include <fmt/core.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/text.h"
#include "drive/battle_steps.h"
#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/math/shapes.h"
#include "engine/render/camera.h"
#include "game/enemies/enemy.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/missions/bitten_glow.h"
#include "game/player/local_player.h"

namespace zy {
namespace {

constexpr int RIM_POINTS = 8;
constexpr float BITER_REACH = 1.5f;  // metres beyond the ring's radius at which one still stands at it

// Whether the picture shows its middle or any point of its rim.
bool RingShown(const Camera& camera, const BittenGlow& glow) {
    const Vector3 middle = glow.Owner().Position();
    if (InPicture(camera, middle)) return true;
    for (int i = 0; i < RIM_POINTS; ++i) {
        const float angle = 2 * PI * static_cast<float>(i) / RIM_POINTS;
        if (InPicture(camera, middle + Vector3{std::cos(angle), 0, std::sin(angle)} * glow.Radius())) return true;
    }
    return false;
}

// Whether the picture shows the middle of a living enemy that stands at the ring.
bool BiterShown(const Camera& camera, const GameWorld& world, const BittenGlow& glow) {
    const Vector3 middle = glow.Owner().Position();
    for (const Ref<Enemy>& enemy : world.GetEnemies()) {
        if (!enemy->GetObject() || enemy->Hp() <= 0 || !enemy->InPlayingState()) continue;
        if ((enemy->GetPosition() - middle).Flat().Length() > glow.Radius() + BITER_REACH) continue;
        if (InPicture(camera, enemy->GetPosition() + Vector3::UP * 0.5f)) return true;
    }
    return false;
}

struct GlowTally {
    int frames = 0, ring = 0, biter = 0;
};
GlowTally gTally;

void WatchGlow() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<LocalPlayer> soldier = world ? world->GetLocalPlayer() : nullptr;
    const Ref<Camera> camera = Camera::Main();
    if (!IsBattleRunning() || !soldier || !camera || soldier->mVehicleState != EPlayerVehicleState::CANNON) return;
    for (const Ref<BittenGlow>& glow : Scene::FindComponents<BittenGlow>()) {
        if (glow->Strength() <= 0) continue;
        ++gTally.frames;
        if (RingShown(*camera, *glow)) ++gTally.ring;
        if (BiterShown(*camera, *world, *glow)) ++gTally.biter;
    }
}
ZY_SCRIPT_STEP_HOOK(WatchGlow);

// Each glow round what he guards as `STRENGTH shown|out`, how strongly it is drawn (0 while nothing bites it) and
// whether the picture shows its middle or its rim (`none`).
std::string WardGlow() {
    const Ref<Camera> camera = Camera::Main();
    std::vector<std::string> found;
    for (const Ref<BittenGlow>& glow : Scene::FindComponents<BittenGlow>()) {
        found.push_back(fmt::format("{} {}", FloatText(glow->Strength(), 2),
                                    camera && RingShown(*camera, *glow) ? "shown" : "out"));
    }
    return found.empty() ? "none" : Join(found, " | ");
}
ZY_SCRIPT_KEY("wardglow", WardGlow);

// Of the run's frames in a turret while a glow is lit, `frames N ring R biter B`: in how many the picture showed the
// ring, and in how many the middle of an enemy that stood at it.
std::string WardGlowSeen() {
    return fmt::format("frames {} ring {} biter {}", gTally.frames, gTally.ring, gTally.biter);
}
ZY_SCRIPT_KEY("wardglowseen", WardGlowSeen);

}  // namespace
}  // namespace zy

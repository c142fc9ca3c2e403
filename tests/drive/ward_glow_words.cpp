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
// What is guarded stands this wide round its middle (an antenna's legs, a generator) and this high (a dish on top).
constexpr float GUARDED_HALF_WIDTH = 1.3f;
constexpr float GUARDED_HEIGHT = 4.6f;

// Whether the line from the lens to a point passes through the guarded thing standing at MIDDLE, short of the point.
bool BehindGuarded(const Vector3& lens, const Vector3& point, const Vector3& middle) {
    const Vector3 way = point - lens;
    const Vector3 flatWay = way.Flat();
    const float length = flatWay.SqrLength();
    if (length <= 0) return false;
    const float t = Clamp01(Dot((middle - lens).Flat(), flatWay) / length);
    if (t >= 1) return false;
    const Vector3 nearest = lens + way * t;
    const float height = nearest.y - middle.y;
    return (nearest - middle).Flat().Length() < GUARDED_HALF_WIDTH && height >= 0 && height <= GUARDED_HEIGHT;
}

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

struct BitersSeen {
    bool shown = false;  // the picture shows the middle of a living enemy that stands at the ring
    bool clear = false;  // and of one of them the line from the lens to its middle passes clear of what it bites
};

BitersSeen BitersShown(const Camera& camera, const GameWorld& world, const BittenGlow& glow) {
    const Vector3 middle = glow.Owner().Position();
    const Vector3 lens = camera.Owner().Position();
    BitersSeen seen;
    for (const Ref<Enemy>& enemy : world.GetEnemies()) {
        if (!enemy->GetObject() || enemy->Hp() <= 0 || !enemy->InPlayingState()) continue;
        if ((enemy->GetPosition() - middle).Flat().Length() > glow.Radius() + BITER_REACH) continue;
        const Vector3 its = enemy->GetPosition() + Vector3::UP * 0.5f;
        if (!InPicture(camera, its)) continue;
        seen.shown = true;
        if (!BehindGuarded(lens, its, middle)) seen.clear = true;
    }
    return seen;
}

struct GlowTally {
    int frames = 0, ring = 0, biter = 0, clear = 0;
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
        const BitersSeen seen = BitersShown(*camera, *world, *glow);
        if (seen.shown) ++gTally.biter;
        if (seen.clear) ++gTally.clear;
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

// Of the run's frames in a turret while a glow is lit, `frames N ring R biter B clear C`: in how many the picture
// showed the ring, in how many the middle of an enemy that stood at it, and in how many that of one seen past what it
// bit, the line from the lens to its middle clear of the 1.3 m round that thing's middle, up to 4.6 m over its foot.
std::string WardGlowSeen() {
    return fmt::format("frames {} ring {} biter {} clear {}", gTally.frames, gTally.ring, gTally.biter, gTally.clear);
}
ZY_SCRIPT_KEY("wardglowseen", WardGlowSeen);

}  // namespace
}  // namespace zy

// How long the soldier stays drawn faint once nothing fights him at close quarters: frame by frame in play, the spells
// in which he is faded while no living enemy stands within close quarters of him, and what the lens did meanwhile.

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>

#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/math/scalar.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "game/enemies/enemy.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/hud/state_aim.h"
#include "game/player/local_player.h"

namespace zy {
namespace {

constexpr float QUIET_REACH = 3.5f;  // metres across the floor: nothing living nearer than this
constexpr size_t KEPT = 12;          // spells listed by `faintlog`
constexpr float GHOST = 0.25f;       // drawn this faint or fainter, he is a ghost
constexpr float WIDE = 50;           // degrees high: the wide view, or near it

struct Faint {
    float start;
    float seconds = 0;
    float fill = 1;   // his faintest then
    float gap = 99;   // the lens's least distance to his middle
    float pitch = 0;  // the view's pitch at the faintest, degrees up
    float fov = 0;
};

struct FaintTally {
    int quiet = 0;  // frames in play with nothing living near him
    int faint = 0;  // of those, the frames in which he was drawn faded
    int ghost = 0;  // of those, drawn as a ghost
    int wideGhost = 0;  // of those, in the wide view
    int lockedGhost = 0;  // of those, with the crosshair holding a unit
    float longest = 0;
    std::deque<Faint> spells;
    Faint now{0};
    bool inSpell = false;
};
FaintTally gFaint;

float BodyAlpha(const LocalPlayer& soldier) {
    const Ref<Object> body = soldier.GetBodyObj();
    const Ref<Renderer> renderer = body ? body->GetComponentInChildren<Renderer>(Search::IncludeInactive) : nullptr;
    if (!renderer || !renderer->GetMaterial() || !renderer->Enabled()) return 1;
    const Material& paint = *renderer->GetMaterial();
    if (paint.GetShader()->blend == BlendMode::Opaque || !paint.HasProperty("_Alpha")) return 1;
    return paint.GetFloat("_Alpha");
}

void WatchHimAfterTheFight() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<LocalPlayer> soldier = world ? world->GetLocalPlayer() : nullptr;
    const Ref<Camera> camera = Camera::Main();
    if (!soldier || !soldier->GetObject() || !camera || !soldier->InPlayingState() || soldier->InCutscene ||
        soldier->IsInVehicleState()) {
        gFaint.inSpell = false;
        return;
    }
    const Vector3 feet = soldier->GetPosition();
    for (const Ref<Enemy>& enemy : world->GetEnemies()) {
        if (!enemy->GetObject() || !enemy->InPlayingState()) continue;
        if (Distance(enemy->GetPosition().Flat(), feet.Flat()) < QUIET_REACH) {
            gFaint.inSpell = false;
            return;
        }
    }
    ++gFaint.quiet;
    const float alpha = BodyAlpha(*soldier);
    if (alpha >= 1) {
        gFaint.inSpell = false;
        return;
    }
    ++gFaint.faint;
    if (alpha <= GHOST) {
        ++gFaint.ghost;
        if (camera->fieldOfView >= WIDE) {
            ++gFaint.wideGhost;
            gFaint.lockedGhost += StateAim::mInstance && StateAim::mInstance->GetAssistedTarget();
        }
    }
    const Object& eye = camera->Owner();
    const float gap = Distance(eye.Position(), feet + Vector3::UP);
    const float pitch = std::asin(std::clamp(eye.Forward().y, -1.0f, 1.0f)) * RAD_TO_DEG;
    if (!gFaint.inSpell) {
        gFaint.inSpell = true;
        gFaint.now = {Time::Now()};
    }
    Faint& spell = gFaint.now;
    spell.seconds = Time::Now() - spell.start;
    gFaint.longest = std::max(gFaint.longest, spell.seconds);
    spell.gap = std::min(spell.gap, gap);
    if (alpha < spell.fill) {
        spell.fill = alpha;
        spell.pitch = pitch;
        spell.fov = camera->fieldOfView;
    }
    // The longest spells are kept, the longest first.
    std::erase_if(gFaint.spells, [&](const Faint& kept) { return kept.start == spell.start; });
    const auto at = std::find_if(gFaint.spells.begin(), gFaint.spells.end(),
                                 [&](const Faint& kept) { return kept.seconds < spell.seconds; });
    gFaint.spells.insert(at, spell);
    if (gFaint.spells.size() > KEPT) gFaint.spells.pop_back();
}
ZY_SCRIPT_STEP_HOOK(WatchHimAfterTheFight);

// Of the run's frames in play with nothing living within close quarters of him: how many, how many of them drew him
// faded, and the longest such spell in seconds; then of the faded ones those that drew him as a ghost (a quarter of
// his strength or less), of those the ones in the wide view, and of those the ones with the crosshair holding a unit.
std::string Quiet() {
    return fmt::format("quiet {} faint {} longest {:.2f} ghost {} wide {} locked {}", gFaint.quiet, gFaint.faint,
                       gFaint.longest, gFaint.ghost, gFaint.wideGhost, gFaint.lockedGhost);
}
ZY_SCRIPT_KEY("quietfaint", Quiet);

// The longest spells in which he stayed faded with nothing near, as TIME+SECONDS fill F gap G pitch P fov V.
std::string FaintLog() {
    std::string all;
    for (const Faint& spell : gFaint.spells)
        all += fmt::format("{}{:.1f}+{:.2f} fill {:.2f} gap {:.2f} pitch {:.0f} fov {:.0f}", all.empty() ? "" : " | ",
                           spell.start, spell.seconds, spell.fill, spell.gap, spell.pitch, spell.fov);
    return all.empty() ? "none" : all;
}
ZY_SCRIPT_KEY("faintlog", FaintLog);

}  // namespace
}  // namespace zy

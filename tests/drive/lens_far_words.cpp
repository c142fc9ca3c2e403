// Whether the lens ever stands far past the distance behind him that its view keeps: frame by frame in the battle, on
// foot how far it stands from the pivot by his shoulder against the view's own distance, riding or circling him once
// he is down how far it stands from his middle against the reach of those views.
#include <fmt/core.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <string>

#include "drive/battle_steps.h"
#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/math/scalar.h"
#include "engine/render/camera.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/player/local_player.h"
#include "game/player/third_person_standard_camera_script.h"

namespace zy {
namespace {

using Script = ThirdPersonStandardCameraScript;

constexpr float FAR_SLACK = 1;  // metres past the view's own distance before the lens counts as left behind
constexpr size_t KEPT = 16;
constexpr float CIRCLING_REACH = 4.3f;  // metres from his middle to the circle that the lens goes round him on
constexpr float RIDING_REACH = 7;       // and to the lens behind a ridden vehicle's seat

struct Spell {
    float start;
    float seconds = 0;
    float gap;  // metres from the pivot, at the most
    float own;  // the view's own distance then
    Vector3 lens;
    Vector3 feet;
    float moved;  // metres he moved in the frame that began it
    std::string pose;
    std::string kind;  // "foot", "riding" or "circling"
};

struct Tally {
    int frames = 0;
    int far = 0;
    float most = 0;
    float mostAt = 0;
    bool inSpell = false;
    std::optional<Vector3> lastFeet;
    std::deque<Spell> spells;
};
Tally gTally;

// The distance behind the pivot that the view on now keeps: the firing view's and the normal one's glide together
// with their fields, the rocket view's wider field stands further back.
float OwnDistance(float fieldOfView) {
    if (fieldOfView <= Script::CAMERA_NORMAL_FOV) {
        return Lerp(Script::cameraDistanceWhenAimed, Script::cameraDistanceWhenIdle,
                    Clamp01(InverseLerp(Script::CAMERA_AIM_FOV, Script::CAMERA_NORMAL_FOV, fieldOfView)));
    }
    return Lerp(Script::cameraDistanceWhenIdle, Script::cameraDistanceWhenRPG,
                Clamp01(InverseLerp(Script::CAMERA_NORMAL_FOV, Script::CAMERA_RPG_FOV, fieldOfView)));
}

void WatchTheLensFarOff() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<LocalPlayer> soldier = world ? world->GetLocalPlayer() : nullptr;
    const Ref<Camera> camera = Camera::Main();
    const Ref<Script> script = Script::OnMainCamera();
    // Before the lens first follows him its near plane shows nothing; a level's camera shot has a lens of its own.
    if (!soldier || !soldier->GetObject() || !camera || !script || !script->Enable || soldier->InCutscene ||
        camera->nearClipPlane > 1 || !IsBattleRunning()) {
        gTally.inSpell = false;
        gTally.lastFeet.reset();
        return;
    }
    ++gTally.frames;
    const Vector3 feet = soldier->GetPosition();
    const float moved = gTally.lastFeet ? Distance(feet, *gTally.lastFeet) : 0;
    gTally.lastFeet = feet;
    const Vector3 lens = camera->Owner().Position();
    std::string kind;
    float gap = 0, own = 0;
    if (!soldier->InPlayingState()) {
        // Fallen, or the battle decided: the lens circles him at its own radius.
        kind = "circling";
        gap = Distance(lens, feet + Vector3::UP);
        own = CIRCLING_REACH;
    } else if (soldier->IsInVehicleState()) {
        kind = "riding";
        gap = Distance(lens, feet + Vector3::UP);
        own = RIDING_REACH;
    } else {
        kind = "foot";
        gap = Distance(lens, soldier->GetObject()->TransformPoint(script->pivotPosition));
        own = OwnDistance(camera->fieldOfView);
    }
    if (gap <= own + FAR_SLACK) {
        gTally.inSpell = false;
        return;
    }
    ++gTally.far;
    if (gap > gTally.most) {
        gTally.most = gap;
        gTally.mostAt = Time::Now();
    }
    if (gTally.inSpell && !gTally.spells.empty() && gTally.spells.back().kind == kind) {
        Spell& spell = gTally.spells.back();
        spell.seconds = Time::Now() - spell.start;
        spell.gap = std::max(spell.gap, gap);
        return;
    }
    gTally.inSpell = true;
    gTally.spells.push_back({Time::Now(), 0, gap, own, lens, feet, moved, soldier->CurrentAnimationName(), kind});
    if (gTally.spells.size() > KEPT) gTally.spells.pop_front();
}
ZY_SCRIPT_STEP_HOOK(WatchTheLensFarOff);

// Of the run's frames in the battle: how many, how many had the lens more than a metre past its view's own distance,
// and the farthest and when.
std::string LensFar() {
    return fmt::format("frames {} far {} most {:.2f}@{:.1f}", gTally.frames, gTally.far, gTally.most, gTally.mostAt);
}
ZY_SCRIPT_KEY("lensfar", LensFar);

// The last spells of it as TIME+SECONDS:KIND:GAP/OWN:LENS>FEET:MOVED:POSE (on foot, riding or circling; the most
// metres, the view's own distance, where the lens and his feet stood as it began, how far he had moved in that frame,
// his pose).
std::string LensFarLog() {
    std::string all;
    for (const Spell& spell : gTally.spells) {
        all += fmt::format("{}{:.1f}+{:.2f}:{}:{:.2f}/{:.2f}:{:.1f},{:.1f},{:.1f}>{:.1f},{:.1f},{:.1f}:{:.2f}:{}",
                           all.empty() ? "" : " ", spell.start, spell.seconds, spell.kind, spell.gap, spell.own, spell.lens.x,
                           spell.lens.y, spell.lens.z, spell.feet.x, spell.feet.y, spell.feet.z, spell.moved,
                           spell.pose.empty() ? "-" : spell.pose);
    }
    return all.empty() ? "none" : all;
}
ZY_SCRIPT_KEY("lensfarlog", LensFarLog);

}  // namespace
}  // namespace zy

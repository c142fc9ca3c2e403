// Where the view looks up and down: its pitch now, and over the run how long it looked at the floor with nothing there
// to fight, and how far it moved without his hand.

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "base/text.h"
#include "drive/battle_steps.h"
#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/math/shapes.h"
#include "engine/render/camera.h"
#include "game/enemies/enemy.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/player/input_controller.h"
#include "game/player/local_player.h"
#include "game/player/third_person_standard_camera_script.h"

namespace zy {
namespace {

constexpr float FLOOR_PITCH = -20;  // degrees: further down than this, the picture is mostly floor
constexpr float AT_HIS_FEET = 5;    // metres across the floor: an enemy this near is one he may look down at

struct PitchTally {
    float onFoot = 0;  // game seconds in play on foot
    float down = 0;    // of those, pitched past `FLOOR_PITCH`
    float floor = 0;   // of those, with no living enemy within `AT_HIS_FEET`
    float spell = 0;   // the floor spell under way
    float longest = 0;
    float lowest = 0;  // the lowest pitch asked for, degrees
    float unasked = 0;  // degrees the asked pitch moved in frames with no input to pitch it
    std::optional<float> last;
};
PitchTally gPitch;

Ref<GameWorld> World() { return GameApp::GetInstance().GetGameWorld(); }

void WatchPitch() {
    const Ref<GameWorld> world = World();
    const Ref<LocalPlayer> soldier = world ? world->GetLocalPlayer() : nullptr;
    const Ref<ThirdPersonStandardCameraScript> camera = ThirdPersonStandardCameraScript::OnMainCamera();
    if (!IsBattleRunning() || !soldier || !soldier->GetObject() || !camera || world->State != GameState::Playing ||
        !soldier->InPlayingState() || soldier->InCutscene || soldier->mVehicleState != EPlayerVehicleState::NONE) {
        gPitch.spell = 0;
        gPitch.last.reset();
        return;
    }
    const float pitch = camera->AngelV;
    if (gPitch.last && soldier->inputController->CameraRotation.y == 0) gPitch.unasked += std::abs(pitch - *gPitch.last);
    gPitch.last = pitch;
    gPitch.lowest = std::min(gPitch.lowest, pitch);

    const float step = Time::Delta();
    gPitch.onFoot += step;
    if (pitch >= FLOOR_PITCH) {
        gPitch.spell = 0;
        return;
    }
    gPitch.down += step;
    if (LivingEnemyWithin(*world, soldier->GetPosition(), AT_HIS_FEET)) {
        gPitch.spell = 0;
        return;
    }
    gPitch.floor += step;
    gPitch.spell += step;
    gPitch.longest = std::max(gPitch.longest, gPitch.spell);
}
ZY_SCRIPT_STEP_HOOK(WatchPitch);

// The view's pitch as shown, in degrees, negative down; none without a battle camera.
std::string Pitch() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !World() || !World()->GetLocalPlayer()) return "none";
    return FloatText(std::asin(std::clamp(camera->Owner().Forward().y, -1.0f, 1.0f)) * RAD_TO_DEG, 1);
}
ZY_SCRIPT_KEY("pitch", Pitch);

// Of the run's game seconds in play on foot, `ONFOOT down D floor F longest L lowest P unasked U`: those with the view
// pitched more than 20 degrees down, those of them with no living enemy within 5 m of him across the floor, the longest
// such spell, the lowest pitch (degrees), and the degrees the view's pitch moved in frames in which nothing pitched it.
std::string PitchLow() {
    return fmt::format("{:.1f} down {:.1f} floor {:.1f} longest {:.1f} lowest {:.1f} unasked {:.2f}", gPitch.onFoot,
                       gPitch.down, gPitch.floor, gPitch.longest, gPitch.lowest, gPitch.unasked);
}
ZY_SCRIPT_KEY("pitchlow", PitchLow);

// The longest spell alone, in game seconds.
std::string PitchFloorLongest() { return FloatText(gPitch.longest, 1); }
ZY_SCRIPT_KEY("floorlongest", PitchFloorLongest);

}  // namespace
}  // namespace zy

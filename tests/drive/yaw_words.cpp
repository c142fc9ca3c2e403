// How far the view's heading turned with no hand on the mouse: over the run, and while he strafed.

#include <fmt/core.h>

#include <cmath>
#include <optional>
#include <string>

#include "drive/battle_steps.h"
#include "drive/script.h"
#include "engine/core/time.h"
#include "engine/math/scalar.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/player/input_controller.h"
#include "game/player/local_player.h"
#include "game/player/third_person_standard_camera_script.h"

namespace zy {
namespace {

struct YawTally {
    float onFoot = 0;     // game seconds in play on foot, a level's camera shot among them
    float unasked = 0;    // degrees the asked heading moved in frames with no input to turn it
    float strafing = 0;   // of those seconds, the ones in which his keys moved him sideways
    float unaskedStrafing = 0;
    std::optional<float> last;
};
YawTally gYaw;

void WatchYaw() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<LocalPlayer> soldier = world ? world->GetLocalPlayer() : nullptr;
    const Ref<ThirdPersonStandardCameraScript> camera = ThirdPersonStandardCameraScript::OnMainCamera();
    if (!IsBattleRunning() || !soldier || !soldier->GetObject() || !camera || world->State != GameState::Playing ||
        !soldier->InPlayingState() || soldier->mVehicleState != EPlayerVehicleState::NONE) {
        gYaw.last.reset();
        return;
    }
    const float yaw = camera->AngelH;
    const InputController& input = *soldier->inputController;
    const bool sideways = input.inputInfo.IsMoving() &&
                          (input.inputInfo.dir == MoveDirection::Left || input.inputInfo.dir == MoveDirection::Right);
    const float step = Time::Delta();
    gYaw.onFoot += step;
    if (sideways) gYaw.strafing += step;
    if (gYaw.last && input.CameraRotation.x == 0) {
        const float turned = std::abs(DeltaAngle(*gYaw.last, yaw));
        gYaw.unasked += turned;
        if (sideways) gYaw.unaskedStrafing += turned;
    }
    gYaw.last = yaw;
}
ZY_SCRIPT_STEP_HOOK(WatchYaw);

// Of the run's game seconds in play on foot, `ONFOOT unasked U strafing S unaskedstrafing V`: the degrees the view's
// heading moved in frames in which nothing turned it, the seconds in which his keys moved him sideways and the degrees
// of it that came in those.
std::string YawUnasked() {
    return fmt::format("{:.1f} unasked {:.1f} strafing {:.1f} unaskedstrafing {:.1f}", gYaw.onFoot, gYaw.unasked,
                       gYaw.strafing, gYaw.unaskedStrafing);
}
ZY_SCRIPT_KEY("yawunasked", YawUnasked);

}  // namespace
}  // namespace zy

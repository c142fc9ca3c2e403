/*
 * Turns the reticle's screen position into a world ray that starts at the main camera's own
 * position.
 */
#include "game/player/reticle.h"

#include "engine/core/object.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "game/player/third_person_standard_camera_script.h"

namespace zy {

Ray ReticleRay() {
    const Camera& camera = *Camera::Main();
    const Vector2 reticle = ThirdPersonStandardCameraScript::OnMainCamera()->ReticlePosition;
    // Flips y: on a screen 1080 high, reticle y 400 becomes 680.
    return {camera.Owner().Position(), camera.ScreenPointToRay({reticle.x, Screen::Height() - reticle.y, 0}).direction};
}

}  // namespace zy

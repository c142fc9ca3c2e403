/*
 * Turns the reticle of the local player into a target position in the world, and sends it on
 * request. Both update methods end in Aim and differ only in the point used when the ray meets no
 * scenery.
 */
#include "game/frame/game_unit_state_component.h"

#include "engine/core/object.h"
#include "engine/host/screen.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/physics_layer.h"
#include "game/net/battle/player_boss_requests.h"
#include "game/player/player.h"
#include "game/player/third_person_standard_camera_script.h"

namespace zy {

void GameUnitStateComponent::UpdateTargetPosition(GameUnit& unit, float length, bool force, bool send) {
    Aim(unit, length, force, send, false);
}

void GameUnitStateComponent::UpdateTargetPositionOnGround(GameUnit& unit, float length, bool force, bool send) {
    Aim(unit, length, force, send, true);
}

void GameUnitStateComponent::Aim(GameUnit& unit, float length, bool force, bool send, bool onGround) {
    // A forced aim does not ask the timer at all, but it still calls Do on it below.
    if (unit.GameUnitType != EGameUnitType::LOCAL_PLAYER || !(force || mAimTimer.Ready())) return;
    mAimTimer.Do();

    const Vector2 reticle = GameApp::GetInstance().GetGameWorld()->GetCamera()->ReticlePosition;
    // The reticle's y is turned upside down for the ray: on a screen 600 high, 100 becomes 500.
    const Ray ray = Camera::Main()->ScreenPointToRay({reticle.x, Screen::Height() - reticle.y, 0});
    if (const auto hit = Physics::Raycast(ray, length, PhysicsLayer::SCENERY_MASK)) {
        unit.SetTargetPosition(hit->point);
    } else {
        unit.SetTargetPosition(onGround ? unit.GetPosition() + unit.GetObject()->Forward() * length
                                        : ray.PointAt(length));
    }
    // The cast holds only because the type check at the top has let nothing but the local player
    // through.
    if (send) SendTargetPosition(static_cast<Player&>(unit));
}

void GameUnitStateComponent::SendTargetPosition(Player& player) {
    // Callers may come here without Aim, so locality is tested again.
    if (!player.IsLocal() || !GameApp::GetInstance().GetGameMode().IsBossVSPlayer()) return;
    Send(
        PlayerBossChangeTargetPositionRequest(player.GetChannelID(), player.GetTargetPosition(), player.GetPosition()));
}

}  // namespace zy

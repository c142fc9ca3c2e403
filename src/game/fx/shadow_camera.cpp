/*
 * Prepares a camera that draws with a replacement shader on black, then keeps it at a set offset
 * from the local player, facing him. OnCreate sets the camera up and publishes the instance, Start
 * looks for the player, and Update goes through FollowLocalPlayer, which looks again while there
 * is nobody to follow.
 */
#include "game/fx/shadow_camera.h"

#include "engine/core/fields.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/shader.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/physics_layer.h"
#include "game/fx/graphics_config.h"
#include "game/player/local_player.h"
#include "game/profile/user_state.h"

namespace zy {
namespace {

constexpr float BOSS_LEVEL_DISTANCE_FACTOR = 3;

Ref<Object> LocalPlayerObject() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<LocalPlayer> player = world ? world->GetLocalPlayer() : nullptr;
    return player ? player->GetTransform() : nullptr;
}

}  // namespace

ZY_COMPONENT(ShadowCamera);

int ShadowCamera::GetRTSize() {
    // Takes the largest power of two that fits the shorter side: 1920 by 1080 gives 1024, 960 by
    // 640 gives 512.
    for (int size = 1024; size >= 8; size /= 2) {
        if (size <= std::min(Screen::Width(), Screen::Height())) return size;
    }
    return 1;
}

void ShadowCamera::Describe(Fields& f) {
    f("direction", direction);
    f("distance", distance);
}

void ShadowCamera::OnCreate() {
    // Qualified because the member Destroy would only clear sInstance. Returning here leaves the
    // instance unset.
    if (GameApp::GetInstance().GetUserState().IsLowQuality()) return zy::Destroy(Ref(Owner()));
    renderShader = Shader::Find("Custom/RenderShadow");
    const Ref<Camera> camera = Owner().GetComponent<Camera>();
    camera->clearFlags = ClearFlags::SolidColor;
    camera->backgroundColor = Color::BLACK;
    camera->cullingMask = camera->cullingMask | MaskOf(PhysicsLayer::VEHICLE, PhysicsLayer::BOSS_BODY);
    camera->replacementShader = renderShader;
    // The default distance of 5 becomes 15 lengths of `direction`.
    if (GraphicsConfig::IsBossLevel()) distance *= BOSS_LEVEL_DISTANCE_FACTOR;
    sInstance = this;
}

void ShadowCamera::Start() {
    localPlayerTransform = LocalPlayerObject();
    FollowLocalPlayer();
}

void ShadowCamera::FollowLocalPlayer() {
    // The target stands in first; a player found by the lookup below is followed from the next
    // call.
    if (!localPlayerTransform) localPlayerTransform = target;
    if (!localPlayerTransform) {
        localPlayerTransform = LocalPlayerObject();
        return;
    }
    Owner().SetPosition(localPlayerTransform->Position() + direction * distance);
    Owner().LookAt(localPlayerTransform->Position());
}

}  // namespace zy

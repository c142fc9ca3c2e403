/*
 * Drives the blood and flash overlays through ShowOverlay, which turns a strength into a material
 * alpha and a renderer that is on or off. The blood's strength falls evenly with time, the flash's
 * along a cubic curve. The blood's late update also fits the three overlay quads to the camera
 * found among its parents.
 */
#include "game/fx/screen_blood_script.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/fx/screen_flash_script.h"

namespace zy {

namespace {

constexpr float BLOOD_FADE_SPEED = 0.5f;  // strength a second
constexpr float OVERSCAN = 1.1f;          // the camera may widen its view after the overlays were fitted

// The quad must carry a Renderer. At zero or below, the alpha is not written, as the renderer is
// off.
void ShowOverlay(const Object& quad, float alpha) {
    const Ref<Renderer> renderer = quad.GetComponent<Renderer>();
    renderer->SetEnabled(alpha > 0);
    if (alpha > 0) renderer->GetMaterial()->SetFloat("_Alpha", alpha);
}

void FitOverlays(const Camera& camera) {
    for (const char* name : {"Screen_Blood", "Screen_DeadBlood", "Screen_Flash"}) {
        const Ref<Object> quad = camera.Owner().Find(name);
        if (!quad) continue;
        // The height of the view at the quad's depth, plus the margin: depth 1 and a field of 60
        // degrees give 2 * 0.577 * 1.1, about 1.27.
        const float height = 2 * quad->LocalPosition().z * std::tan(camera.fieldOfView / 2 * DEG_TO_RAD) * OVERSCAN;
        quad->SetLocalScale({height * camera.Aspect(), height, 1});
    }
}

}  // namespace

ZY_COMPONENT(ScreenBloodScript);

void ScreenBloodScript::OnCreate() { mInstance = this; }

void ScreenBloodScript::NewBlood(float damage) {
    alpha = Clamp01(damage);
    ShowOverlay(Owner(), alpha);
}

void ScreenBloodScript::LateUpdate() {
    alpha = MoveTowards(alpha, 0, BLOOD_FADE_SPEED * Time::Delta());
    ShowOverlay(Owner(), alpha);
    if (const Ref<Camera> camera = Owner().GetComponentInParents<Camera>()) FitOverlays(*camera);
}

ZY_COMPONENT(ScreenFlashScript);

void ScreenFlashScript::Flash(float strength) {
    startAlpha = strength;
    flashStartTime = Time::Now();
    ShowOverlay(Owner(), strength);
}

void ScreenFlashScript::FlashSeconds(float seconds, std::function<void()> onFinish) {
    Flash(1);
    // The fade is measured from the end of the hold, so it begins at full strength.
    flashStartTime += seconds;
    mHoldTimer.SetTimer(seconds, false);
    OnFinish = std::move(onFinish);
}

void ScreenFlashScript::Update() {
    if (!mHoldTimer.Ready()) return;
    if (const std::function<void()> finish = std::exchange(OnFinish, nullptr)) finish();
    const float recovered = (Time::Now() - flashStartTime) / RecoveryTime;
    // May fall below zero, which ShowOverlay takes as hidden.
    ShowOverlay(Owner(), startAlpha - recovered * recovered * recovered);
}

}  // namespace zy

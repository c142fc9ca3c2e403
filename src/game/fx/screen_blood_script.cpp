/*
 * Turns a blow into a fading overlay that leans towards its source. NewBlood stores the strength
 * and the two objects, Aim turns their places into a direction for the material, and Update fades,
 * aims again and rescales whenever mStep yields time. They share alpha, which Start reads from the
 * material, a blow sets and Update lowers until the renderer goes off.
 */
#include "game/fx/screen_blood_script.h"

#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace zy {
namespace {

constexpr float FADE_PER_SECOND = 0.5f;
constexpr float USUAL_FIELD_OF_VIEW = 60;
constexpr float OVERLAP = 1.09f;
constexpr Vector3 TABLET_PLACE{0, 0, 25};
constexpr const char* SIDE_PROPERTY = "_From";

}  // namespace

ZY_COMPONENT(ScreenBloodScript);

void ScreenBloodScript::Describe(Fields& f) { f("alphaPropertyName", alphaPropertyName); }

void ScreenBloodScript::Start() {
    alpha = OwnMaterial(*this).GetFloat(alphaPropertyName);
    blood = Scene::Find("Screen_Blood");
    deadblood = Scene::Find("Screen_DeadBlood");
    flash = Scene::Find("Screen_Flash");
    if (Screen::Width() == 960 && Screen::Height() == 640) return;
    // An aspect of 4/3 gives 4 by 3 by 1. At 960 by 640 the return above leaves the header's
    // default in place.
    initScale = {3 * Screen::Aspect(), 3, 1};
    for (const Ref<Object>& quad : {blood, deadblood, flash}) {
        if (!quad) continue;
        quad->SetLocalScale(initScale);
        if (Screen::Width() == 1024 || Screen::Width() == 2048) quad->SetLocalPosition(TABLET_PLACE);
    }
}

void ScreenBloodScript::NewBlood(float damage) { NewBlood(damage, nullptr, nullptr); }

void ScreenBloodScript::NewBlood(float damage, const Ref<Object>& by, const Ref<Object>& on) {
    RendererOf(*this).SetEnabled(true);
    alpha = Clamp01(damage);
    striker = by;
    struck = on;
    struckFrom = striker ? std::optional(striker->Position()) : std::nullopt;
    Aim();
}

// By the bearing of the striker from him, against the view's heading, as the radar turns with the view.
void ScreenBloodScript::Aim() {
    side = Vector2::ZERO;
    // Refreshed while the reference to the striker holds; after that the last known place still
    // gives a direction.
    if (striker) struckFrom = striker->Position();
    const Ref<Camera> camera = Camera::Main();
    if (struckFrom && struck && camera) {
        const Vector3 to = (*struckFrom - struck->Position()).Flat();
        const Vector3 ahead = camera->Owner().Forward().Flat().Normalized();
        // With the view along +z this is +x, so a striker 3 to the right and 4 ahead gives a side
        // of (0.6, 0.8).
        const Vector3 right = Cross(Vector3::UP, ahead);
        side = Vector2{Dot(to, right), Dot(to, ahead)}.Normalized();
    }
    OwnMaterial(*this).SetVector(SIDE_PROPERTY, {side.x, side.y, 0, 0});
}

void ScreenBloodScript::Update() {
    const float seconds = mStep.Take();
    if (seconds == 0) return;
    const Ref<Camera> camera = Camera::Main();
    // A field of view of 30 gives 0.5 * 1.09 = 0.545; without a main camera only the overlap
    // counts.
    const float zoom = (camera ? camera->fieldOfView / USUAL_FIELD_OF_VIEW : 1) * OVERLAP;
    const Vector3 scale = (initScale * zoom).WithZ(1);
    if (alpha > 0) {
        // At this rate a blow of full strength fades in two seconds.
        alpha -= FADE_PER_SECOND * seconds;
        OwnMaterial(*this).SetFloat(alphaPropertyName, alpha);
        Aim();
        Owner().SetLocalScale(scale);
    }
    if (alpha <= 0) RendererOf(*this).SetEnabled(false);
    for (const Ref<Object>& quad : {deadblood, flash}) {
        if (quad && quad->GetComponent<Renderer>()->Enabled()) quad->SetLocalScale(scale);
    }
}

}  // namespace zy

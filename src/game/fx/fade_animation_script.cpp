/*
 * Fades by moving the alpha of one material colour, found through the "CameraFade" object.
 * StartFade stores both colours and the speed, and Update then steps the alpha until it reaches
 * the end colour's and stops itself. A second component waits, starts that fade to black once and
 * loads the start menu, and a third sizes its object to the screen.
 */
#include "game/fx/fade_animation_script.h"

#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/frame/game_world.h"

namespace zy {

ZY_COMPONENT(FadeAnimationScript);
ZY_COMPONENT(FadeInBlackAfterScript);
ZY_COMPONENT(ScaleFullScreenScript);

Ref<FadeAnimationScript> FadeAnimationScript::GetInstance() {
    const Ref<Object> object = Scene::Find("CameraFade");
    return object ? object->GetComponent<FadeAnimationScript>() : nullptr;
}

void FadeAnimationScript::Describe(Fields& f) {
    f("startColor", startColor);
    f("endColor", endColor);
    f("animationSpeed", animationSpeed);
    f("enableAlphaAnimation", enableAlphaAnimation);
    f("colorPropertyName", colorPropertyName);
}

void FadeAnimationScript::Start() {
    OwnMaterial(*this).SetColor(colorPropertyName, startColor);
    for (const Ref<Camera>& camera : Owner().GetComponentsInChildren<Camera>()) camera->SetEnabled(false);
}

void FadeAnimationScript::StartFade(Color from, Color to, float time) {
    // Both colours must stay as they are while the fade runs, since Update takes its direction
    // from them.
    startColor = from;
    endColor = to;
    // The speed is for a full alpha range: a time of 2 gives 0.5 a second, so clear to black takes
    // two seconds.
    if (time != 0) animationSpeed = 1 / time;
    enableAlphaAnimation = true;
    OwnMaterial(*this).SetColor(colorPropertyName, from);
    RendererOf(*this).SetEnabled(true);
}

// The exact comparison works because Update's last step writes endColor.a itself.
bool FadeAnimationScript::FadeInComplete() const { return OwnMaterial(*this).GetColor(colorPropertyName).a == 1; }

bool FadeAnimationScript::FadeOutComplete() const { return OwnMaterial(*this).GetColor(colorPropertyName).a == 0; }

void FadeAnimationScript::Update() {
    const float seconds = mStep.Take();
    if (seconds == 0 || !enableAlphaAnimation) return;
    const float direction = Sign(endColor.a - startColor.a);
    Color color = OwnMaterial(*this).GetColor(colorPropertyName);
    color.a += direction * animationSpeed * seconds;
    // Past the end the sign flips: rising to 1, an alpha of 1.005 leaves -0.005, so it is set to
    // exactly 1.
    if (Sign(endColor.a - color.a) != direction) {
        enableAlphaAnimation = false;
        RendererOf(*this).SetEnabled(false);
        color.a = endColor.a;
    }
    OwnMaterial(*this).SetColor(colorPropertyName, color);
}

void FadeInBlackAfterScript::Describe(Fields& f) { f("afterSeconds", afterSeconds); }

void FadeInBlackAfterScript::Start() { startTime = Time::Now(); }

void FadeInBlackAfterScript::Update() {
    if (startFade || Time::Now() - startTime <= afterSeconds) return;
    // Set first, so that later frames return early and the level is requested once.
    startFade = true;
    FadeAnimationScript::GetInstance()->FadeInBlack();
    GameWorld::LoadLevel("StartMenu", ELevelType::MENU);
}

void ScaleFullScreenScript::Start() {
    Owner().SetLocalScale(
        {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()), Owner().LocalScale().z});
}

}  // namespace zy

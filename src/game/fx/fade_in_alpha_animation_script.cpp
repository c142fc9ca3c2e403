/*
 * Lowers the alpha of a renderer's material colour over time. One component starts from white
 * whenever FadeIn is called and keeps all the renderer's materials alike; the other waits for its
 * start time, fades once and then rests.
 */
#include "game/fx/fade_in_alpha_animation_script.h"

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"

namespace zy {

ZY_COMPONENT(FadeInAlphaAnimationScript);
ZY_COMPONENT(FadeOutScript);

void FadeInAlphaAnimationScript::Describe(Fields& f) {
    f("maxAlpha", maxAlpha);
    f("minAlpha", minAlpha);
    f("animationSpeed", animationSpeed);
    f("colorPropertyName", colorPropertyName);
    f("increasing", increasing);
}

void FadeInAlphaAnimationScript::FadeIn() {
    increasing = true;
    SetColorOfAll(RendererOf(*this), colorPropertyName, Color::WHITE);
}

void FadeInAlphaAnimationScript::Update() {
    const float seconds = mStep.Take();
    if (seconds == 0 || !increasing) return;
    Color color = OwnMaterial(*this).GetColor(colorPropertyName);
    // At 5.5 a second, a step of 0.02 seconds takes off 0.11, so a flash is gone in about ten
    // steps. The clamp then holds it at minAlpha, as increasing stays set.
    color.a = Clamp(color.a - animationSpeed * seconds, minAlpha, maxAlpha);
    SetColorOfAll(RendererOf(*this), colorPropertyName, color);
}

void FadeOutScript::Describe(Fields& f) {
    f("fadeOutStartTime", fadeOutStartTime);
    f("fadeOutEndTime", fadeOutEndTime);
    f("colorPropertyName", colorPropertyName);
}

void FadeOutScript::Start() {
    startTime = Time::Now();
    // Times of 0 and 5 give 0.2 a second. The two must differ.
    fadeOutSpeed = 1 / (fadeOutEndTime - fadeOutStartTime);
}

void FadeOutScript::Update() {
    if (isComplete || Time::Now() - startTime <= fadeOutStartTime) return;
    const Color color = OwnMaterial(*this).GetColor(colorPropertyName);
    const float alpha = color.a - Time::Delta() * fadeOutSpeed;
    // Going below 0 ends the fade: 0 is written and later frames return early.
    isComplete = alpha < 0;
    OwnMaterial(*this).SetColor(colorPropertyName, color.WithAlpha(isComplete ? 0 : alpha));
}

}  // namespace zy

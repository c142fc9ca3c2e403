#include "game/fx/alpha_animation_script.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"

namespace zy {

ZY_COMPONENT(AlphaAnimationScript);

namespace {

constexpr float STEP_SECONDS = 0.02f;

Color Brightened(const Color& color, float amount) { return color + Color{amount, amount, amount, 0}; }

float Darkest(const Color& color) { return std::min({color.r, color.g, color.b}); }

float Brightest(const Color& color) { return std::max({color.r, color.g, color.b}); }

}  // namespace

void AlphaAnimationScript::Describe(Fields& f) {
    f("enableAlphaAnimation", enableAlphaAnimation);
    f("minAlpha", minAlpha);
    f("maxAlpha", maxAlpha);
    f("enableBrightAnimation", enableBrightAnimation);
    f("minBright", minBright);
    f("maxBright", maxBright);
    f("animationSpeed", animationSpeed);
    f("colorPropertyName", colorPropertyName);
    f("oneShot", oneShot);
}

void AlphaAnimationScript::Start() {
    startColor = enableAlphaAnimation || enableBrightAnimation ? PresentColor() : Color::BLACK;
    if (enableAlphaAnimation) startColor.a = minAlpha;
    startColor = Brightened(startColor, minBright - Darkest(startColor));
    SetColor(startColor);
}

void AlphaAnimationScript::StartAnimation() {
    animating = increasing = true;
    SetColor(startColor);
}

void AlphaAnimationScript::Update() {
    if (oneShot && !animating) return;
    deltaTime += Time::Delta();
    if (deltaTime < STEP_SECONDS) return;
    const float step = animationSpeed * deltaTime;
    deltaTime = 0;

    Color color = enableAlphaAnimation || enableBrightAnimation ? PresentColor() : Color::WHITE;
    if (enableAlphaAnimation) StepAlpha(color, step);
    if (enableBrightAnimation) StepBrightness(color, step);
    SetColor(color);
}

void AlphaAnimationScript::StepAlpha(Color& color, float step) {
    color.a = Clamp(color.a + (increasing ? step : -step), minAlpha, maxAlpha);
    if (color.a == (increasing ? maxAlpha : minAlpha)) increasing = !increasing;
}

void AlphaAnimationScript::StepBrightness(Color& color, float step) {
    const float room = increasing ? maxBright - Brightest(color) : Darkest(color) - minBright;
    const float change = std::min(step, room);
    color = Brightened(color, increasing ? change : -change);
    if (step < room) return;
    if (!increasing) animating = false;
    increasing = !increasing;
}

Color AlphaAnimationScript::PresentColor() const {
    return Owner().GetComponent<Renderer>()->SharedMaterial()->GetColor(colorPropertyName);
}

void AlphaAnimationScript::SetColor(const Color& color) const {
    for (const auto& material : Owner().GetComponent<Renderer>()->GetMaterials())
        material->SetColor(colorPropertyName, color);
}

}  // namespace zy

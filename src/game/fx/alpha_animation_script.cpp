/*
 * Moves a material colour up and down between two limits. The material itself holds the current
 * value: each step reads it back, shifts it and writes it to the renderer, while a flag holds the
 * direction. Start works out the low end, from which StartAnimation begins again.
 */
#include "game/fx/alpha_animation_script.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/render/renderer.h"

namespace zy {
namespace {

Color Brightened(Color color, float amount) { return color + Color{amount, amount, amount, 0}; }

float Darkest(Color color) { return std::min({color.r, color.g, color.b}); }

float Brightest(Color color) { return std::max({color.r, color.g, color.b}); }

}  // namespace

ZY_COMPONENT(AlphaAnimationScript);

void AlphaAnimationScript::Describe(Fields& f) {
    f("enableAlphaAnimation", enableAlphaAnimation)("maxAlpha", maxAlpha)("minAlpha", minAlpha);
    f("enableBrightAnimation", enableBrightAnimation)("maxBright", maxBright)("minBright", minBright);
    f("animationSpeed", animationSpeed)("oneShot", oneShot)("colorPropertyName", colorPropertyName);
}

void AlphaAnimationScript::Start() {
    if (enableAlphaAnimation || enableBrightAnimation) startColor = OwnMaterial(*this).GetColor(colorPropertyName);
    if (enableAlphaAnimation) startColor.a = minAlpha;
    // Shifts the channels together until the darkest meets minBright: with 0, (0.5, 0.3, 0.2)
    // becomes (0.3, 0.1, 0).
    startColor = Brightened(startColor, minBright - Darkest(startColor));
    SetColorOfAll(RendererOf(*this), colorPropertyName, startColor);
}

void AlphaAnimationScript::StartAnimation() {
    animating = true;
    increasing = true;
    SetColorOfAll(RendererOf(*this), colorPropertyName, startColor);
}

void AlphaAnimationScript::Update() {
    const float step = mStep.Take() * animationSpeed;
    if (step == 0 || (oneShot && !animating)) return;
    Color color = Color::WHITE;
    if (enableAlphaAnimation || enableBrightAnimation) color = OwnMaterial(*this).GetColor(colorPropertyName);
    if (enableAlphaAnimation) color = StepAlpha(color, step);
    if (enableBrightAnimation) color = StepBrightness(color, step);
    SetColorOfAll(RendererOf(*this), colorPropertyName, color);
}

Color AlphaAnimationScript::StepAlpha(Color color, float step) {
    color.a = Clamp(color.a + (increasing ? step : -step), minAlpha, maxAlpha);
    // The clamp lands exactly on the limit, so comparing for equality works: 0.98 plus 0.06
    // becomes 1, and the next step falls.
    if (color.a == (increasing ? maxAlpha : minAlpha)) increasing = !increasing;
    return color;
}

Color AlphaAnimationScript::StepBrightness(Color color, float step) {
    color = Brightened(color, increasing ? step : -step);
    if (increasing && Brightest(color) >= maxBright) {
        increasing = false;
        // Pulls an overshoot back without changing the differences between channels: (1.1, 0.8,
        // 0.7) with a limit of 1 becomes (1, 0.7, 0.6).
        return Brightened(color, maxBright - Brightest(color));
    }
    if (!increasing && Darkest(color) <= minBright) {
        increasing = true;
        // Back at the bottom the pulse is over, and a one-shot waits for StartAnimation.
        animating = false;
        return Brightened(color, minBright - Darkest(color));
    }
    return color;
}

}  // namespace zy

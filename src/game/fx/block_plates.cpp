// The two components on each plate of a soldier's block effect.
#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/fx/defent_one_by_one_script.h"
#include "game/fx/fade_in_alpha_animation_script.h"

namespace zy {

ZY_COMPONENT(DefentOneByOneScript);
ZY_COMPONENT(FadeInAlphaAnimationScript);

namespace {

constexpr float STEP_SECONDS = 0.02f;

}  // namespace

// Applies the check at creation, so a plate whose time has not come is hidden before its first
// Update.
void DefentOneByOneScript::OnCreate() { Update(); }

void DefentOneByOneScript::Update() { Owner().GetComponent<Renderer>()->SetEnabled(Time::Now() > appearTime); }

void FadeInAlphaAnimationScript::Describe(Fields& f) {
    f("maxAlpha", maxAlpha);
    f("minAlpha", minAlpha);
    f("animationSpeed", animationSpeed);
    f("colorPropertyName", colorPropertyName);
}

// Restarts the fade from white; with a positive animationSpeed, Update then lowers alpha until
// minAlpha.
void FadeInAlphaAnimationScript::FadeIn() { SetColor(Color::WHITE); }

void FadeInAlphaAnimationScript::Update() {
    deltaTime += Time::Delta();
    // Waits for at least 0.02 s and then applies the whole sum, so the fade keeps its speed at any
    // frame rate: speed 2 after 0.025 s takes 0.05 off alpha.
    if (deltaTime < STEP_SECONDS) return;
    const Color color = Owner().GetComponent<Renderer>()->SharedMaterial()->GetColor(colorPropertyName);
    SetColor(color.WithAlpha(Clamp(color.a - animationSpeed * deltaTime, minAlpha, maxAlpha)));
    deltaTime = 0;
}

void FadeInAlphaAnimationScript::SetColor(const Color& color) const {
    // One colour goes to all materials, so they fade alike.
    for (const auto& material : Owner().GetComponent<Renderer>()->GetMaterials())
        material->SetColor(colorPropertyName, color);
}

}  // namespace zy

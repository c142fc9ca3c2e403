/*
 * Triggers hand their glow settings to one shared PostProcessRender, which keeps a current and a
 * target set. The first target is copied and applied directly; later ones are approached step by
 * step in Update(). Each result is written to the glow effect on the main camera, which is looked
 * up anew every time.
 */
#include "game/fx/post_process_render.h"

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/image_effects.h"
#include "game/frame/physics_layer.h"
#include "game/fx/fx_support.h"

namespace zy {

ZY_COMPONENT(GlowEffectTrigger);

void GlowEffectParameter::Lerp(const GlowEffectParameter& target, float percent) {
    // The zy:: is needed because inside this member the plain name Lerp finds the member itself.
    glowIntensity = zy::Lerp(glowIntensity, target.glowIntensity, percent);
    blurSpread = zy::Lerp(blurSpread, target.blurSpread, percent);
    blurIterations = ToInt(zy::Lerp(blurIterations, target.blurIterations, percent) + 0.001f);
    glowTint = zy::Lerp(glowTint, target.glowTint, percent);
}

bool GlowEffectParameter::Equal(const GlowEffectParameter& target) const {
    // Duration is left out: it says how to blend, not how the glow looks, and neither Lerp() nor
    // CopyFrom() carries it over.
    return Approximately(glowIntensity, target.glowIntensity) && Approximately(blurSpread, target.blurSpread) &&
           blurIterations == target.blurIterations && glowTint == target.glowTint;
}

void GlowEffectParameter::CopyFrom(const GlowEffectParameter& other) {
    *this = {other.glowIntensity, other.blurIterations, other.blurSpread, other.glowTint, duration};
}

void GlowEffectParameter::Describe(Fields& f) {
    f("glowIntensity", glowIntensity);
    f("blurIterations", blurIterations);
    f("blurSpread", blurSpread);
    f("glowTint", glowTint);
    f("duration", duration);
}

PostProcessRender& PostProcessRender::GetInstance() {
    // Built at the first call and kept until the program exits, so current and target settings
    // carry over between levels.
    static PostProcessRender instance;
    return instance;
}

void PostProcessRender::SetTargetGlowEffect(const GlowEffectParameter& target) {
    // Must be read before the next line stores the target, or the first target would look like a
    // later one and be blended.
    mNeedUpdateGE = mTargetGlowEffectParam.has_value();
    mTargetGlowEffectParam = target;
    factor = BlendRate(target.duration);
    if (mNeedUpdateGE) return;
    mCurrGlowEffectParam.CopyFrom(target);
    ApplyGlowEffect(mCurrGlowEffectParam);
}

void PostProcessRender::Update() {
    if (!mNeedUpdateGE) return;
    // Each step covers a share of the gap that is left, so the change slows as it nears the
    // target. With a share of 0.08, an intensity going from 1 to 2 reaches 1.08, then about 1.154.
    mCurrGlowEffectParam.Lerp(*mTargetGlowEffectParam, factor * Time::Delta());
    mNeedUpdateGE = !mCurrGlowEffectParam.Equal(*mTargetGlowEffectParam);
    // Also runs when the flag has just been cleared, so the last step reaches the camera.
    ApplyGlowEffect(mCurrGlowEffectParam);
}

void PostProcessRender::ApplyGlowEffect(const GlowEffectParameter& parameters) {
    const Ref<Camera> camera = Camera::Main();
    const Ref<GlowEffect> glow = camera ? camera->Owner().GetComponent<GlowEffect>() : nullptr;
    // Without an enabled glow effect these settings are not stored on any camera, while the blend
    // itself still advances.
    if (!glow || !glow->Enabled()) return;
    glow->settings = {parameters.glowIntensity, parameters.blurIterations, parameters.blurSpread, parameters.glowTint};
}

void GlowEffectTrigger::Describe(Fields& f) {
    m_Parameters.Describe(f);
    f("m_StartAtFirst", m_StartAtFirst);
}

void GlowEffectTrigger::OnCreate() {
    Owner().SetLayer(PhysicsLayer::TRIGGER);
    if (m_StartAtFirst) PostProcessRender::GetInstance().SetTargetGlowEffect(m_Parameters);
}

void GlowEffectTrigger::OnTriggerEnter(Collider& other) {
    if (IsLocalPlayer(other)) PostProcessRender::GetInstance().SetTargetGlowEffect(m_Parameters);
}

}  // namespace zy

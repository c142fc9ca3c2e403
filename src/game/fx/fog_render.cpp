/*
 * Blends fog, sun and ambient light as the local player moves between trigger zones. A FogTrigger
 * hands its values to the single FogRender, which keeps the blend's present and target state and
 * writes each step to the current RenderSettings. The sun's colour goes through the main camera's
 * script instead. FogRender outlives a level, so a zone that is disabled makes it drop its fog and
 * its reference.
 */
#include "game/fx/fog_render.h"

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "game/frame/physics_layer.h"
#include "game/fx/fx_support.h"
#include "game/player/third_person_standard_camera_script.h"

namespace zy {
namespace {

std::array<uint8_t, 4> BytesOf(Color color) {
    // Clamping comes first because the cast would wrap: 1.2 * 255 is 306, which would end up as
    // 50.
    const auto byte = [](float channel) { return static_cast<uint8_t>(RoundToInt(Clamp01(channel) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void BlendSunTo(Color color) {
    if (const auto camera = ThirdPersonStandardCameraScript::OnMainCamera()) camera->ChangeDirectionalLightColor(color);
}

}  // namespace

ZY_COMPONENT(FogTrigger);

void FogTrigger::Describe(Fields& f) {
    f("m_fogChange", m_fogChange)("m_fadeDuration", m_fadeDuration)("m_fog", m_fog);
    f("m_fogColor", m_fogColor)("m_fogMode", m_fogMode)("m_fogDensity", m_fogDensity);
    f("m_linearFogStart", m_linearFogStart)("m_linerFogEnd", m_linerFogEnd);
    f("changeDirectionLight", changeDirectionLight)("mDirectionLightColor", mDirectionLightColor);
    f("changeAmbientColor", changeAmbientColor)("mAmbientColor", mAmbientColor);
    f("thingsToHide", thingsToHide)("thingsToShow", thingsToShow);
    f("isOutRestore", isOutRestore);
    f("m_originDircetionalColor", m_originDircetionalColor)("m_originAmbientColor", m_originAmbientColor);
}

void FogTrigger::OnCreate() { Owner().SetLayer(PhysicsLayer::TRIGGER); }

void FogTrigger::OnTriggerEnter(Collider& other) {
    if (!IsLocalPlayer(other)) return;
    if (m_fogChange) FogRender::GetInstance().SetTargetFog(*this);
    if (changeDirectionLight) BlendSunTo(mDirectionLightColor);
    SetAllActive(thingsToHide, false);
    SetAllActive(thingsToShow, true);
    if (changeAmbientColor) FogRender::GetInstance().SetAmbientColor(mAmbientColor);
}

// Objects that were hidden or shown on entry also stay as they are.
void FogTrigger::OnTriggerExit(Collider& other) {
    if (!IsLocalPlayer(other) || !isOutRestore) return;
    if (changeDirectionLight) BlendSunTo(m_originDircetionalColor);
    if (changeAmbientColor) FogRender::GetInstance().SetAmbientColor(m_originAmbientColor);
}

void FogTrigger::OnDisable() { FogRender::GetInstance().Disable(); }

FogRender& FogRender::GetInstance() {
    static FogRender instance;
    return instance;
}

void FogRender::SetTargetFog(FogTrigger& trigger) {
    // Entering the present zone again must not restart its blend.
    if (mFogTrigger == &trigger) return;
    RenderSettings& settings = RenderSettings::Current();
    // Chooses where the blend starts. With fog off, it is the last target; with the level's own
    // fog, the values on screen; with another zone's fog, mCurr as it stands, so that a change
    // halfway through a blend does not jump.
    if (!settings.fog) {
        mCurr = mTarget;
    } else if (!mFogTrigger) {
        // The level's own fog is showing, not what the last level's zone left here.
        mCurr = {BytesOf(settings.fogColor), settings.fogDensity, settings.fogStartDistance, settings.fogEndDistance};
    }
    settings.fog = trigger.m_fog;
    settings.fogMode = trigger.m_fogMode;
    mTarget = {BytesOf(trigger.m_fogColor), trigger.m_fogDensity, trigger.m_linearFogStart, trigger.m_linerFogEnd};
    mNeedUpdate = true;
    factor = BlendRate(trigger.m_fadeDuration);
    mFogTrigger = trigger;
}

void FogRender::Disable() {
    RenderSettings::Current().fog = false;
    mFogTrigger = nullptr;
    // mTarget is kept, and the next zone starts from it because the fog is now off.
    mNeedUpdate = false;
}

void FogRender::SetAmbientColor(Color color) {
    // Starts from the light now showing, so a second change halfway through the first goes on from
    // the mixed colour.
    lastAmbientColor = RenderSettings::Current().ambientLight;
    targetAmbientColor = color;
    needChangeAmbient = true;
    AmbientPercent = 0;
}

void FogRender::Update() {
    // A zone without fog leaves mNeedUpdate set, but nothing moves while the fog is off.
    if (RenderSettings::Current().fog && mNeedUpdate) UpdateFog();
    if (needChangeAmbient) UpdateAmbient();
}

void FogRender::UpdateFog() {
    // A share of what is left, not of the whole way: a fade duration of 2 gives a factor of 0.5,
    // so a frame of 0.02 seconds covers 1% of the remaining gap. The blend slows towards its end
    // and is not finished after m_fadeDuration.
    const float share = factor * Time::Delta();
    for (int channel = 0; channel < Count(mCurr.color); ++channel) {
        mCurr.color[channel] = ToByte(Lerp(mCurr.color[channel], mTarget.color[channel], share));
    }
    mCurr.density = Lerp(mCurr.density, mTarget.density, share);
    mCurr.start = Lerp(mCurr.start, mTarget.start, share);
    mCurr.end = Lerp(mCurr.end, mTarget.end, share);

    RenderSettings& settings = RenderSettings::Current();
    settings.fogColor = Color::FromBytes(mCurr.color[0], mCurr.color[1], mCurr.color[2], mCurr.color[3]);
    settings.fogDensity = mCurr.density;
    settings.fogStartDistance = mCurr.start;
    settings.fogEndDistance = mCurr.end;
    // The colour bytes must match exactly, while the other values only need to come close, as
    // steps by share keep getting smaller.
    mNeedUpdate = !(mCurr.color == mTarget.color && Approximately(mCurr.density, mTarget.density) &&
                    Approximately(mCurr.start, mTarget.start) && Approximately(mCurr.end, mTarget.end));
}

void FogRender::UpdateAmbient() {
    AmbientPercent += Time::Delta();
    Color& ambient = RenderSettings::Current().ambientLight;
    ambient = Lerp(lastAmbientColor, targetAmbientColor, AmbientPercent);
    // Ending here relies on Lerp stopping at the target once AmbientPercent passes 1.
    if (ambient != targetAmbientColor) return;
    needChangeAmbient = false;
    AmbientPercent = 0;
}

}  // namespace zy

/*
 * Gives the scene its ambient light, fog and sky through one shared RenderSettings, with the
 * shared quality settings beside it. An Environment keeps its described values to itself; enabling
 * it resolves the unset ones in Settings() and overwrites the shared object, and destroying it
 * puts the defaults back.
 */
#include "engine/render/render_settings.h"

#include "engine/core/fields.h"
#include "engine/render/camera.h"

namespace zy {

ZY_COMPONENT(Environment);

RenderSettings& RenderSettings::Current() {
    static RenderSettings settings;
    return settings;
}

QualitySettings& QualitySettings::Current() {
    static QualitySettings settings;
    return settings;
}

void ReadValue(std::string_view text, FogChoice& value) {
    if (text == "none") {
        value.mode.reset();
    } else if (text == "linear" || text == "exp" || text == "exp2") {
        value.mode = text == "linear" ? FogMode::Linear
                     : text == "exp"  ? FogMode::Exponential
                                      : FogMode::ExponentialSquared;
    } else {
        ReadValue(text, value.mode);
    }
}

// Unless told otherwise, far things and the ground below the horizon melt into the sky.
RenderSettings Environment::Settings() const {
    RenderSettings settings = mSettings;
    settings.fog = mFog.mode.has_value();
    settings.fogMode = mFog.mode.value_or(FogMode::Linear);
    // The fog colour is settled first because the sky's bottom falls back on it: with neither
    // given, both take the horizon's colour.
    settings.fogColor = mFogColor.value_or(settings.sky.horizon);
    settings.sky.bottom = mSkyBottom.value_or(settings.fogColor);
    return settings;
}

void Environment::Describe(Fields& f) {
    f("ambient", mSettings.ambientLight);
    f("fog", mFog);
    f("fogColor", mFogColor);
    f("fogDensity", mSettings.fogDensity);
    f("fogStart", mSettings.fogStartDistance);
    f("fogEnd", mSettings.fogEndDistance);
    f("skyTop", mSettings.sky.top);
    f("skyHorizon", mSettings.sky.horizon);
    f("skyBottom", mSkyBottom);
    f("cloudColor", mSettings.sky.cloudColor);
    f("clouds", mSettings.sky.clouds);
    f("stars", mSettings.sky.stars);
    f("sun", mSettings.sky.sun);
}

void Environment::OnEnable() {
    // Under a root with the stage tag the shared settings stay untouched, and mInForce keeps
    // OnDestroy from resetting what this component never set.
    mInForce = Owner().Root().Tag() != Camera::STAGE_TAG;
    if (mInForce) RenderSettings::Current() = Settings();
}

void Environment::OnDestroy() {
    if (mInForce) RenderSettings::Current() = {};
}

}  // namespace zy

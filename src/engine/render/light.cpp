/*
 * Keeps the list of enabled lights and works out how much each gives at this moment. OnEnable
 * notes the time from which Radiance counts a flash.
 */
#include "engine/render/light.h"

#include "engine/core/fields.h"
#include "engine/core/time.h"

namespace zy {
namespace {

std::vector<Light*>& RunningLights() {
    static auto& lights = *new std::vector<Light*>;  // outlives the scene at exit
    return lights;
}

}  // namespace

ZY_COMPONENT(Light);

const std::vector<Light*>& Light::Running() { return RunningLights(); }

// The loss is linear: with a flash of 2, half a second in leaves 0.75. The clamp holds it at 0
// afterwards, and a flash of 0 never divides.
Color Light::Radiance() const {
    const float left = flash > 0 ? Clamp01(1 - (Time::Now() - mEnableTime) / flash) : 1;
    return color * (intensity * left);
}

void Light::Describe(Fields& f) {
    f("type", type);
    f("color", color);
    f("intensity", intensity);
    f("range", range);
    f("shadows", shadows);
    f("flash", flash);
    f("cullingMask", cullingMask);
}

void Light::OnEnable() {
    mEnableTime = Time::Now();
    RunningLights().push_back(this);
}

void Light::OnDisable() { std::erase(RunningLights(), this); }

}  // namespace zy

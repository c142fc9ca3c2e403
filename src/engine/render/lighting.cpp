/*
 * Picks the lights that count for one camera and turns fog settings into shader factors. The
 * constructor sorts the running lights into suns and lamps, dropping those that are black, on
 * unseen layers, on another stage or out of view. LampsOn then chooses from that ranked list for
 * each thing, so the ranking is done once per view.
 */
#include "engine/render/lighting.h"

#include <algorithm>
#include <numbers>

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"

namespace zy {
namespace {

Vector3 RadianceOf(const Light& light) {
    const Color color = light.Radiance();
    return {color.r, color.g, color.b};
}

}  // namespace

Lighting::Lighting(const Camera& camera, const View& view)
    : settings(camera.ownSettings.value_or(RenderSettings::Current())) {
    std::vector<const Light*> suns;
    for (const Light* light : Light::Running()) {
        const Vector3 color = RadianceOf(*light);
        if (color == Vector3::ZERO || !(light->cullingMask & camera.cullingMask)) continue;
        if (!camera.SharesStageWith(light->Owner())) continue;
        const Vector3 position = light->Owner().Position();
        if (light->type == LightType::Directional) {
            suns.push_back(light);
        } else if (light->range > 0 && view.Sees(Bounds::FromCenter(position, Vector3::ONE * light->range * 2))) {
            // Importance is judged from the eye, not from the thing lit: strength 1 and range 10
            // at distance 4 give 10 / 5 = 2.
            mLamps.push_back(
                {position, color, light->range, color.Length() * light->range / (1 + Distance(position, view.eye))});
        }
    }
    std::stable_sort(mLamps.begin(), mLamps.end(),
                     [](const Lamp& a, const Lamp& b) { return a.importance > b.importance; });
    // Shadows come before brightness, so a dim sun with shadows beats a bright one without.
    // sunCastsShadows speaks of the first place only.
    std::stable_sort(suns.begin(), suns.end(), [](const Light* a, const Light* b) {
        return std::pair(a->shadows, RadianceOf(*a).SqrLength()) > std::pair(b->shadows, RadianceOf(*b).SqrLength());
    });
    for (int i = 0; i < std::min(Count(suns), MAX_SUNS); ++i) {
        toSun[i] = -suns[i]->Owner().Forward();
        sunColors[i] = RadianceOf(*suns[i]);
    }
    sunCastsShadows = !suns.empty() && suns.front()->shadows;
}

// As mLamps is ranked, the first four in reach are the most important ones. A box exactly at the
// range gets nothing.
Lighting::Lamps Lighting::LampsOn(const Bounds& bounds) const {
    Lamps lamps;
    for (const Lamp& lamp : mLamps) {
        if (SqrDistance(bounds.ClosestPoint(lamp.position), lamp.position) >= Square(lamp.range)) continue;
        lamps.places[lamps.count] = {lamp.position.x, lamp.position.y, lamp.position.z, 1 / Square(lamp.range)};
        lamps.colors[lamps.count] = lamp.color;
        if (++lamps.count == MAX_LAMPS) break;
    }
    return lamps;
}

Vector4 Lighting::FogFactors() const {
    // Turns a power of e into a power of 2.
    constexpr float LOG2_E = std::numbers::log2e_v<float>;
    if (!settings.fog) return {0, 0, 0, 1};
    if (settings.fogMode == FogMode::Exponential) return {settings.fogDensity * LOG2_E, 0, 0, 1};
    if (settings.fogMode == FogMode::ExponentialSquared) return {0, Square(settings.fogDensity) * LOG2_E, 0, 1};
    // The minimum avoids dividing by zero. From 10 to 60 the length is 50, giving z = -0.02 and w
    // = 1.2: z * distance + w is 1 at 10 and 0 at 60.
    const float length = std::max(settings.fogEndDistance - settings.fogStartDistance, 0.01f);
    return {0, 0, -1 / length, settings.fogEndDistance / length};
}

}  // namespace zy

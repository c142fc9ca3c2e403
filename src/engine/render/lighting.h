// The lights and the air as one camera sees them.
#pragma once

#include <array>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/render_settings.h"

namespace zy {

struct Lighting {
    static constexpr int MAX_SUNS = 2;
    static constexpr int MAX_LAMPS = 4;

    // The lamps on one thing, laid out as the shaders take them.
    struct Lamps {
        int count = 0;
        std::array<Vector4, MAX_LAMPS> places;  // w: 1 / range squared
        std::array<Vector3, MAX_LAMPS> colors;
    };

    Lighting() = default;
    Lighting(const Camera& camera, const View& view);

    Lamps LampsOn(const Bounds& bounds) const;
    // The factors that frame.glsl calls uFog.
    Vector4 FogFactors() const;

    RenderSettings settings;
    std::array<Vector3, MAX_SUNS> toSun{Vector3::UP, Vector3::UP};
    std::array<Vector3, MAX_SUNS> sunColors;
    bool sunCastsShadows = false;

private:
    struct Lamp {
        Vector3 position;
        Vector3 color;
        float range;
        float importance;
    };

    std::vector<Lamp> mLamps;  // the most important first
};

}  // namespace zy

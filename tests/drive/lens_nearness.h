#pragma once

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"

namespace zy {

// How much of its strength a see-through paint keeps at that depth before the lens, from 1 down, as the shader works
// it out: its fade near the lens (measured as shown, when the paint says so) and its fade before the soldier.
inline float LensNearness(const Material& paint, const View& view, float depth) {
    const auto property = [&](const char* name, float otherwise) {
        return paint.HasProperty(name) ? paint.GetFloat(name) : otherwise;
    };
    const float shownLarger = view.halfHeightAtOneMetre > 0 ? 0.57735f / view.halfHeightAtOneMetre : 1;
    const float nearFade = property("_NearFade", 0) * std::lerp(1.0f, shownLarger, property("_FadeAsShown", 0));
    const auto smooth = [](float from, float to, float x) {
        const float t = std::clamp((x - from) / (to - from), 0.0f, 1.0f);
        return t * t * (3 - 2 * t);
    };
    float nearness = 1;
    if (nearFade > 0) {
        nearness = smooth(0.35f * nearFade, nearFade, depth);
        const float beforeFocus = property("_FadeBeforeFocus", 0);
        if (beforeFocus > 0 && view.focus > 0)
            nearness = std::min(nearness, smooth(view.focus - beforeFocus, view.focus - 0.25f * beforeFocus, depth));
    }
    return nearness;
}

}  // namespace zy

// Effects on a camera's finished picture. Each works while it is enabled on the camera's object.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace zy {

// A halo round whatever glows. The tint's alpha makes everything glow a little.
class GlowEffect : public Component {
public:
    struct Settings {
        float glowIntensity = 1.5f;
        int blurIterations = 3;
        float blurSpread = 0.7f;
        Color glowTint{1, 1, 1, 0};
    };

    void Describe(Fields& f) override;

    Settings settings;
};

// A halo round whatever is brighter than the threshold.
class Bloom : public Component {
public:
    struct Settings {
        float intensity = 0.6f;
        float threshold = 0.8f;
        int blurIterations = 2;
        float blurSize = 1;
    };

    void Describe(Fields& f) override;

    Settings settings;
};

class ColorCorrectionCurves : public Component {
public:
    // Each curve is given by what it makes of 0, a half and 1.
    struct Settings {
        float saturation = 1;
        Vector3 red{0, 0.5f, 1};
        Vector3 green{0, 0.5f, 1};
        Vector3 blue{0, 0.5f, 1};
    };

    void Describe(Fields& f) override;

    Settings settings;
};

// Outlines its object through everything but occluders, or makes it such an occluder.
class Highlightable : public Component {
public:
    void Highlight(Color outline);
    void Occlude();
    void Off();

    bool IsOccluder() const { return mOccluder; }
    // Transparent while it is not highlighted.
    Color Outline() const { return mOutline; }
    static const std::vector<Highlightable*>& Running();

    void OnEnable() override;
    void OnDisable() override;

private:
    Color mOutline = Color::CLEAR;
    bool mOccluder = false;
};

}  // namespace zy

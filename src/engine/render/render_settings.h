// The ambient light, fog and sky of the scene, and the quality that everything is drawn at.
#pragma once

#include <optional>
#include <string_view>

#include "base/enum_names.h"
#include "engine/core/component.h"
#include "engine/math/color.h"

namespace zy {

ZY_ENUM(FogMode, Linear = 1, Exponential, ExponentialSquared);

struct Sky {
    Color top = Color::FromHex(0x0a1428);
    Color horizon = Color::FromHex(0x2c4260);
    Color bottom = Color::FromHex(0x2c4260);
    Color cloudColor = Color::WHITE;
    // Each from 0 to 1.
    float clouds = 0;
    float stars = 0;
    float sun = 0;
};

struct RenderSettings {
    static RenderSettings& Current();

    Color ambientLight = Color::FromHex(0x707a90);
    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    Color fogColor = Color::GRAY;
    float fogDensity = 0.01f;
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    Sky sky;
};

struct QualitySettings {
    static QualitySettings& Current();

    // From 1 on, scenery casts the sun's shadow, and a graphics card smooths edges.
    int level = 1;
    // Shaders above this give way to their fallbacks. At 200 and below, lamps do not light scenery, and
    // surfaces show their patterns in one tone.
    int maximumShaderLod = 1000;
};

// As content spells it: none, linear, exp, exp2, or the name of a mode.
struct FogChoice {
    std::optional<FogMode> mode;
};

void ReadValue(std::string_view text, FogChoice& value);

// A scene's render settings: they are put in force when it is enabled, and go with it.
class Environment : public Component {
public:
    RenderSettings Settings() const;

    void Describe(Fields& f) override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    RenderSettings mSettings;
    FogChoice mFog;
    bool mInForce = false;
    std::optional<Color> mFogColor;
    std::optional<Color> mSkyBottom;
};

}  // namespace zy

// Fog and ambient light that follow the zone the player last entered.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/render/render_settings.h"

namespace zy {

// A trigger volume with the air and the light of its part of the level.
class FogTrigger : public Component {
public:
    void Describe(Fields& f) override;
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisable() override;

    bool m_fogChange = false;
    float m_fadeDuration = 2;
    bool m_fog = true;
    Color m_fogColor = Color::WHITE;
    FogMode m_fogMode = FogMode::Linear;
    float m_fogDensity = 0.001f;
    float m_linearFogStart = 0;
    float m_linerFogEnd = 300;

    bool changeDirectionLight = false;
    Color mDirectionLightColor;
    bool changeAmbientColor = false;
    Color mAmbientColor;
    std::vector<Ref<Object>> thingsToHide;
    std::vector<Ref<Object>> thingsToShow;

    // Leaving restores the lights, but not the fog.
    bool isOutRestore = false;
    Color m_originDircetionalColor;
    Color m_originAmbientColor;
};

class FogRender {
public:
    static FogRender& GetInstance();

    // One step of the blends; the battle calls it every frame.
    void Update();
    void SetTargetFog(FogTrigger& trigger);
    void Disable();
    // Blends there in one second.
    void SetAmbientColor(Color color);

private:
    struct Fog {
        std::array<uint8_t, 4> color{};
        float density = 0;
        float start = 0;
        float end = 0;
    };

    void UpdateFog();
    void UpdateAmbient();

    Fog mTarget;
    Fog mCurr{{255, 255, 255, 255}, 0.001f, 0, 300};
    float factor = 0.5f;
    Ref<FogTrigger> mFogTrigger;
    bool mNeedUpdate = false;

    Color targetAmbientColor;
    Color lastAmbientColor;
    bool needChangeAmbient = false;
    float AmbientPercent = 0;
};

}  // namespace zy

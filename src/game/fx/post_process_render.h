// The strength of the screen's glow, which follows the zone the player last entered.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/math/color.h"

namespace zy {

struct GlowEffectParameter {
    void Lerp(const GlowEffectParameter& target, float percent);
    bool Equal(const GlowEffectParameter& target) const;
    // All but the duration.
    void CopyFrom(const GlowEffectParameter& other);
    void Describe(Fields& f);

    float glowIntensity = 1.5f;
    int blurIterations = 3;
    float blurSpread = 0.7f;
    Color glowTint{1, 1, 1, 0};
    float duration = 0.5f;  // of the blend towards these settings
};

class PostProcessRender {
public:
    static PostProcessRender& GetInstance();

    // One step of the blend; the battle calls it every frame.
    void Update();
    // The first target of a run applies at once.
    void SetTargetGlowEffect(const GlowEffectParameter& target);
    void ApplyGlowEffect(const GlowEffectParameter& parameters);

private:
    GlowEffectParameter mCurrGlowEffectParam;
    // A copy: it outlives the zone's level.
    std::optional<GlowEffectParameter> mTargetGlowEffectParam;
    bool mNeedUpdateGE = false;
    float factor = 0.5f;
};

class GlowEffectTrigger : public Component {
public:
    void Describe(Fields& f) override;
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    GlowEffectParameter m_Parameters;
    bool m_StartAtFirst = false;
};

}  // namespace zy

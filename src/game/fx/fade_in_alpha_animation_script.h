// Flashes its renderer's materials, which then fade out.
#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"

namespace zy {

class FadeInAlphaAnimationScript : public Component {
public:
    void FadeIn();

    void Describe(Fields& f) override;
    void Update() override;

    float maxAlpha = 1;
    float minAlpha = 0;
    float animationSpeed = 5.5f;  // alpha a second
    std::string colorPropertyName = "_TintColor";

private:
    void SetColor(const Color& color) const;

    float deltaTime = 0;
};

}  // namespace zy

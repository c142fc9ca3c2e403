// Pulses the brightness or alpha of its renderer's materials.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/math/color.h"

namespace zy {

class AlphaAnimationScript : public Component {
public:
    void StartAnimation();

    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;

    bool enableAlphaAnimation = false;
    float minAlpha = 0;
    float maxAlpha = 1;
    bool enableBrightAnimation = false;
    float minBright = 0;       // of the darkest channel
    float maxBright = 1;       // of the brightest channel
    float animationSpeed = 3;  // units a second
    std::string colorPropertyName = "_TintColor";
    bool oneShot = false;  // one pulse for each StartAnimation

private:
    Color PresentColor() const;
    void SetColor(const Color& color) const;
    void StepAlpha(Color& color, float step);
    void StepBrightness(Color& color, float step);

    Color startColor = Color::BLACK;
    float deltaTime = 0;  // gathered since the last step
    bool increasing = true;
    bool animating = false;
};

}  // namespace zy

// Pulses the brightness or alpha of its renderer's materials: for ever, or once on request.
#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/render/decoration.h"
#include "game/fx/fx_support.h"

namespace zy {

class AlphaAnimationScript : public Decoration {
public:
    void StartAnimation();

    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;

    bool enableAlphaAnimation = false;
    float maxAlpha = 1;
    float minAlpha = 0;
    bool enableBrightAnimation = false;
    float maxBright = 1;  // of the largest channel
    float minBright = 0;  // of the smallest
    float animationSpeed = 3;
    bool oneShot = false;
    std::string colorPropertyName = "_TintColor";

private:
    Color StepAlpha(Color color, float step);
    Color StepBrightness(Color color, float step);

    Color startColor = Color::BLACK;
    bool increasing = true;
    bool animating = false;
    SlowStep mStep{0.02f};
};

}  // namespace zy

// Fades of a renderer's own colour.
#pragma once

#include <string>

#include "engine/render/decoration.h"
#include "game/fx/fx_support.h"

namespace zy {

// Flashes white on request, and fades out again.
class FadeInAlphaAnimationScript : public Decoration {
public:
    void FadeIn();

    void Describe(Fields& f) override;
    void Update() override;

    float maxAlpha = 1;
    float minAlpha = 0;
    float animationSpeed = 5.5f;  // alpha a second
    std::string colorPropertyName = "_TintColor";
    bool increasing = true;  // the fade runs

private:
    SlowStep mStep{0.02f};
};

// Fades out once, between two times after it starts.
class FadeOutScript : public Decoration {
public:
    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;

    float fadeOutStartTime = 0;
    float fadeOutEndTime = 5;
    std::string colorPropertyName = "_TintColor";

private:
    float startTime = 0;
    float fadeOutSpeed = 0;
    bool isComplete = false;
};

}  // namespace zy

// Fades the whole screen in or out.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "game/fx/fx_support.h"

namespace zy {

class FadeAnimationScript : public Component {
public:
    // None in a scene without a "CameraFade" object.
    static Ref<FadeAnimationScript> GetInstance();

    // Only the alpha moves. A time of 0 keeps the present speed.
    void StartFade(Color from, Color to, float time = 0);
    void FadeInBlack() { StartFade(Color::CLEAR, Color::BLACK); }
    void FadeOutBlack() { StartFade(Color::BLACK, Color::CLEAR); }
    bool FadeInComplete() const;
    bool FadeOutComplete() const;

    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;

    Color startColor = Color::BLACK;
    Color endColor = Color::CLEAR;
    float animationSpeed = 0.5f;  // alpha a second
    bool enableAlphaAnimation = false;
    std::string colorPropertyName = "_TintColor";

private:
    SlowStep mStep{0.02f};
};

// Fades to black after a while and goes to the start menu.
class FadeInBlackAfterScript : public Component {
public:
    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;

    float afterSeconds = 3;

private:
    float startTime = 0;
    bool startFade = false;
};

// Makes a unit quad as large as the screen is in pixels.
class ScaleFullScreenScript : public Component {
public:
    void Start() override;
};

}  // namespace zy

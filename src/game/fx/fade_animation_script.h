// Fades the whole screen from one colour to another.
#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"

namespace zy {

class FadeAnimationScript : public Component {
public:
    // None in a scene without a "CameraFade" object.
    static Ref<FadeAnimationScript> GetInstance();

    // A time of 0 keeps the present speed.
    void StartFade(Color startColor, Color endColor, float time = 0);
    void FadeInBlack();
    void FadeOutBlack();
    bool FadeInComplete() const;
    bool FadeOutComplete() const;
};

}  // namespace zy

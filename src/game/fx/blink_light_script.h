// Switches its object's light on and off, with a pause after each change.
#pragma once

#include "engine/render/decoration.h"

namespace zy {

class BlinkLightScript : public Decoration {
public:
    // Starts again from dark.
    void Fresh();

    void Describe(Fields& f) override;
    void Start() override { Rewind(); }
    void Update() override;

    float StartDelay = 0;
    float StandbyDuration = 3;  // 0 leaves it on after the first rise
    float BlinkDuration = 0.1f;
    float MinIntensity = 0;
    float MaxIntensity = 8;

private:
    void Rewind();

    bool mStartDelayFinished = false;
    float mStartTime = 0;
    bool mIsBlinking = false;
    float mDeltaIntensity = 0;
    bool mForward = true;
};

}  // namespace zy

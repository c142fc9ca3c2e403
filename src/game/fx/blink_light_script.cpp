/*
 * Update moves the light through a start delay, a linear fade, a pause and a fade back, at most
 * one stage per frame. Rewind resets that state and works out the speed of the fade, so later
 * changes to the intensities or BlinkDuration need a Fresh.
 */
#include "game/fx/blink_light_script.h"

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/render/light.h"

namespace zy {

ZY_COMPONENT(BlinkLightScript);

void BlinkLightScript::Describe(Fields& f) {
    f("StartDelay", StartDelay)("StandbyDuration", StandbyDuration)("BlinkDuration", BlinkDuration);
    f("MinIntensity", MinIntensity)("MaxIntensity", MaxIntensity);
}

void BlinkLightScript::Rewind() {
    mStartTime = Time::Now();
    mStartDelayFinished = false;
    mIsBlinking = false;
    mForward = true;
    // Intensity per second: the defaults give (8 - 0) / 0.1 = 80, or 1.6 in a frame of 0.02 s.
    mDeltaIntensity = (MaxIntensity - MinIntensity) / BlinkDuration;
}

void BlinkLightScript::Fresh() {
    Rewind();
    if (const Ref<Light> light = Owner().GetComponent<Light>()) light->intensity = MinIntensity;
}

void BlinkLightScript::Update() {
    const Ref<Light> light = Owner().GetComponent<Light>();
    if (!light) return;
    const float waited = Time::Now() - mStartTime;
    if (!mStartDelayFinished) {
        mIsBlinking = mStartDelayFinished = waited >= StartDelay;
    } else if (!mIsBlinking) {
        mIsBlinking = StandbyDuration > 0 && waited >= StandbyDuration;
    } else {
        light->intensity += (mForward ? mDeltaIntensity : -mDeltaIntensity) * Time::Delta();
        if (mForward ? light->intensity < MaxIntensity : light->intensity > MinIntensity) return;
        // Removes the overshoot of the last step, so that errors do not add up over many blinks.
        light->intensity = mForward ? MaxIntensity : MinIntensity;
        mForward = !mForward;
        mIsBlinking = false;
        mStartTime = Time::Now();
    }
}

}  // namespace zy

/*
 * Eases, steps, wraps and springs plain floats without keeping state; the caller holds the
 * spring's velocity between calls. The angle functions rest on DeltaAngle, which rests on Repeat.
 */
#include "engine/math/scalar.h"

#include <algorithm>

namespace zy {

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return Lerp(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

// Evaluates the spring's exact solution instead of stepping it, so long frames stay stable. Pass
// the same `velocity` back on the next call.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const float offset = from - to;
    const float drift = (velocity + stiffness * offset) * deltaTime;
    velocity = (velocity - stiffness * drift) * decay;
    return to + (offset + drift) * decay;
}

float Repeat(float value, float length) { return Clamp(value - std::floor(value / length) * length, 0.0f, length); }

// With length 5, a value of 7 gives 5 - |7 - 5| = 3.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

float DeltaAngle(float from, float to) {
    // From 10 to 350, Repeat gives 340, so the turn is -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float MoveTowardsAngle(float from, float to, float maxStep) {
    const float turn = DeltaAngle(from, to);
    return std::abs(turn) <= maxStep ? to : from + Sign(turn) * maxStep;
}

bool Approximately(float a, float b) { return std::abs(a - b) <= 1e-6f * std::max({std::abs(a), std::abs(b), 1e-30f}); }

}  // namespace zy

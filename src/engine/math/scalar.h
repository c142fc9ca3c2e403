// Maths on plain floats. Angles are in degrees unless a name says otherwise.
#pragma once

#include <cmath>
#include <limits>

#include "base/numbers.h"

namespace zy {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float DEG_TO_RAD = PI / 180;
inline constexpr float RAD_TO_DEG = 180 / PI;
inline constexpr float INFINITE = std::numeric_limits<float>::infinity();
inline constexpr float GRAVITY = -9.81f;

constexpr float Clamp(float value, float low, float high) { return value < low ? low : value > high ? high : value; }
constexpr int Clamp(int value, int low, int high) { return value < low ? low : value > high ? high : value; }
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
// Zero counts as positive.
constexpr float Sign(float value) { return value < 0 ? -1.0f : 1.0f; }
constexpr float Square(float value) { return value * value; }

// Every Lerp clamps its factor to 0..1.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
float SmoothStep(float from, float to, float t);
float MoveTowards(float from, float to, float maxStep);
// A critically damped spring that takes about `smoothTime` to arrive.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);

// Wraps into 0..length.
float Repeat(float value, float length);
float PingPong(float value, float length);
// The shortest turn, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float from, float to, float maxStep);

bool Approximately(float a, float b);
// Halves go to the even neighbour.
inline int RoundToInt(float value) { return ToInt(std::nearbyint(value)); }
inline int FloorToInt(float value) { return ToInt(std::floor(value)); }
inline int CeilToInt(float value) { return ToInt(std::ceil(value)); }

}  // namespace zy

/*
 * Advance moves both clocks and the frame count together, and the getters read them. Only game
 * time is scaled: a step of 0.02 at scale 0.5 adds 0.02 to real time and 0.01 to game time.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace zy::Time {
namespace {

// Summed as doubles, so that hours of play do not bend the step.
double gNow = 0;
double gRealNow = 0;
double gSceneLoad = 0;
float gDelta = 0;
float gRealDelta = 0;
float gScale = 1;
int gFrameCount = 0;

}  // namespace

float Now() { return static_cast<float>(gNow); }
float Delta() { return gDelta; }
float Scale() { return gScale; }
// A negative scale counts as 0.
void SetScale(float scale) { gScale = std::max(scale, 0.0f); }
float RealNow() { return static_cast<float>(gRealNow); }
float RealDelta() { return gRealDelta; }
// Subtracted as doubles, before the cast to float loses precision.
float SinceSceneLoad() { return static_cast<float>(gNow - gSceneLoad); }
int FrameCount() { return gFrameCount; }

void Advance(float realSeconds) {
    gRealDelta = realSeconds;
    gDelta = realSeconds * gScale;
    gRealNow += gRealDelta;
    gNow += gDelta;
    ++gFrameCount;
}

void MarkSceneLoad() { gSceneLoad = gNow; }

}  // namespace zy::Time

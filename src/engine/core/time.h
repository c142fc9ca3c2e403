// The engine's two clocks. Both count from program start, and no scene load resets them.
#pragma once

namespace zy::Time {

// Logic always steps by this much real time.
inline constexpr float STEP = 1.0f / 60;

// Game time in seconds. It follows the time scale, and stands still at 0.
float Now();
float Delta();
float Scale();
void SetScale(float scale);

// Real time: the sum of the steps, whatever the time scale.
float RealNow();
float RealDelta();

float SinceSceneLoad();
int FrameCount();

// For the frame, and for tests that skip time without stepping.
void Advance(float realSeconds);
void MarkSceneLoad();

}  // namespace zy::Time

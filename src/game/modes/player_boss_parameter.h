#pragma once

#include <array>

#include "engine/math/vector.h"

namespace zy {

// The tuning of the boss forms. The lists go by boss index: Slasher, Dead Eye, Frost Stone, Verezarozi.
namespace PlayerBossParameter {

inline constexpr float CameraDistance = 2.4f;
inline constexpr std::array<Vector3, 4> CameraPivotPosition = {
    {{0, 7.6f, -2.9f}, {0, 7.6f, -2.9f}, {0, 11.5f, -3.5f}, {0, 10.6f, -2.9f}}};
inline constexpr float BossRotateSpeed = 300;  // degrees a second
inline constexpr std::array<float, 5> BossMoveSpeed = {15, 15, 15, 15, 15};
inline constexpr float BossJumpHeight = 5;
inline constexpr std::array<float, 5> BossJumpHorizontalSpeed = {15, 13, 13, 13, 5};
// The part of the jump clip that is spent in the air.
inline constexpr std::array<Vector2, 4> BossJumpTime = {
    {{0.1764706f, 0.6176471f}, {0.2222222f, 0.8148148f}, {0.2222222f, 0.8148148f}, {0.2222222f, 0.8148148f}}};

}  // namespace PlayerBossParameter

}  // namespace zy

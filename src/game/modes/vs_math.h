#pragma once

namespace zy {

// What is tuned differently when players fight each other.
namespace VSMath {

inline constexpr float RPG_FLY_BOOTH = 2;    // factor on the speed of rockets
inline constexpr float GL_FLY_BOOTH = 1.5f;  // factor on the launch force of grenades
inline constexpr float GL_EXP_TIME = 1.2f;   // a grenade's fuse, in seconds

float GetAutoRecoverInVS(float recovery);
float GetStaticRecoverInVS(float recovery);

}  // namespace VSMath

}  // namespace zy

#pragma once

// The ids of the skill sheet that rules single out.
namespace zy::SkillId {

inline constexpr int REPEAT_LAST_SKILL = 2014;
inline constexpr int KILL_STREAK_NEVER_REPEATED = 4011;
inline constexpr int RADAR_JAMMED = 7003;

constexpr bool IsOfPickup(int id) { return id >= 3001 && id <= 3999; }
// A shared part of these is a smaller amount, not a shorter time.
constexpr bool IsOfInstantPickup(int id) { return id == 3001 || id == 3002; }
constexpr bool IsOfItem(int id) { return id >= 5001 && id <= 5999; }
constexpr bool CallsVehicle(int id) { return id == 4004 || id == 4008 || id == 4014 || id == 4015; }

}  // namespace zy::SkillId

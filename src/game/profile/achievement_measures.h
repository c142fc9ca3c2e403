#pragma once

#include <optional>
#include <string_view>

#include "game/frame/game_mode.h"
#include "game/profile/achievement_type.h"
#include "game/weapons/weapon_type.h"

// The numbers that an achievement's row can name as its progress.
namespace zy {

class UserState;

// -1 for a name that no measure has.
int FindAchievementMeasure(std::string_view name);
// The argument picks a stage, an enemy kind or a mode where the measure has one for each; -1 sums them.
int MeasureAchievement(int measure, int argument, const UserState& profile);

std::optional<AchievementVSMode> VSModeOf(Mode mode);
AchievementWeaponType WeaponFamilyOf(WeaponType type);

}  // namespace zy

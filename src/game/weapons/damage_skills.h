#pragma once

#include "game/frame/player_damage_type.h"
#include "game/skills/skills_type.h"

namespace zy {

// The skills that raise all damage and the damage of one type, added to a start value.
template <class Skills>
float AddDamageSkills(float sum, const Skills& skills, PlayerDamageType type) {
    sum += skills.GetSkill(SkillsType::ALL_DAMAGE);
    if (type == PlayerDamageType::NORMAL) return sum;
    const int stepsFromBullet = static_cast<int>(type) - static_cast<int>(PlayerDamageType::BULLET);
    return sum +
           skills.GetSkill(static_cast<SkillsType>(static_cast<int>(SkillsType::BULLET_DAMAGE) + stepsFromBullet));
}

}  // namespace zy

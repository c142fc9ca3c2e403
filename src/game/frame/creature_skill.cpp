/*
 * Fills in a skill's damage data from a boss's tables and converts its sector width to the angle
 * it stores.
 */
#include "game/frame/creature_skill.h"

#include "game/bosses/boss_parameter.h"

namespace zy {

// Keep type within 0 to 254: it is narrowed to 8 bits, and 255 is NO_DAMAGE_TYPE. The amount and
// type are read once here, so later changes to the boss's tables need another call.
void CreatureMeleeAttackSkill::SetDamageInfo(const BossParameter& parameter, int type) {
    DamageType = static_cast<uint8_t>(type);
    Damage = parameter.GetDamage(type);
    PlayerDamageType = parameter.GetDamageType(type);
}

// Half of what the sector leaves of 180 degrees lies on each side: a width of 120 gives (180 -
// 120) / 2 = 30 degrees, about 0.52 radians. A wider sector gives a smaller AngleRad, down to 0 at
// 180.
void CreatureMeleeAttackSkill::SetAngle(float degrees) { AngleRad = (180 - degrees) * DEG_TO_RAD / 2; }

}  // namespace zy

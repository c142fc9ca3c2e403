/*
 * Looks up an attack's damage and type by index; at() throws on one out of range, and hard mode
 * turns a damage of 20 into 300.
 */
#include "game/bosses/boss_parameter.h"

#include "base/numbers.h"
#include "game/frame/game_unit.h"

namespace zy {

int BossParameter::GetDamage(int index) const {
    const int damage = DAMAGES.at(index);
    return GameUnit::IsHardMode() ? ToInt(damage * BOSS_HARD_MODE_ATTACK_SCALE) : damage;
}

PlayerDamageType BossParameter::GetDamageType(int index) const { return DAMAGE_TYPES.at(index); }

}  // namespace zy

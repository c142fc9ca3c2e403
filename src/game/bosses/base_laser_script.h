#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "game/frame/player_damage_type.h"

namespace zy {

class BossParameter;
class GameUnit;

// Anything a boss throws, shoots or leaves behind that can hurt a player. Whoever creates it sets its fields.
class BaseLaserScript : public Component {
public:
    void SetDamageInfo(const BossParameter& parameter, int index);
    // Sizes a box collider's width and height, or a sphere collider.
    void SetRadius(float radius);

    int Damage = 0;
    std::uint8_t DamageType = 0;
    zy::PlayerDamageType PlayerDamageType = zy::PlayerDamageType::NORMAL;
    Ref<GameUnit> Attacker;
    float KnockSpeed = 0;
};

}  // namespace zy

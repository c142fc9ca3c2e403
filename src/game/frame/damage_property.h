#pragma once

#include <cstdint>

#include "base/ref.h"
#include "engine/math/vector.h"
#include "game/frame/player_damage_type.h"

namespace zy {

class GameUnit;
enum class EVehicleType;
enum class EVehicleWeaponType;
enum class WeaponType;

// The record of one hit.
struct DamageProperty {
    // From this far, a hit on another player counts as a long shot.
    static constexpr float PLAYER_LONG_HIT_PLAYER_DISTANCE = 35;

    DamageProperty() = default;
    DamageProperty(Ref<GameUnit> attacker, int amount, PlayerDamageType type = PlayerDamageType::NORMAL)
        : attackerGameUnit(attacker), damage(amount), damageType(type) {}

    Ref<GameUnit> attackerGameUnit;  // none for a danger area
    int damage = 0;
    PlayerDamageType damageType = PlayerDamageType::NORMAL;
    AttackerType mAttackerType = AttackerType::PLAYER;
    float buff = 0;  // fractions that the receiver adds to 1
    float debuff = 0;
    bool criticalAttack = false;
    bool isLocal = false;
    bool isActiveSkill = false;

    WeaponType wType{};
    int weaponid = 0;
    uint8_t damageFactor = 0;
    uint8_t EnemySkillType = 0;  // the index of a boss's attack

    bool isVehicle = false;
    EVehicleType vehicleType{};
    EVehicleWeaponType vehicleWeaponType{};

    Vector3 hitForce;
    Vector3 hitpoint;
    Ref<GameUnit> directHitUnit;  // the player whom a rocket struck, as against those in its blast
};

}  // namespace zy

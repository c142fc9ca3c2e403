#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/ref.h"
#include "engine/math/vector.h"
#include "game/frame/player_damage_type.h"

namespace zy {

class BossParameter;
class Collider;

// One attack of a creature, a boss or a melee weapon.
class CreatureSkill {
public:
    static constexpr std::uint8_t NO_DAMAGE_TYPE = 255;
    static constexpr float ONCE_PER_ATTACK = 99;

    Vector2 CheckTime;                         // the window of normalised clip time in which it hits
    std::uint8_t DamageType = NO_DAMAGE_TYPE;  // index into the boss's damage tables
    int Damage = 0;
    zy::PlayerDamageType PlayerDamageType = zy::PlayerDamageType::NORMAL;
    float Interval = ONCE_PER_ATTACK;  // seconds before the same target can be hit again
};

// It hits all round within HitRadius, and in a frontal sector within Radius; or else where its colliders overlap.
class CreatureMeleeAttackSkill : public CreatureSkill {
public:
    void SetDamageInfo(const BossParameter& parameter, int type);

    float Radius() const { return mRadius; }
    float RadiusSqr() const { return mRadius * mRadius; }
    void SetRadius(float radius) { mRadius = radius; }
    float HitRadius() const { return mHitRadius; }
    float HitRadiusSqr() const { return mHitRadius * mHitRadius; }
    void SetHitRadius(float radius) { mHitRadius = radius; }
    // The full width of the sector, in degrees.
    void SetAngle(float degrees);

    std::string AnimationName;
    std::vector<Ref<Collider>> Colliders;
    float KnockDownSpeed = 0;
    Vector2 KnockDownCheckTime{0, 1};
    float AngleRad = 0;  // between the sector's edge and the unit's side axis

private:
    float mRadius = 0;
    float mHitRadius = 0;
};

}  // namespace zy

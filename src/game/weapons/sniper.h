#pragma once

#include "game/frame/effect_pool_type.h"
#include "game/weapons/weapon.h"

namespace zy {

// A scoped rifle: holding the trigger raises the scope, and releasing it fires one piercing shot.
class Sniper : public Weapon {
public:
    Sniper();

    // What tells the rifles apart.
    struct Variant {
        EffectPoolType spark;
        EffectPoolType fireLine;
        EffectPoolType shootMark;
        float fireLineLength;  // of the beam's model
        float damageInterval;  // seconds between two hits of the beam; 0 when it is harmless
    };

    WeaponType GetWeaponType() const override { return WeaponType::Sniper; }
    std::string GetAnimationSuffix() const override { return "Sniper"; }
    bool IsTypeOfLoopShootingWeapon() const override { return false; }
    EAimType GetIdleAimType() const override { return EAimType::ANGLE; }
    EAimType GetAttackAimType() const override { return EAimType::ANGLE; }

    void GunOn() override;
    void GunOff() override;
    void IdleZoom(float deltaTime) override;
    void AttackZoom(float deltaTime) override;
    void UpdateIdleState(float deltaTime) override;
    void StartAttackState() override;
    void UpdateAttackState(float deltaTime) override;
    void Attack(float deltaTime) override;
    void CreateTrajectory() override;

    void UIInit(Object& weaponObj, Ref<Object> weaponObjL) override;
    void CreateTrajectoryUI(Object& avatar, Object& gunObj, Ref<Object> gunObjL) override;

    // Hits what lies on the line from one point through another, as a shot would.
    virtual void ShootDetect(const Vector3& beginPos, const Vector3& endPos);

    void Aim(float deltaTime);
    bool isAiming() const { return startAimTime != 0; }
    bool AttackDoneReadyZoomOut() const;
    const Variant& GetVariant() const;
    EffectPoolType GetSpark() const { return GetVariant().spark; }
    EffectPoolType GetFireLine() const { return GetVariant().fireLine; }
    float GetFireLineLife() const { return FIRE_LINE_LIFE; }
    float GetDamageInterval() const { return GetVariant().damageInterval; }
    float GetFireLineLength() const { return GetVariant().fireLineLength; }

    static constexpr float FIRE_LINE_LIFE = 2;  // seconds that a beam is kept

private:
    bool TryShot(float deltaTime);
    void ShowShot(const Vector3& direction, const Vector3& endPos);

    float startAimTime = 0;
    bool SniperAttack = false;  // this press has had its shot
};

// A sniper rifle whose kills explode.
class UltraSniper : public Sniper {
public:
    static constexpr float EXPLODE_RADIUS = 4;
    static constexpr float EXPLODE_DAMAGE_SCALE = 3;

    UltraSniper();

    WeaponType GetWeaponType() const override { return WeaponType::UltraSniper; }
    void ExplodeAt(const Vector3& pos);
};

}  // namespace zy

/*
 * Declares a weapon whose battle side and menu preview are overrides of Weapon, with getters that
 * choose its effects and a protected ShowShot for showing a shot.
 */
#pragma once

#include "game/frame/effect_pool_type.h"
#include "game/weapons/weapon.h"

namespace zy {

// The automatic rifle: one instant ray for each shot, for as long as the trigger is held.
class AssaultRifle : public Weapon {
public:
    AssaultRifle();

    WeaponType GetWeaponType() const override { return WeaponType::AssaultRifle; }
    std::string GetAnimationSuffix() const override { return "assault"; }
    EAimType GetAttackAimType() const override { return EAimType::LOOK_AT; }

    void Init(Player& carrier) override;
    void Attack(float deltaTime) override;
    void CreateTrajectory() override;
    void StopFire() override;
    void PlayIdleAnim() override;
    void PlaySound() override;
    void StopSound() override;

    void UIInit(Object& weaponObj, Ref<Object> weaponObjL) override;
    void CreateTrajectoryUI(Object& avatar, Object& gunObj, Ref<Object> gunObjL) override;
    void StopSoundForUI(Object& avatar) override;

    // Virtual, unlike the three getters below, so a derived rifle can give a different pooled
    // effect through the same calls.
    virtual EffectPoolType GetBulletEffectPoolType() const;
    EffectPoolType GetShootMark() const;
    const char* GetGunFireString() const;
    float GetBulletSpeed() const;

protected:
    static constexpr float TRACER_SPEED = 75;

    // Takes the speed as an argument, so derived rifles need not use TRACER_SPEED.
    void ShowShot(const Vector3& direction, float tracerSpeed);
};

}  // namespace zy

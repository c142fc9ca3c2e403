/*
 * Declares a rifle that shares one drawing step, ShowShot, between real shots, shots that are only
 * shown and previews, and one setup step, AttachGlow, between play and preview.
 */
#pragma once

#include "game/weapons/weapon.h"

namespace zy {

// An automatic energy rifle whose shots pass through everything up to the first wall.
class LaserRifle : public Weapon {
public:
    LaserRifle();

    WeaponType GetWeaponType() const override { return WeaponType::LaserRifle; }
    std::string GetAnimationSuffix() const override { return "assault"; }
    EAimType GetAttackAimType() const override { return EAimType::LOOK_AT; }

    void Init(Player& carrier) override;
    void Attack(float deltaTime) override;
    void CreateTrajectory() override;
    void StopFire() override;
    void PlayIdleAnim() override;
    void PlaySound() override;

    void UIInit(Object& weaponObj, Ref<Object> weaponObjL) override;
    void CreateTrajectoryUI(Object& avatar, Object& gunObj, Ref<Object> gunObjL) override;

    virtual EffectPoolType GetTrajectoryEffect() const;
    virtual EffectPoolType GetShootMark() const;
    // Not virtual, unlike the two effect getters above: a derived rifle can change how its shots
    // look, but not this speed.
    float GetBulletSpeed() const;

private:
    void AttachGlow();
    void ShowShot(const Vector3& direction);
};

}  // namespace zy

#pragma once

#include "engine/math/quaternion.h"
#include "game/weapons/weapon.h"

namespace zy {

// What the two shotguns share: one attack is a spread of pellets, each on a ray of its own.
class PelletGun : public Weapon {
public:
    PelletGun();

    std::string GetAnimationSuffix() const override { return "shotgun"; }
    bool IsTypeOfLoopShootingWeapon() const override { return false; }
    EAimType GetIdleAimType() const override { return EAimType::ANGLE; }
    EAimType GetAttackAimType() const override { return EAimType::ANGLE; }
    // The menus count two pellets.
    float SimpleDamage() const override { return 2 * Weapon::SimpleDamage(); }
    float ShownDamageByLevel(int atLevel) const override { return 2 * GetDamageByLevel(atLevel); }

    void Init(Player& carrier) override;
    void Attack(float deltaTime) override;
    void CreateTrajectory() override;
    void CreateTrajectoryUI(Object& avatar, Object& gunObj, Ref<Object> gunObjL) override;
    void PlayBlankShootSound() override;
    // The models have no pump that moves by itself.
    void PlayPumpAnimation() {}

protected:
    struct Load {
        EffectPoolType sparks;
        EffectPoolType trajectory;
        EffectPoolType mark;
        Rays rays;
    };

    virtual Load GetLoad() const = 0;
    // The way the effect of this device's shot points.
    virtual Quaternion TrajectoryRotation() const;

private:
    void ShowShot(const Vector3& soundPosition, const Quaternion& trajectoryRotation) const;
};

class ShotGun : public PelletGun {
public:
    ShotGun();

    WeaponType GetWeaponType() const override { return WeaponType::ShotGun; }
    int BulletCount() const override { return sbulletCount; }
    void SetBulletCount(int count) override { sbulletCount = count; }

private:
    Load GetLoad() const override;

    static inline int sbulletCount = 0;
};

// Its pellets pass through bodies.
class LaserShotGun : public PelletGun {
public:
    LaserShotGun();

    WeaponType GetWeaponType() const override { return WeaponType::LaserShotGun; }
    int BulletCount() const override { return sbulletCount; }
    void SetBulletCount(int count) override { sbulletCount = count; }
    EffectPoolType GetTrajectory() const;

    void Init(Player& carrier) override;
    void UIInit(Object& weaponObj, Ref<Object> weaponObjL) override;
    void GunOn() override;
    void GunOff() override;
    void PlayIdleAnim() override;
    void PlayFireAnim() override;
    void StopGunAnim() override;

private:
    Load GetLoad() const override;
    Quaternion TrajectoryRotation() const override;
    void AttachGlow(Object& model);

    static inline int sbulletCount = 0;

    Ref<Object> LightIdle;
    Ref<Object> LightShoot;
    Timer mAnimationTimer;
};

}  // namespace zy

#pragma once

#include "game/weapons/weapon.h"

namespace zy {

// What rocket launchers and fists share: each attack sends an exploding projectile towards the aim point.
class Launcher : public Weapon {
public:
    Launcher();

    bool IsTypeOfLoopShootingWeapon() const override { return false; }
    EAimType GetIdleAimType() const override { return EAimType::ANGLE; }
    EAimType GetAttackAimType() const override { return EAimType::ANGLE; }
    void IdleZoom(float deltaTime) override;
    void AttackZoom(float deltaTime) override;

protected:
    static constexpr float PREVIEW_SCALE = 0.5f;

    // The way from the muzzle to the aim point.
    Vector3 ShotDirection();
    // Fires one projectile, with its sound, and tells the other devices.
    Ref<ProjectileScript> Fire(EffectPoolType pool);
};

}  // namespace zy

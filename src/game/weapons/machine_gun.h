#pragma once

#include "game/weapons/assault_rifle.h"

namespace zy {

class GameUnit;

// Fires from two barrels in turn, and hits harder the longer it stays on one target.
class MachineGun : public AssaultRifle {
public:
    MachineGun();

    WeaponType GetWeaponType() const override { return WeaponType::MachineGun; }
    std::string GetAnimationSuffix() const override { return "jiatelin"; }
    EffectPoolType GetBulletEffectPoolType() const override { return EffectPoolType::W30_TRAJECTORY; }

    void Init(Player& carrier) override;
    void GunOn() override;
    void UpdateAttackState(float deltaTime) override;
    DamageProperty CreateDamageProperty() const override;

    void UIInit(Object& weaponObj, Ref<Object> weaponObjL) override;
    void CreateTrajectoryUI(Object& avatar, Object& gunObj, Ref<Object> gunObjL) override;

    // Every hit adds a stack; a hit on another unit first halves them.
    void SetHitTarget(Ref<GameUnit> target);
    int GetStackNum() const { return stackNum; }

private:
    void FindBarrels(Object& model);
    void SwitchBarrel();

    int stackNum = 0;
    Ref<GameUnit> lastHitTarget;
    int mCurrentGunPoint = 0;
    Ref<Object> gunfire1;
    Ref<Object> gunfire2;
};

}  // namespace zy

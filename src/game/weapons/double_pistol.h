/*
 * Declares a weapon that carries a second model, gunL, beside the inherited Gun, with muzzle and
 * flash objects for the second hand. A left flag passed to DrawShot and Muzzle picks the gun, and
 * mIsLeftFire holds the turn between shots. Derived weapons change the look through the virtual
 * effect getters, DrawShot and FlashesWhenShown.
 */
#pragma once

#include "game/frame/effect_pool_type.h"
#include "game/weapons/weapon.h"

namespace zy {

// A pistol in each hand, fired in turn.
class DoublePistol : public Weapon {
public:
    DoublePistol();

    WeaponType GetWeaponType() const override { return WeaponType::DoublePistol; }
    std::string GetAnimationSuffix() const override { return "DoubleP"; }
    EAimType GetAttackAimType() const override { return EAimType::LOOK_AT; }

    void Init(Player& carrier) override;
    void CreateGun() override;
    void GetRenderers() override;
    void EnableGunObject(bool bEnable) override;
    void GunOn() override;
    void Attack(float deltaTime) override;
    void CreateTrajectory() override;
    void StopFire() override;
    void PlayIdleAnim() override;
    void PlaySound() override;

    void UIInit(Object& weaponObj, Ref<Object> weaponObjL) override;
    void CreateTrajectoryUI(Object& avatar, Object& gunObj, Ref<Object> gunObjL) override;
    // Both models have to be listed, or a caller that walks the held models would miss the second
    // gun.
    std::vector<Ref<Object>> HeldModels() const override { return {Gun, gunL}; }

    virtual EffectPoolType GetTrajectoryEffect() const { return EffectPoolType::W6_TRAJECTORY; }
    virtual EffectPoolType GetShootMark() const { return EffectPoolType::W4_SHOOT_MARK; }

protected:
    // Draws a shot of one of the guns.
    virtual void DrawShot(bool left, const Vector3& direction);
    // Whether the muzzles flash for a shot that is only shown.
    virtual bool FlashesWhenShown() const { return true; }
    // The left-hand muzzle fields are private, so derived classes reach a muzzle through this.
    Object& Muzzle(bool left) const;

    Ref<Object> gunL;

private:
    void FindMuzzles(Object& right, Object& left);
    void ShowFlashes(bool shown);

    Ref<Object> gunfireL;
    Ref<Object> gunfireObjL;
    bool mIsLeftFire = false;
};

}  // namespace zy

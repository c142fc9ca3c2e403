/*
 * Declares a weapon that keeps its own small state machine within the attack state of Weapon. The
 * overrides are its entry points, and the private methods are the steps between charge, release
 * and the end of a burst. Energy, shots left and the inner state persist between updates, so
 * leaving the gun has to reset them.
 */
#pragma once

#include "game/weapons/weapon.h"

namespace zy {

// Stores energy while the trigger is held, and on release fires a burst of piercing shots that grows with it.
class RailGun : public Weapon {
public:
    // ECharge lasts from the press to the first shot, and EFire from there until the burst has
    // settled.
    enum class EInnerState { EIdle = 0, ECharge = 1, EFire = 2 };

    static constexpr float BULLET_SPEED = 150;
    static constexpr float MaxEnergy = 100;

    WeaponType GetWeaponType() const override { return WeaponType::RailGun; }
    std::string GetAnimationSuffix() const override { return "RailGun"; }

    void Init(Player& carrier) override;
    void GunOn() override;
    void GunOff() override;
    void IdleZoom(float deltaTime) override;
    void AttackZoom(float deltaTime) override;
    void StartIdleState() override;
    void UpdateIdleState(float deltaTime) override;
    void StartAttackState() override;
    void UpdateAttackState(float deltaTime) override;
    void EndAttackState() override;
    bool GetInputFireStatus() override;
    bool CoolDown() const override;
    void Attack(float deltaTime) override;
    void CreateTrajectory() override;
    void StopFire() override;

    void UIInit(Object& weaponObj, Ref<Object> weaponObjL) override;
    void CreateTrajectoryUI(Object& avatar, Object& gunObj, Ref<Object> gunObjL) override;

    // Between 0 and 1, as charging stops at MaxEnergy.
    float GetEnergyPercentage() const { return mCurrentEnergy / MaxEnergy; }
    void SetChargeActive(bool enable);

private:
    void BeginCharge();
    void Release();
    void BeginShot();
    void DrawShot(const Vector3& direction, float scale, float speed);
    void AnimateBody();
    bool IsBurstOver() const;
    void AfterBurst(bool fire);

    EInnerState mInnerState = EInnerState::EIdle;
    Ref<Object> mChargeVFX;
    float mCurrentEnergy = 0;
    float mChargeSpeed = 66;  // energy a second of holding
    float mShotEnergy = 25;   // a step of the burst table
    float mDamageScale = 1;
    uint8_t mOnlineFactor = 0;
    int mShootTimes = 0;  // left in this burst
    // Set until the first shot of a burst has left; CoolDown then changes to the shorter interval.
    bool mFirstShoot = false;
    // The trigger at the last update, from which a release is recognised.
    bool mLastFire = false;
    float mRobotFireStartTime = 0;
    float mRobotFireDuration = 0;
};

}  // namespace zy

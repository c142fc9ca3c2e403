#pragma once

#include "game/weapons/swordplay.h"
#include "game/weapons/weapon.h"

namespace zy {

// A bow that looses two exploding arrows at once. A double press turns it into a sword, and a long press back again.
class BowSword : public Weapon {
public:
    enum class EInnerState { EBow = 0, ESword = 1 };

    static constexpr float SwordAttackFrequency = 1.2f;
    static constexpr float MeleeAttackRadius1 = 3;  // the blade's normal swing reaches less far than the sword's

    BowSword();

    WeaponType GetWeaponType() const override { return WeaponType::BowSword; }
    std::string GetAnimationSuffix() const override;
    bool IsTypeOfLoopShootingWeapon() const override { return false; }
    PlayerDamageType GetDamageType() const override;
    SkillsType BoothType() const override;
    SkillsType AccType() const override;
    float AttackFrequency() const override;
    int BulletCount() const override { return sbulletCount; }
    void SetBulletCount(int count) override { sbulletCount = count; }

    void Init(Player& carrier) override;
    void CreateGun() override;
    void GunOn() override;
    void GunOff() override;
    void EnableGunObject(bool bEnable) override;
    void AttackZoom(float deltaTime) override;
    void StartIdleState() override;
    void StartAttackState() override;
    void UpdateAttackState(float deltaTime) override;
    void Loop(float deltaTime) override;
    void Attack(float deltaTime) override;

    void UIInit(Object& weaponObj, Ref<Object> weaponObjL) override;
    void CreateTrajectoryUI(Object& avatar, Object& gunObj, Ref<Object> gunObjL) override;
    void UIShowTail();

    // The bow's attack clip, or, as a blade, the next swing's.
    std::string GetAttackAnim(bool enableFly, bool isMoving);
    void ChangeToBow();
    void ChangeToSword();
    // The form alone, without the models: for the menus.
    EInnerState GetInnerState() const { return mInnerState; }
    void SetInnerState(EInnerState state) { mInnerState = state; }

private:
    bool IsSword() const { return mInnerState == EInnerState::ESword; }
    void TakeForm(EInnerState form);
    void AnnounceForm() const;
    void Fire(Object& point);

    static inline int sbulletCount = 0;

    Swordplay swordplay;
    EInnerState mInnerState = EInnerState::EBow;
    Ref<Object> mBow;
    Ref<Object> mSword;
    std::string mCurrentAttackAnimation;  // the bow's; the blade keeps its own
    Ref<Object> gunfire2;
    bool mLastFire = false;
    float mPressTime = 0;      // how long the trigger has been held in sword form
    float mLastPressTime = 0;  // when it was last pressed in bow form
};

}  // namespace zy

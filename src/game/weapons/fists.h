#pragma once

#include "game/weapons/launcher.h"

namespace zy {

class Animation;

// A gauntlet that throws an exploding shot with each punch.
class Fist : public Launcher {
public:
    WeaponType GetWeaponType() const override { return WeaponType::Fist; }
    std::string GetAnimationSuffix() const override { return "fist"; }
    virtual EffectPoolType GetFistVFX() const { return EffectPoolType::W8_FIST; }

    void Init(Player& carrier) override;
    void Attack(float deltaTime) override;
    void PlayIdleAnim() override;

    void UIInit(Object& weaponObj, Ref<Object> weaponObjL) override;
    void CreateTrajectoryUI(Object& avatar, Object& gunObj, Ref<Object> gunObjL) override;

protected:
    virtual void Throw();

private:
    Ref<Animation> mAnimation;
};

// Lobs its shot, which takes up the soldier's run and hits harder from afar.
class MythFist : public Fist {
public:
    WeaponType GetWeaponType() const override { return WeaponType::Myth370Fist; }
    EffectPoolType GetFistVFX() const override { return EffectPoolType::W31_ROCKET; }

private:
    void Throw() override;
    float RunningBonus() const;
};

// Each punch is a burst of four shots.
class QuadrupleFist : public Fist {
public:
    static constexpr int MAX_BULLET_COUNT = 4;
    static constexpr float BULLET_INTERVAL = 0.1f;

    WeaponType GetWeaponType() const override { return WeaponType::QuadrupleFist; }
    EffectPoolType GetFistVFX() const override { return EffectPoolType::W8_FIST_EXP; }

    void LoadConfig(uint8_t ownedState) override;
    void GunOn() override;
    void Attack(float deltaTime) override;
    void Loop(float deltaTime) override;

private:
    int mCurrentBulletCount = MAX_BULLET_COUNT;  // of this burst, fired so far
    float mLastBulletTime = 0;
};

}  // namespace zy

#pragma once

#include "engine/animation/wrap_mode.h"
#include "game/weapons/swordplay.h"
#include "game/weapons/weapon.h"

namespace zy {

class Animation;

// The laser sword. Each attack is a swing that cuts twice in front, or by chance a spin that cuts all around.
class Sword : public Weapon {
public:
    static constexpr float MeleeAttackRadius1 = 4;  // the normal swing's reach in front

    Sword();

    WeaponType GetWeaponType() const override { return WeaponType::Sword; }
    std::string GetAnimationSuffix() const override { return "LaserSword"; }
    bool IsTypeOfLoopShootingWeapon() const override { return false; }

    void Init(Player& carrier) override;
    void UIInit(Object& weaponObj, Ref<Object> weaponObjL) override;
    void GunOn() override;
    void GunOff() override;
    void AttackZoom(float /*deltaTime*/) override {}
    void StartIdleState() override;
    void UpdateAttackState(float deltaTime) override;
    void Loop(float deltaTime) override;
    void Attack(float deltaTime) override;

    // Clips of the sword's own model, forwards and backwards. A clip that the model lacks is ignored.
    virtual void PlayAnimation(const std::string& name, WrapMode mode);
    virtual void PlayRevertAnimition(const std::string& name, WrapMode mode);
    bool AnimationPlayed(const std::string& name, float percent) const;
    // Chooses the next swing, normal or by chance a spin, and names its clip.
    std::string GetAttackAnim(bool enableFly, bool isMoving) { return swordplay.GetAttackAnim(enableFly, isMoving); }
    // The clip of the model's own that goes with a swing.
    std::string GetAttackAnim() const { return GunID == 26 ? "open" : ""; }

private:
    void PlayOwnClip(const std::string& name, WrapMode mode, float speed);

    Swordplay swordplay;
    Ref<Animation> mAnimation;
};

}  // namespace zy

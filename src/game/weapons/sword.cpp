/*
 * Connects the shared sword fighting logic to a weapon and plays the clips of the sword's own
 * model. UpdateAttackState starts and ends swings, while Loop follows the running swing and lets
 * it cut.
 */
#include "game/weapons/sword.h"

#include "engine/animation/animation.h"
#include "engine/core/object.h"
#include "game/frame/bone_name.h"

namespace zy {

Sword::Sword() : swordplay(*this, {.MeleeAttackRadius1 = MeleeAttackRadius1, .normalFactor = 0, .spinFactors = {0, 1}, .spinCutsSound = true}) {}

void Sword::Init(Player& carrier) {
    BindToCarrier(carrier);
    CreateGun();
    PutInHand(*Gun, BoneName::Weapon);
    mAnimation = Gun->GetComponent<Animation>();
    // Prepare reads the carrier and the weapon's damage, so the carrier is bound first.
    swordplay.Prepare();
    swordplay.FindTrail(*Gun);
    GunOff();
    SetWeaponShootSpeed();
}

void Sword::UIInit(Object& weaponObj, Ref<Object> /*weaponObjL*/) {
    mAnimation = weaponObj.GetComponent<Animation>();
    swordplay.FindTrail(weaponObj);
}

void Sword::GunOn() {
    ShowModel(true);
    SetWeaponShootSpeed();
}

void Sword::GunOff() {
    ShowModel(false);
    swordplay.StopTrail();
}

void Sword::StartIdleState() { swordplay.StopTrail(); }

void Sword::Attack(float /*deltaTime*/) {
    // Nothing is hit here; the cuts come later, from Loop.
    MarkAttack();
    swordplay.StartTrail();
}

void Sword::UpdateAttackState(float /*deltaTime*/) {
    if (CoolDown()) {
        AttackOrShow();
        swordplay.StartSwing(false);
    } else {
        swordplay.Recover();
    }
    swordplay.FinishWhenReleased();
}

void Sword::Loop(float /*deltaTime*/) {
    // Swings on other devices are only seen, so no cut is counted twice.
    if (IsHeldByLocalPlayer()) swordplay.Step();
}

void Sword::PlayAnimation(const std::string& name, WrapMode mode) { PlayOwnClip(name, mode, 1); }

void Sword::PlayRevertAnimition(const std::string& name, WrapMode mode) { PlayOwnClip(name, mode, -1); }

void Sword::PlayOwnClip(const std::string& name, WrapMode mode, float speed) {
    const auto clip = mAnimation ? mAnimation->State(name) : nullptr;
    const bool held = mode == WrapMode::ClampForever;
    // A held clip still on its way is left alone, even when the other direction is asked for.
    if (!clip || (held && mAnimation->IsPlaying(name) && !AnimationPlayed(name, 1))) return;
    clip->speed = speed;
    // Asked again with the new speed. A clip resting at 1 is finished forwards and stays; played
    // backwards it is not, so it runs from 1 to 0.
    if (held && AnimationPlayed(name, 1)) return;
    clip->wrap = mode;
    mAnimation->Play(name);
    clip->SetNormalizedTime(speed < 0 ? 1 : 0);
}

bool Sword::AnimationPlayed(const std::string& name, float percent) const {
    const auto clip = mAnimation ? mAnimation->State(name) : nullptr;
    if (!clip) return false;
    // For 0.75, a forward clip must reach 0.75 and a backward one must fall to 0.25.
    return clip->speed >= 0 ? clip->NormalizedTime() >= percent : clip->NormalizedTime() <= 1 - percent;
}

}  // namespace zy

/*
 * Adds barrel switching and a damage bonus for repeated hits to the assault rifle.
 * UpdateAttackState spins the barrels, fires when the cooldown allows and returns to idle once
 * firing ends. SetHitTarget keeps the stack count, and CreateDamageProperty turns it into damage
 * for later shots.
 */
#include "game/weapons/machine_gun.h"

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/core/object.h"
#include "game/frame/animation_string.h"
#include "game/frame/damage_property.h"
#include "game/frame/global.h"
#include "game/fx/audio_name.h"
#include "game/player/player.h"
#include "game/weapons/carrier_clips.h"
#include "game/weapons/weapon_fx.h"

namespace zy {

namespace {
constexpr const char* BARREL_CLIP = "attack";
constexpr float BARREL_BLEND_SECONDS = 0.1f;
constexpr float BONUS_PER_STACK = 0.01f;
}  // namespace

MachineGun::MachineGun() { FireSoundName = AudioName::MACHINE_GUN; }

void MachineGun::Init(Player& carrier) {
    AssaultRifle::Init(carrier);
    FindBarrels(*Gun);
}

void MachineGun::UIInit(Object& weaponObj, Ref<Object> weaponObjL) {
    // A model that has fired before may have left its flash on the second barrel.
    if (gunfireObj && gunfireObj->IsInside(weaponObj)) gunfireObj->AttachTo(*GetGunFire(weaponObj));
    AssaultRifle::UIInit(weaponObj, weaponObjL);
    FindBarrels(weaponObj);
}

void MachineGun::FindBarrels(Object& model) {
    gunfire1 = GetGunFire(model);
    gunfire2 = model.Find("Point02");
    // Starting again at 0 makes the first shot from any newly found model leave from Point02.
    mCurrentGunPoint = 0;
}

void MachineGun::SwitchBarrel() {
    // The old count decides: 0 gives gunfire2, 1 gives gunfire1, 2 gives gunfire2 again. The flash
    // then moves along to the chosen barrel.
    GunFire = mCurrentGunPoint++ % 2 == 1 ? gunfire1 : gunfire2;
    if (gunfireObj) gunfireObj->AttachTo(*GunFire);
}

void MachineGun::GunOn() {
    Weapon::GunOn();
    lastHitTarget = nullptr;
    stackNum = 0;
}

void MachineGun::UpdateAttackState(float /*deltaTime*/) {
    Animation& barrels = *Gun->GetComponent<Animation>();
    barrels.State(BARREL_CLIP)->wrap = WrapMode::Loop;
    barrels.CrossFade(BARREL_CLIP, BARREL_BLEND_SECONDS);

    const CarrierClips clips(*player, GetAnimationSuffix());
    if (CoolDown()) {
        SwitchBarrel();
        AttackOrShow();
        clips.FireFromTheHip();
    }
    // The attack goes on while the button is held, or until the running clip ends if the weapon
    // waits for it. Only after that are the soldier and barrels put to rest.
    if (IsFireHeld() || (waitForAttackAnimationStop && clips.IsStillAttacking(AnimationString::RunAttackUp))) return;
    player->ChangeToIdleState();
    barrels.Stop(BARREL_CLIP);
    clips.Rest();
}

void MachineGun::SetHitTarget(Ref<GameUnit> target) {
    // Halving drops the remainder and the new hit then adds one: 7 stacks become 3, then 4. The
    // cap applies last.
    if (target != lastHitTarget) stackNum /= 2;
    stackNum = std::min<int>(stackNum + 1, Global::MACHINEGUN_MAX_STACK_NUM);
    lastHitTarget = target;
}

DamageProperty MachineGun::CreateDamageProperty() const {
    DamageProperty record = CreateSkillDamageProperty();
    // Each stack adds one percent of the skill damage, so 200 with 25 stacks becomes 250.
    record.damage += ToInt(static_cast<float>(record.damage) * (static_cast<float>(stackNum) * BONUS_PER_STACK));
    record.damageFactor = static_cast<uint8_t>(stackNum);
    return record;
}

void MachineGun::CreateTrajectoryUI(Object& avatar, Object& /*gunObj*/, Ref<Object> /*gunObjL*/) {
    WeaponFx::PlayFor(FireSoundName, avatar);
    // Uses the barrels found by UIInit, not the gun object passed in, so UIInit must have run on
    // this model.
    SwitchBarrel();
    ShowShot(GunFire->Forward(), TRACER_SPEED);
}

}  // namespace zy

/*
 * Fires two pistols in turn, with mIsLeftFire naming the muzzle for the next shot. Attack shoots
 * and draws, CreateTrajectory only draws a shot along the carrier's aim, and CreateTrajectoryUI
 * shows both guns firing at once in the preview. All three draw through DrawShot, which a derived
 * gun can replace. FindMuzzles must have run before any of them uses a muzzle.
 */
#include "game/weapons/double_pistol.h"

#include "base/random.h"
#include "engine/core/object.h"
#include "engine/render/renderer.h"
#include "game/frame/bone_name.h"
#include "game/frame/damage_property.h"
#include "game/frame/effect_name.h"
#include "game/fx/audio_name.h"
#include "game/player/player.h"
#include "game/weapons/fire_line_script.h"
#include "game/weapons/weapon_fx.h"

namespace zy {

namespace {
// Aiming sets a muzzle upright, so this is how far the pistols lean inwards while they fire.
constexpr float MUZZLE_ROLL = 70;
}  // namespace

DoublePistol::DoublePistol() { FireSoundName = AudioName::GUN_06_DoublePistol; }

void DoublePistol::Init(Player& carrier) {
    BindToCarrier(carrier);
    CreateGun();
    PutInHand(*Gun, BoneName::Weapon);
    PutInHand(*gunL, BoneName::WeaponL);
    FindMuzzles(*Gun, *gunL);
    // The opposite signs make the two pistols lean as mirror images.
    GunFire->SetLocalEulerAngles({0, 0, -MUZZLE_ROLL});
    gunfireL->SetLocalEulerAngles({0, 0, MUZZLE_ROLL});
    RotatePivot = CreatePivot(*GunFire);
    RotatePivotL = CreatePivot(*gunfireL);
    playSoundTimer.SetTimer(AttackFrequency(), true);
    // GunOff is virtual, so a derived gun's version runs here, before the rest of its own Init.
    GunOff();
}

void DoublePistol::UIInit(Object& weaponObj, Ref<Object> weaponObjL) {
    FindMuzzles(weaponObj, *weaponObjL);
    StopFire();
}

void DoublePistol::FindMuzzles(Object& right, Object& left) {
    GunFire = GetGunFire(right);
    gunfireL = GetGunFire(left);
    gunfireObj = WeaponFx::Attached(*GunFire, EffectName::W6_SPARK);
    gunfireObjL = WeaponFx::Attached(*gunfireL, EffectName::W6_SPARK);
}

Object& DoublePistol::Muzzle(bool left) const { return left ? *gunfireL : *GunFire; }

void DoublePistol::CreateGun() {
    // Created before the base call, so that overrides the base may call, such as GetRenderers,
    // already find the left gun.
    gunL = Instantiate(ModelPath(GetPrefabLevel()));
    Weapon::CreateGun();
}

void DoublePistol::GetRenderers() {
    Weapon::GetRenderers();
    if (!gunL) return;
    // Inactive parts count too, so a hidden left gun still has its renderers listed.
    const auto left = gunL->GetComponentsInChildren<Renderer>(Search::IncludeInactive);
    gunRenderers.insert(gunRenderers.end(), left.begin(), left.end());
}

void DoublePistol::EnableGunObject(bool bEnable) {
    WeaponFx::SetShown(Gun, bEnable);
    WeaponFx::SetShown(gunL, bEnable);
}

void DoublePistol::GunOn() {
    Weapon::GunOn();
    mIsLeftFire = Random::Range(0, 2) == 0;
}

void DoublePistol::Attack(float /*deltaTime*/) {
    ShowFlashes(true);
    // The shot returns the direction it took, and the drawing follows that. The side is switched
    // last, as both steps must use the same muzzle.
    DrawShot(mIsLeftFire, ShootAlongAim(Muzzle(mIsLeftFire), CreateDamageProperty(), GetShootMark(), Rays::Stop));
    MarkAttack();
    mIsLeftFire = !mIsLeftFire;
}

void DoublePistol::CreateTrajectory() {
    MarkAttack();
    if (FlashesWhenShown()) ShowFlashes(true);
    DrawShot(mIsLeftFire, CarrierAim());
    mIsLeftFire = !mIsLeftFire;
}

void DoublePistol::CreateTrajectoryUI(Object& avatar, Object& gunObj, Ref<Object> gunObjL) {
    WeaponFx::PlayAt(FireSoundName, avatar.Position());
    // Looked up at every call, since the caller passes the models in and they may have changed.
    FindMuzzles(gunObj, *gunObjL);
    if (FlashesWhenShown()) ShowFlashes(true);
    // Each gun fires along its own muzzle, and the alternation is left untouched.
    for (const bool left : {false, true}) DrawShot(left, Muzzle(left).Forward());
}

void DoublePistol::DrawShot(bool left, const Vector3& direction) {
    FireLineScript::Fire(GetTrajectoryEffect(), Muzzle(left).Position(), direction);
}

void DoublePistol::ShowFlashes(bool shown) {
    WeaponFx::SetShown(gunfireObj, shown);
    WeaponFx::SetShown(gunfireObjL, shown);
}

void DoublePistol::StopFire() { ShowFlashes(false); }

void DoublePistol::PlayIdleAnim() { StopFire(); }

void DoublePistol::PlaySound() {
    // The timer was set to the attack interval in Init, so calls that come faster than the shots
    // add no extra sounds.
    if (playSoundTimer.Ready2()) WeaponFx::PlayAt(FireSoundName, player->GetPosition());
}

}  // namespace zy

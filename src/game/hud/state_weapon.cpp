/*
 * Holds the list of battle weapons, steps through it at each press and has the player change to
 * the weapon it lands on. Update calls Refresh for as long as the list is empty, so the button
 * fills itself once the player and his weapons are there. It also draws the rail gun's charge each
 * frame.
 */
#include "game/hud/state_weapon.h"

#include "game/fx/audio_name.h"
#include "game/hud/hud_context.h"
#include "game/player/input_controller.h"
#include "game/weapons/rail_gun.h"
#include "gui/gui.h"

namespace zy {

using namespace HudContext;

ZY_COMPONENT(StateWeapon);

namespace {

constexpr float CHARGE_BAR_WIDTH = 118;

}  // namespace

void StateWeapon::Describe(Fields& f) {
    f("m_Weapon", m_Weapon).Required();
    f("m_Background", m_Background).Required();
    f("ChangeWeaponIcon", ChangeWeaponIcon).Required();
    f("ChargeBarObject", ChargeBarObject).Required();
    f("ChargeBarSprite", ChargeBarSprite).Required();
    f("ChargeHighlight", ChargeHighlight).Required();
    f("InitHighlightPos", InitHighlightPos).Required();
    f("FullChargeEffect", FullChargeEffect).Required();
    f("KeepFiringMark", KeepFiringMark);
}

void StateWeapon::Refresh() {
    const Ref<LocalPlayer> player = Soldier();
    if (!player || player->IsBoss) return;
    mBagWeaponList = DeviceProfile().GetBattleWeapons();
    ChangeWeaponIcon->SetActive(mBagWeaponList.size() > 1);
    // A weapon in hand that is not in the list counts as the first one, which Equip then gives
    // him.
    mCurrentIndex = std::max(0, IndexOf(mBagWeaponList, player->GetWeapon()));
    if (!mBagWeaponList.empty()) Equip();
}

void StateWeapon::Equip() {
    const Weapon& weapon = *At(mBagWeaponList, mCurrentIndex);
    m_Weapon->SetSpriteName("weapons_" + std::to_string(weapon.GunID));
    // The index here counts battle weapons, not places in the bag, so it has to be translated.
    Soldier()->ChangeWeaponInBag(DeviceProfile().GetWeaponBagIndex(weapon));
    // Asked after the change, so that the bar follows the new weapon.
    ChargeBarObject->SetActive(static_cast<bool>(Soldier()->GetWeapon().As<RailGun>()));
}

void StateWeapon::ChangeWeapon() {
    PlayUnplacedSound(AudioName::MENU_BOTTON_DRAG);
    Equip();
}

void StateWeapon::OnPress(bool isPressed) {
    // A release restores the background even if the press was refused.
    if (!isPressed) return m_Background->SetSpriteName("weapon_bk");
    if (mBagWeaponList.empty() || !Soldier() || Soldier()->IsInVehicleState()) return;
    m_Background->SetSpriteName("weapon_bk1");
    // Wraps round: of 3 weapons, index 2 is followed by 0. The check for an empty list above keeps
    // this from dividing by zero.
    mCurrentIndex = (mCurrentIndex + 1) % Count(mBagWeaponList);
    ChangeWeapon();
}

void StateWeapon::ChangeWeaponByJoystick() {
    OnPress(true);
    OnPress(false);
}

void StateWeapon::Show() {
    SetShown(m_Weapon, true);
    gui::SetHitBoxEnabled(Owner(), true);
}

void StateWeapon::Hide() {
    SetShown(m_Weapon, false);
    gui::SetHitBoxEnabled(Owner(), false);
}

void StateWeapon::Update() {
    if (mBagWeaponList.empty()) Refresh();
    // Switched on, it fires until it is switched off: with no finger on the trigger, only this tells him so.
    const Ref<LocalPlayer> player = Soldier();
    SetShown(KeepFiringMark, player && player->inputController && player->inputController->AutoFireSwitch);
    const Ref<RailGun> railGun = player ? player->GetWeapon().As<RailGun>() : nullptr;
    if (!railGun) return;
    const float charge = railGun->GetEnergyPercentage();
    ChargeBarSprite->SetFillAmount(charge);
    // Slides left as the charge falls: at 0.25 it stands 0.75 * 118 = 88.5 left of its place at
    // full charge.
    ChargeHighlight->Owner().SetLocalPosition(
        {InitHighlightPos->LocalPosition().x - (1 - charge) * CHARGE_BAR_WIDTH, 0, 0});
    SetShown(FullChargeEffect, charge >= 1);
    SetShown(ChargeHighlight, charge > 0 && charge < 1);
}

}  // namespace zy

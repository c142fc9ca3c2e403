#include "game/menus/loadout/weapon_level_up_window.h"

#include "base/text.h"
#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/fx/audio_name.h"
#include "game/menus/loadout/equipment_support.h"
#include "game/profile/user_state.h"
#include "game/weapons/weapon.h"
#include "gui/gui.h"

namespace zy {
namespace {

// The ends of the bars.
constexpr float MAX_FIRE_RATE = 14;
constexpr float MIN_SPEED = -2;
constexpr float MAX_SPEED = 2;

constexpr float RING_SECONDS = 0.2f;
constexpr float RING_END_SCALE = 2;

}  // namespace

ZY_COMPONENT(WeaponLevelUpWindow);

void WeaponLevelUpWindow::Open(Weapon& weapon, int oldLevel, int newLevel) {
    Instantiate(TEMPLATE_PATH)->GetComponent<WeaponLevelUpWindow>()->Init(weapon, oldLevel, newLevel);
}

void WeaponLevelUpWindow::Describe(Fields& f) {
    f("WeaponIcon", WeaponIcon).Required();
    f("InnerRound", InnerRound).Required();
    f("LevelLabelMove", LevelLabelMove).Required();
    f("OldLevelLabel", OldLevelLabel).Required();
    f("NewLevelLabel", NewLevelLabel).Required();
    f("LevelUpBlinking", LevelUpBlinking).Required();
    f("DamageBaseLabel", DamageBaseLabel).Required();
    f("DamageUpLabel", DamageUpLabel).Required();
    f("DamageBaseSprite", DamageBaseSprite).Required();
    f("DamageUpSprite", DamageUpSprite).Required();
    f("FireRateBaseLabel", FireRateBaseLabel).Required();
    f("FireRateBaseSprite", FireRateBaseSprite).Required();
    f("SpeedBaseLabel", SpeedBaseLabel).Required();
    f("SpeedBaseSprite", SpeedBaseSprite).Required();
    f("ConfirmButton", ConfirmButton).Required();
    f("m_StateTime_1", m_StateTime_1);
    f("m_StateTime_2", m_StateTime_2);
    f("m_StateTime_3", m_StateTime_3);
}

void WeaponLevelUpWindow::Start() { gui::BindClick(*this, &WeaponLevelUpWindow::OnButtonClick, {ConfirmButton}); }

void WeaponLevelUpWindow::Init(Ref<Weapon> weapon, int oldLevel, int newLevel) {
    if (!weapon) return DestroyNow(Owner());
    mNeedUpdate = true;
    WeaponIcon->SetSpriteName(Equipment::IconName(CustomizeItemType::Weapon, weapon->GetGunID()));
    OldLevelLabel->SetNumber(oldLevel);
    NewLevelLabel->SetNumber(newLevel);

    const float before = weapon->GetDamageByLevel(oldLevel);
    const float after = weapon->GetDamageByLevel(newLevel);
    const float most = weapon->GetDamageByLevel(Global::MAX_LEVEL_WEAPONW);
    mNewDamageFill = after / most;
    DamageBaseSprite->SetFillAmount(before / most);
    DamageUpSprite->SetFillAmount(before / most);
    DamageBaseLabel->SetNumber(CeilToInt(before));
    DamageUpLabel->SetText("+" + std::to_string(CeilToInt(after - before)));

    const Equipment::WeaponFigures figures = Equipment::FiguresOfWeapon(weapon->GetGunID());
    const float fireRate = figures.interval > 0 ? 1 / figures.interval : 1;
    FireRateBaseSprite->SetFillAmount(fireRate / MAX_FIRE_RATE);
    FireRateBaseLabel->SetText(FloatText(fireRate, 2));
    SpeedBaseSprite->SetFillAmount(InverseLerp(MIN_SPEED, MAX_SPEED, figures.speed));
    SpeedBaseLabel->SetText(FloatText(figures.speed, 1));
}

void WeaponLevelUpWindow::Update() {
    if (!mNeedUpdate) return;
    m_Time += Time::RealDelta();
    if (!std::exchange(mStateEntered, true)) return EnterState();

    if (mState == State::GrowingDamage) {
        DamageUpSprite->SetFillAmount(
            Lerp(DamageBaseSprite->FillAmount(), mNewDamageFill, m_Time / m_TotalIncreaseTime));
    }
    const std::array lengths{m_StateTime_1, m_StateTime_2, m_StateTime_3};
    if (mState == State::Done || m_Time < At(lengths, mState)) return;
    mState = static_cast<State>(static_cast<int>(mState) + 1);
    mStateEntered = false;
    m_Time = 0;
}

void WeaponLevelUpWindow::EnterState() {
    if (mState == State::MovingLevels) {
        LevelLabelMove->PlayForward();
    } else if (mState == State::GrowingDamage) {
        LevelUpBlinking->PlayForward();
        DamageUpLabel->Owner().SetActive(true);
    } else if (mState == State::Done) {
        gui::TweenAlpha::Begin(*InnerRound, RING_SECONDS, 0);
        gui::TweenScale::Begin(*InnerRound, RING_SECONDS, Vector3::ONE * RING_END_SCALE);
    }
}

void WeaponLevelUpWindow::OnButtonClick(Ref<Object> button) {
    if (button != ConfirmButton) return;
    Equipment::PlayMenuSound(AudioName::MENU_BOTTON_OK);
    DestroyNow(Owner());
}

}  // namespace zy

/*
 * Fills a pop-up with a weapon's figures before and after an upgrade, then plays a short show in
 * four steps. Open makes the window from its template and calls Init, which sets the labels and
 * bars and lets Update run. Update counts real time within the current step and moves to the next
 * when that time is up; the last step has no end, and the window then waits for its button.
 */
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

// Shots a second that fill the bar: a weapon with 7 fills half of it.
constexpr float FIRE_RATE_AT_FULL_BAR = 14;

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
    // Update does nothing until mNeedUpdate is set below, so a window without a weapon never
    // starts its show.
    if (!weapon) return DestroyNow(Owner());
    mTargetWeapon = weapon;
    mOldLevel = oldLevel;
    mNewLevel = newLevel;
    mNeedUpdate = true;
    WeaponIcon->SetSpriteName(Equipment::IconName(CustomizeItemType::Weapon, weapon->GetGunID()));

    const float before = weapon->ShownDamageByLevel(oldLevel);
    const float after = weapon->ShownDamageByLevel(newLevel);
    // The damage bar is scaled to the weapon's own damage at the highest level, so a full bar
    // means fully upgraded, not strongest of all weapons.
    mMaxDamage = weapon->ShownDamageByLevel(Global::MAX_LEVEL_WEAPONW);

    const Equipment::WeaponFigures figures = Equipment::FiguresOfWeapon(weapon->GetGunID());
    // A weapon without an interval is shown with a rate of 1, which also avoids a division by
    // zero.
    const float fireRate = figures.interval > 0 ? 1 / figures.interval : 1;
    mMaxFireRate = FIRE_RATE_AT_FULL_BAR;
    OldLevelLabel->SetNumber(oldLevel);
    NewLevelLabel->SetNumber(newLevel);

    // Share of the bar to add in a second. From 100 to 120 damage with a maximum of 200 and 0.25
    // seconds, it is 20 / 50 = 0.4, which takes the bar from 0.5 to 0.6.
    mDeltaDamageFill = (after - before) / (m_TotalIncreaseTime * mMaxDamage);
    DamageBaseSprite->SetFillAmount(before / mMaxDamage);
    // This bar starts level with the base bar, and grows past it in the third step.
    DamageUpSprite->SetFillAmount(before / mMaxDamage);
    // Each figure is rounded up as every menu shows Power, and the gain is told between the two, so that the figure
    // and its gain add up to the Power the weapon now reads.
    DamageBaseLabel->SetNumber(CeilToInt(before));
    // With 10.2 before and 11.9 after, the labels read 11 and +1, which makes the 12 shown
    // elsewhere; rounding up the gain of 1.7 by itself would give +2.
    DamageUpLabel->SetText("+" + std::to_string(CeilToInt(after) - CeilToInt(before)));

    FireRateBaseSprite->SetFillAmount(fireRate / mMaxFireRate);
    FireRateBaseLabel->SetText(FloatText(fireRate, 2));
    // The bar runs from mMinSpeed to mMaxSpeed, -2 to 2, so a speed of 0 fills half of it and a
    // speed of 1 three quarters.
    SpeedBaseSprite->SetFillAmount((figures.speed - mMinSpeed) / (mMaxSpeed - mMinSpeed));
    SpeedBaseLabel->SetText(FloatText(figures.speed, 1));
}

bool WeaponLevelUpWindow::Enters(int state) {
    const std::array entered{&mState1_Entered, &mState2_Entered, &mState3_Entered, &mState4_Entered};
    // The flag is touched only when the state matches, so asking about another step does not use
    // up that step's first frame.
    return mState == state && !std::exchange(*At(entered, state), true);
}

// A step ends on a frame after its first, never on the first itself.
void WeaponLevelUpWindow::Update() {
    if (!mNeedUpdate) return;
    const float delta = Time::RealDelta();
    m_Time += delta;
    bool ends = false;
    if (mState == STATE_1) {
        ends = !Enters(STATE_1) && m_Time >= m_StateTime_1;
    } else if (mState == STATE_2) {
        if (Enters(STATE_2)) {
            LevelLabelMove->PlayForward();
        } else {
            ends = m_Time >= m_StateTime_2;
        }
    } else if (mState == STATE_3) {
        if (Enters(STATE_3)) {
            LevelUpBlinking->PlayForward();
            DamageUpLabel->Owner().SetActive(true);
            // Growth has its own clock, which starts on the next frame, when GrowDamageBar is
            // first called.
            m_InceaseTime = 0;
        } else {
            GrowDamageBar(delta);
            ends = m_Time >= m_StateTime_3;
        }
    } else if (Enters(STATE_4)) {
        gui::TweenAlpha::Begin(*InnerRound, RING_SECONDS, 0);
        gui::TweenScale::Begin(*InnerRound, RING_SECONDS, Vector3::ONE * RING_END_SCALE);
    }
    if (!ends) return;
    mState++;
    // Time beyond the step's end is dropped, not carried into the next step.
    m_Time = 0;
}

void WeaponLevelUpWindow::GrowDamageBar(float delta) {
    m_InceaseTime += delta;
    // m_StateTime_3 has to be longer than m_TotalIncreaseTime, as 1 is than 0.25, or the step ends
    // before the bar gets to this target.
    const float target = mTargetWeapon->ShownDamageByLevel(mNewLevel) / mMaxDamage;
    if (m_InceaseTime <= m_TotalIncreaseTime) {
        DamageUpSprite->SetFillAmount(std::min(DamageUpSprite->FillAmount() + mDeltaDamageFill * delta, target));
    } else {
        DamageUpSprite->SetFillAmount(target);  // so that steps of uneven length end where they should
    }
}

// The button works at any point of the show, which is then cut short.
void WeaponLevelUpWindow::OnButtonClick(Ref<Object> button) {
    if (button != ConfirmButton) return;
    Equipment::PlayMenuSound(AudioName::MENU_BOTTON_OK);
    DestroyNow(Owner());
}

}  // namespace zy

/*
 * Offers a weapon's next levels in bulk for mithril. The push script builds one page and one page
 * mark for each plan that fits under the level cap, and follows the scrolling to light the right
 * mark and arrows. Each page works out its own price, takes the payment and raises the weapon,
 * then closes the whole offer through its parent. The profile's note of the offer is cleared when
 * the push script is destroyed, whichever way it was closed.
 */
#include "game/shop/weapon_upgrade_push_script.h"

#include <array>
#include <cmath>

#include "base/text.h"
#include "engine/core/fields.h"
#include "game/frame/game_app.h"
#include "game/frame/localization_manager.h"
#include "game/menus/loadout/customize_ui_script.h"
#include "game/menus/loadout/equipment_support.h"
#include "game/menus/loadout/weapon_level_up_window.h"
#include "game/profile/user_state.h"
#include "game/shop/push_compare_script.h"
#include "game/shop/store_support.h"
#include "game/weapons/weapon.h"
#include "gui/gui.h"

namespace zy {
namespace {

struct Plan {
    int levels;
    // The share that is still paid: 0.8 means 80 percent of the regular price.
    float priceOff;
    const char* saleSprite;
};
// Has to stay sorted by rising levels, because Init stops at the first plan that passes the cap.
// Each share should also occur once, since the page finds its sale sprite by it.
constexpr std::array<Plan, 3> PLANS{{{Global::WEAPON_UPGRADE_PUSH_UP_LEVELS[0], Global::WEAPON_UPGRADE_PUSH_OFF[0], "sale_5"},
                                     {Global::WEAPON_UPGRADE_PUSH_UP_LEVELS[1], Global::WEAPON_UPGRADE_PUSH_OFF[1], "sale_6"},
                                     {Global::WEAPON_UPGRADE_PUSH_UP_LEVELS[2], Global::WEAPON_UPGRADE_PUSH_OFF[2], "sale_7"}}};
constexpr auto GOLD_PER_MITHRIL = static_cast<float>(Global::WEAPON_UPGRADE_PUSH_MITHRIL_EXCHANGE_RATE);
constexpr float ARROW_SCROLL = 2.8f;

}  // namespace

ZY_COMPONENT(WeaponUpgradePlanScript);
ZY_COMPONENT(WeaponUpgradePushScript);

void WeaponUpgradePlanScript::Describe(Fields& f) {
    f("BuyButton", BuyButton)("SaleOffIcon", SaleOffIcon)("NormalPrice", NormalPrice)("Price", Price);
    f("ReduceLine", ReduceLine)("WeaponIcon", WeaponIcon)("CurrentLevel", CurrentLevel)("GoalLevel", GoalLevel);
    f("DamageCompare", DamageCompare)("FireRateCompare", FireRateCompare)("SpeedCompare", SpeedCompare);
}

void WeaponUpgradePlanScript::Init(Weapon& targetWeapon, int oldLevel, int newLevel, float priceOff,
                                   WeaponUpgradePushScript& parent) {
    mParent = parent;
    mTargetWeapon = targetWeapon;
    mOldLevel = oldLevel;
    mNewLevel = newLevel;
    WeaponIcon->SetSpriteName("weapons_" + std::to_string(targetWeapon.GetGunID()));
    CurrentLevel->SetNumber(oldLevel);
    GoalLevel->SetNumber(newLevel);
    for (const auto& bars : {DamageCompare, FireRateCompare, SpeedCompare}) {
        bars->InitForWeaponUpgradePush(targetWeapon, oldLevel, newLevel);
    }
    const int gold = targetWeapon.GetUpgradePriceToLevel(oldLevel, newLevel);
    // Turns the gold price into mithril, takes the share and rounds up, so a small price does not
    // fall to 0. At a rate of 100, 4550 gold at a share of 0.9 gives 45.5, then 40.95, and costs
    // 41.
    mMithril = ToInt(std::ceil(static_cast<float>(gold) / GOLD_PER_MITHRIL * priceOff));
    CheckPrice();
    NormalPrice->SetText(GroupedText(gold));
    // The line that strikes out the gold price takes its width from the label, so the text has to
    // be set first.
    ReduceLine->SetWidth(NormalPrice->Width());
    for (const Plan& plan : PLANS) {
        // An exact comparison works here because the share arrives unchanged from the same table.
        if (plan.priceOff == priceOff) SaleOffIcon->SetSpriteName(plan.saleSprite);
    }
    gui::BindClick(*this, &WeaponUpgradePlanScript::OnButtonClick, {BuyButton});
}

// The false marks the amount as mithril. Update calls this each frame, so the label is kept
// current while the offer is open.
void WeaponUpgradePlanScript::CheckPrice() { Price->SetText(Equipment::Cost{mMithril, false}.ColoredText()); }

void WeaponUpgradePlanScript::OnButtonClick() {
    const Equipment::Cost cost{mMithril, false};
    if (!Store::CheckAffordable(cost, *this)) return;
    cost.Pay();
    // One call for each level gained, each told the final goal: from 3 to 6 the calls run for 3, 4
    // and 5. The mithril for all of them has been paid above.
    for (int level = mOldLevel; level < mNewLevel; level++) mTargetWeapon->UpgradeByPlan(mNewLevel);
    // Payment and levels go into the same save.
    GameApp::GetInstance().Save();
    // The loadout behind the offer shows the weapon's new level and power at once.
    if (const Ref<CustomizeUIScript> loadout = CustomizeUIScript::mInstance) loadout->Init();
    WeaponLevelUpWindow::Open(*mTargetWeapon, mOldLevel, mNewLevel);
    // Comes last, since it destroys the offer that this page belongs to.
    mParent->Close();
}

void WeaponUpgradePlanScript::OnMsgButtonClick(UIMsg& whichMsg, UIMsg::UIMsgButton buttonId) {
    // The result can be dropped, because this page asks no other question.
    Store::AnswerNotEnough(whichMsg, buttonId);
}

void WeaponUpgradePushScript::Describe(Fields& f) {
    f("ExitButton", ExitButton)("LeftArrow", LeftArrow)("RightArrow", RightArrow);
    f("PlanPanel", PlanPanel)("PlanGrid", PlanGrid)("PlanTemplate", PlanTemplate)("CenterOnChild", CenterOnChild);
    f("BarGrid", BarGrid)("BarTemplate", BarTemplate);
}

void WeaponUpgradePushScript::OnCreate() {
    gui::BindClick(*this, &WeaponUpgradePushScript::OnButtonClick, {ExitButton, LeftArrow, RightArrow});
    CenterOnChild->onFinished.Add(*this, &WeaponUpgradePushScript::DragFinished);
    // Both arrows stay hidden until the first page has been centred and DragFinished knows its
    // neighbours.
    LeftArrow->SetActive(false);
    RightArrow->SetActive(false);
}

void WeaponUpgradePushScript::OnDestroy() { Equipment::Profile().ClearWeaponUpgradeID(); }

void WeaponUpgradePushScript::Init(Weapon& weapon) {
    const int level = weapon.Level();
    for (const Plan& terms : PLANS) {
        // With a cap of 10 and steps of 1, 3 and 5, a weapon at level 8 would get the first plan
        // alone, as 8 + 3 passes the cap.
        if (level + terms.levels > Global::MAX_LEVEL_WEAPONW) break;
        // Taken before the list grows, so a page and its mark share a number: Plan00 with Bar00,
        // then 01.
        const std::string number = "0" + std::to_string(mPlanList.size());
        const Ref<Object> page = gui::AddCell(*PlanTemplate, PlanGrid->Owner());
        const Ref<Object> bar = gui::AddCell(*BarTemplate, BarGrid->Owner());
        page->SetName("Plan" + number);
        bar->SetName("Bar" + number);
        WeaponUpgradePlanScript& plan = *mPlanList.emplace_back(page->GetComponent<WeaponUpgradePlanScript>());
        plan.Init(weapon, level, level + terms.levels, terms.priceOff, *this);
        plan.Bar = bar->GetComponent<gui::Sprite>();
    }
    // Happens when not even the shortest plan fits. DragFinished relies on a list that is not
    // empty.
    if (mPlanList.empty()) return Close();
    PlanGrid->Reposition();
    BarGrid->Reposition();
    // Follows the layout of the grids, because the centring needs the pages in their places.
    CenterOnChild->Recenter();
}

void WeaponUpgradePushScript::DragFinished() {
    const Ref<Object> centered = CenterOnChild->CenteredObject();
    if (!centered) return;
    const Ref<WeaponUpgradePlanScript> selected = centered->GetComponent<WeaponUpgradePlanScript>();
    for (const auto& plan : mPlanList) plan->Bar->SetSpriteName(plan == selected ? "move_u" : "move_n");
    // The first page has no left arrow and the last no right one; a single plan shows neither.
    LeftArrow->SetActive(selected != mPlanList.front());
    RightArrow->SetActive(selected != mPlanList.back());
}

void WeaponUpgradePushScript::OnButtonClick(Ref<Object> button) {
    // The arrows just scroll, while the exit button asks first.
    if (button != ExitButton) return PlanPanel->Scroll(button == LeftArrow ? -ARROW_SCROLL : ARROW_SCROLL);
    UIMsgBox::GetInstance()->ShowMessage(this, Localize("LOC_PROMO_DESC_12"), UIMsgBox::TYPE_QUERY,
                                         UIMsgBox::EVENT_GIVE_UP_WEAPON_UPGRADE_FAVORABLE);
}

void WeaponUpgradePushScript::OnMsgButtonClick(UIMsg& whichMsg, UIMsg::UIMsgButton buttonId) {
    if (Store::AnswerNotEnough(whichMsg, buttonId)) return;
    UIMsgBox::GetInstance()->CloseMessage();
    // A refusal closes the question and leaves the offer open.
    if (buttonId == UIMsg::UIMsgButton::Ok) Close();
}

void WeaponUpgradePushScript::Close() { Destroy(Owner()); }

}  // namespace zy

/*
 * Keeps a row of icons for the player's flasks, active skills, shields and weapon charge, and
 * shows a description while one is held down. StateBuff decides on a short interval which icons
 * should exist, and creates or destroys them through Keep. Each icon carries a StateBuffContent,
 * which is told its kind once by Init and then reads its own mask and count from the skill, player
 * or weapon on every update. Presses go back through StateBuff::mInstance to the one description
 * panel that all icons share.
 */
#include "game/hud/state_buff.h"

#include "base/text.h"
#include "game/frame/localization_manager.h"
#include "game/hud/hud_context.h"
#include "game/skills/advanced_skill.h"
#include "game/skills/item.h"
#include "game/skills/player_skill.h"
#include "game/weapons/charge_double_pistol.h"
#include "game/weapons/machine_gun.h"
#include "gui/gui.h"

namespace zy {

using namespace HudContext;
using enum StateBuff::EBuffType;

ZY_COMPONENT(StateBuff);
ZY_COMPONENT(StateBuffContent);

namespace {

// Seconds between checks of which icons should exist. The masks and counts on the icons are not
// held to it.
constexpr float CHECK_INTERVAL = 0.1f;
constexpr float ICON_ALPHA = 0.8f;
constexpr int STATE_ICON_SIZE = 50;

}  // namespace

void StateBuff::Describe(Fields& f) {
    f("BuffTemplate", BuffTemplate).Required();
    f("grid", grid).Required();
    f("DescriptionObj", DescriptionObj).Required();
    f("DescriptionFrame", DescriptionFrame).Required();
    f("DescriptionLabel", DescriptionLabel).Required();
}

void StateBuff::Start() {
    mInstance = this;
    mLastUpdateTime = Time::Now();
    // Flask icons are made here once. The returned references are dropped, so the checks in Update
    // neither renew nor remove them.
    for (const Ref<Item>& flask : DeviceProfile().GetFlaskItemList()) AddBuff(FLASK, nullptr, flask);
}

Ref<Object> StateBuff::AddBuff(EBuffType type, Ref<AdvancedSkill> skill, Ref<Item> item) {
    const Ref<Object> icon = gui::AddCell(*BuffTemplate, grid->Owner());
    StateBuffContent& content = *icon->GetComponent<StateBuffContent>();
    content.Init(type, skill, item);
    content.SetAlpha(ICON_ALPHA);
    grid->Reposition();
    return icon;
}

// Safe to call on every check with the same answer: it acts only when the wanted state and the
// reference disagree. The caller's reference is the sole record of whether the icon exists, so it
// is emptied on removal, and a later call can make a new icon.
void StateBuff::Keep(Ref<Object>& icon, bool wanted, EBuffType type, Ref<AdvancedSkill> skill) {
    if (wanted && !icon) {
        icon = AddBuff(type, skill);
    } else if (!wanted && icon) {
        DestroyNow(std::exchange(icon, nullptr));
        grid->Reposition();
    }
}

void StateBuff::Update() {
    if (Time::Now() - mLastUpdateTime < CHECK_INTERVAL) return;
    mLastUpdateTime = Time::Now();
    const Ref<LocalPlayer> player = Soldier();
    if (!player) return;
    CheckSkills(*player);
    const WeaponType weapon = player->GetWeapon()->GetWeaponType();
    Keep(ShieldBuffObject, player->ItemShield() >= 1, SHIELD);
    Keep(MachineGunStackObject, weapon == WeaponType::MachineGun, MACHINE_GUN_STACK);
    Keep(ChargeGunStackObject, weapon == WeaponType::ChargeDoublePistol, NIGHTMARE_CHARGE);
}

// Several skills may share an id, and its icon stays while any of them is active.
void StateBuff::CheckSkills(const Player& player) {
    std::vector<int> activeIds;
    for (const auto& skill : player.GetSkills().GetAdvancedSkills()) {
        if (skill->GetBuffState() != EBuffState::NONE && !skill->GetIconName().empty() && skill->IsActived()) {
            activeIds.push_back(skill->GetExternalId());
            // The lookup adds an empty entry for an id not seen before, which Keep then fills. A
            // second active skill with the same id finds the icon there and adds none.
            Keep(mActivedAdvancedSkillBuffs[skill->GetExternalId()], true, SKILL, skill.get());
        }
        if (skill->GetOnTriggerType() == EOnTriggerType::OPEN_SUPER_SHIELD) {
            // Nothing here passes false for this icon, so it stays once made. While the skill is
            // inactive, its content shows an empty mask and no text instead.
            Keep(SuperShieldObject, true, SUPER_SHIELD, skill.get());
        }
    }
    // Bound by reference, so that Keep empties the entry in the map itself. Entries stay after
    // their icon has gone, and are skipped while empty.
    for (auto& [id, icon] : mActivedAdvancedSkillBuffs) {
        if (!Contains(activeIds, id)) Keep(icon, false, SKILL);
    }
}

void StateBuff::ShowDescription(const std::string& desc, const std::string& frameSpriteName) {
    DescriptionLabel->SetText(desc);
    DescriptionFrame->SetSpriteName(frameSpriteName);
    DescriptionObj->SetActive(true);
}

void StateBuff::HideDescription() { SetShown(DescriptionObj, false); }

void StateBuffContent::Describe(Fields& f) {
    f("BuffIcon", BuffIcon).Required();
    f("BuffFrame", BuffFrame).Required();
    f("CountDownMask", CountDownMask).Required();
    f("FoldCount", FoldCount).Required();
}

void StateBuffContent::SetLook(const std::string& sprite, int width, int height) {
    BuffIcon->SetSpriteName(sprite);
    BuffIcon->SetSize(width, height);
}

void StateBuffContent::Init(StateBuff::EBuffType type, Ref<AdvancedSkill> skill, Ref<Item> item) {
    mEBuffType = type;
    mSkill = skill;
    mItem = item;
    switch (type) {
        case FLASK:
            // The flask's own icon, as the shop and the stock-up window draw it. Sprites share one library, and the
            // numbers past the flasks' ids belong to the potions: "item_18" is the skill-recharge potion.
            if (item) SetLook(item->GetIconName(), 65, 80);
            break;
        case SKILL:
            if (!skill) break;
            SetLook(skill->GetIconName(), 60, 56);
            BuffFrame->SetSpriteName(skill->GetBuffState() == EBuffState::DEBUFF ? "buff_2" : "buff_1");
            break;
        case SHIELD: return SetLook("BuffICON1", STATE_ICON_SIZE, STATE_ICON_SIZE);
        case MACHINE_GUN_STACK: return SetLook("BuffICON3", STATE_ICON_SIZE, STATE_ICON_SIZE);
        case NIGHTMARE_CHARGE: return SetLook("BuffICON4", STATE_ICON_SIZE, STATE_ICON_SIZE);
        case SUPER_SHIELD: return SetLook("BuffICON5", STATE_ICON_SIZE, STATE_ICON_SIZE);
    }
}

void StateBuffContent::SetAlpha(float alpha) {
    // Multiplies what each widget already has, so parts keep their relative transparency: a widget
    // at 0.5 goes to 0.4 with 0.8. A second call would fade the icon further.
    for (const auto& widget : Owner().GetComponentsInChildren<gui::Widget>()) widget->SetAlpha(widget->Alpha() * alpha);
}

void StateBuffContent::Update() {
    const Ref<LocalPlayer> player = Soldier();
    if (mEBuffType == SKILL && mSkill) {
        CountDownMask->SetFillAmount(mSkill->ActivedTimePercentage());
        FoldCount->SetText(mSkill->GetStackTimes() >= 1 ? std::to_string(mSkill->GetStackTimes()) : "");
    } else if (mEBuffType == SUPER_SHIELD && mSkill) {
        const float spent = mSkill->ActivedTimePercentage();
        // The mask runs opposite to the number: at 0.25 the mask is filled to 0.75 and the text is
        // made from 25.
        CountDownMask->SetFillAmount(mSkill->IsActived() ? 1 - spent : 0);
        FoldCount->SetText(mSkill->IsActived() ? FloatText(spent * 100, 2) : "");
    } else if (mEBuffType == SHIELD && player) {
        // Both are converted before dividing, to keep the fraction: 30 of 120 fills 0.25.
        CountDownMask->SetFillAmount(static_cast<float>(player->ItemShield()) /
                                     static_cast<float>(player->MaxItemShield()));
    } else if (mEBuffType == MACHINE_GUN_STACK && player) {
        // The weapon may change before the next check removes this icon. The cast then finds no
        // such gun, and the last count stays.
        if (const auto gun = player->GetWeapon().As<MachineGun>()) FoldCount->SetNumber(gun->GetStackNum());
    } else if (mEBuffType == NIGHTMARE_CHARGE && player) {
        if (const auto pistols = player->GetWeapon().As<ChargeDoublePistol>())
            FoldCount->SetNumber(pistols->GetCharge());
    }
}

std::string StateBuffContent::Description() const {
    switch (mEBuffType) {
        case FLASK: return mItem ? mItem->GetBuffDesc() : "";
        case SKILL: return mSkill ? mSkill->GetBuffDesc() : "";
        case SHIELD: return Localize("LOC_BUFF_TIPS_0");
        case MACHINE_GUN_STACK: return Localize("LOC_BUFF_TIPS_12");
        case NIGHTMARE_CHARGE: return Localize("LOC_BUFF_TIPS_14");
        case SUPER_SHIELD: return Localize("LOC_BUFF_TIPS_15");
    }
    return {};
}

void StateBuffContent::OnPress(bool isPressed) {
    // Recorded before the early return, because OnDestroy relies on it.
    mIsPressed = isPressed;
    if (!StateBuff::mInstance) return;
    if (isPressed && !Description().empty()) {
        StateBuff::mInstance->ShowDescription(Description(), BuffFrame->SpriteName());
    } else {
        StateBuff::mInstance->HideDescription();
    }
}

void StateBuffContent::OnDestroy() {
    // An icon can be removed while it is held down, so its description is closed here as if it had
    // been released.
    if (mIsPressed) OnPress(false);
}

}  // namespace zy

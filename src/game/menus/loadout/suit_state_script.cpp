/*
 * Shows which armour set the pieces make and tells what a change would cost. mSuitElements and
 * mSuitIds hold the pieces being tried on: RefreshFromEquiped fills them from the worn set, and
 * Refresh replaces one part. Both then redraw the marks and, if the box is open, its text. The
 * questions about broken suits, changed bonuses and lost skills compare these two arrays with the
 * profile's worn set and change nothing.
 */
#include "game/menus/loadout/suit_state_script.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "game/frame/localization_manager.h"
#include "game/menus/loadout/equipment_support.h"
#include "game/profile/user_state.h"
#include "game/skills/advanced_skill.h"
#include "game/skills/armor_set.h"
#include "gui/gui.h"

namespace zy {

namespace {

bool GivesSkillButton(ArmorSet& sets, const ArmorSet::Pieces& elements, const ArmorSet::Pieces& suitIds) {
    // In a whole suit the first piece's id stands for the suit; otherwise the set id is worked out
    // from the four elements.
    const bool suit = ArmorSet::hasSuitBonus(suitIds);
    const SkillGroup& bonus = sets.GetSkillGropById(suit ? suitIds[0] : ArmorSet::CalculateSetId(elements), suit);
    return std::ranges::any_of(bonus.GetAdvancedSkills(), [](const auto& skill) {
        return skill->GetOnTriggerType() == EOnTriggerType::ACTIVE_SKILL;
    });
}

}  // namespace

ZY_COMPONENT(SuitStateScript);

void SuitStateScript::Describe(Fields& f) {
    f("Suits", Suits);
    f("Highlight", Highlight);
    f("suitBonus", suitBonus).Required();
    f("bk", bk).Required();
    f("m_Detial_Object", m_Detial_Object);
    f("m_SuitName", m_SuitName);
    f("m_SuitDescription", m_SuitDescription);
    f("realBk", realBk);
}

void SuitStateScript::OnCreate() { RefreshFromEquiped(); }

bool SuitStateScript::hasSuitBonus() const { return ArmorSet::hasSuitBonus(mSuitIds); }

std::string SuitStateScript::BrokenSuitName() const {
    const ArmorSet& worn = *Equipment::Profile().mCurrentArmorSet;
    if (!worn.hasSuitBonus() || hasSuitBonus()) return "";
    return worn.GetName();
}

std::pair<std::string, std::string> SuitStateScript::ChangedSetBonuses() const {
    ArmorSet& worn = *Equipment::Profile().mCurrentArmorSet;
    // The question concerns mixed sets only, so a whole suit on either side gives an empty pair,
    // as does a worn set without a name.
    if (worn.hasSuitBonus() || hasSuitBonus() || worn.GetName().empty()) return {};
    // Sets of one name may differ in their bonus, which the description tells.
    const std::string tried = worn.GetDescription(mSuitElements, mSuitIds);
    if (tried == worn.GetDescription()) return {};
    return {worn.GetDescription(), tried};
}

bool SuitStateScript::LosesSkillButton() const {
    ArmorSet& worn = *Equipment::Profile().mCurrentArmorSet;
    return GivesSkillButton(worn, worn.GetElementSets(), worn.GetSuitIds()) &&
           !GivesSkillButton(worn, mSuitElements, mSuitIds);
}

void SuitStateScript::SetHighlight(int index) {
    // Without a frame object nothing is done, and the marks do not blink either.
    if (!Highlight) return;
    // An index outside the marks means that no part is chosen: no mark matches it below, so none
    // blinks and the frame is hidden.
    mHighlightIndex = HasIndex(Suits, index) ? index : NO_PART;
    for (int part = 0; part < Count(Suits); part++) {
        const Ref<gui::TweenColor> blink = Suits[part]->Owner().GetComponent<gui::TweenColor>();
        blink->Replay();
        // After Replay, so that the chosen mark alone ends up enabled, whatever Replay does to the
        // others.
        blink->SetEnabled(part == index);
        if (part == index) Highlight->SetLocalPosition(Suits[part]->Owner().LocalPosition());
    }
    RefreshSuitBk();
}

// The two displays exclude each other: a whole suit shows suitBonus and hides the marks, their
// background and the frame. The frame also needs a chosen part.
void SuitStateScript::RefreshSuitBk() {
    const bool wholeSuit = hasSuitBonus();
    for (int part = 0; part < Count(Suits); part++) {
        Suits[part]->SetSpriteName(Equipment::SetMarkName(At(mSuitElements, part)));
        Suits[part]->Owner().SetActive(!wholeSuit);
    }
    bk->SetActive(!wholeSuit);
    suitBonus->SetActive(wholeSuit);
    if (Highlight) Highlight->SetActive(!wholeSuit && mHighlightIndex != NO_PART);
}

void SuitStateScript::RefreshFromEquiped() {
    const ArmorSet& worn = *Equipment::Profile().mCurrentArmorSet;
    mSuitElements = worn.GetElementSets();
    mSuitIds = worn.GetSuitIds();
    RefreshTempInfo();
}

// bodyType is the index of the part in both arrays, and both entries change before anything is
// redrawn, so that no half-changed piece is shown.
void SuitStateScript::Refresh(int bodyType, int setElement, int suitId) {
    At(mSuitElements, bodyType) = ToByte(setElement);
    At(mSuitIds, bodyType) = ToByte(suitId);
    RefreshTempInfo();
}

void SuitStateScript::RefreshTempInfo() {
    // A closed box keeps its old text, since showDetailWithTween brings it up to date on opening.
    if (IsDetailOpen()) {
        ArmorSet& sets = *Equipment::Profile().mCurrentArmorSet;
        if (m_SuitName) m_SuitName->SetText(Localize(sets.GetName(mSuitElements, mSuitIds)));
        if (m_SuitDescription) m_SuitDescription->SetText(Localize(sets.GetDescription(mSuitElements, mSuitIds)));
    }
    RefreshSuitBk();
}

bool SuitStateScript::IsDetailOpen() const { return m_Detial_Object && m_Detial_Object->ActiveSelf(); }

void SuitStateScript::OnClick() {
    // Nothing here sets it back, so after one click AutoShowDetail and AutoHideDetail leave the
    // box as the player put it.
    isAutoShow = false;
    if (IsDetailOpen()) {
        HideDetail();
    } else {
        showDetailWithTween();
    }
}

void SuitStateScript::showDetailWithTween() {
    if (m_Detial_Object && !IsDetailOpen()) {
        // Opened before RefreshTempInfo, which writes the text only into an open box. A box that
        // is already open does not replay its tweens.
        m_Detial_Object->SetActive(true);
        for (const Ref<gui::Tween>& opening : m_Detial_Object->GetComponents<gui::Tween>()) opening->Replay();
    }
    if (realBk) realBk->SetActive(true);
    RefreshTempInfo();
}

void SuitStateScript::HideDetail() {
    if (m_Detial_Object) m_Detial_Object->SetActive(false);
    if (realBk) realBk->SetActive(false);
}

// Only the new type counts: a suit part opens the box, anything else closes it.
void SuitStateScript::AutoShowDetail(CustomizeItemType, CustomizeItemType newType) {
    if (isAutoShow && IsSuitPart(newType)) {
        showDetailWithTween();
    } else {
        AutoHideDetail();
    }
}

void SuitStateScript::AutoHideDetail() {
    if (isAutoShow) HideDetail();
}

}  // namespace zy

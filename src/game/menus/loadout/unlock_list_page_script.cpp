/*
 * Lists what a new rank or a cleared stage has unlocked, one row for each skill, weapon or piece
 * of armour. OpenByLevelUp and OpenByStageClear both call Open first, which empties the three
 * lists and the old rows, then collect the matches and let GenerateUnlockedContents build the
 * rows. With nothing to show, the page acts as if the confirm button had been pressed.
 * mIsForCampain, set in Open, decides which result page a button leaves.
 */
#include "game/menus/loadout/unlock_list_page_script.h"

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "game/frame/localization_manager.h"
#include "game/fx/audio_name.h"
#include "game/hud/pvp_result_page_ui.h"
#include "game/hud/result_page_ui.h"
#include "game/menus/loadout/equipment_support.h"
#include "game/profile/user_state.h"
#include "game/skills/armor.h"
#include "game/skills/pvp_skill.h"
#include "game/skills/pvp_skill_manager.h"
#include "game/weapons/weapon.h"
#include "gui/gui.h"

namespace zy {
namespace {

using Equipment::Profile;

// The weapons and the armour for which the test holds.
template <class Test>
void FindEquipment(Test isUnlocked, std::vector<Ref<Weapon>>& weapons, std::vector<Ref<Armor>>& armor) {
    // Matches are added to the lists without emptying them, which relies on Open having done so.
    // The test is called with both weapons and armour, so it has to compile for either type.
    for (const auto& [id, weapon] : Profile().GetWeapons()) {
        if (isUnlocked(*weapon)) weapons.emplace_back(*weapon);
    }
    for (const auto& pieces : Profile().GetArmor()) {
        for (const std::shared_ptr<Armor>& piece : pieces) {
            if (isUnlocked(*piece)) armor.emplace_back(*piece);
        }
    }
}

}  // namespace

ZY_COMPONENT(UnlockContentScript);
ZY_COMPONENT(UnlockListPageScript);

void UnlockContentScript::Describe(Fields& f) {
    f("Icon", Icon).Required();
    f("Type", Type).Required();
    f("Name", Name).Required();
}

void UnlockContentScript::Init(const std::string& icon, const std::string& type, const std::string& name) {
    Icon->SetSpriteName(icon);
    Type->SetText(type);
    Name->SetText(name);
}

void UnlockListPageScript::Describe(Fields& f) {
    f("RankObj", RankObj).Required();
    f("RankIcon", RankIcon).Required();
    f("RankName", RankName).Required();
    f("RankLevel", RankLevel).Required();
    f("NewEquipTable", NewEquipTable);
    f("ConfirmButton", ConfirmButton).Required();
    f("GoCustomButton", GoCustomButton);
    f("UnlockList", UnlockList).Required();
    f("UnlockSkillTemplate", UnlockSkillTemplate).Required();
    f("UnlockWeaponTemplate", UnlockWeaponTemplate).Required();
    f("UnlockEquipTemplate", UnlockEquipTemplate).Required();
    f("EffectObj", EffectObj).Required();
    f("TweenEffects", TweenEffects);
}

void UnlockListPageScript::OnCreate() {
    RankObj->SetActive(false);
    EffectObj->SetActive(false);
    gui::BindClick(*this, &UnlockListPageScript::OnButtonClicked, {ConfirmButton, GoCustomButton});
    IsGoToCustomize = false;
}

void UnlockListPageScript::Open(bool forCampaign) {
    Equipment::PlayMenuSound(AudioName::MENU_BOTTON_EQUIPPED);
    mIsForCampain = forCampaign;
    // OnCreate hides the rank block, so the page is activated first and the block is set
    // afterwards.
    Owner().SetActive(true);
    RankObj->SetActive(!forCampaign);
    if (NewEquipTable) NewEquipTable->SetActive(forCampaign);
    // Rows of an earlier opening hang under the list and would otherwise stand before the new
    // ones.
    gui::DestroyChildren(UnlockList->Owner());
    UnlockedSkills.clear();
    UnlockedWeapons.clear();
    UnlockedEquips.clear();
}

void UnlockListPageScript::OpenByLevelUp(int currentPVPLevel) {
    Open(false);
    RankIcon->SetSpriteName(Rank::GetRankIconName(currentPVPLevel));
    RankLevel->SetText(Rank::GetRankLevelString(currentPVPLevel));
    // Levels count from 1 and the list from 0, so level 1 reads entry 0. The level must therefore
    // be at least 1.
    RankName->SetKey(At(UserState::GetRankList(), currentPVPLevel - 1).rankName);

    const PvpSkillManager& skills = Profile().GetPvpSkillManager();
    for (const std::vector<Ref<PvpSkill>>& kind : {skills.GetAllPerk(), skills.GetAllKillStreak()}) {
        for (const Ref<PvpSkill>& skill : kind) {
            // Only an exact match counts: at level 5, a skill that came at level 4 is not listed
            // again.
            if (skill->GetUnlockLevel() == currentPVPLevel) UnlockedSkills.push_back(skill);
        }
    }
    FindEquipment([&](const auto& goods) { return goods.UnlockPVPLevel == currentPVPLevel; }, UnlockedWeapons,
                  UnlockedEquips);
    GenerateUnlockedContents();
}

void UnlockListPageScript::OpenByStageClear(EDifficultMode diff, int stage, int subStage) {
    Open(true);
    // Difficulty, stage and substage together name the level, and goods match only if all of it is
    // equal.
    const LevelID cleared{diff, ToByte(stage), ToByte(subStage)};
    FindEquipment([&](const auto& goods) { return goods.UnlockLevel == cleared; }, UnlockedWeapons, UnlockedEquips);
    GenerateUnlockedContents();
}

void UnlockListPageScript::GenerateUnlockedContents() {
    // For a campaign this asks the result page to exit; after a level-up it closes this page
    // again.
    if (UnlockedSkills.empty() && UnlockedWeapons.empty() && UnlockedEquips.empty())
        return OnButtonClicked(ConfirmButton);

    // The index starts anew for each kind, as each kind has a sample of its own to take the name
    // from.
    for (int index = 0; const Ref<PvpSkill>& skill : UnlockedSkills) {
        const bool isPerk = skill->GetPvpSkillType() == EPvpSkillType::PERK;
        AddRow(*UnlockSkillTemplate, index++)
            .Init(skill->GetIconName(), Localize(isPerk ? "LOC_PERK" : "LOC_KILL_STREAK"), skill->GetName());
    }
    for (int index = 0; const Ref<Weapon>& weapon : UnlockedWeapons) {
        AddRow(*UnlockWeaponTemplate, index++)
            .Init(Equipment::IconName(CustomizeItemType::Weapon, weapon->GetGunID()), Localize("LOC_STORE_WEAPON"),
                  weapon->Info());
    }
    for (int index = 0; const Ref<Armor>& piece : UnlockedEquips) {
        // The cast relies on both enums numbering the parts alike. Pieces that are no suit part
        // are labelled as bags.
        const auto part = static_cast<CustomizeItemType>(piece->GetArmorType());
        AddRow(*UnlockEquipTemplate, index++)
            .Init(Equipment::IconName(part, piece->GetArmorID()),
                  Localize(IsSuitPart(part) ? "LOC_STORE_SHIELD" : "LOC_STORE_BAG"), piece->Name());
    }
    // Done once all rows exist. The surrounding drag panel, if there is one, then goes back to its
    // start.
    UnlockList->Reposition();
    if (const auto list = UnlockList->Owner().GetComponentInParents<gui::DragPanel>()) list->ResetPosition();
    EffectObj->SetActive(true);
    for (const Ref<gui::Tween>& tween : TweenEffects) tween->Replay();
}

UnlockContentScript& UnlockListPageScript::AddRow(const Object& sample, int index) {
    const Ref<Object> row = gui::AddCell(sample, UnlockList->Owner());
    // The third row of a kind gets 2 at the end of its name.
    row->SetName(row->Name() + std::to_string(index));
    return *row->GetComponent<UnlockContentScript>();
}

// Any button but the confirm button counts as the way to the customize page. In a campaign both
// leave the result page; after a level-up only that one does, while confirming just closes this
// list.
void UnlockListPageScript::OnButtonClicked(Ref<Object> button) {
    Equipment::PlayMenuSound(AudioName::MENU_BOTTON_OK);
    const bool toCustomize = button != ConfirmButton;
    // Set before Exit is called, so that code run by Exit already finds it.
    if (toCustomize) IsGoToCustomize = true;
    if (mIsForCampain) {
        if (ResultPageUI::mInstance) ResultPageUI::mInstance->Exit();
    } else if (toCustomize) {
        if (PVPResultPageUI::mInstance) PVPResultPageUI::mInstance->Exit();
    } else {
        EffectObj->SetActive(false);
        Owner().SetActive(false);
    }
}

}  // namespace zy

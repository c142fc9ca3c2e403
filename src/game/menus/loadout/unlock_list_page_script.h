// The page over a result screen that lists what a cleared level or a new versus rank has unlocked.
#pragma once

#include <string>
#include "game/menus/loadout/menu_widgets.h"
#include "game/profile/difficult_mode.h"

namespace zy {

class Armor;
class PvpSkill;
class Weapon;

// One row.
class UnlockContentScript : public Component {
public:
    void Describe(Fields& f) override;
    void Init(const std::string& icon, const std::string& type, const std::string& name);

private:
    Ref<gui::Sprite> Icon;
    Ref<gui::Label> Type, Name;
};

// A result screen holds it, inactive, as <Object from="UI/Menu/UnlockList/Prefab/UnlockListPage"/>.
// With nothing to list, it acts at once as if it had been confirmed.
class UnlockListPageScript : public Component {
public:
    // The next hub or lobby opens where the new goods are, and clears it.
    static inline bool IsGoToCustomize = false;

    void Describe(Fields& f) override;
    void OnCreate() override;

    void OpenByLevelUp(int currentPVPLevel);
    void OpenByStageClear(EDifficultMode diff, int stage, int subStage);
    void OnButtonClicked(Ref<Object> button);

private:
    void Open(bool forCampaign);
    void GenerateUnlockedContents();
    UnlockContentScript& AddRow(const Object& sample, int index);

    Ref<Object> RankObj, NewEquipTable, ConfirmButton, GoCustomButton, EffectObj;
    Ref<gui::Sprite> RankIcon;
    Ref<gui::Label> RankName, RankLevel;
    Ref<gui::Grid> UnlockList;
    Ref<Object> UnlockSkillTemplate, UnlockWeaponTemplate, UnlockEquipTemplate;
    std::vector<Ref<gui::Tween>> TweenEffects;

    std::vector<Ref<PvpSkill>> UnlockedSkills;
    std::vector<Ref<Weapon>> UnlockedWeapons;
    std::vector<Ref<Armor>> UnlockedEquips;
    bool mIsForCampain = false;
};

}  // namespace zy

#pragma once

#include <string>

#include "base/ref.h"
#include "game/skills/skill_group.h"

namespace zy {

// A consumable and how many of it the player has: a potion for the item bar, or a flask that lasts a whole battle.
class Item : public Referable {
public:
    enum class ItemType { Flask = 1, Potion = 2 };

    void LoadConfig(int row);
    void TakeOn(PlayerSkill& playerSkill) { mSkillGroup.InitToPlayerSkill(playerSkill); }
    void TakeOff() { mSkillGroup.UninitFromPlayerSkill(); }
    // Used in battle. A copy, made by a skill, costs nothing.
    void OnUsed(bool isCopy);

    int GetCount() const { return mCount; }
    void SetCount(int count) { mCount = count; }
    void AddCount(int value) { mCount += value; }
    void Use(int value);

    int GetItemID() const { return mItemID; }
    ItemType GetItemType() const { return mItemType; }
    SkillsType GetFlaskSkillsType() const { return mFlaskSkillsType; }
    int GetExternalId() const { return mExternalId; }
    int GetEquipCount() const { return mEquipCount; }
    const std::string& GetIconName() const { return mIconName; }
    bool IsHpRestore() const;
    // How long its buff lasts, in seconds.
    float GetEffectTime() const;
    // In the player's language. Only potions have the first two, only flasks the third.
    std::string GetItemName() const;
    std::string GetItemDescription() const;
    std::string GetBuffDesc() const;

    int mItemID = 0;
    ItemType mItemType{};
    int mCount = 0;
    std::string mIconName;

private:
    void LoadTexts();

    std::string mName;
    std::string mDescription;
    std::string mBuffDesc;
    SkillsType mFlaskSkillsType = SkillsType::SKILL_NONE;
    int mEquipCount = 0;
    int mExternalId = 0;
    SkillGroup mSkillGroup;
};

}  // namespace zy

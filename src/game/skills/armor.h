#pragma once

#include <string>

#include "base/ref.h"
#include "engine/math/vector.h"
#include "game/profile/level_id.h"
#include "game/skills/body_type.h"
#include "game/skills/skill_group.h"

namespace zy {

class Object;

// One piece of armour: a row of the equipment sheet, and whether the player owns it.
class Armor : public Referable {
public:
    static constexpr const char* ArmorPriceVersion = "100";

    Armor(BodyType type, int id);

    // The row of the equipment sheet that describes a piece.
    static int RowOf(BodyType type, int id);
    void LoadConfig(int row);
    void CreateArmor();
    std::string GetModelPath() const;
    void AddSkill(SkillsType type, float val);
    float GetSkill(SkillsType) const { return 0; }
    void TakeOn(PlayerSkill& playerSkill) { skillGroup.InitToPlayerSkill(playerSkill); }
    void TakeOff() { skillGroup.UninitFromPlayerSkill(); }

    // 0 locked, 15 on sale, otherwise owned.
    int Level() const { return level; }
    bool IsOwned() const;
    // The shop's setter: level 1 is a purchase and records the price version.
    void AssignLevel(int value);
    void SetLevel(int value) { level = value; }
    void IrregularSetLevel(int value, const std::string& version);
    const std::string& GetBuyVer() const { return BuyVer; }
    void SetBuyVer(const std::string& version) { BuyVer = version; }

    BodyType GetArmorType() const { return armorType; }
    int GetArmorID() const { return armorID; }
    int GetUniqueID() const { return mUniqueID; }
    const SkillGroup& GetSkillGroup() const { return skillGroup; }
    // In the player's language.
    std::string Name() const;

    std::string Description;  // text key
    int SuitId = 0;
    int SetElement = 0;
    int UnlockPVPLevel = 0;
    LevelID UnlockLevel;
    int Price = 0;
    int Mithril = 0;  // 0 when it is sold for gold
    Ref<Object> Equipment;
    Vector3 Center;

private:
    BodyType armorType;
    int armorID;
    int mUniqueID = 0;
    int level = 0;
    std::string name;
    std::string BuyVer;
    SkillGroup skillGroup;
};

}  // namespace zy

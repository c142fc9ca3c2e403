/*
 * Loads a consumable from the equipment sheets and switches on its skills when it is used.
 * LoadConfig has to run first, since it sets the id by which LoadTexts finds the shop row and the
 * type on which the text getters depend. OnUsed spends one and activates the bound skills, whereas
 * Use only lowers the count.
 */
#include "game/skills/item.h"

#include "base/numbers.h"
#include "game/frame/game_data_manager.h"
#include "game/frame/localization_manager.h"
#include "game/skills/advanced_skill.h"
#include "game/skills/skill_sheet.h"

namespace zy {

namespace {

namespace EItemColumn {
enum : int { ItemID, ItemType, ItemSkillId, FirstValue, ItemIcon = 7 };
}
namespace ShopColumn {
enum : int { NAME = 1, ITEM_ID = 2, DESCRIPTION = 7, BUFF_TEXT = 8 };
}

// The order is that of the sheet's columns, from FirstValue, 3, to 6. A fifth entry would read the
// icon column, 7.
constexpr SkillsType VALUES[] = {SkillsType::FINAL_DAMAGE, SkillsType::FINAL_RES, SkillsType::MONEY_BOOTH,
                                 SkillsType::EXP_BOOTH};

}  // namespace

void Item::LoadConfig(int row) {
    const GameDataTable& sheet = GetSheet(DataFileName::EQUIPMENT, DataSheetName::ITEMS);
    // An empty sheet leaves the item at its defaults.
    if (sheet.Count() == 0) return;
    mItemID = sheet.GetInt(row, EItemColumn::ItemID);
    mSkillGroup.source = "Item " + std::to_string(mItemID);
    mItemType = static_cast<ItemType>(sheet.GetInt(row, EItemColumn::ItemType));
    mIconName = sheet.GetString(row, EItemColumn::ItemIcon);
    mEquipCount = 1;
    mExternalId = IntOrZero(sheet, row, EItemColumn::ItemSkillId);
    if (mExternalId != 0) mSkillGroup.InitSkillInfo(mExternalId);

    mSkillGroup.AddStaticSkills(sheet, row, EItemColumn::FirstValue, VALUES);
    // The last column that is not zero decides: values 0, 5, 0, 3 give EXP_BOOTH.
    for (int i = 0; mItemType == ItemType::Flask && i < Count(VALUES); ++i) {
        if (FloatOrZero(sheet, row, EItemColumn::FirstValue + i) != 0) mFlaskSkillsType = VALUES[i];
    }
    LoadTexts();
}

void Item::LoadTexts() {
    const GameDataTable& shop = GetSheet(DataFileName::EQUIPMENT, DataSheetName::SHOP_ITEMS);
    for (int row = 0; row < RowsInUse(shop); ++row) {
        if (shop.GetInt(row, ShopColumn::ITEM_ID) != mItemID) continue;
        mName = shop.GetString(row, ShopColumn::NAME);
        mDescription = shop.GetString(row, ShopColumn::DESCRIPTION);
        if (mItemType == ItemType::Flask) mBuffDesc = shop.GetString(row, ShopColumn::BUFF_TEXT);
    }
}

void Item::OnUsed(bool isCopy) {
    if (!isCopy) {
        if (mCount < 1) return;
        --mCount;
    }
    // The skills can act only while TakeOn has them bound to a player.
    if (mSkillGroup.IsBound()) mSkillGroup.ActivateAll();
}

// Taking 5 from 2 leaves 0, not -3.
void Item::Use(int value) { mCount = std::max(mCount - value, 0); }

bool Item::IsHpRestore() const {
    for (const auto& skill : mSkillGroup.GetAdvancedSkills()) {
        if (skill->IsHpRestore()) return true;
    }
    return false;
}

float Item::GetEffectTime() const {
    // The first skill that ends by waiting decides; without one the time is 0.
    for (const auto& skill : mSkillGroup.GetAdvancedSkills()) {
        if (skill->GetOffTriggerType() == EOffTriggerType::WAIT_TIME) return skill->GetOffTriggerTime();
    }
    return 0;
}

// The stored text is a key, translated at each call.
std::string Item::GetItemName() const { return mItemType == ItemType::Potion ? Localize(mName) : ""; }

std::string Item::GetItemDescription() const { return mItemType == ItemType::Potion ? Localize(mDescription) : ""; }

std::string Item::GetBuffDesc() const { return mItemType == ItemType::Flask ? Localize(mBuffDesc) : ""; }

}  // namespace zy

/*
 * Copies the equipment shop's packs from their sheet into a list, once, when the manager is first
 * asked for. The packs keep the order of the rows. Names and descriptions stay text keys, and a
 * description is translated anew at each request.
 */
#include "game/shop/shop_item_manager.h"

#include "game/frame/data_names.h"
#include "game/frame/game_data_manager.h"
#include "game/frame/localization_manager.h"

namespace zy {
namespace {

// Column 0 is not read; the numbers have to follow the sheet's layout.
enum Column { NAME = 1, ITEM, COUNT, GOLD, MITHRIL, ICON, DESCRIPTION };

const GameDataTable& Sheet() { return GetSheet(DataFileName::EQUIPMENT, DataSheetName::SHOP_ITEMS); }

}  // namespace

void ShopItem::LoadConfig(int row) {
    const GameDataTable& sheet = Sheet();
    mName = sheet.GetString(row, NAME);
    mItemID = sheet.GetInt(row, ITEM);
    mCount = sheet.GetInt(row, COUNT);
    mGold = sheet.GetInt(row, GOLD);
    mMithril = sheet.GetInt(row, MITHRIL);
    mIconName = sheet.GetString(row, ICON);
    mDescription = sheet.GetString(row, DESCRIPTION);
}

std::string ShopItem::GetDescription() const { return Localize(mDescription); }

ShopItemManager& ShopItemManager::GetInstance() {
    static ShopItemManager instance;
    return instance;
}

ShopItemManager::ShopItemManager() {
    for (int row = 0; row < Sheet().Count() - 1; row++) mShopItemList.emplace_back().LoadConfig(row);
}

}  // namespace zy

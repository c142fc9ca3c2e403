// The packs of flasks and potions that the equipment shop sells.
#pragma once

#include <string>
#include <vector>

namespace zy {

class ShopItem {
public:
    void LoadConfig(int row);
    const std::string& GetName() const { return mName; }
    int GetItemID() const { return mItemID; }
    int GetCount() const { return mCount; }
    int GetGold() const { return mGold; }
    int GetMithril() const { return mMithril; }
    const std::string& GetIconName() const { return mIconName; }
    // In the player's language.
    std::string GetDescription() const;

    std::string mName;  // text key
    int mItemID = 0;
    int mCount = 0;  // in a pack
    int mGold = 0;
    int mMithril = 0;
    std::string mIconName;
    std::string mDescription;  // text key
};

class ShopItemManager {
public:
    static ShopItemManager& GetInstance();

    // By row of the sheet.
    const std::vector<ShopItem>& GetShopItemList() const { return mShopItemList; }

private:
    ShopItemManager();

    std::vector<ShopItem> mShopItemList;
};

}  // namespace zy

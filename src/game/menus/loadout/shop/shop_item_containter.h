// One entry of the shop's carousel.
#pragma once

#include <string>
#include "game/menus/loadout/equipment_support.h"

namespace zy {

class ShopItem;

class ShopItemContainter : public Component {
public:
    void Describe(Fields& f) override;
    void Update() override;

    void SetIcon(const std::string& sprite);
    // Each also shows whether the goods are owned or locked.
    void SetPrice(const Weapon& weapon);
    void SetPrice(const Armor& armor);
    void SetPrice(const ShopItem& item);
    void CheckMoneyOrMithrilEnough();
    void SetOwned();
    // The entry in the middle is bright, lies on top, and shows its price or what unlocks it.
    void SetCentered(bool centered);
    bool NeedShowPVPUnlockTip() const;
    int Price() const { return mCost.amount; }

    int EquipID = 0;

private:
    void SetCost(const Equipment::Cost& cost);
    void SetEquipState(int level, const LevelID& unlockLevel, int unlockRank);
    void SetSuitStateSprite(const Armor& armor);

    Ref<gui::Sprite> Background, EquipIcon, CurrencyIcon, SuitStateSprite;
    Ref<gui::Label> PriceLabel, UnlockTip, PVPUnlockTip, ItemCount, SaleCountDown;
    Ref<Object> PriceObj, LockObj, OwnedTag, SaleTimeObj, SuitStateSpriteBackground;

    Equipment::Cost mCost;
};

}  // namespace zy

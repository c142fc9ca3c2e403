// The entries of the equipment selection page, and the colour presets of its paint panel.
#pragma once

#include "engine/math/color.h"
#include "game/menus/loadout/customize_item_type.h"
#include "game/menus/loadout/menu_widgets.h"

namespace zy {

class WeaponArmorStatusScript;

class SelectItemButton : public Component {
public:
    void Describe(Fields& f) override;

    // With `checkLock`, what is above the player's versus rank is shown locked.
    void Init(CustomizeItemType itemType, int itemID, bool checkLock);
    void Refresh() { Init(mItemType, mItemID, mCheckLock); }
    int ItemID() const { return mItemID; }
    // The rank that it needs; 0 when it is not locked.
    int GetUnlockLevel() const { return mUnlockLevel; }

private:
    void ShowArmor();
    void ShowWeapon();
    void ShowItem();
    void CheckLock(int unlockLevel);
    void SetStatus(CustomizeItemType itemType);

    Ref<gui::Sprite> Icon, SuitStateSprite;
    Ref<Object> SuitStateSpriteBackground, LockObj;
    Ref<gui::Label> Name, LockWarning, ItemCount, WeaponLevel, ItemDescription;
    Ref<WeaponArmorStatusScript> Status;

    int mItemID = 0;
    CustomizeItemType mItemType = CustomizeItemType::Head;
    bool mCheckLock = false;
    int mUnlockLevel = 0;
};

class FloatColorButton : public Component {
public:
    void Describe(Fields& f) override;
    void SetHighlight(bool on);
    void SetColor(Color color);

private:
    Ref<gui::Sprite> ColorIcon;
    Ref<Object> Highlight;
};

}  // namespace zy

// The shop's panel that describes the goods in the middle of the carousel, and captions the buy button.
#pragma once

#include <string>
#include "game/menus/loadout/customize_item_type.h"
#include "game/menus/loadout/menu_widgets.h"

namespace zy {

class ShopUIScript;
class WeaponArmorStatusScript;

class ShopDescriptionScript : public Component {
public:
    void Describe(Fields& f) override;
    void Update() override;

    void UpdateDescription();
    // The line under the name is wiped while the carousel moves, and drawn again when it rests.
    void ClearEffectLine();
    void UpdateEffectLine() { needUpdateEffectLine = true; }

private:
    void DescribeArmor();
    void DescribeWeapon();
    void DescribeItem();
    void Write(const std::string& name, gui::Label& descriptionLabel, const std::string& description);
    void SetCaption(bool owned, bool worn, bool locked);
    void TellBrokenSuit(CustomizeItemType type);

    Ref<ShopUIScript> ShopUI;
    Ref<gui::Label> EquipName, EquipDescription, ItemDescription, ItemCount, SuitHint;
    // ItemReviveNote: what a consumable's mithril price leaves, where that is too little for a rebirth.
    Ref<gui::Label> ItemReviveNote;
    Ref<Object> EquipDescOBJ, ItemDescOBJ, ItemFlaskWarning, ItemSlotHint;
    Ref<gui::Sprite> EffectLine, WeaponDamageTypeIcon;
    Ref<WeaponArmorStatusScript> Status;
    // A gun's power here is its own; the hub's panel beside the soldier counts his armour's bonuses in.
    Ref<gui::Label> PowerName;
    // A layout whose figure names differ much in length between languages may give the icons two places.
    Ref<Object> StatusIconObjs, StatusIconDefaultPosition, StatusIconEnglishPosition;
    bool needUpdateEffectLine = false;
    int mEquipDescriptionWidth = 0, mItemDescriptionWidth = 0;  // the labels' own widths, before a text narrowed them
};

}  // namespace zy

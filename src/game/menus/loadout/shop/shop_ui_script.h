// The equipment shop of the hub and of the online lobby. It sells armour, packs, weapons and consumables for gold
// and mithril, from a carousel whose middle entry is the one that the single button buys or equips.
#pragma once

#include "engine/core/task.h"
#include "game/frame/player_damage_type.h"
#include "game/frame/ui/ui_msg_box.h"
#include "game/menus/loadout/customize_item_type.h"
#include "game/menus/loadout/menu_widgets.h"

namespace zy {

class ScrollEquipsScript;
class ShopDescriptionScript;
class SuitStateScript;
class Weapon;
struct LevelID;
namespace Equipment {
struct Cost;
}

// A row of filter buttons, each with an "Icon" and a "Highlight".
class ItemFiltersScript : public Component {
public:
    void Describe(Fields& f) override;
    void Mark(int index, const std::string& spriteStem, bool selected);

    std::vector<Ref<Object>> Filters;
};

class ShopUIScript : public Component, public UIMsgListener {
public:
    static constexpr const char* TEMPLATE_PATH = "UI/Menu/Shop/Prefab/ShopUI";
    // Has the next shop open on the experience goods.
    static inline bool IsGoingToExpItemPage = false;
    // Has the next shop open on the armour, which a lost battle's store question offered.
    static inline bool IsGoingToArmorPage = false;

    // None until the shop has been opened.
    static Ref<ShopUIScript> GetInstance() { return me; }

    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;

    // By CustomizeItemType.
    void ChangePage(int equipTag);
    Task ChangeToExpItemPage();
    CustomizeItemType CurrentType() const { return static_cast<CustomizeItemType>(CurrentEquipTag); }
    // NORMAL lists all weapons.
    PlayerDamageType ShowWeaponType() const { return mShowWeaponType; }
    // Lists the goods again, as the profile now has them.
    void RefreshLockIcon();
    void ReturnToShopPreview();

    // Buys or equips the goods in the middle.
    void PurchaseEquip();
    void OnButtonClick(Ref<Object> button);
    void OnMsgButtonClick(UIMsg& whichMsg, UIMsg::UIMsgButton buttonId) override;

    int CurrentEquipTag = 0;
    int CurrentEquipID = 0;  // an armour id, a gun id, or a row of the consumables
    Ref<ScrollEquipsScript> ItemList;
    Ref<ShopDescriptionScript> Description;
    Ref<SuitStateScript> SuitState;
    Ref<gui::Label> BuyEquip_Label;
    Ref<gui::TweenPosition> Slide;

private:
    void ShowPage(CustomizeItemType type);
    void ShowExpItems();
    void MarkButtons();
    void FilterWeapons(PlayerDamageType type);
    void StartPageEffectLine(int index);

    void PurchaseArmor();
    void PurchaseWeapon();
    void TakeBoughtWeapon(Weapon& weapon);
    void PurchaseItem();
    // Says so, and gives false, when the player has too little.
    bool TryPay(const Equipment::Cost& cost);
    void ShowOff();
    void LockMsg(const LevelID& unlockLevel);

    static inline Ref<ShopUIScript> me;

    Ref<ItemFiltersScript> ArmorFilter, WeaponFilter;
    Ref<Object> ArmorPage, WeaponPage, BagPage, ItemPage;
    Ref<Object> BuyEquip_Button, PreviousButton, NextButton, m_Effect;
    Ref<gui::Tween> RefreshPageEffect;
    std::vector<Ref<gui::Sprite>> ChangePageEffectLines;  // of the armour pages, and of the weapon page
    Ref<gui::Sprite> RankIcon;

    int PageEffectLineIndex = -1;
    PlayerDamageType mShowWeaponType = PlayerDamageType::NORMAL;
};

}  // namespace zy

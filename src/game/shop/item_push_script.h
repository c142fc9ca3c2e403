// The offer of three consumables to a player who starts a level with an empty item slot.
#pragma once

#include <vector>

#include "game/frame/ui/ui_msg_box.h"

namespace zy {

class ShopItem;
namespace gui {
class Grid;
class Label;
class Sprite;
}  // namespace gui

class ItemGoodsScript : public Component {
public:
    void Describe(Fields& f) override;
    void Init(int itemId);
    // Buys one pack unless the stock is full, and equips a potion.
    void OnButtonClicked();
    // Whether paying for it in mithril would leave less than the first rebirth of the battle costs.
    void ShowReviveNote();
    // How many of it he has already, and for a flask that one goes into each battle by itself.
    void ShowOwnedNote();

private:
    const ShopItem& Pack() const;
    bool HasRoom() const;
    bool Buy();

    Ref<gui::Sprite> GoodsIcon, GoodsCurrencyIcon;
    // GoodsNameLabel: the item's name as the shop gives it.
    Ref<gui::Label> GoodsAmountLabel, GoodsPriceLabel, DecriptionLabel, GoodsNameLabel;
    // ReviveNote: what a mithril price leaves, where that is too little for a rebirth.
    Ref<gui::Label> ReviveNote;
    // OwnedNote: how many of the item he has, when he has any.
    Ref<gui::Label> OwnedNote;
    Ref<Object> BuyButton;
    bool mTaken = false;  // bought or equipped from this offer
    int mItemId = 0;
    int mShopItemId = 0;  // its row among the shop's items
    int mDescriptionWidth = 0;  // the label's own width, before a text narrowed it
    int mNoteWidth = 0;
};

class ItemPushScript : public Component, public UIMsgListener {
public:
    static inline Ref<ItemPushScript> mInstance;

    static std::vector<int> GetNeedItemList();
    static bool IsThereHPPotion();
    static bool IsThereDamagePotion();
    static int GetHPPotionPushID();
    static int GetDamagePotionPushID();

    void Describe(Fields& f) override;
    void Start() override;
    void OnButtonClicked(Ref<Object> button);
    void OnMsgButtonClick(UIMsg& whichMsg, UIMsg::UIMsgButton buttonId) override;
    void ShowEffect(float x);
    // A purchase changes what the other prices leave.
    void ShowReviveNotes();

private:
    Ref<gui::Grid> ItemGrid;
    Ref<Object> GoodsTemplate, ExitBtn, GoBtn, GlowEffect;
};

}  // namespace zy

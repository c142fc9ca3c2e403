// One cell of the purchase shop: a package, or a bundle of mithril or gold.
#pragma once

#include <string>

#include "game/frame/ui/ui_msg_box.h"
#include "game/shop/iap_data.h"

namespace zy {

namespace gui {
class Label;
class Sprite;
}  // namespace gui

class IapGoodsScript : public Component, public UIMsgListener {
public:
    void Describe(Fields& f) override;
    void OnCreate() override;

    void Init(int index, bool isDollar, const std::string& price, int amount, const std::string& productId);
    // For a package, whose mPackageData is set before.
    void Init(int index, bool isDollar, const std::string& price, const std::string& nameKey,
              const std::string& productId);
    // Only the selected cell can be bought.
    void Select() { SetSelected(true); }
    void UnSelect() { SetSelected(false); }
    void RefreshPrice();
    void ShowOwned();
    const std::string& GetProductID() const { return mProductID; }
    void OnBuyClicked(Ref<Object> clicked);
    void OnMsgButtonClick(UIMsg& whichMsg, UIMsg::UIMsgButton buttonId) override;

    Ref<Object> BonusObject;
    Ref<gui::Sprite> BonusBackground;
    Ref<gui::Label> BonusLabel;
    IapPackageData mPackageData;
    int mIndex = 0;    // its row
    float mPrice = 0;  // of gold, in mithril
    std::string priceString;

private:
    void InitProduct(int index, bool isDollar, const std::string& price, const std::string& productId);
    void SetSelected(bool selected);
    void BuyGold();

    Ref<gui::Sprite> GoodsIcon, GoodsCurrencyIcon;
    Ref<gui::Label> GoodsAmountLabel, GoodsPriceLabel, PackageDescription;
    Ref<Object> BuyButton, Arrow, GoodsSelectBackground;
    IapType m_IapType = IapType::Nothing;
    int mAmount = 1;
    std::string mProductID;
    bool mIsSelected = false;
    bool owned = false;
};

}  // namespace zy

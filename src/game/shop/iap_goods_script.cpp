/*
 * Drives one card of the purchase shop: its picture, price, selection and what a click on it buys.
 * One Init fills a card that sells an amount, the other a package or material chest, and both go
 * through InitProduct, which takes the card's kind from the shop's current page. OnBuyClicked then
 * chooses between the advert window, a gold purchase, the chest's material page and the store. The
 * card relies on a living IapScript, since Shop() dereferences its instance.
 */
#include "game/shop/iap_goods_script.h"

#include <cmath>

#include "base/text.h"
#include "engine/core/fields.h"
#include "game/fx/audio_name.h"
#include "game/menus/loadout/equipment_support.h"
#include "game/profile/game_analysis_manager.h"
#include "game/profile/user_state.h"
#include "game/shop/iap_script.h"
#include "game/shop/mithril_rewards_script.h"
#include "gui/gui.h"

namespace zy {
namespace {

using Equipment::Profile;

constexpr float CHEST_SCALE = 0.9f;

IapScript& Shop() { return *IapScript::mInstance; }

}  // namespace

ZY_COMPONENT(IapGoodsScript);

void IapGoodsScript::Describe(Fields& f) {
    f("GoodsIcon", GoodsIcon)("GoodsAmountLabel", GoodsAmountLabel)("PackageDescription", PackageDescription);
    f("BuyButton", BuyButton)("GoodsCurrencyIcon", GoodsCurrencyIcon)("GoodsPriceLabel", GoodsPriceLabel);
    f("Arrow", Arrow)("GoodsSelectBackground", GoodsSelectBackground);
    f("BonusObject", BonusObject)("BonusBackground", BonusBackground)("BonusLabel", BonusLabel);
}

void IapGoodsScript::OnCreate() {
    // The button and the whole card share one handler, which tells them apart by the clicked
    // object.
    gui::BindClick(*this, &IapGoodsScript::OnBuyClicked, {BuyButton, Owner()});
    UnSelect();
}

void IapGoodsScript::InitProduct(int index, bool isDollar, const std::string& price, const std::string& productId) {
    mIndex = index;
    mProductID = productId;
    m_IapType = Shop().CurrentPage;
    priceString = price;
    GoodsPriceLabel->SetText(price);
    GoodsCurrencyIcon->SetSpriteName(isDollar ? "dollar2" : "mithril1");
}

void IapGoodsScript::Init(int index, bool isDollar, const std::string& price, int amount,
                          const std::string& productId) {
    // Comes first because it sets m_IapType, which the choice of picture below reads.
    InitProduct(index, isDollar, price, productId);
    mAmount = amount;
    GoodsAmountLabel->SetText("x" + GroupedText(amount));  // grouped as the gold in the top bar
    // The pictures are graded from G, the smallest heap, up to A.
    const std::string grade(1, static_cast<char>('G' - index));
    // Index 2 gives 'G' - 2 = 'E', so the picture is "LVE2" on the gold page and "LVE" on others.
    // The index must stay within 0 to 6 to remain between G and A.
    GoodsIcon->SetSpriteName("LV" + grade + (m_IapType == IapType::Gold ? "2" : ""));
}

void IapGoodsScript::Init(int index, bool isDollar, const std::string& price, const std::string& nameKey,
                          const std::string& productId) {
    InitProduct(index, isDollar, price, productId);
    const std::string number = std::to_string(index + 1);
    GoodsAmountLabel->SetKey(nameKey);
    GoodsIcon->SetSpriteName("box" + number);
    if (PackageDescription) PackageDescription->SetKey("LOC_IAP_DETAIL_" + number);
    // After InitProduct, because ShowOwned replaces the price and currency icon set there. From
    // here on mPackageData is consulted, so it has to be filled before this Init.
    if (Profile().AnalysisManager->GetPackageBuy(index) >= 1) ShowOwned();
    if (!mPackageData.IsMaterialChest()) return;

    GoodsPriceLabel->SetKey("LOC_VOID_M_CHOICE_TIPS_3");
    GoodsIcon->Owner().SetLocalScale(Vector3::ONE * CHEST_SCALE);
    // The shop can ask for one chest's page to be opened as soon as its card is ready. RookiePack
    // stands for no request, as it is not a chest and so never gets this far. It is put back
    // before the page opens, so the request is served once.
    if (Shop().IsGotoAllMaterialList != mPackageData.PackageType) return;
    Shop().IsGotoAllMaterialList = IapPackageType::RookiePack;
    Shop().ShowAllMaterialPage(*this);
}

void IapGoodsScript::SetSelected(bool selected) {
    mIsSelected = selected;
    GoodsSelectBackground->SetActive(selected);
    Arrow->SetActive(selected);
    // The button takes clicks only on the selected card.
    gui::SetHitBoxEnabled(*BuyButton, selected);
}

void IapGoodsScript::RefreshPrice() {
    if (!Store::ReportsPrices() || m_IapType == IapType::Gold) return;
    // The stored price is renewed even where the label is not, since an owned package and a chest
    // show a text in its place.
    priceString = Store::PriceText(mPrice, mProductID);
    if (!owned && !mPackageData.IsMaterialChest()) GoodsPriceLabel->SetText(priceString);
}

void IapGoodsScript::ShowOwned() {
    // Chests are never marked as owned, so an earlier purchase does not block another.
    if (mPackageData.IsMaterialChest()) return;
    GoodsPriceLabel->SetKey("LOC_ITEM_TIPS_2");
    GoodsCurrencyIcon->SetSpriteName("icon_check");
    owned = true;
}

void IapGoodsScript::OnBuyClicked(Ref<Object> clicked) {
    // Gold is paid for without a question, so only its button buys it.
    if (m_IapType == IapType::Gold && clicked != BuyButton) return;
    Equipment::PlayMenuSound(AudioName::MENU_BOTTON_OK);
    // The sound has already played: a click on an unselected or owned card is heard but buys
    // nothing.
    if (!mIsSelected || owned) return;
    // Checked before the kinds of goods, so this card opens the advert window instead of a
    // purchase.
    if (Shop().FreeMithrilGoods == Ref<IapGoodsScript>(*this)) {
        Instantiate("UI/Menu/Ads/Prefab/AdsUI");
        return;
    }
    MithrilRewardsScript::mIapFrom = MithrilRewardsScript::IAPFrom::NORMAL;
    if (m_IapType == IapType::Gold) {
        BuyGold();
    } else if (mPackageData.IsMaterialChest()) {
        Shop().ShowAllMaterialPage(*this);
    } else {
        Shop().BuyFromStore(*this);
    }
}

void IapGoodsScript::BuyGold() {
    // At the cash limit the player is told so before anything is paid.
    if (Profile().GetCash() >= Global::MAX_CASH) return Store::Tell("LOC_MESSEGE_43");
    // A fractional price is rounded up: 4.2 costs 5.
    const Equipment::Cost cost{ToInt(std::ceil(mPrice)), false};
    // Has to precede Pay. This card is passed along as the listener, and OnMsgButtonClick below
    // deals with the player's answer.
    if (!Store::CheckAffordable(cost, *this)) return;
    cost.Pay();
    IapData gold;
    gold.Type = IapType::Gold;
    gold.Index = mIndex;
    gold.Amount = mAmount;
    MithrilRewardsScript::ProvideContent(gold);
}

void IapGoodsScript::OnMsgButtonClick(UIMsg& whichMsg, UIMsg::UIMsgButton buttonId) {
    // The shared "not enough" answer goes first; only an Ok that it did not handle closes the box
    // here.
    if (Store::AnswerNotEnough(whichMsg, buttonId) || buttonId != UIMsg::UIMsgButton::Ok) return;
    UIMsgBox::GetInstance()->CloseMessage();
    Equipment::PlayMenuSound(AudioName::MENU_BOTTON_OK);
}

}  // namespace zy

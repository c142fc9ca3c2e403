/*
 * Shows one package for sale, with its price and two bars comparing it to the player's present
 * equipment. Init fills the screen and may hide it until the store has reported its prices, while
 * Update ends that wait or closes the offer. A click on the buy button starts a second wait, which
 * ends in IAPSuccess, called when the package has been granted, or in IAPFailed. The confirmation
 * of the success message then closes the offer.
 */
#include "game/shop/package_push_script.h"

#include "base/random.h"
#include "engine/core/fields.h"
#include "game/frame/game_app.h"
#include "game/frame/game_data_manager.h"
#include "game/frame/localization_manager.h"
#include "game/fx/audio_name.h"
#include "game/menus/loadout/equipment_support.h"
#include "game/shop/mithril_rewards_script.h"
#include "game/shop/push_compare_script.h"
#include "gui/gui.h"

namespace zy {
namespace {

using Equipment::PlayMenuSound;

// Asks about packages alone, so missing prices of other products do not hold up the offer.
bool ArePricesKnown() { return MithrilRewardsScript::Instance->IsLocalizedPriceInitialized(IapType::Package); }

}  // namespace

ZY_COMPONENT(PackagePushScript);

void PackagePushScript::Describe(Fields& f) {
    f("Parent", Parent)("ExitButton", ExitButton)("BuyButton", BuyButton);
    f("GoodsIcon", GoodsIcon)("GoodsSales", GoodsSales)("PackageSummary", PackageSummary);
    f("GoodsNameLabel", GoodsNameLabel)("GoodsPriceLabel", GoodsPriceLabel);
    f("PackageDiscriptionLabel", PackageDiscriptionLabel)("HPCompare", HPCompare)("DPSCompare", DPSCompare);
}

void PackagePushScript::OnCreate() {
    mInstance = *this;
    gui::BindClick(*this, &PackagePushScript::OnClickButton, {ExitButton, BuyButton});
}

void PackagePushScript::Init(bool isExpert) {
    // Without the internet the offer removes itself before anything is filled in.
    if (!GameApp::GetInstance().IsConnectedToInternet()) return Destroy(Owner());
    const IapPackageType type = isExpert ? IapPackageType::ExpertPack : IapPackageType::RookiePack;
    // The enum value serves as the row number, so the sheet's rows must follow the order of
    // IapPackageType.
    mPackageData = IapPackageData::FromRow(static_cast<int>(type));
    const std::string number = isExpert ? "2" : "1";
    GoodsIcon->SetSpriteName("box" + number);
    GoodsSales->SetSpriteName("sale_" + number);
    PackageSummary->SetSpriteName(isExpert ? "new_txt1" : "new_txt");
    GoodsNameLabel->SetKey("LOC_IAP_PACKETS_" + number);
    PackageDiscriptionLabel->SetKey("LOC_IAP_PACKAGE_DESCRIPTION_" + number);
    for (const Ref<PushCompareScript>& bars : {HPCompare, DPSCompare}) {
        // The base fill has to be set before Init, which scales the upper bar from it. A base of
        // 0.3 with a value rising from 100 to 150 gives an upper bar of 0.45.
        bars->BaseSprite->SetFillAmount(isExpert ? Random::Range(0.35f, 0.4f) : Random::Range(0.25f, 0.3f));
        bars->Init(type);
    }
    RefreshPrice();
    if (!Store::ReportsPrices() || ArePricesKnown()) return;
    // Parent is hidden, while this component must go on updating, as UpdatePriceWait is what shows
    // it again.
    Parent->SetActive(false);
    Store::AskForPrices();
    UIMsgBox::GetInstance()->ShowMessage(this, Localize("LOC_IAP_PRICECHECK"), UIMsgBox::TYPE_WAIT);
    mPriceWait.Start();
}

void PackagePushScript::RefreshPrice() {
    const float price = IapPackageData::Sheet().GetFloat(mPackageData.Index, PackageColumn::PRICE);
    GoodsPriceLabel->SetText(Store::PriceText(price, mPackageData.ProductID));
}

void PackagePushScript::Update() {
    if (mPriceWait.IsOn()) UpdatePriceWait();
    // A true result here is handled as failure; success arrives by the call to IAPSuccess.
    if (Store::PollResult(mResultWait)) IAPFailed();
}

void PackagePushScript::UpdatePriceWait() {
    if (ArePricesKnown()) {
        mPriceWait.End();
        Parent->SetActive(true);
        // The text set in Init was made before the store's price was known, so it is made again.
        RefreshPrice();
    } else if (mPriceWait.HasTimedOut()) {
        mPriceWait.End();
        Destroy(Owner());
    }
}

void PackagePushScript::OnClickButton(Ref<Object> button) {
    PlayMenuSound(button == ExitButton ? AudioName::MENU_BOTTON_CANCEL : AudioName::MENU_BOTTON_OK);
    if (button == ExitButton) return Destroy(Owner());
    // Once bought, the buy button still clicks but starts no second purchase.
    if (owned) return;
    UIMsgBox::GetInstance()->ShowMessage(this, "", UIMsgBox::TYPE_WAIT_ROLLING, UIMsgBox::EVENT_IAP_WAIT);
    mResultWait.Start();
    // This must be set before the purchase begins, since ProvideContent uses it to choose the
    // screen it tells.
    MithrilRewardsScript::mIapFrom = MithrilRewardsScript::IAPFrom::PACKAGE_PUSH;
    Store::Buy(mPackageData.ProductID, mResultWait);
}

void PackagePushScript::IAPSuccess(const IapData&) {
    Store::ReportFirstPurchase();
    mResultWait.End();
    UIMsgBox::GetInstance()->ShowMessage(this, Localize("LOC_IAP_TIPS_5"), UIMsgBox::TYPE_CONFIRM,
                                         UIMsgBox::EVENT_BUY_PACKAGE_SUCCESS);
    GoodsPriceLabel->SetKey("LOC_ITEM_TIPS_2");
    owned = true;
    PlayMenuSound(AudioName::MENU_BOTTON_BUY);
}

void PackagePushScript::IAPFailed() {
    // owned stays false, so the player can try again from the same offer.
    mResultWait.End();
    Store::ShowFailure();
}

void PackagePushScript::OnMsgButtonClick(UIMsg& whichMsg, UIMsg::UIMsgButton buttonId) {
    // Other messages of this listener, such as the two waiting ones, do not close the offer.
    if (whichMsg.EventId != UIMsgBox::EVENT_BUY_PACKAGE_SUCCESS || buttonId != UIMsg::UIMsgButton::Ok) return;
    UIMsgBox::GetInstance()->CloseMessage();
    PlayMenuSound(AudioName::MENU_BOTTON_CANCEL);
    Destroy(Owner());
}

}  // namespace zy

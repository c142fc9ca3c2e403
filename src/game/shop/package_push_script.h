// The offer of the rookie or the expert package.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/shop/iap_data.h"
#include "game/shop/store_support.h"

namespace zy {

class PushCompareScript;
namespace gui {
class Label;
class Sprite;
}  // namespace gui

class PackagePushScript : public Component, public UIMsgListener {
public:
    // ProvideContent reports a finished purchase through this, and skips the report when no offer
    // is there.
    static inline Ref<PackagePushScript> mInstance;

    void Describe(Fields& f) override;
    void OnCreate() override;
    void Update() override;

    // Has to run before the price is refreshed or a purchase is started, because both read
    // mPackageData.
    void Init(bool isExpert);
    void RefreshPrice();
    void OnClickButton(Ref<Object> button);
    void IAPSuccess(const IapData& data);
    void IAPFailed();
    void OnMsgButtonClick(UIMsg& whichMsg, UIMsg::UIMsgButton buttonId) override;

private:
    void UpdatePriceWait();

    Ref<Object> Parent, ExitButton, BuyButton;
    Ref<gui::Sprite> GoodsIcon, GoodsSales, PackageSummary;
    Ref<gui::Label> GoodsNameLabel, GoodsPriceLabel, PackageDiscriptionLabel;
    Ref<PushCompareScript> HPCompare, DPSCompare;

    IapPackageData mPackageData;
    // The two waits are separate: this one runs from the buy click to the result, the other from
    // Init until the prices are in.
    Store::Wait mResultWait{Store::RESULT_SECONDS};
    Store::Wait mPriceWait{Store::PRICES_SECONDS};
    // Set by a successful purchase and not reset, so one offer sells one package.
    bool owned = false;
};

}  // namespace zy

/*
 * Stands between the purchase shop, the offers and the host's store. A purchase goes out through
 * Buy under a Wait, and PollResult is then asked repeatedly until the store answers or the time is
 * up. A lack of money is settled in two steps: CheckAffordable puts the question, and
 * AnswerNotEnough deals with the button that is pressed later.
 */
#include "game/shop/store_support.h"

#include "base/text.h"
#include "engine/core/time.h"
#include "engine/host/host.h"
#include "game/frame/game_app.h"
#include "game/frame/game_data_manager.h"
#include "game/frame/localization_manager.h"
#include "game/fx/audio_name.h"
#include "game/hud/state_rebirth.h"
#include "game/menus/loadout/equipment_support.h"
#include "game/profile/user_state.h"
#include "game/services/notice_requests.h"
#include "game/shop/iap_data.h"
#include "game/shop/iap_script.h"
#include "game/shop/mithril_rewards_script.h"

namespace zy::Store {

void Wait::Start() {
    mIsOn = true;
    mStartTime = Time::RealNow();
}

void Wait::End() {
    UIMsgBox::GetInstance()->CloseMessage();
    mIsOn = false;
}

// Counts in real time. A limit of 120 that was started at 1000 has run out from 1120 on.
bool Wait::HasTimedOut() const { return mIsOn && Time::RealNow() - mStartTime >= mLimit; }

bool ReportsPrices() { return Global::ENABLE_IAP && Host::Get().GetPlatform() == Platform::IOS; }

std::string UnlockAllQuestion() {
    const GameDataTable& sheet = IapPackageData::Sheet();
    std::string price;
    // Ends at the first unlock pack, because the fallback below leaves a text in price even when
    // the store has named none.
    for (int row = 0; row < sheet.Count() && price.empty(); row++) {
        const IapPackageData pack = IapPackageData::FromRow(row);
        if (pack.PackageType != IapPackageType::LevelUnlockPack) continue;
        const float sheetPrice = sheet.GetFloat(row, PackageColumn::PRICE);
        // The purchase page draws its own dollar sign beside a price from the sheet; a sentence needs it written.
        price = ReportsPrices() ? PriceText(sheetPrice, pack.ProductID) : "";
        if (price.empty()) price = "$" + FloatText(sheetPrice);
    }
    return LocalizationManager::GetInstance().GetString("LOC_UNLOCK_LEVEL", price);
}

std::string PriceText(float sheetPrice, const std::string& productId) {
    // Empty when no price is known for the product. The lookup uses the ID in lower case.
    if (ReportsPrices()) return MithrilRewardsScript::Instance->GetIAPLocalizedPrice(ToLower(productId)).value_or("");
    return (Host::Get().GetPlatform() == Platform::Android ? "$" : "") + FloatText(sheetPrice);
}

void AskForPrices() { Host::Get().CallActivity("RequestProductInfo"); }

void Buy(const std::string& productId, Wait& result) {
    if (GameApp::GetInstance().IsConnectedToInternet()) return Host::Get().Purchase(productId);
    // Comes before the notice, since End() closes the message box and would take the notice with
    // it.
    result.End();
    Tell("LOC_MESSEGE_6");
}

bool PollResult(Wait& result) {
    if (!result.IsOn()) return false;
    if (result.HasTimedOut()) return true;
    const PurchaseStatus status = Host::Get().GetPurchaseStatus();
    if (status == PurchaseStatus::Finished) result.End();
    // A failure or a timeout leaves the wait on, so the caller has to end it.
    return status != PurchaseStatus::Pending && status != PurchaseStatus::Finished;
}

void ShowFailure() {
    Tell("LOC_IAP_TIPS_4");
    Equipment::PlayMenuSound(AudioName::MENU_BOTTON_CANCEL);
}

void ReportFirstPurchase() {
    // The flag is not set here, so further calls send the request again until it is set elsewhere.
    if (!Equipment::Profile().GetFirstIapSuccess()) SendToService(std::make_shared<ZyFirstIapSuccessRequest>());
}

void Tell(const char* textKey) { UIMsgBox::GetInstance()->ShowConfirmMessage(Localize(textKey)); }

bool CheckAffordable(const Equipment::Cost& cost, UIMsgListener& listener) {
    if (cost.IsAffordable()) return true;
    UIMsgBox& box = *UIMsgBox::GetInstance();
    // The answer comes later through the listener, which should hand it to AnswerNotEnough.
    cost.isGold ? box.ShowMoneyNotEnoughMessage(&listener) : box.ShowMithrilNotEnoughMessage(&listener);
    return false;
}

bool AnswerNotEnough(const UIMsg& message, UIMsg::UIMsgButton button) {
    const bool isGold = message.EventId == UIMsgBox::EVENT_GOLD_NOT_ENOUGH;
    if (!isGold && message.EventId != UIMsgBox::EVENT_MITHRIL_NOT_ENOUGH) return false;
    UIMsgBox::GetInstance()->CloseMessage();
    const bool isOk = button == UIMsg::UIMsgButton::Ok;
    Equipment::PlayMenuSound(isOk ? AudioName::MENU_BOTTON_OK : AudioName::MENU_BOTTON_CANCEL);
    // Without a purchase page the question just closes, and the message still counts as handled.
    if (isOk && IapScript::mInstance) IapScript::mInstance->OpenPage(isGold ? IapType::Gold : IapType::Mithril);
    return true;
}

std::string ReviveShortfallNote(const Equipment::Cost& cost) {
    const int left = Equipment::Profile().GetMithril() - cost.amount;
    // If the first rebirth cost 2, paying 4 out of 5 would leave 1 and give the note; paying 3
    // would leave 2 and give none.
    if (cost.isGold || left < 0 || left >= StateRebirth::FIRST_PRICE) return {};
    return LocalizationManager::GetInstance().GetString("LOC_OFFER_REVIVE_LEFT", left, StateRebirth::FIRST_PRICE, 0);
}

}  // namespace zy::Store

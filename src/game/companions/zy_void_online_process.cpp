/*
 * Applies the companion service's replies to the profile, then updates whichever screens are still
 * open. The profile is changed first, so the screens redraw from the new state, and it is changed
 * even when the screen that asked has gone. Where a reply ends a wait, the wait mark is removed
 * before the result is checked, so a refused or absent reply does not leave it up. Most replies
 * that bring materials carry counts to be set, but a chest's reply carries amounts to be added.
 */
#include "game/companions/zy_void_online_process.h"

#include "base/log.h"
#include "game/companions/zy_void_data_manager.h"
#include "game/companions/zy_void_icon_script.h"
#include "game/companions/zy_void_menu_script.h"
#include "game/companions/zy_void_savedata.h"
#include "game/frame/game_world.h"
#include "game/frame/localization_manager.h"
#include "game/frame/ui/ui_msg_box.h"
#include "game/menus/loadout/customize_ui_script.h"
#include "game/net/profile_requests.h"
#include "game/player/player_context.h"
#include "game/profile/achievement_state.h"
#include "game/profile/game_analysis_manager.h"
#include "game/profile/user_state.h"
#include "game/shop/iap_script.h"

namespace zy::ZyVoidOnlineProcess {

using namespace PlayerContext;

namespace {

// A reply can outlive the screen that asked for it, so each of these may be none.
Ref<ZyVoidMenuScript> Workshop() { return ZyVoidMenuScript::mInstance; }

Ref<ZyVoidIconScript> CentreSlot() { return Workshop() ? Workshop()->GetLastCenterIcon() : nullptr; }

void StopWaiting() {
    if (CustomizeUIScript::mInstance) CustomizeUIScript::mInstance->StopWaiting();
}

void EndAllWaits() {
    StopWaiting();
    if (Workshop()) Workshop()->ReceiveOnlineInfo();
}

// True for a success. A refusal is shown to the player.
bool Accept(const ZyVoidBaseResponseData* reply) {
    // No reply at all fails without a message; only an answered refusal has a code to show.
    if (!reply) return false;
    if (reply->Succeeded()) return true;
    Log("The companion service answered {}", static_cast<int>(reply->result));
    UIMsgBox::GetInstance()->ShowErrorCodeMessage(static_cast<int>(reply->result));
    return false;
}

void SetCounts(const ZyVoidMaterialItems& items) {
    // Materials that the reply does not list keep the count they have.
    for (const auto [id, count] : items) DeviceProfile().SetMaterialNumber(id, count);
}

void AddCompanion(const ZyVoidResponseData& companion) {
    DeviceProfile().AddNewZyVoid(companion.id, std::make_shared<ZyVoidSavedata>(companion));
}

}  // namespace

void ZyVoidCreateResponse(const ZyVoidCreateResponseData* reply) {
    EndAllWaits();
    if (!Accept(reply)) return;
    AddCompanion(reply->zyVoid);
    SetCounts(reply->materialArray);
    if (const Ref<ZyVoidMenuScript> workshop = Workshop()) {
        // The index of the last companion, taken as the new one, so AddCompanion must have run:
        // with three in the list it is 2.
        workshop->mSelectedIndex = DeviceProfile().zyVoidList.Count() - 1;
        workshop->Refresh(EZyVoidMenuTabState::VOID_TAB);
        workshop->AutoEquipNewVoid();
    }
    DeviceProfile().AnalysisManager->ProduceVoid(reply->zyVoid.type);
}

void ZyVoidGetDataResponse(const ZyVoidGetDataResponseData* reply) {
    StopWaiting();
    if (Accept(reply)) {
        UserState& profile = DeviceProfile();
        // Read before the profile's companions are cleared, and put back once the list has been
        // filled again.
        const int inUse = profile.ZyVoidIdInUsing();
        profile.ClearAllZyVoidData();
        SetCounts(reply->materialArray);
        for (const ZyVoidResponseData& companion : reply->zyVoidArray) AddCompanion(companion);
        profile.ChangeEquipedZyVoid(inUse);
        profile.zyvoidCountLimit = reply->zyVoidCountLimit;
        // The menu opens only after companions, counts and limit are all in place; a refused fetch
        // does not open it.
        if (CustomizeUIScript::mInstance) CustomizeUIScript::mInstance->ShowZyVoidMenu();
    }
    if (CentreSlot()) CentreSlot()->Refresh();
}

// The materials are spent on the offer, whether or not the player takes it.
void ZyVoidUpgradeResponse(const ZyVoidUpgradeResponseData* reply) {
    EndAllWaits();
    if (!Accept(reply)) return;
    SetCounts(reply->materialArray);
    if (CentreSlot()) CentreSlot()->ShowUpgradeInfo(reply->newAttributeArray);
}

void ZyVoidUpgradeConfirmResopnse(const ZyVoidUpgradeConfirmResponseData* reply) {
    EndAllWaits();
    // Accept comes first in the test, so a refusal is shown even when there is no centre slot.
    if (Accept(reply) && CentreSlot()) CentreSlot()->ReceiveConfirmUpgrade();
}

void ZyVoidResolveResponse(const ZyVoidResolveResponseData* reply) {
    EndAllWaits();
    if (!Accept(reply)) return;
    SetCounts(reply->materialArray);
    for (const ZyVoidMaterialResponseData& item : reply->materialArray)
        DeviceProfile().SetMaterialIsNew(item.type, true);
    if (CentreSlot()) CentreSlot()->receiveResolveInfo();
    if (const Ref<ZyVoidMenuScript> workshop = Workshop()) {
        // Back to its starting value, so that no index from before the removal is kept.
        workshop->mIconEquipIndex = -1;
        workshop->ShowRewardInfo(reply->returnMaterials);
    }
}

void ZyVoidShowChestReward(const ZyVoidIapChestResponseData* reply) {
    if (!Accept(reply)) return;
    for (const auto& [id, amount] : reply->materialList) {
        DeviceProfile().SetMaterialIsNew(id, true);
        // Amounts are added to what the player holds, unlike the counts passed to SetCounts. This
        // happens with the store closed too; only the reward display needs the store.
        ZyVoidDataManager::AddMaterial(id, amount);
    }
    if (IapScript::mInstance) IapScript::mInstance->ShowRewardInfo(reply->materialList);
}

void ZyVoidAddSlotResponse(const ZyVoidAddSlotResponseData* reply) {
    StopWaiting();
    // Tested directly rather than through Accept, so a refusal here brings up no message.
    if (reply && reply->Succeeded()) {
        UserState& profile = DeviceProfile();
        // The price is looked up with the new slot count, not the old one, and the same figure is
        // charged and recorded.
        const int price = ZyVoidDataManager::CostOfBuyNewSlot(reply->newSlotCount);
        profile.zyvoidCountLimit = reply->newSlotCount;
        profile.BuyWithMithril(price);
        profile.AnalysisManager->mithrilInfo.ZyVoidSlotCost += price;
        if (GameApp::GetInstance().IsConnectedToServer()) Send(SyncMithrilRequest());
    }
    if (Workshop()) Workshop()->RefreshCountLimit();
}

void ZyVoidCheckServerResponse(const ZyVoidCheckServerResponseData* reply) {
    const Ref<IapScript> shop = IapScript::mInstance;
    if (!shop) return;
    // No reply is an ordinary failure, while a refusal hands its code to the shop.
    if (!reply) {
        shop->IAPFailed();
    } else if (reply->Succeeded()) {
        shop->VoidServerCheckSuccess();
    } else {
        shop->IAPFailedInVoidServer(static_cast<int>(reply->result));
    }
}

void GetFirstBossStaticMaterialsResponse(const ZyVoidGetFirstBossStaticMaterialsResponseData* reply) {
    UIMsgBox::GetInstance()->CloseMessage();
    if (!reply) return;
    if (reply->Succeeded()) DeviceProfile().SetHasGetFirstBossVoidMaterials(true);
    // Runs after a refusal as well, so a failed claim does not keep the player from the workshop.
    // Passing true skips the claim; otherwise a refused one would be sent again from here.
    ZyVoidMenuScript::GetZyVoidDataFromServer(true);
}

void ZyVoidGetRandomDropResponse(const ZyVoidGetRandomDropResponseData* reply) {
    // A failed request sets the battle to drop nothing, rather than leaving the plan undecided.
    if (!reply || !reply->Succeeded()) return ZyVoidDataManager::NoMaterialDrop();
    ZyVoidDataManager::SetDropMaterialInfo(reply->dropRoundArray, reply->dropTypeArray, reply->dropBossArray);
}

// The counts themselves come with the workshop's next fetch.
void ZyVoidGetRewardResponse(std::shared_ptr<ZyVoidGetRewardResponseData> reply) {
    // Stored even when it is none or a refusal, before the checks below. The shared pointer keeps
    // the reply alive after this function returns.
    if (World()) World()->VoidRewardData = reply;
    if (!reply || !reply->Succeeded() || reply->materialTypeArray.empty()) return;
    UserState& profile = DeviceProfile();
    for (const int id : reply->materialTypeArray) {
        profile.AnalysisManager->GetCurrentPVEStageInfo().AddZyVoidMat(id);
        profile.SetMaterialIsNew(id, true);
    }
    // Counts entries, not different materials: ids 201, 201 and 3 add three.
    profile.Achievement->AddVoidMat(Count(reply->materialTypeArray));
}

void NotRegistedMessage() {
    UIMsgBox::GetInstance()->ShowMessage(CustomizeUIScript::mInstance.Get(), Localize("LOC_CUSTOMIZE_VOID_ERROR"),
                                         UIMsgBox::TYPE_REGISTER, UIMsgBox::EVENT_ACCOUNT_NOT_REGIST);
}

void NotRegistedInfo() {}

}  // namespace zy::ZyVoidOnlineProcess

/*
 * Gives each request its operation name and fields, and passes its reply to the matching handler.
 * A constructor hands name and fields to the base class; when the reply comes, ReadData fills
 * mResponseData and ProcessLogic calls Deliver, unless NeedVerify holds the result back. Most
 * handlers get a pointer to the request's own record, while the battle reward travels as a shared
 * copy. Failures of the two shop requests end in FailChestPurchase, and those of the reward
 * request are delivered as an error reply.
 */
#include "game/companions/zy_void_www_requests.h"

#include <fmt/ranges.h>

#include "game/companions/zy_void_online_process.h"
#include "game/frame/localization_manager.h"
#include "game/frame/ui/ui_msg_box.h"
#include "game/shop/iap_script.h"

namespace zy {

using namespace ZyVoidOnlineProcess;

ZyVoidGetDataWWWRequest::ZyVoidGetDataWWWRequest() : ZyVoidWWWRequestOf("ZyVoidGetData") {}

// The pointer leads into this request, so it is good only as long as the request lives.
void ZyVoidGetDataWWWRequest::Deliver() { ZyVoidGetDataResponse(&mResponseData); }

// The two empty lists are there only to reach the last argument, which turns signing off.
ZyVoidAddMaterialWWRequest::ZyVoidAddMaterialWWRequest()
    : ZyVoidWWWRequestOf("ZyVoidAddMaterial", {}, {}, Signing::Unsigned) {}

// The reply has the same record type as ZyVoidGetData's, so the same handler takes it.
void ZyVoidAddMaterialWWRequest::Deliver() { ZyVoidGetDataResponse(&mResponseData); }

ZyVoidGetFirstBossStaticMaterialsWWWRequest::ZyVoidGetFirstBossStaticMaterialsWWWRequest()
    : ZyVoidWWWRequestOf("ZyVoidGetFirstBossStaticMaterials") {}

void ZyVoidGetFirstBossStaticMaterialsWWWRequest::Deliver() { GetFirstBossStaticMaterialsResponse(&mResponseData); }

// The kind is sent as its number, SOLDIER as 2, so reordering EZyVoidType would change what the
// service is asked for.
ZyVoidCreateWWWRequest::ZyVoidCreateWWWRequest(EZyVoidType type)
    : ZyVoidWWWRequestOf("ZyVoidCreate", {{"type", static_cast<int>(type)}}) {}

void ZyVoidCreateWWWRequest::Deliver() { ZyVoidCreateResponse(&mResponseData); }

ZyVoidUpgradeWWWRequest::ZyVoidUpgradeWWWRequest(int voidId)
    : ZyVoidWWWRequestOf("ZyVoidUpgrade", {{"voidId", voidId}}) {}

void ZyVoidUpgradeWWWRequest::Deliver() { ZyVoidUpgradeResponse(&mResponseData); }

ZyVoidUpgradeConfirmWWWRequest::ZyVoidUpgradeConfirmWWWRequest(int voidId)
    : ZyVoidWWWRequestOf("ZyVoidUpgradeConfirm", {{"voidId", voidId}}) {}

void ZyVoidUpgradeConfirmWWWRequest::Deliver() { ZyVoidUpgradeConfirmResopnse(&mResponseData); }

ZyVoidResolveWWWRequest::ZyVoidResolveWWWRequest(int voidId)
    : ZyVoidWWWRequestOf("ZyVoidResolve", {{"voidId", voidId}}) {}

void ZyVoidResolveWWWRequest::Deliver() { ZyVoidResolveResponse(&mResponseData); }

ZyVoidAddSlotWWWRequest::ZyVoidAddSlotWWWRequest(int newSlotCount)
    : ZyVoidWWWRequestOf("ZyVoidAddSlot", {{"slotCount", newSlotCount}}) {}

void ZyVoidAddSlotWWWRequest::Deliver() { ZyVoidAddSlotResponse(&mResponseData); }

ZyVoidCheckServerWWWRequest::ZyVoidCheckServerWWWRequest() : ZyVoidShopWWWRequest("ZyVoidCheckServer") {}

void ZyVoidCheckServerWWWRequest::Deliver() { ZyVoidCheckServerResponse(&mResponseData); }

// The wish list is sent as one text in brackets: 3 and 101 become "[3,101]", and an empty list
// "[]".
ZyVoidIapChestWWWRequest::ZyVoidIapChestWWWRequest(int chestLevel, const std::vector<int>& wishList)
    : ZyVoidShopWWWRequest("ZyVoidIapChest", {{"chestLevel", chestLevel}},
                           {{"materialWishList", fmt::format("[{}]", fmt::join(wishList, ","))}}) {}

void ZyVoidIapChestWWWRequest::Deliver() { ZyVoidShowChestReward(&mResponseData); }

ZyVoidGetRandomDropWWWRequest::ZyVoidGetRandomDropWWWRequest(int voidId, EDifficultMode mode, int stageId,
                                                             int subStageId)
    : ZyVoidWWWRequestOf("ZyVoidGetRandomDrop", {{"voidId", voidId},
                                                 {"difficultMode", static_cast<int>(mode)},
                                                 {"stageId", stageId},
                                                 {"subStageId", subStageId}}) {}

void ZyVoidGetRandomDropWWWRequest::Deliver() { ZyVoidGetRandomDropResponse(&mResponseData); }

ZyVoidGetRewardWWWRequest::ZyVoidGetRewardWWWRequest(int voidId, int totalKill, EDifficultMode mode, int stageId,
                                                     int subStageId, bool isWin)
    : ZyVoidWWWRequestOf("ZyVoidGetReward", {{"voidId", voidId},
                                             {"totalKill", totalKill},
                                             {"difficultMode", static_cast<int>(mode)},
                                             {"stageId", stageId},
                                             {"subStageId", subStageId},
                                             {"isWin", isWin}}) {}

void ZyVoidGetRewardWWWRequest::Deliver() {
    // Copied into shared ownership, so the handler can keep the record after this request is gone.
    ZyVoidGetRewardResponse(std::make_shared<ZyVoidGetRewardResponseData>(mResponseData));
}

// The response error and the failed verification come here too. Deliver is called directly, past
// the NeedVerify check of ProcessLogic, so the error reaches the handler at once.
void ZyVoidGetRewardWWWRequest::OnTimeOut() {
    mResponseData.result = ZyErrorCode::VOID_UNKNOWN_ERROR;
    Deliver();
}

// Reached from a time-out, a failed verification, or a response error after verifying; an earlier
// response error starts the verification instead.
void FailChestPurchase() {
    if (!IapScript::mInstance) return;
    // The wait ends before the message opens.
    IapScript::mInstance->WaitIAPResultEnd();
    UIMsgBox::GetInstance()->ShowConfirmMessage(Localize("LOC_MESSEGE_7"));
}

}  // namespace zy

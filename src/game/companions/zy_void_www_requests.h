// The operations of the companion service over HTTP. Each reads its reply record and hands it to ZyVoidOnlineProcess.
#pragma once

#include <vector>

#include "game/companions/zy_void_response_data.h"
#include "game/companions/zy_void_type.h"
#include "game/profile/difficult_mode.h"
#include "game/services/zy_void_www_request.h"

namespace zy {

template <class Reply>
class ZyVoidWWWRequestOf : public ZyVoidWWWRequest {
public:
    void ReadData(BytesBuffer& reply) override { mResponseData.ReadData(reply); }
    void ProcessLogic() override {
        if (!NeedVerify(static_cast<int>(mResponseData.result))) Deliver();
    }

protected:
    using ZyVoidWWWRequest::ZyVoidWWWRequest;

    virtual void Deliver() = 0;

    Reply mResponseData;
};

struct ZyVoidGetDataWWWRequest : ZyVoidWWWRequestOf<ZyVoidGetDataResponseData> {
    ZyVoidGetDataWWWRequest();
    void Deliver() override;
};

// A developers' gift of materials; no screen sends it.
struct ZyVoidAddMaterialWWRequest : ZyVoidWWWRequestOf<ZyVoidGetDataResponseData> {
    ZyVoidAddMaterialWWRequest();
    void Deliver() override;
};

struct ZyVoidGetFirstBossStaticMaterialsWWWRequest : ZyVoidWWWRequestOf<ZyVoidGetFirstBossStaticMaterialsResponseData> {
    ZyVoidGetFirstBossStaticMaterialsWWWRequest();
    void Deliver() override;
};

struct ZyVoidCreateWWWRequest : ZyVoidWWWRequestOf<ZyVoidCreateResponseData> {
    explicit ZyVoidCreateWWWRequest(EZyVoidType type);
    void Deliver() override;
};

struct ZyVoidUpgradeWWWRequest : ZyVoidWWWRequestOf<ZyVoidUpgradeResponseData> {
    explicit ZyVoidUpgradeWWWRequest(int voidId);
    void Deliver() override;
};

struct ZyVoidUpgradeConfirmWWWRequest : ZyVoidWWWRequestOf<ZyVoidUpgradeConfirmResponseData> {
    explicit ZyVoidUpgradeConfirmWWWRequest(int voidId);
    void Deliver() override;
};

struct ZyVoidResolveWWWRequest : ZyVoidWWWRequestOf<ZyVoidResolveResponseData> {
    explicit ZyVoidResolveWWWRequest(int voidId);
    void Deliver() override;
};

struct ZyVoidAddSlotWWWRequest : ZyVoidWWWRequestOf<ZyVoidAddSlotResponseData> {
    explicit ZyVoidAddSlotWWWRequest(int newSlotCount);
    void Deliver() override;
};

// Ends the shop's wait and says that the service did not answer; nothing once the shop is closed.
void FailChestPurchase();

// The two requests of a chest's purchase, for which the shop waits.
template <class Reply>
class ZyVoidShopWWWRequest : public ZyVoidWWWRequestOf<Reply> {
public:
    void OnTimeOut() override { FailChestPurchase(); }
    void OnResponseError() override { this->mHasVerified ? FailChestPurchase() : this->Verify(); }
    void OnVerifyFail(int /*errorCode*/) override { FailChestPurchase(); }

protected:
    using ZyVoidWWWRequestOf<Reply>::ZyVoidWWWRequestOf;
};

struct ZyVoidCheckServerWWWRequest : ZyVoidShopWWWRequest<ZyVoidCheckServerResponseData> {
    ZyVoidCheckServerWWWRequest();
    void Deliver() override;
};

struct ZyVoidIapChestWWWRequest : ZyVoidShopWWWRequest<ZyVoidIapChestResponseData> {
    // 1 copper, 2 silver, 3 gold.
    ZyVoidIapChestWWWRequest(int chestLevel, const std::vector<int>& wishList);
    void Deliver() override;
};

// When this fails the battle simply runs without a plan.
struct ZyVoidGetRandomDropWWWRequest : ZyVoidWWWRequestOf<ZyVoidGetRandomDropResponseData> {
    ZyVoidGetRandomDropWWWRequest(int voidId, EDifficultMode mode, int stageId, int subStageId);
    void Deliver() override;
    void OnTimeOut() override {}
    void OnResponseError() override {}
    void OnVerifyFail(int /*errorCode*/) override {}
};

// When this fails the result page gets an error in place of the reply, so that it stops waiting.
struct ZyVoidGetRewardWWWRequest : ZyVoidWWWRequestOf<ZyVoidGetRewardResponseData> {
    ZyVoidGetRewardWWWRequest(int voidId, int totalKill, EDifficultMode mode, int stageId, int subStageId, bool isWin);
    void Deliver() override;
    void OnTimeOut() override;
    void OnResponseError() override { OnTimeOut(); }
    void OnVerifyFail(int /*errorCode*/) override { OnTimeOut(); }
};

}  // namespace zy

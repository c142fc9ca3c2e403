// What the replies of the companion service do to the profile, the workshop, the shop and the battle. Both roads,
// the socket and HTTP, end here. A null reply is one that never came.
#pragma once

#include <memory>

#include "game/companions/zy_void_response_data.h"

namespace zy::ZyVoidOnlineProcess {

void ZyVoidCreateResponse(const ZyVoidCreateResponseData* reply);
void ZyVoidGetDataResponse(const ZyVoidGetDataResponseData* reply);
void ZyVoidUpgradeResponse(const ZyVoidUpgradeResponseData* reply);
void ZyVoidUpgradeConfirmResopnse(const ZyVoidUpgradeConfirmResponseData* reply);
void ZyVoidResolveResponse(const ZyVoidResolveResponseData* reply);
void ZyVoidShowChestReward(const ZyVoidIapChestResponseData* reply);
void ZyVoidAddSlotResponse(const ZyVoidAddSlotResponseData* reply);
void ZyVoidCheckServerResponse(const ZyVoidCheckServerResponseData* reply);
void GetFirstBossStaticMaterialsResponse(const ZyVoidGetFirstBossStaticMaterialsResponseData* reply);
void ZyVoidGetRandomDropResponse(const ZyVoidGetRandomDropResponseData* reply);
// The world keeps this one for the result page.
void ZyVoidGetRewardResponse(std::shared_ptr<ZyVoidGetRewardResponseData> reply);

// Offers registration to a player who has no online account.
void NotRegistedMessage();
// A battle's drops and rewards for a player with no account: there are none, and nothing is said.
void NotRegistedInfo();

}  // namespace zy::ZyVoidOnlineProcess

/*
 * Builds the profile requests that need more than their arguments. Save blocks are written by a
 * record of the current version, while balances, loadouts and partner ids are fetched from game
 * state, all during construction.
 */
#include "game/net/profile_requests.h"

#include "base/log.h"
#include "game/frame/game_app.h"
#include "game/net/coop_partners.h"
#include "game/profile/online_player.h"
#include "game/profile/recordset.h"
#include "game/profile/sub_records.h"
#include "game/profile/user_state.h"

namespace zy {
namespace {

// No part of the profile is larger than its whole block.
constexpr int PROFILE_BLOCK_CAPACITY = 8192;

UserState& Profile() { return GameApp::GetInstance().GetUserState(); }

std::unique_ptr<IRecordset> CurrentRecord(UserState& profile) {
    return RecordFactory::CreateRecord(RecordFactory::CURRENT_VERSION, profile);
}

}  // namespace

UploadDataRequest::UploadDataRequest(UserState& profile, bool justRegistered) {
    const BytesBuffer record = CurrentRecord(profile)->SaveBytesBuffer();
    // The extra byte is room for the flag that follows the record: an offset of 300 gives a buffer
    // of 301.
    blocks = BytesBuffer(record.GetOffset() + 1);
    blocks.AddBytes(record.GetValidBytes());
    blocks.AddBool(justRegistered);
}

UploadGlobalDataRequest::UploadGlobalDataRequest(UserState& profile)
    : RequestOf(Body{BytesBuffer(PROFILE_BLOCK_CAPACITY)}) {
    CurrentRecord(profile)->SaveGlobalBuffer(blocks);
}

UploadStoreDataRequest::UploadStoreDataRequest(UserState& profile)
    : RequestOf(Body{BytesBuffer(PROFILE_BLOCK_CAPACITY)}) {
    const std::unique_ptr<IRecordset> record = CurrentRecord(profile);
    // Both parts share one buffer, so the order of these two calls decides that the equipment
    // follows the global block.
    record->SaveGlobalBuffer(blocks);
    record->SaveEquipBuffer(blocks);
}

UploadLoadoutRequest::UploadLoadoutRequest() : RequestOf(Body{Profile().GetOnlinePlayer().GetOnlineCustomizeArray()}) {}

SyncMithrilRequest::SyncMithrilRequest() : RequestOf(Body{Profile().GetMithril()}) { Log("Sync Mithril"); }

// With cash at 500 when this is made and 450 when it is sent, the message still says 500.
SyncCashRequest::SyncCashRequest() : RequestOf(Body{Profile().GetCash()}) { Log("Sync Cash"); }

PlayerUploadStatisticsRequest::PlayerUploadStatisticsRequest(int killCash, int pickupCash, int pickupEnergy,
                                                             int comboCash, int bossCash, int bossMithril)
    : RequestOf(Body{{killCash, pickupCash, pickupEnergy, comboCash, bossCash, bossMithril}, CoopPartnerIds()}) {}

}  // namespace zy

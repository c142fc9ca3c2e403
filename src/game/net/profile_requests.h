// Keeping the server's copy of the profile up to date, and claiming daily rewards. What comes from the profile is
// copied when the request is made.
#pragma once

#include "game/net/request.h"
#include "game/profile/online_customize_data.h"

namespace zy {

class UserState;

// Shared by three uploads. Their bodies differ in what each constructor writes, and the request
// type tells them apart.
struct SaveBlocksBody {
    BytesBuffer blocks = BytesBuffer();  // as the save record writes them
    void Fields(Wire& wire);
};

// The blocks are the whole record, followed by the registration flag.
struct UploadDataRequest : RequestOf<RequestType::UploadData, SaveBlocksBody> {
    // The profile is used only during construction; the request keeps the written bytes and no
    // reference to it.
    UploadDataRequest(UserState& profile, bool justRegistered);
};

struct UploadGlobalDataRequest : RequestOf<RequestType::UploadGlobalData, SaveBlocksBody> {
    explicit UploadGlobalDataRequest(UserState& profile);
};

// Holds the global block and then the equipment block, so it covers what UploadGlobalDataRequest
// sends and more.
struct UploadStoreDataRequest : RequestOf<RequestType::UploadStoreData, SaveBlocksBody> {
    explicit UploadStoreDataRequest(UserState& profile);
};

// Holds its own copies of the loadouts, so later edits in the profile do not reach a queued
// request.
struct LoadoutsBody {
    std::vector<OnlineCustomizeData> loadouts = {};
    void Fields(Wire& wire);
};

struct UploadLoadoutRequest : RequestOf<RequestType::UploadLoadout, LoadoutsBody> {
    // Takes the loadouts from the application's profile, so that profile must be loaded before
    // this is made.
    UploadLoadoutRequest();
};

// A bare number whose meaning comes from the request type: mithril, cash or experience.
struct AmountBody {
    int amount = 0;
    void Fields(Wire& wire);
};

// The caller supplies the figure here, whereas SyncMithrilRequest reads the balance from the
// profile itself.
struct UploadMithril : RequestOf<RequestType::UploadMithril, AmountBody> {
    explicit UploadMithril(int mithril) : RequestOf(Body{mithril}) {}
};

struct SyncMithrilRequest : RequestOf<RequestType::SyncMithrilRequest, AmountBody> {
    SyncMithrilRequest();
};

struct SyncCashRequest : RequestOf<RequestType::SyncCashRequest, AmountBody> {
    SyncCashRequest();
};

struct AddCompensateExpRequest : RequestOf<RequestType::AddCompensateExp, AmountBody> {
    explicit AddCompensateExpRequest(int exp) : RequestOf(Body{exp}) {}
};

// Like the other bodies, this is an aggregate that its request fills by position, so reordering
// the members changes which argument lands where.
struct OperatingInfoBody {
    int mithrilRebirthTimes = 0;
    int dollarsSpent = 0;
    std::string deviceId = {};
    void Fields(Wire& wire);
};

struct UploadOperatingInfo : RequestOf<RequestType::UploadOperating, OperatingInfoBody> {
    UploadOperatingInfo(int rebirths, int dollars, const std::string& device)
        : RequestOf(Body{rebirths, dollars, device}) {}
};

// Both flags travel in each message, so a caller must pass the state of the two together, not just
// the one that changed.
struct FollowFlagsBody {
    bool twitter = false;
    bool facebook = false;
    void Fields(Wire& wire);
};

struct UploadTFRequest : RequestOf<RequestType::UploadTwitterAndFacebook, FollowFlagsBody> {
    UploadTFRequest(bool followsTwitter, bool followsFacebook) : RequestOf(Body{followsTwitter, followsFacebook}) {}
};

struct RenameBody {
    std::string nickname = {};
    void Fields(Wire& wire);
};

struct PlayerRenameRequest : RequestOf<RequestType::PlayerRename, RenameBody> {
    explicit PlayerRenameRequest(const std::string& name) : RequestOf(Body{name}) {}
};

// The member order must match the argument order of PlayerUploadStatisticsRequest. The wire order
// is set separately, in Fields.
struct CoopEarnings {
    int killCash = 0;
    int pickupCash = 0;
    int pickupEnergy = 0;
    int comboCash = 0;
    int bossCash = 0;
    int bossMithril = 0;
    void Fields(Wire& wire);
};

struct CoopStatisticsBody {
    CoopEarnings earnings = {};
    std::vector<int> remotePlayerIds = {};
    void Fields(Wire& wire);
};

// The partner ids are not an argument: the constructor collects them, so it must run while the
// partners of the match are still known.
struct PlayerUploadStatisticsRequest : RequestOf<RequestType::PlayerUploadStatistics, CoopStatisticsBody> {
    PlayerUploadStatisticsRequest(int killCash, int pickupCash, int pickupEnergy, int comboCash, int bossCash,
                                  int bossMithril);
};

// With no record named, RequestOf falls back on EmptyBody, so this request and the similar ones
// below have an empty body and are told apart by id alone.
struct UploadBattleStateRequest : RequestOf<RequestType::UploadBattleState> {};

struct GetMithrilPriceRequest : RequestOf<RequestType::GetMithrilPrice> {};

struct PlayerPrestigeRequest : RequestOf<RequestType::PlayerPrestige> {};

struct CompensateMaterialRequest : RequestOf<RequestType::AddCompensateMaterial> {};

struct PvpExpIapRequest : RequestOf<RequestType::PvpExpIapRequest> {};

struct TryGetDailyLoginRewardRequest : RequestOf<RequestType::TryGetDailyLoginRewardRequest> {};

struct TryGetDailyQuestFinalRequest : RequestOf<RequestType::TryGetQuestFinalRequest> {};

// The index is an int here but is written as a byte, so it must fit in one.
struct QuestIndexBody {
    int index = 0;
    void Fields(Wire& wire);
};

struct TryGetQuestGoldRequest : RequestOf<RequestType::TryGetQuestGoldRequest, QuestIndexBody> {
    explicit TryGetQuestGoldRequest(int questIndex) : RequestOf(Body{questIndex}) {}
};

// The index and the boss id are also written as one byte each, followed by the difficulty code.
struct QuestBossCheckBody {
    int index = 0;
    int bossId = 0;
    WireCode heroic = {};
    void Fields(Wire& wire);
};

struct DailyQuestBossCheckRequest : RequestOf<RequestType::DailyQuestBossCheckRequest, QuestBossCheckBody> {
    // The difficulty fills the heroic field by position, and the caller passes it already as a
    // wire code.
    DailyQuestBossCheckRequest(int questIndex, int boss, WireCode difficulty)
        : RequestOf(Body{questIndex, boss, difficulty}) {}
};

}  // namespace zy

// The account, the server's grants, friends, and rank and title.
#include "game/profile/user_state.h"

#include "game/frame/game_app.h"
#include "game/frame/game_data_manager.h"
#include "game/net/profile_requests.h"
#include "game/profile/achievement_state.h"
#include "game/profile/counting.h"
#include "game/profile/game_analysis_manager.h"
#include "game/services/online_friend.h"

namespace zy {

namespace {

// The enumerators are the column positions in the sheet. Rows keep their order, which GetRank
// depends on.
std::vector<Rank> ReadRanks() {
    enum Column { ID, NAME, EXP };
    std::vector<Rank> ranks;
    const GameDataTable& sheet = GetSheet(DataFileName::PVP_EXP, "Rank");
    for (int row = 0; row < sheet.Count(); ++row) {
        ranks.push_back({sheet.GetInt(row, ID), sheet.GetString(row, NAME), sheet.GetInt(row, EXP)});
    }
    return ranks;
}

std::map<int, std::string> ReadTitles() {
    std::map<int, std::string> titles;
    const GameDataTable& sheet = GetSheet(DataFileName::ACHIEVEMENT, DataSheetName::TITLE);
    // If an id appears twice, the later row replaces the earlier one.
    for (int row = 0; row < sheet.Count(); ++row) titles[sheet.GetInt(row, 0)] = sheet.GetString(row, 1);
    return titles;
}

}  // namespace

// Copies the account whole, then passes the five grants through their setters again so that they
// end up within their limits.
void UserState::SetAccount(const OnlineAccount& account) {
    mAccount = account;
    SetBonusMithril(account.bonusMithril);
    SetCompensateMithril(account.compensateMithril);
    SetBonusGold(account.bonusGold);
    SetCompensateGold(account.compensateGold);
    SetCompensateExp(account.compensateExp);
}

// A negative grant becomes 0 and one above the limit is cut to it, so applying a grant cannot take
// anything away. The setters below do the same with their own limits.
void UserState::SetBonusMithril(int amount) { mAccount.bonusMithril = std::clamp(amount, 0, Global::MAX_MITHRIL); }

void UserState::SetCompensateMithril(int amount) {
    mAccount.compensateMithril = std::clamp(amount, 0, Global::MAX_MITHRIL);
}

void UserState::SetBonusGold(int amount) { mAccount.bonusGold = std::clamp(amount, 0, Global::MAX_CASH); }

void UserState::SetCompensateGold(int amount) { mAccount.compensateGold = std::clamp(amount, 0, Global::MAX_CASH); }

void UserState::SetCompensateExp(int amount) { mAccount.compensateExp = std::clamp(amount, 0, Global::MAX_EXP); }

// Compensation in experience counts too, even when there is no gold or mithril to hand out.
bool UserState::NeedShowExtraGoldAndMithril() const {
    return mAccount.bonusMithril != 0 || mAccount.compensateMithril != 0 || mAccount.bonusGold != 0 ||
           mAccount.compensateGold != 0 || mAccount.compensateExp != 0;
}

void UserState::ApplyExtraGoldAndMithril() {
    // Each grant is zeroed as it is read, so a second call adds nothing. A bonus of 30 and a
    // compensation of 20 add 50 the first time and 0 the next.
    const int mithril = std::exchange(mAccount.bonusMithril, 0) + std::exchange(mAccount.compensateMithril, 0);
    const int gold = std::exchange(mAccount.bonusGold, 0) + std::exchange(mAccount.compensateGold, 0);
    const int exp = std::exchange(mAccount.compensateExp, 0);
    AddMithril(mithril);
    AddCash(gold);
    GameAnalysisManager& analysis = *AnalysisManager;
    analysis.mithrilInfo.OfficialMithril = AddClamped(analysis.mithrilInfo.OfficialMithril, mithril);
    analysis.goldInfo.OfficialGold = AddClamped(analysis.goldInfo.OfficialGold, gold);

    // Experience is not added to the profile here; it is only sent to the server.
    if (exp > 0) Send(AddCompensateExpRequest(exp));
    // Runs even if every amount was zero, while the sync requests below go out only for a balance
    // that grew.
    GameApp::GetInstance().Save();
    if (mithril > 0) Send(SyncMithrilRequest());
    if (gold > 0) Send(SyncCashRequest());
}

void UserState::SetCompensateMaterialList(std::optional<MaterialCounts> materials) {
    mCompensateMaterialList = std::move(materials);
}

void UserState::SetFriendDictionary(FriendTable friends) { mFriends = std::move(friends); }

// Builds the new table to one side and swaps it in whole, so friends missing from the list are
// dropped.
void UserState::SetFriendDictionary(const FriendList& friends) {
    FriendTable table;
    for (const auto& entry : friends) table.Add(entry->GetUserId(), entry);
    mFriends = std::move(table);
}

// A friend who is already in the table keeps the existing entry. The pointer must not be null, as
// its user id is read first.
void UserState::AddFriend(std::shared_ptr<OnlineFriend> newFriend) {
    if (!mFriends.Contains(newFriend->GetUserId())) mFriends.Add(newFriend->GetUserId(), newFriend);
}

void UserState::RemoveFriendByUserId(int userId) { mFriends.Remove(userId); }

void UserState::SetRequestList(FriendList requests) { mFriendRequests = std::move(requests); }

// Matches the object itself, not its user id, so the caller must pass an entry taken from this
// list. The entry may be destroyed here if the list held the last pointer to it, so the reference
// must not be used afterwards.
void UserState::RemoveRequest(const OnlineFriend& request) {
    std::erase_if(mFriendRequests, [&](const auto& pending) { return pending.get() == &request; });
}

// Removes the first request from this user and does nothing if there is none.
void UserState::RemoveRequestByUserId(int userId) {
    const auto found = std::find_if(mFriendRequests.begin(), mFriendRequests.end(),
                                    [=](const auto& pending) { return pending->GetUserId() == userId; });
    if (found != mFriendRequests.end()) mFriendRequests.erase(found);
}

void UserState::AddExp(int exp) {
    SetExp(AddClamped(GetExp(), exp, Global::MAX_EXP));
    // Comes after SetExp so that the check sees the new experience.
    Achievement->CheckAchievement_VSLevel();
}

// Called for its side effect: the sheet is read now instead of at the first lookup.
void UserState::InitRank() { GetRankList(); }

const std::vector<Rank>& UserState::GetRankList() {
    // Read once, at the first call, so the sheet must be loaded by then and later changes to it
    // are not seen.
    static const std::vector<Rank> RANKS = ReadRanks();
    return RANKS;
}

// The last row whose threshold is reached wins, so the rows must rise in exp. With thresholds 0,
// 100 and 300, 150 exp gives the second rank. Exp below the first threshold still gives the first
// rank, and an empty table makes at() throw.
const Rank& UserState::GetRank(int exp) {
    const Rank* reached = &GetRankList().at(0);
    for (const Rank& rank : GetRankList()) {
        if (rank.exp <= exp) reached = &rank;
    }
    return *reached;
}

const std::map<int, std::string>& UserState::TitleDictionary() {
    static const std::map<int, std::string> TITLES = ReadTitles();
    return TITLES;
}

std::string UserState::GetPlayerTitle() const {
    const auto found = TitleDictionary().find(mFacts.mTitleId);
    // An id without a row in the sheet gives an empty title.
    return found == TitleDictionary().end() ? "" : found->second;
}

}  // namespace zy

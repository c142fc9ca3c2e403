// The few operations of the profile's plain records.
#include <fmt/core.h>

#include "base/numbers.h"
#include "game/net/bytes_buffer.h"
#include "game/profile/battle_state.h"
#include "game/profile/counting.h"
#include "game/profile/mission_state.h"
#include "game/profile/online_player.h"
#include "game/profile/operating_info.h"
#include "game/profile/rank.h"
#include "game/profile/recordset.h"

namespace zy {

namespace {

constexpr int RANKS_PER_ICON = 5;
constexpr int FIRST_TOP_RANK = 46;

}  // namespace

// Two values mean not owned; each other level, negative ones included, counts as owned unless it
// equals one of them.
bool IsOwnedLevel(int level) { return level != Global::EQUIP_STATE_LOCKED && level != Global::EQUIP_STATE_UNLOCKED; }

// Five ranks share an icon: 1 to 5 give rank_1, 6 gives rank_2 and 46 gives rank_10. Rank 0 gives
// rank_1 too, as -1 / 5 rounds to 0.
std::string Rank::GetRankIconName(int rankID) { return fmt::format("rank_{}", (rankID - 1) / RANKS_PER_ICON + 1); }

std::string Rank::GetRankLevelString(int rankID) {
    // Rank 45 gives "[00efff]45[-]", rank 46 "[fff000]46[-]".
    return fmt::format("{}{}[-]", rankID < FIRST_TOP_RANK ? "[00efff]" : "[fff000]", rankID);
}

MissionState::MissionState(EDifficultMode mode)
    : mMode(mode), mUnlockedSubStageId(mode == EDifficultMode::NORMAL ? 1 : 0) {}

bool MissionState::GetMissionStatus(int stage, int subStage, int mission) const {
    return mMissions.at(stage).at(subStage).at(mission).completed;
}

void MissionState::SetMissionStatus(int stage, int subStage, int mission, bool completed) {
    // An index out of range throws before anything is changed.
    Entry& entry = mMissions.at(stage).at(subStage).at(mission);
    entry.completed = completed;
    // Completing a mission again stamps the current version anew, while clearing it leaves the old
    // version in place.
    if (completed) entry.version = RecordFactory::CURRENT_VERSION;
}

const std::string& MissionState::GetMissionVersionStatus(int stage, int subStage, int mission) const {
    return mMissions.at(stage).at(subStage).at(mission).version;
}

void MissionState::SetMissionVersionStatus(int stage, int subStage, int mission, const std::string& version) {
    mMissions.at(stage).at(subStage).at(mission).version = version;
}

int OnlineCustomizeData::GetFirstWeaponID() const {
    // Zero and negative ids count as empty slots: 0, 0, 7 gives 7, and a loadout without a weapon
    // gives 1.
    for (const int id : mWeaponIdArray) {
        if (id > 0) return id;
    }
    return 1;
}

OnlineCustomizeData* OnlinePlayer::GetOnlineCustomizeById(int id) {
    // The pointer leads into the player's own list and is good only as long as that list keeps its
    // elements in place.
    return HasIndex(mLoadouts, id) ? &mLoadouts[id] : nullptr;
}

void OperatingInfo::AddAssualtShootCount(int shoot) { mAssualtShootCount = AddClamped(mAssualtShootCount, shoot); }

void OperatingInfo::AddAssualtHitCount(int hit) { mAssualtHitCount = AddClamped(mAssualtHitCount, hit); }

void CoopState::ReadFromBuffer(BytesBuffer& buffer) {
    // The order of the pointers is the order of the ints in the buffer.
    for (int* field : {&maxKills, &maxTotalKills}) *field = buffer.ReadInt();
}

void VersusState::ReadFromBuffer(BytesBuffer& buffer) {
    // Five ints are consumed, so wins, loses and score follow the two values that CoopState reads
    // as well.
    for (int* field : {&maxKills, &maxTotalKills, &wins, &loses, &score}) *field = buffer.ReadInt();
}

BattleStateFactory& BattleStateFactory::GetInstance() {
    // Constructed on the first call; the language makes concurrent first calls wait for it.
    static BattleStateFactory instance;
    return instance;
}

std::unique_ptr<IBattleState> BattleStateFactory::Create(GMBattleState kind) const {
    switch (kind) {
        case GMBattleState::GM_COOP_STATE: return std::make_unique<CoopState>();
        case GMBattleState::GM_TDM_STATE: return std::make_unique<TDMState>();
        case GMBattleState::GM_FFA_STATE: return std::make_unique<FFAState>();
        // A kind without a state gives null, so the caller has to test the result.
        default: return nullptr;
    }
}

}  // namespace zy

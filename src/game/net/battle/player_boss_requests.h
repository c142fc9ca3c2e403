// The mutant mode: a player in boss form, its states and its rounds.
#pragma once

#include "game/net/battle/enemy_requests.h"
#include "game/net/request.h"

namespace zy {

// Declared only, since the constructors below take it by reference.
class PlayerBossState;

// The position in the list is the slot, so an empty slot has to be kept as 0 and not left out.
struct ChooseSkillBody {
    std::vector<int> bossSkillIds = {};  // 0 for an empty slot
    void Fields(Wire& wire);
};

struct PlayerBossChooseSkillRequest : RequestOf<RequestType::PlayerBossChooseSkillRequest, ChooseSkillBody> {
    static constexpr int SLOT_COUNT = 4;
    explicit PlayerBossChooseSkillRequest(const std::vector<int>& skillIds) : RequestOf(Body{skillIds}) {
        // Brings the request's own copy to exactly four slots. {5, 9} becomes {5, 9, 0, 0}, and a
        // fifth id would be cut off.
        bossSkillIds.resize(SLOT_COUNT);
    }
};

// Target and position share a type, so their order matters: the constructor takes where the boss
// is heading first and where it is second.
struct BossTargetPositionBody {
    int playerID = 0;
    Vector3 target = {};
    Vector3 position = {};
    void Fields(Wire& wire);
};

struct PlayerBossChangeTargetPositionRequest
    : RequestOf<RequestType::PlayerBossChangeTargetPosition, BossTargetPositionBody> {
    PlayerBossChangeTargetPositionRequest(int channelId, const Vector3& to, const Vector3& from)
        : RequestOf(Body{channelId, to, from}) {}
};

// The flag lets a receiver tell a fresh spawn from a boss that already exists.
struct ChangeToBossBody {
    int playerID = 0;
    WireCode type = {};
    bool newSpawn = false;
    void Fields(Wire& wire);
};

// This constructor fixes newSpawn at true, so a caller who needs false has to change the field
// afterwards.
struct PlayerChangeToBossRequest : RequestOf<RequestType::PlayerBossChangeToBoss, ChangeToBossBody> {
    PlayerChangeToBossRequest(int channelId, WireCode bossType) : RequestOf(Body{channelId, bossType, true}) {}
};

struct PlayerBossStateBody {
    WireCode stateID = {};
    void Fields(Wire& wire);
};

// Can be built from a state code or from the state object. Both constructors are explicit, so
// neither value turns into a request unasked.
struct PlayerBossStateRequest : RequestOf<RequestType::PlayerBossChangeState, PlayerBossStateBody> {
    explicit PlayerBossStateRequest(WireCode stateId) : RequestOf(Body{stateId}) {}
    explicit PlayerBossStateRequest(const PlayerBossState& state);
};

// The state goes out together with the step, so a step number can be read in terms of the state it
// belongs to.
struct PlayerBossInnerStateBody {
    WireCode stateID = {};
    WireCode InnerState = {};
    void Fields(Wire& wire);
};

struct PlayerBossStateInnerStateRequest : RequestOf<RequestType::PlayerBossChangeInnerState, PlayerBossInnerStateBody> {
    PlayerBossStateInnerStateRequest(WireCode stateId, WireCode step) : RequestOf(Body{stateId, step}) {}
    PlayerBossStateInnerStateRequest(const PlayerBossState& state, WireCode step);
};

// Has the layout of EnemyStateDataRequest with a channel id as unitID; the request type tells them
// apart. Append the payload to Data before sending.
struct PlayerBossStateDataRequest : RequestOf<RequestType::PlayerBossStateDataRequest, StateDataBody> {
    PlayerBossStateDataRequest(int channelId, WireCode stateId, int payloadSize)
        : RequestOf(Body{channelId, stateId, PayloadBuffer(payloadSize)}) {}
};

// The request type alone reports the win; no winner is named in the message.
struct PlayerBossWinRequest : RequestOf<RequestType::PlayerBossWinRequest> {};

// Holds one mutant skill id, sent as a Short where the chosen skills are Bytes.
struct BossActiveBuffBody {
    int skillId = 0;
    void Fields(Wire& wire);
};

struct PlayerBossActiveBuffRequest : RequestOf<RequestType::PlayerBossActiveBuff, BossActiveBuffBody> {
    explicit PlayerBossActiveBuffRequest(int mutantSkillId) : RequestOf(Body{mutantSkillId}) {}
};

struct MutantInfoBody {
    // In seconds, and sent as a Float, so it is not rounded to tenths like positions.
    float playerBossTimeToWin = 0;
    int playerChannelId = 0;  // the newcomer to inform
    void Fields(Wire& wire);
};

// Meant for one player, whose channel id goes last, whereas SendPickUpInfoRequest sends its
// newcomer first.
struct MutantInfoRequest : RequestOf<RequestType::MutantInfoRequest, MutantInfoBody> {
    MutantInfoRequest(float secondsToWin, int newcomerId) : RequestOf(Body{secondsToWin, newcomerId}) {}
};

}  // namespace zy

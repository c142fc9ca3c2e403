// The companion workshop's operations, a battle's material drops, and companions in battle.
#pragma once

#include <array>

#include "game/net/request.h"

namespace zy {

// A declaration is enough for these two, because the constructors below take them by reference.
struct DamageProperty;
class ZyVoidSavedata;

// Has no body, so the request type is all that sets it apart from the three requests that follow.
struct ZyVoidFirstBossStaticMaterialsRequest : RequestOf<RequestType::ZyVoidFirstBossStaticMaterials> {};

struct ZyVoidCheckServerRequest : RequestOf<RequestType::ZyVoidCheckServer> {};

struct ZyVoidGetDataRequest : RequestOf<RequestType::ZyVoidGetData> {};

struct ZyVoidAddMaterialRequest : RequestOf<RequestType::ZyVoidAddMaterial> {};

// Bodies are filled by position, as in Body{kind}, so the order of the members is part of how the
// constructors work.
struct ZyVoidCreateBody {
    WireCode mZyVoidType = {};
    void Fields(Wire& wire);
};

struct ZyVoidCreateRequest : RequestOf<RequestType::ZyVoidCreate, ZyVoidCreateBody> {
    explicit ZyVoidCreateRequest(WireCode kind) : RequestOf(Body{kind}) {}
};

struct ZyVoidChestBody {
    int chestLevel = 0;  // 1 copper, 2 silver, 3 gold
    // Each wish goes out as a Short, while the level before it takes a Byte.
    std::vector<int> wishMaterialList = {};
    void Fields(Wire& wire);
};

struct ZyVoidIapChestRequest : RequestOf<RequestType::ZyVoidIapChest, ZyVoidChestBody> {
    ZyVoidIapChestRequest(int level, const std::vector<int>& wishedMaterials)
        : RequestOf(Body{level, wishedMaterials}) {}
};

// Shared by resolve, upgrade and upgrade confirmation. These differ only in their request type, so
// a field added here reaches all three.
struct ZyVoidIdBody {
    int mZyVoidId = 0;
    void Fields(Wire& wire);
};

struct ZyVoidResolveRequest : RequestOf<RequestType::ZyVoidResolve, ZyVoidIdBody> {
    explicit ZyVoidResolveRequest(int zyVoidId) : RequestOf(Body{zyVoidId}) {}
};

struct ZyVoidUpgradeRequest : RequestOf<RequestType::ZyVoidUpgrade, ZyVoidIdBody> {
    explicit ZyVoidUpgradeRequest(int zyVoidId) : RequestOf(Body{zyVoidId}) {}
};

struct ZyVoidUpgradeConfirmRequest : RequestOf<RequestType::ZyVoidUpgradeConfirm, ZyVoidIdBody> {
    explicit ZyVoidUpgradeConfirmRequest(int zyVoidId) : RequestOf(Body{zyVoidId}) {}
};

struct ZyVoidAddSlotBody {
    int nextSlotCount = 0;
    void Fields(Wire& wire);
};

struct ZyVoidAddSlotRequest : RequestOf<RequestType::ZyVoidAddSlot, ZyVoidAddSlotBody> {
    explicit ZyVoidAddSlotRequest(int slotCount) : RequestOf(Body{slotCount}) {}
};

// Stage and sub-stage are both ints filled by position. Swapping the two members would still
// compile and would send each in the other's place.
struct ZyVoidStageBody {
    int mZyVoidId = 0;
    WireCode mMode = {};  // the difficulty
    int mStageId = 0;
    int mSubStageId = 0;
    void Fields(Wire& wire);
};

struct ZyVoidGetRandomDropRequest : RequestOf<RequestType::ZyVoidGetRandomDrop, ZyVoidStageBody> {
    ZyVoidGetRandomDropRequest(int zyVoidId, WireCode difficulty, int stage, int subStage)
        : RequestOf(Body{zyVoidId, difficulty, stage, subStage}) {}
};

// Holds the stage as a member and sends it first, so the first four fields match a random-drop
// request.
struct ZyVoidRewardBody {
    ZyVoidStageBody stage = {};
    int mTotalKill = 0;
    bool mIsWin = false;
    void Fields(Wire& wire);
};

// Takes a ready ZyVoidStageBody rather than four loose values, so the caller fills in the
// companion, difficulty and stages beforehand.
struct ZyVoidGetRewardRequest : RequestOf<RequestType::ZyVoidGetReward, ZyVoidRewardBody> {
    ZyVoidGetRewardRequest(const ZyVoidStageBody& played, int totalKills, bool won)
        : RequestOf(Body{played, totalKills, won}) {}
};

// Adds boss types and partners to the reward result. The id list is written even when it is empty.
struct ZyVoidRewardAfterGameBody {
    ZyVoidRewardBody result = {};
    int mBoss1Type = 0;
    int mBoss2Type = 0;
    std::vector<int> remotePlayerIds = {};
    void Fields(Wire& wire);
};

// Takes the same arguments as ZyVoidGetRewardRequest but goes out under its own type,
// ZyVoidGetRewardOutGame, with a longer body.
struct ZyVoidGetRewardAfterGameRequest : RequestOf<RequestType::ZyVoidGetRewardOutGame, ZyVoidRewardAfterGameBody> {
    // The boss types come from the profile and the partners of a co-operative battle from the world.
    ZyVoidGetRewardAfterGameRequest(const ZyVoidStageBody& played, int totalKills, bool won);
};

// The arrays have a fixed size of two, so no count goes with them. An unused entry stays 0 and is
// still sent, and resizing an array would change the length of the message.
struct ZyVoidSpawnBody {
    WireCode zyVoidType = {};
    int zyVoidLevel = 0;
    std::array<int, 2> zyVoidAttributeId = {};
    std::array<int, 2> zyVoidAttributeValue = {};
    std::array<int, 2> zyVoidPassiveSkillId = {};
    void Fields(Wire& wire);
};

struct ZyVoidSpawnRequest : RequestOf<RequestType::ZyVoidSpawn, ZyVoidSpawnBody> {
    explicit ZyVoidSpawnRequest(const ZyVoidSavedata& companion);
};

// The enemy id goes last and as a Short, while the target before it takes an Int because it is a
// channel id.
struct ZyVoidStateBody {
    WireCode state = {};
    Vector3 position = {};
    int targetID = 0;
    int enemyID = 0;
    void Fields(Wire& wire);
};

struct ZyVoidStateRequest : RequestOf<RequestType::ZyVoidState, ZyVoidStateBody> {
    // Callers may leave out the target and the enemy. Both then go out as 0, and the message keeps
    // its length.
    ZyVoidStateRequest(WireCode stateId, const Vector3& at, int targetChannelId = 0, int enemyId = 0)
        : RequestOf(Body{stateId, at, targetChannelId, enemyId}) {}
};

// AttackerId reaches the wire only when isPlayerAttack and mSendAttacker are both true; in any
// other case its value is ignored.
struct ZyVoidShieldStateBody {
    bool isPlayerAttack = false;
    int damage = 0;
    int channelID = 0;  // the shield's owner
    WireCode attackerType = {};
    int damageFactor = 0;
    int weaponId = 0;
    bool mSendAttacker = false;
    int AttackerId = 0;
    void Fields(Wire& wire);
};

// The two-argument form sets only the first three fields. With (30, 7) the damage is 30, the owner
// is 7, and weaponId and damageFactor go out as 0.
struct ZyVoidShieldStateRequest : RequestOf<RequestType::ZyVoidShieldStateRequest, ZyVoidShieldStateBody> {
    // An enemy's hit.
    ZyVoidShieldStateRequest(int amount, int ownerId) : RequestOf(Body{false, amount, ownerId}) {}
    // A hostile player's hit; names the attacker when the shield is the local player's.
    ZyVoidShieldStateRequest(const DamageProperty& hit, int ownerId);
};

struct NeighborPlayerBody {
    std::vector<int> playerList = {};
    void Fields(Wire& wire);
};

// The players within reach of the local medic.
struct NeighborPlayerRequest : RequestOf<RequestType::NeighborPlayer, NeighborPlayerBody> {
    // The list is copied into the body, so the caller may reuse its own vector afterwards.
    explicit NeighborPlayerRequest(const std::vector<int>& channelIds) : RequestOf(Body{channelIds}) {}
};

}  // namespace zy

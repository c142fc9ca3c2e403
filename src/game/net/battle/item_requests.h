// Battle items, loot, pickup points and kill streaks.
#pragma once

#include "game/net/request.h"

namespace zy {

// A repeated use sends the same item id as the first, and only the flag tells the two apart.
struct UseItemBody {
    int mItemID = 0;
    bool isCopySkill = false;  // a repeated use
    void Fields(Wire& wire);
};

struct PlayerUseItemRequest : RequestOf<RequestType::PlayerUseItem, UseItemBody> {
    PlayerUseItemRequest(int itemId, bool isCopy) : RequestOf(Body{itemId, isCopy}) {}
};

// One layout serves every loot type. Both parameters are sent even when a type has no use for
// them, so the length stays the same.
struct ItemSpawnBody {
    WireCode itemID = {};  // the loot type
    Vector3 position = {};
    int firstParameter = 0;
    int secondParameter = 0;
    void Fields(Wire& wire);
};

struct ItemSpawnRequest : RequestOf<RequestType::ItemSpawn, ItemSpawnBody> {
    ItemSpawnRequest(WireCode lootType, const Vector3& at, int first, int second)
        : RequestOf(Body{lootType, at, first, second}) {}
};

// Names one item lying in the battle, not a kind of item. It is the number that pickUpPointInfo
// keeps in itemId.
struct PickUpItemBody {
    int sequenceID = 0;
    void Fields(Wire& wire);
};

struct PickUpItemRequest : RequestOf<RequestType::PickUpItem, PickUpItemBody> {
    explicit PickUpItemRequest(int sequenceId) : RequestOf(Body{sequenceId}) {}
};

// Both numbers go out as Bytes, which limits how many points and pickups can be told apart.
struct ItemSpawnInRandomBody {
    int pointID = 0;
    int pickupID = 0;
    void Fields(Wire& wire);
};

struct ItemSpawnInRandomRequest : RequestOf<RequestType::ItemSpawnInRandom, ItemSpawnInRandomBody> {
    ItemSpawnInRandomRequest(int point, int pickupIndex) : RequestOf(Body{point, pickupIndex}) {}
};

// One record of the list in PickUpInfoBody. An empty point still sends all three fields, with
// itemId 0.
struct pickUpPointInfo {
    int idInOnline = 0;
    int pickUpInfoId = 0;
    int itemId = 0;  // the sequence id of what lies there; 0 for nothing
    void Fields(Wire& wire);
};

struct PickUpInfoBody {
    int channelID = 0;  // the newcomer to inform
    std::vector<pickUpPointInfo> points = {};
    // Each entry goes out as a byte, so it has to fit one, like idInOnline in the records.
    std::vector<int> queue = {};
    void Fields(Wire& wire);
};

// The newcomer is the last argument but the first field on the wire; Body{...} does the
// reordering. Both lists are copied.
struct SendPickUpInfoRequest : RequestOf<RequestType::SendIPickUpInfo, PickUpInfoBody> {
    SendPickUpInfoRequest(const std::vector<pickUpPointInfo>& entries, const std::vector<int>& pointQueue,
                          int newcomerId)
        : RequestOf(Body{newcomerId, entries, pointQueue}) {}
};

struct BattlePickUpBody {
    WireCode pickupId = {};
    void Fields(Wire& wire);
};

struct BattlePickUpRequest : RequestOf<RequestType::BattlePickUp, BattlePickUpBody> {
    explicit BattlePickUpRequest(WireCode pickup) : RequestOf(Body{pickup}) {}
};

// Has no fields, unlike KillStreakUsedRequest, which names the streak.
struct KillStreakGetRequest : RequestOf<RequestType::KillStreakGetRequest> {};

// The flag travels with the id because the same streak can be granted or earned.
struct KillStreakUsedBody {
    int mKillStreakId = 0;
    bool isPresent = false;  // granted by a skill, not earned
    void Fields(Wire& wire);
};

struct KillStreakUsedRequest : RequestOf<RequestType::KillStreakUsedRequest, KillStreakUsedBody> {
    KillStreakUsedRequest(int killStreakId, bool present) : RequestOf(Body{killStreakId, present}) {}
};

}  // namespace zy

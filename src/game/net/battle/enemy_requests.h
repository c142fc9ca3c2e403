// The master's decisions about enemies, and every client's hits on them.
#pragma once

#include "game/net/request.h"

namespace zy {

// Also the base of EnemySpawnAnswer, where playerCount follows these fields. A field added here
// moves it further back in the answer.
struct EnemySpawnBody {
    WireCode enemyType = {};
    WireCode spawnType = {};
    Vector3 position = {};
    int difficultyUp = 0;
    // A master robot hands this number to AddEnemy, and a later fatal hit names the enemy to
    // remove by enemyID.
    int index_ = 0;  // the enemy id
    bool elite = false;
    bool fromGrave = false;
    void Fields(Wire& wire);
};

struct EnemySpawnRequest : RequestOf<RequestType::EnemySpawn, EnemySpawnBody> {
    EnemySpawnRequest(WireCode type, WireCode spawn, const Vector3& at, int difficulty, int enemyId, bool isElite,
                      bool risesFromGrave)
        : RequestOf(Body{type, spawn, at, difficulty, enemyId, isElite, risesFromGrave}) {}
};

// Used unchanged for the request and the response. The target is a channel id and takes an Int,
// while the enemy id fits a Short.
struct EnemyChangeTargetBody {
    int enemyID = 0;
    int targetID = 0;
    Vector3 position = {};
    void Fields(Wire& wire);
};

struct EnemyChangeTargetRequest : RequestOf<RequestType::EnemyChangeTarget, EnemyChangeTargetBody> {
    EnemyChangeTargetRequest(int enemyId, int targetChannelId, const Vector3& at)
        : RequestOf(Body{enemyId, targetChannelId, at}) {}
};

// Serves as request and response alike, so both ends must agree on its three fields.
struct EnemyStateBody {
    int enemyID = 0;
    WireCode state = {};  // a state id, or the 1-based node of a condition graph
    Vector3 position = {};
    void Fields(Wire& wire);
};

struct EnemyStateRequest : RequestOf<RequestType::EnemyState, EnemyStateBody> {
    EnemyStateRequest(int enemyId, WireCode stateId, const Vector3& at) : RequestOf(Body{enemyId, stateId, at}) {}
};

// The reply does not mirror this body. EnemyOnHitAnswer brings the hit points that are left, not
// the damage that was asked for.
struct EnemyOnHitBody {
    int enemyID = 0;
    int damage = 0;
    WireCode weaponType = {};
    bool critical = false;
    int weaponId = 0;
    void Fields(Wire& wire);
};

struct EnemyOnHitRequest : RequestOf<RequestType::EnemyOnHit, EnemyOnHitBody> {
    EnemyOnHitRequest(int enemyId, int amount, WireCode type, bool isCritical, int weapon)
        : RequestOf(Body{enemyId, amount, type, isCritical, weapon}) {}
};

// Position and velocity have the same type, so only their order in Body{...} keeps them apart.
struct EnemyShotBody {
    WireCode enemyType = {};
    Vector3 position = {};
    Vector3 velocity = {};
    int enemyID = 0;
    void Fields(Wire& wire);
};

struct EnemyShotRequest : RequestOf<RequestType::EnemyShot, EnemyShotBody> {
    EnemyShotRequest(WireCode type, const Vector3& from, const Vector3& shotVelocity, int enemyId)
        : RequestOf(Body{type, from, shotVelocity, enemyId}) {}
};

// Shared by enemies and player bosses. The unit id is an Int here, not the Short used for enemy
// ids elsewhere, because it may hold a channel id.
struct StateDataBody {
    int unitID = 0;  // an enemy id, or a player boss's channel id
    WireCode stateID = {};
    BytesBuffer Data = BytesBuffer();  // the sending state appends to this
    void Fields(Wire& wire);
};

// The constructor only provides the buffer. The payload has to be appended to Data before the
// request is sent.
struct EnemyStateDataRequest : RequestOf<RequestType::EnemyStateDataRequest, StateDataBody> {
    EnemyStateDataRequest(int enemyId, WireCode stateId, int payloadSize)
        : RequestOf(Body{enemyId, stateId, PayloadBuffer(payloadSize)}) {}
};

// Carries only where the creature ends up, not where it left from.
struct CreatureTeleportBody {
    int enemyID = 0;
    Vector3 destination = {};
    void Fields(Wire& wire);
};

struct CreatureTeleportRequest : RequestOf<RequestType::CreatureTeleport, CreatureTeleportBody> {
    CreatureTeleportRequest(int enemyId, const Vector3& to) : RequestOf(Body{enemyId, to}) {}
};

}  // namespace zy

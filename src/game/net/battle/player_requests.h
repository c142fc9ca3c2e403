// What a client tells the room about its player: pose, input, hits, skills and rebirth. Players are named by channel
// id.
#pragma once

#include "base/ref.h"
#include "game/net/request.h"

namespace zy {

// Declarations are enough here, because the requests below name these types only in parameters.
class Enemy;
struct DamageProperty;

struct TransformStateBody {
    Vector3 position = {};
    // Only the y angle is sent; the x and z of the Euler angles passed in are dropped.
    float angleY = 0;
    int timeStamp = 0;  // server clock, ms
    void Fields(Wire& wire);
};

struct SendTransformStateRequest : RequestOf<RequestType::SendTransformState, TransformStateBody> {
    // Takes no time from the caller. Use the three-argument form when the time is already known.
    SendTransformStateRequest(const Vector3& position, const Vector3& eulerAngles);
    SendTransformStateRequest(const Vector3& position, const Vector3& eulerAngles, int time)
        : RequestOf(Body{position, eulerAngles.y, time}) {}
    // Adds to the stored time, so two calls shift it twice. A stamp of 1000 with an offset of -30
    // becomes 970. Call it before sending.
    void SetTimeOffset(int offset) { timeStamp += offset; }
};

// Both inputs travel in each message, so a change to one repeats the present value of the other.
struct PlayerInputBody {
    bool m_Fire = false;
    bool m_IsMoving = false;
    void Fields(Wire& wire);
};

struct SendPlayerInputRequest : RequestOf<RequestType::SendPlayerInput, PlayerInputBody> {
    SendPlayerInputRequest(bool fire, bool isMoving) : RequestOf(Body{fire, isMoving}) {}
};

struct ShootAngleBody {
    int m_angleV = 0;  // whole degrees
    void Fields(Wire& wire);
};

struct SendPlayerShootAngleVRequest : RequestOf<RequestType::SendPlayerShootAngleV, ShootAngleBody> {
    explicit SendPlayerShootAngleVRequest(int angleV) : RequestOf(Body{angleV}) {}
};

struct ChangeWeaponBody {
    // Goes out as a Byte, so the index must be neither negative nor larger than a byte holds.
    int bagIndex = 0;
    void Fields(Wire& wire);
};

struct PlayerChangeWeaponRequest : RequestOf<RequestType::PlayerChangeWeapon, ChangeWeaponBody> {
    explicit PlayerChangeWeaponRequest(int index) : RequestOf(Body{index}) {}
};

// AttackerId is sent only when mSendAttacker is true. Setting the id without the flag has no
// effect on the message.
struct PlayerHitPlayerBody {
    int onHitPlayerID = 0;
    WireCode attackerType = {};
    int weaponId = 0;
    int damageFactorId = 0;
    int playerHitPlayerDistanceId = 0;  // 1 for a long shot
    bool mSendAttacker = false;
    int AttackerId = 0;
    void Fields(Wire& wire);
};

struct PlayerHitPlayerRequest : RequestOf<RequestType::PlayerHitPlayer, PlayerHitPlayerBody> {
    // Names the attacker too when the target is the local player.
    PlayerHitPlayerRequest(const DamageProperty& hit, int targetId, int distanceClass);
    // Leaves mSendAttacker false, so the message ends with the flag and names no attacker.
    PlayerHitPlayerRequest(int targetId, WireCode attacker, int weapon, int damageFactor, int distanceClass)
        : RequestOf(Body{targetId, attacker, weapon, damageFactor, distanceClass}) {}
};

// Each flag guards one id: hasPlayerID guards playerID, and hasDamageReturnSkill guards enemyID.
// An id whose flag is false stays off the wire whatever it holds.
struct PlayerOnHitBody {
    bool hasPlayerID = false;
    int damage = 0;
    int playerID = 0;
    bool hasDamageReturnSkill = false;
    int enemyID = 0;
    void Fields(Wire& wire);
};

struct PlayerOnHitRequest : RequestOf<RequestType::PlayerOnHit, PlayerOnHitBody> {
    // The amount comes first here but second in the body. Called with 25 alone it sends false, 25,
    // false. A player given with namesPlayer false is not sent.
    explicit PlayerOnHitRequest(int amount, bool namesPlayer = false, int player = 0)
        : RequestOf(Body{namesPlayer, amount, player}) {}
    // Asks for the damage to be returned to the enemy, if that is still fighting.
    void SetEnemyId(Ref<Enemy> enemy);
};

struct PlayerOnKnockedBody {
    // Keeps two decimals of the speed, one more than a value sent in tenths. Both ends must use
    // the same factor.
    static constexpr float SPEED_SCALE = 100;
    float speed = 0;  // negative when hit from the front
    int playerID = 0;
    void Fields(Wire& wire);
};

struct PlayerOnKnockedRequest : RequestOf<RequestType::PlayerOnKnocked, PlayerOnKnockedBody> {
    PlayerOnKnockedRequest(float knockSpeed, int channelId) : RequestOf(Body{knockSpeed, channelId}) {}
};

// The factor goes out as a Byte, not as an amount of health.
struct HealOthersBody {
    int otherID = 0;
    int dpsFactor = 0;
    void Fields(Wire& wire);
};

struct PlayerHealOthersRequest : RequestOf<RequestType::PlayerHealOthers, HealOthersBody> {
    PlayerHealOthersRequest(int channelId, int factor) : RequestOf(Body{channelId, factor}) {}
};

// The points are a Short, so one message can restore no more than that holds.
struct HpRecoveryBody {
    WireCode type = {};
    int points = 0;
    void Fields(Wire& wire);
};

struct PlayerHpRecoveryRequest : RequestOf<RequestType::PlayerHpRecovery, HpRecoveryBody> {
    PlayerHpRecoveryRequest(WireCode recoveryType, int amount) : RequestOf(Body{recoveryType, amount}) {}
};

// Both fields go out as Bytes, and the loadout is sent on each rebirth, whatever the mode.
struct PlayerRebirthBody {
    int spawnPointIndex = 0;
    int pvpLoadoutID = 0;
    void Fields(Wire& wire);
};

struct PlayerRebirthRequest : RequestOf<RequestType::PlayerRebirth, PlayerRebirthBody> {
    PlayerRebirthRequest(int spawnPoint, int loadoutId) : RequestOf(Body{spawnPoint, loadoutId}) {}
};

// Has no spawn point or loadout, unlike PlayerRebirthRequest.
struct PlayerWaitVSRebirtRequest : RequestOf<RequestType::PlayerWaitVSRebirth> {};

struct GetSceneStateRequest : RequestOf<RequestType::GetSceneState> {
    GetSceneStateRequest();
};

// One message covers switching a skill on and off. isOnCheck tells which, so the trigger and the
// skill are sent in both cases.
struct SkillCheckBody {
    bool isOnCheck = false;
    WireCode triggerType = {};
    int skillId = 0;
    void Fields(Wire& wire);
};

struct PlayerSkillCheckRequest : RequestOf<RequestType::PlayerSkillCheck, SkillCheckBody> {
    PlayerSkillCheckRequest(bool switchedOn, WireCode trigger, int skill)
        : RequestOf(Body{switchedOn, trigger, skill}) {}
};

// The wire order differs from the member order. Players {3, 8} with skill 5 go out as 2, 5, 3, 8;
// with no players the message is 0, 5.
struct PlayerBuffBody {
    std::vector<int> playerIds = {};
    int skillId = 0;
    void Fields(Wire& wire);
};

struct PlayerBuffRequest : RequestOf<RequestType::PlayerBuff, PlayerBuffBody> {
    PlayerBuffRequest(const std::vector<int>& channelIds, int skill) : RequestOf(Body{channelIds, skill}) {}
};

// Starting and stopping share this body, and the stop names the same skill as the start.
struct PlayVfxBody {
    int skillId = 0;
    bool play = false;  // false stops the effect
    void Fields(Wire& wire);
};

struct PlayerPlayVFXRequest : RequestOf<RequestType::PlayerPlayVFX, PlayVfxBody> {
    PlayerPlayVFXRequest(int skill, bool start) : RequestOf(Body{skill, start}) {}
};

// Holds the player who was hit and the point where the hook began, not the point of impact.
struct HookHitPlayerBody {
    int playerId = 0;
    Vector3 beginPos = {};
    void Fields(Wire& wire);
};

struct HookHitPlayerRequest : RequestOf<RequestType::HookHitPlayer, HookHitPlayerBody> {
    HookHitPlayerRequest(int channelId, const Vector3& hookStart) : RequestOf(Body{channelId, hookStart}) {}
};

}  // namespace zy

// Shots, charges, force fields and skill objects that every player must see.
#pragma once

#include "game/net/request.h"

namespace zy {

// A declaration is enough, because BlackholeRequest only takes a reference to it.
struct BlackHole;

struct BowSwordChangeBody {
    bool mIsBow = false;
    void Fields(Wire& wire);
};

struct BowSwordChangeRequest : RequestOf<RequestType::BowSwordChangeRequest, BowSwordChangeBody> {
    explicit BowSwordChangeRequest(bool isBow) : RequestOf(Body{isBow}) {}
};

// Whether the weapon table makes this weapon's rockets home in or split.
bool FiresTrackingRockets(int weaponId);

// One body for hand weapons, mines and vehicle weapons. Fields sends the optional members by
// weaponId, so a value set for a weapon that does not use it stays behind.
struct FireRocketBody {
    static constexpr int NO_WEAPON_ID = 0;          // mines and vehicle weapons
    static constexpr int OWN_SPEED_WEAPON_ID = 31;  // the one weapon whose shots vary in speed
    bool isMine = false;
    int weaponId = 0;
    WireCode vehicleWeaponType = {};
    float bulletSpeed = 0;
    Vector3 position = {};
    Vector3 direction = {};
    int trackingID = 0;  // -1 for no target, 0 for a rocket that will split
    void Fields(Wire& wire);
};

struct PlayerFireRocketRequest : RequestOf<RequestType::PlayerFireRocket, FireRocketBody> {
    // Leaves trackingID at 0, which for a tracking weapon means a rocket that will split. A homing
    // shot without a target needs the overload with an id, and -1.
    PlayerFireRocketRequest(int weapon, const Vector3& from, const Vector3& heading)
        : RequestOf(Body{.weaponId = weapon, .position = from, .direction = heading}) {}
    // The type of the fourth argument picks the overload: 30.0f is a speed and 30 a target id,
    // while the double 30.0 is ambiguous and does not compile. Among hand weapons the speed is
    // sent only for OWN_SPEED_WEAPON_ID.
    PlayerFireRocketRequest(int weapon, const Vector3& from, const Vector3& heading, float speed)
        : RequestOf(Body{.weaponId = weapon, .bulletSpeed = speed, .position = from, .direction = heading}) {}
    // The target is sent only if FiresTrackingRockets holds for the weapon.
    PlayerFireRocketRequest(int weapon, const Vector3& from, const Vector3& heading, int targetId)
        : RequestOf(Body{.weaponId = weapon, .position = from, .direction = heading, .trackingID = targetId}) {}
    // The constructors above can set neither isMine nor vehicleWeaponType, so mines and vehicles
    // have named functions of their own.
    static PlayerFireRocketRequest FromMine(const Vector3& from, const Vector3& heading);
    static PlayerFireRocketRequest FromVehicle(WireCode weaponType, const Vector3& from, const Vector3& heading,
                                               float speed);
};

struct ChargeWeaponInfoBody {
    int charge = 0;
    bool isPower = false;
    int id = 0;  // 0, or the newcomer to inform
    void Fields(Wire& wire);
};

struct PlayerChargeWeaponInfoRequest : RequestOf<RequestType::PlayerChargeWeaponInfo, ChargeWeaponInfoBody> {
    PlayerChargeWeaponInfoRequest(int stacks, bool powered, int channelId)
        : RequestOf(Body{stacks, powered, channelId}) {}
};

// The two ids are the ends of the beam, from beginID to targetID.
struct NightmarePowerAttackBody {
    WireCode type = {};  // 1 a chained beam, 2 the main beam
    bool isLeft = false;
    int beginID = 0;
    int targetID = 0;
    void Fields(Wire& wire);
};

struct PlayerNightmarePowerAttackRequest
    : RequestOf<RequestType::PlayerNightmarePowerAttack, NightmarePowerAttackBody> {
    PlayerNightmarePowerAttackRequest(WireCode beamType, bool leftPistol, int fromId, int toId)
        : RequestOf(Body{beamType, leftPistol, fromId, toId}) {}
};

struct BlackHoleBody {
    float x = 0;
    float z = 0;
    float radius = 0;
    float speed = 0;
    int ownerId = 0;
    float BlackHoleDuringTime = 0;
    bool isAttract = false;
    void Fields(Wire& wire);
};

struct BlackholeRequest : RequestOf<RequestType::BlackholeRequest, BlackHoleBody> {
    explicit BlackholeRequest(const BlackHole& hole);
};

// The values are sent as a byte, so they are part of the protocol and a new kind must not shift
// the others. Counting starts at 0, TripleMissile is 5, 6 is left out, and after Mine come
// ImpactWave 8, RevengeSlowBomb 9 and Hook 10.
enum class SpawnObjectType {
    RevengeBomb,
    RevengeFlash,
    Missile,
    Nuclear,
    SlowMissile,
    TripleMissile,
    Mine = 7,
    ImpactWave,
    RevengeSlowBomb,
    Hook
};

// Type and position are sent for every kind; the remaining members are sent only for the kinds
// that Fields names.
struct SpawnObjectBody {
    WireCode type = {};  // a SpawnObjectType
    Vector3 position = {};
    int skillId = 0;
    float eX = 0;
    float eY = 0;
    int targetId = 0;
    void Fields(Wire& wire);
};

struct SpawnObjectRequest : RequestOf<RequestType::SpawnObjectRequest, SpawnObjectBody> {
    // The skill reaches the wire only for SlowMissile and RevengeSlowBomb; for other kinds the
    // default of 0 will do.
    SpawnObjectRequest(WireCode kind, const Vector3& at, int skill = 0) : RequestOf(Body{kind, at, skill}) {}
    // For the aimed kinds. An ImpactWave sends the two angles but not the target; a Hook sends all
    // three.
    SpawnObjectRequest(WireCode kind, const Vector3& at, float pitch, float yaw, int target)
        : RequestOf(Body{.type = kind, .position = at, .eX = pitch, .eY = yaw, .targetId = target}) {}
};

// Carries neither position nor player, only the request type.
struct PlayerPutNuclearRequest : RequestOf<RequestType::PlayerPutNuclear> {};

}  // namespace zy

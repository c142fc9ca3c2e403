/*
 * Lays out the messages about shots, charges and spawned objects. Two of the layouts vary: a
 * rocket's depends on its weapon id and a spawned object's on its type. The deciding field is
 * therefore passed to the Wire before the optional ones, and both ends must apply the same
 * conditions or every later field is misread.
 */
#include "game/net/battle/weapon_requests.h"

namespace zy {

void BowSwordChangeBody::Fields(Wire& wire) { wire.Bool(mIsBow); }

void FireRocketBody::Fields(Wire& wire) {
    wire.Bool(isMine);
    wire.Byte(weaponId);
    // Id 0 adds the vehicle weapon type and the speed, id 31 only the speed, and other ids
    // neither.
    if (weaponId == NO_WEAPON_ID) wire.Byte(vehicleWeaponType);
    if (weaponId == NO_WEAPON_ID || weaponId == OWN_SPEED_WEAPON_ID) wire.Tenths(bulletSpeed);
    wire.Tenths(position);
    wire.Direction(direction);
    // Testing for NO_WEAPON_ID first keeps that id out of the weapon table lookup.
    if (weaponId != NO_WEAPON_ID && FiresTrackingRockets(weaponId)) wire.Int(trackingID);
}

void ChargeWeaponInfoBody::Fields(Wire& wire) {
    wire.Byte(charge);
    wire.Bool(isPower);
    wire.Int(id);
}

void NightmarePowerAttackBody::Fields(Wire& wire) {
    wire.Byte(type);
    wire.Bool(isLeft);
    wire.Int(beginID);
    wire.Int(targetID);
}

// The centre is sent as x and z, without a height.
void BlackHoleBody::Fields(Wire& wire) {
    wire.Tenths(x);
    wire.Tenths(z);
    wire.WholeByte(radius);
    wire.WholeByte(speed);
    wire.Int(ownerId);
    wire.WholeByte(BlackHoleDuringTime);
    wire.Bool(isAttract);
}

void SpawnObjectBody::Fields(Wire& wire) {
    wire.Byte(type);
    wire.Tenths(position);
    const auto kind = static_cast<SpawnObjectType>(type.value);
    const bool isAimed = kind == SpawnObjectType::ImpactWave || kind == SpawnObjectType::Hook;
    // An ImpactWave adds eX and eY, a Hook adds those and the target, the two slow kinds add the
    // skill id, and the rest end after the position.
    if (kind == SpawnObjectType::SlowMissile || kind == SpawnObjectType::RevengeSlowBomb) wire.Short(skillId);
    if (isAimed) wire.Tenths(eX);
    if (isAimed) wire.Tenths(eY);
    if (kind == SpawnObjectType::Hook) wire.Int(targetId);
}

}  // namespace zy

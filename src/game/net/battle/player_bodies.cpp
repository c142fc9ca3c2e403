/*
 * Sets the wire order and width of the messages about a player. Optional ids follow a flag that
 * says whether they are there, so a flag must stay ahead of its id.
 */
#include "game/net/battle/player_requests.h"

namespace zy {

void TransformStateBody::Fields(Wire& wire) {
    wire.Tenths(position);
    wire.Tenths(angleY);
    wire.Int(timeStamp);
}

void PlayerInputBody::Fields(Wire& wire) {
    wire.Bool(m_Fire);
    wire.Bool(m_IsMoving);
}

void ShootAngleBody::Fields(Wire& wire) { wire.Short(m_angleV); }

void ChangeWeaponBody::Fields(Wire& wire) { wire.Byte(bagIndex); }

void PlayerHitPlayerBody::Fields(Wire& wire) {
    wire.Int(onHitPlayerID);
    wire.Byte(attackerType);
    wire.Byte(weaponId);
    wire.Byte(damageFactorId);
    wire.Byte(playerHitPlayerDistanceId);
    wire.Bool(mSendAttacker);
    if (mSendAttacker) wire.Int(AttackerId);
}

void PlayerOnHitBody::Fields(Wire& wire) {
    wire.Bool(hasPlayerID);
    wire.Int(damage);
    // The damage sits between the first flag and its id. A hit of 30 with no player and enemy 12
    // goes out as false, 30, true, 12.
    if (hasPlayerID) wire.Int(playerID);
    wire.Bool(hasDamageReturnSkill);
    if (hasDamageReturnSkill) wire.Short(enemyID);
}

void PlayerOnKnockedBody::Fields(Wire& wire) {
    // A speed of -2.5 becomes -250 on the wire, so the sign is kept.
    wire.Scaled(speed, SPEED_SCALE);
    wire.Int(playerID);
}

void HealOthersBody::Fields(Wire& wire) {
    wire.Int(otherID);
    wire.Byte(dpsFactor);
}

void HpRecoveryBody::Fields(Wire& wire) {
    wire.Byte(type);
    wire.Short(points);
}

void PlayerRebirthBody::Fields(Wire& wire) {
    wire.Byte(spawnPointIndex);
    wire.Byte(pvpLoadoutID);
}

void SkillCheckBody::Fields(Wire& wire) {
    wire.Bool(isOnCheck);
    wire.Byte(triggerType);
    wire.Int(skillId);
}

void PlayerBuffBody::Fields(Wire& wire) {
    // The count goes first and the ids come after skillId. The resize gives the loop below as many
    // ids as Count returns.
    playerIds.resize(wire.Count(playerIds.size()));
    wire.Int(skillId);
    for (int& id : playerIds) wire.Int(id);
}

void PlayVfxBody::Fields(Wire& wire) {
    wire.Short(skillId);
    wire.Bool(play);
}

void HookHitPlayerBody::Fields(Wire& wire) {
    wire.Int(playerId);
    wire.Tenths(beginPos);
}

}  // namespace zy

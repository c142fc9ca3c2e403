/*
 * Sets the wire order and width of the companion messages. Larger bodies send the smaller one they
 * hold first: the after-game reward starts with the reward body, which starts with the stage body.
 * A change to ZyVoidStageBody::Fields therefore alters three requests.
 */
#include "game/net/battle/companion_requests.h"

namespace zy {

void ZyVoidCreateBody::Fields(Wire& wire) { wire.Byte(mZyVoidType); }

void ZyVoidChestBody::Fields(Wire& wire) {
    wire.Byte(chestLevel);
    wire.Shorts(wishMaterialList);
}

void ZyVoidIdBody::Fields(Wire& wire) { wire.Int(mZyVoidId); }

void ZyVoidAddSlotBody::Fields(Wire& wire) { wire.Byte(nextSlotCount); }

void ZyVoidStageBody::Fields(Wire& wire) {
    wire.Int(mZyVoidId);
    wire.Byte(mMode);
    wire.Byte(mStageId);
    wire.Byte(mSubStageId);
}

void ZyVoidRewardBody::Fields(Wire& wire) {
    stage.Fields(wire);
    wire.Int(mTotalKill);
    wire.Bool(mIsWin);
}

void ZyVoidRewardAfterGameBody::Fields(Wire& wire) {
    result.Fields(wire);
    wire.Byte(mBoss1Type);
    wire.Byte(mBoss2Type);
    wire.Ints(remotePlayerIds);
}

void ZyVoidSpawnBody::Fields(Wire& wire) {
    wire.Byte(zyVoidType);
    wire.Byte(zyVoidLevel);
    // Both attribute ids go before both values, so the order is id 0, id 1, value 0, value 1, then
    // the two skills.
    for (int& id : zyVoidAttributeId) wire.Byte(id);
    for (int& value : zyVoidAttributeValue) wire.Short(value);
    for (int& id : zyVoidPassiveSkillId) wire.Short(id);
}

void ZyVoidStateBody::Fields(Wire& wire) {
    wire.Byte(state);
    wire.Tenths(position);
    wire.Int(targetID);
    wire.Short(enemyID);
}

void ZyVoidShieldStateBody::Fields(Wire& wire) {
    wire.Bool(isPlayerAttack);
    wire.Int(damage);
    wire.Int(channelID);
    wire.Byte(attackerType);
    wire.Byte(damageFactor);
    wire.Byte(weaponId);
    // An enemy's hit ends here after six fields. A player's hit adds a flag, and the attacker's id
    // only if that flag is true.
    if (!isPlayerAttack) return;
    wire.Bool(mSendAttacker);
    if (mSendAttacker) wire.Int(AttackerId);
}

void NeighborPlayerBody::Fields(Wire& wire) { wire.Ints(playerList); }

}  // namespace zy

/*
 * Sets the wire order and width of item, pickup and kill-streak messages. PickUpInfoBody is the
 * one with lists: point records, then the queue as bytes.
 */
#include "game/net/battle/item_requests.h"

namespace zy {

void UseItemBody::Fields(Wire& wire) {
    wire.Int(mItemID);
    wire.Bool(isCopySkill);
}

void ItemSpawnBody::Fields(Wire& wire) {
    wire.Byte(itemID);
    wire.Tenths(position);
    // Both parameters go out as Shorts, so their values must fit that range although the fields
    // are ints.
    wire.Short(firstParameter);
    wire.Short(secondParameter);
}

void PickUpItemBody::Fields(Wire& wire) { wire.Short(sequenceID); }

void ItemSpawnInRandomBody::Fields(Wire& wire) {
    wire.Byte(pointID);
    wire.Byte(pickupID);
}

void pickUpPointInfo::Fields(Wire& wire) {
    wire.Byte(idInOnline);
    wire.Byte(pickUpInfoId);
    wire.Short(itemId);
}

void PickUpInfoBody::Fields(Wire& wire) {
    wire.Int(channelID);
    wire.Records(points);
    wire.Bytes(queue);
}

void BattlePickUpBody::Fields(Wire& wire) { wire.Byte(pickupId); }

void KillStreakUsedBody::Fields(Wire& wire) {
    wire.Int(mKillStreakId);
    wire.Bool(isPresent);
}

}  // namespace zy

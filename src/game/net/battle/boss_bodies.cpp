/*
 * Puts the fields of boss-fight messages on the wire in a fixed order, with the open-ended Data
 * last in the bodies that have it.
 */
#include "game/net/battle/boss_requests.h"

namespace zy {

void BossCoopBody::Fields(Wire& wire) {
    wire.Byte(type);
    wire.Rest(Data);
}

void SlasherStickBody::Fields(Wire& wire) {
    wire.Short(mEnemyID);
    wire.Byte(mSickID);
}

void SlasherBladeWindBody::Fields(Wire& wire) {
    wire.Int(mEnemyID);
    wire.Byte(mBladeWindNumber);
}

void RemoveIceArmorBody::Fields(Wire& wire) { wire.Int(mEnemyId); }

void FunnelBody::Fields(Wire& wire) {
    wire.Byte(funnelID);
    wire.Byte(action);
    wire.Rest(Data);
}

}  // namespace zy

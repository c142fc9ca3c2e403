#include "game/net/profile_requests.h"

namespace zy {

void SaveBlocksBody::Fields(Wire& wire) { wire.Rest(blocks); }

void LoadoutsBody::Fields(Wire& wire) {
    wire.Byte(count);
    wire.Rest(loadouts);
}

void AmountBody::Fields(Wire& wire) { wire.Int(amount); }

void OperatingInfoBody::Fields(Wire& wire) {
    wire.Int(mithrilRebirthTimes);
    wire.Int(dollarsSpent);
    wire.String(deviceId);
}

void FollowFlagsBody::Fields(Wire& wire) {
    wire.Bool(twitter);
    wire.Bool(facebook);
}

void RenameBody::Fields(Wire& wire) { wire.String(nickname); }

void CoopEarnings::Fields(Wire& wire) {
    wire.Int(killCash);
    wire.Int(pickupCash);
    wire.Int(pickupEnergy);
    wire.Int(comboCash);
    wire.Int(bossCash);
    wire.Int(bossMithril);
}

void CoopStatisticsBody::Fields(Wire& wire) {
    earnings.Fields(wire);
    wire.Ints(remotePlayerIds);
}

void QuestIndexBody::Fields(Wire& wire) { wire.Byte(index); }

void QuestBossCheckBody::Fields(Wire& wire) {
    wire.Byte(index);
    wire.Byte(bossId);
    wire.Byte(heroic);
}

}  // namespace zy

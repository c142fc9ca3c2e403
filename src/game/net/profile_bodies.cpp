/*
 * Lays out the bodies of profile messages, one Fields function for each record. The order of the
 * calls is the order on the wire, so it must change only together with the server's.
 */
#include "game/net/loadout_fields.h"
#include "game/net/profile_requests.h"
#include "game/profile/sub_records.h"

namespace zy {

void LoadoutFields(Wire& wire, OnlineCustomizeData& loadout) {
    wire.Block([&](BytesBuffer& block) {
        OnlineCustomizeRec100 record(loadout);
        // The same function serves both directions, and the wire's mode picks which.
        wire.IsReading() ? record.ReadData(block) : record.WriteData(block);
    });
}

void LoadoutsFields(Wire& wire, std::vector<OnlineCustomizeData>& loadouts) {
    // Sized before the loop, so that when reading there are elements to fill.
    loadouts.resize(wire.Count(loadouts.size()));
    for (OnlineCustomizeData& loadout : loadouts) LoadoutFields(wire, loadout);
}

void SaveBlocksBody::Fields(Wire& wire) { wire.Rest(blocks); }

void LoadoutsBody::Fields(Wire& wire) { LoadoutsFields(wire, loadouts); }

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

// Six earnings figures come before the partner ids, so a field added to CoopEarnings also shifts
// the ids.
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

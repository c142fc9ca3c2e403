/*
 * Sets the wire order and width of the boss-form messages. Skill ids have two widths: the chosen
 * ones go as Bytes, the activated buff as a Short.
 */
#include "game/net/battle/player_boss_requests.h"

namespace zy {

void ChooseSkillBody::Fields(Wire& wire) { wire.Bytes(bossSkillIds); }

void BossTargetPositionBody::Fields(Wire& wire) {
    wire.Int(playerID);
    wire.Tenths(target);
    wire.Tenths(position);
}

void ChangeToBossBody::Fields(Wire& wire) {
    wire.Int(playerID);
    wire.Byte(type);
    wire.Bool(newSpawn);
}

void PlayerBossStateBody::Fields(Wire& wire) { wire.Byte(stateID); }

void PlayerBossInnerStateBody::Fields(Wire& wire) {
    wire.Byte(stateID);
    wire.Byte(InnerState);
}

void BossActiveBuffBody::Fields(Wire& wire) { wire.Short(skillId); }

void MutantInfoBody::Fields(Wire& wire) {
    wire.Float(playerBossTimeToWin);
    wire.Int(playerChannelId);
}

}  // namespace zy

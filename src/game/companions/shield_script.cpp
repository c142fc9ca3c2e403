#include "game/companions/shield_script.h"

#include "game/net/battle/companion_requests.h"
#include "game/player/player.h"

namespace zy {

void ShieldScript::PlayerHitShield(const DamageProperty& hit) {
    if (ownedPlayer) Send(ZyVoidShieldStateRequest(hit, ownedPlayer->channelID));
}

}  // namespace zy

/*
 * Collects the channel ids of the remote players in a coop battle; without a world, or in another
 * mode, the list is empty.
 */
#include "game/net/coop_partners.h"

#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/player/remote_player.h"

namespace zy {

std::vector<int> CoopPartnerIds() {
    GameApp& app = GameApp::GetInstance();
    const Ref<GameWorld> world = app.GetGameWorld();
    if (!world || !app.GetGameMode().IsCoopMode()) return {};

    std::vector<int> ids;
    for (const Ref<RemotePlayer>& partner : world->GetRemotePlayers()) ids.push_back(partner->GetChannelID());
    return ids;
}

}  // namespace zy

/*
 * Dresses a head-frame sprite from a player profile: the frame id picks the sprite name and the
 * prestige picks the colour. The local user and a given player both go through DressAs into the
 * overload that takes plain numbers.
 */
#include "game/frame/game_world.h"

#include "base/log.h"
#include "game/frame/game_app.h"
#include "game/frame/global.h"
#include "game/player/player.h"
#include "game/profile/user_state.h"
#include "gui/sprite.h"

namespace zy {

namespace {

void ColorByPrestige(gui::Sprite& sprite, int prestige) {
    // A prestige without an entry in the table is only logged, and the sprite keeps the colour it
    // had.
    if (HasIndex(Global::HeadFrameColor, prestige)) {
        sprite.color = Global::HeadFrameColor[prestige];
    } else {
        Log("No frame colour for prestige {}", prestige);
    }
}

void DressAs(gui::Sprite& sprite, UserState& profile) {
    GameWorld::RefreshHeadFrame(sprite, profile.GetCurrentTilteFrameID(), profile.GetOnlinePlayer().GetPrestige());
}

}  // namespace

void GameWorld::RefreshHeadFrame(gui::Sprite& sprite) { DressAs(sprite, GameApp::GetInstance().GetUserState()); }

void GameWorld::RefreshHeadFrame(gui::Sprite& sprite, Player& player) { DressAs(sprite, player.GetUserState()); }

void GameWorld::RefreshHeadFrame(gui::Sprite& sprite, int frameId, int prestige) {
    // Pads to two digits: frame 3 gives "head_03", frame 12 gives "head_12".
    sprite.SetSpriteName(fmt::format("head_{:02}", frameId));
    ColorByPrestige(sprite, prestige);
}

void GameWorld::RefreshHeadFrameColor(gui::Sprite& sprite) {
    ColorByPrestige(sprite, GameApp::GetInstance().GetUserState().GetOnlinePlayer().GetPrestige());
}

}  // namespace zy

// What the pieces of the HUD reach for all the time.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/player/local_player.h"
#include "game/player/player_context.h"
#include "game/profile/user_state.h"

namespace zy {

class Mission;

namespace gui {
class Sprite;
}

namespace HudContext {

using PlayerContext::CurrentMode;
using PlayerContext::DeviceProfile;
using PlayerContext::PlayUnplacedSound;
using PlayerContext::World;

// The local player; none outside a battle.
inline Ref<LocalPlayer> Soldier() { return World() ? World()->GetLocalPlayer() : nullptr; }

// Both skip what the layout lacks.
inline void SetShown(Ref<Object> object, bool shown) {
    if (object) object->SetActive(shown);
}

inline void SetShown(Ref<Component> piece, bool shown) {
    if (piece) piece->Owner().SetActive(shown);
}

// Plays every tween of the object from its start.
void ReplayTweens(const Object& object);
std::string WithoutLineBreaks(const std::string& text);
// The mission of a row of the stage being played; none for an empty row.
Ref<Mission> MissionOfRow(int row);
// A bar of a boss's health: its share of hit points left, where a boss that still stands keeps at least a square of
// fill at the bar's start. The few hit points of its last shots are a sliver of a pixel in a long bar, which draws
// nothing, and an empty bar reads as a boss that has fallen while it fights on.
void ShowBossHealth(gui::Sprite& fill, float share);
// Loads the selected sub-stage again.
void ReloadSelectedLevel();

}  // namespace HudContext
}  // namespace zy

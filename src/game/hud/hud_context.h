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
// Loads the selected sub-stage again.
void ReloadSelectedLevel();

}  // namespace HudContext
}  // namespace zy

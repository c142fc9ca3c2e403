// What the soldier's code reaches for all the time: the battle around him, his sounds and the camera's overlays.
// Whatever is missing (no audio manager, no overlay) is skipped.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"

namespace zy::PlayerContext {

inline GameMode& CurrentMode() { return GameApp::GetInstance().GetGameMode(); }
inline Ref<GameWorld> World() { return GameApp::GetInstance().GetGameWorld(); }
// The device's own profile, whichever player asks.
inline UserState& DeviceProfile() { return GameApp::GetInstance().GetUserState(); }

void PlayUnplacedSound(const std::string& name);
void PlaySoundAt(const std::string& name, const Vector3& position);
// Ends the music and plays the short tune of a win or a loss.
void PlayJingle(const std::string& name);
void KeepMusicPlaying(const std::string& name);

// Gathered towards the striker, as the victim sees him; all round without one.
void ShowScreenBlood(int damage, const Ref<Object>& striker, const Ref<Object>& victim);
void SetDeathOverlay(bool shown);

}  // namespace zy::PlayerContext

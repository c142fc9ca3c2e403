// The HUD's buttons, as keys and controller buttons press them. A button that the HUD lacks does nothing.
#pragma once

namespace zy::HudShortcuts {

void ClickSkill(int index);
// In the order of the bar as it now stands: kill streaks in a versus match, battle items otherwise.
void ClickBarButton(int index);
void NextWeapon();
// Only a single-player battle can be paused. False when this one was not.
bool Pause();
// The key of the HUD's pause button, which does nothing while the soldier is down or the battle is decided.
bool PauseByKey();
// Closes the pause menu. A pause that a tutorial made is not the player's to end.
bool Resume();

}  // namespace zy::HudShortcuts

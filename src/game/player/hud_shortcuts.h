// The HUD's buttons, as keys and controller buttons press them. A button that the HUD lacks does nothing.
#pragma once

namespace zy::HudShortcuts {

void ClickSkill(int index);
// The bar's key of that number: in a versus match the kill streak of that place in the row as it now stands; otherwise
// the battle item that had that place when the bar was built, which a button going before it does not move.
void ClickBarButton(int index);
// The controller's item button: whichever button comes first in the row.
void ClickFirstBarButton();
void NextWeapon();
// Only a single-player battle can be paused. False when this one was not.
bool Pause();
// The key of the HUD's pause button, which does nothing while the soldier is down or the battle is decided.
bool PauseByKey();
// Closes the pause menu. A pause that a tutorial made is not the player's to end.
bool Resume();

}  // namespace zy::HudShortcuts

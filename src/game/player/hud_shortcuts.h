// The HUD's buttons, as keys and controller buttons press them. A button that the HUD lacks does nothing.
#pragma once

namespace zy::HudShortcuts {

void ClickSkill(int index);
// The bar's key of that number: in a versus match the kill streak of that place in the row as it now stands; otherwise
// the battle item carried in that slot of the loadout, which a button going before it does not move.
void ClickBarButton(int index);
// The controller's item button: whichever button comes first in the row.
void ClickFirstBarButton();
void NextWeapon();
// Only a single-player battle can be paused. False when this one was not. Asked for while the battle is still coming
// up, before its HUD stands, the pause waits for it.
bool Pause();
// The key of the HUD's pause button, which does nothing while the soldier is down or the battle is decided.
bool PauseByKey();
// The pause key pressed while the loading screen is up: the battle that comes up behind it opens paused. Pressed
// again, the pause is no longer asked for. Forgotten as the next loading begins, and where none comes up.
void AskPauseAhead();
void ForgetPauseAhead();
// The HUD's step: the pause asked for before the battle could take it.
void PauseIfAskedAhead();
// Closes the pause menu. A pause that a tutorial made is not the player's to end.
bool Resume();

}  // namespace zy::HudShortcuts

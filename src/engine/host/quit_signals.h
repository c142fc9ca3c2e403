// The ways the program is told to end from outside the game: a stop, an interrupt or a hang-up, and the window system
// going away with the window. Each ends the game as its own Quit does, with what it saves on the way out.
#pragma once

namespace zy {

// Before the window opens. A stop, an interrupt or a hang-up then asks the main loop to end, and a second one of the
// same kind ends the program at once. One that the program was started to ignore stays ignored.
void TakeQuitSignals();
// Whether one of them has come. The window's events turn it into a quit.
bool QuitSignalled();

// Once the window is open: should the window system's connection break, the game ends there and then.
void WatchTheWindowSystem();
// How it ends then: nothing more is drawn or freed through the window that has gone, and the game shuts down as it does
// at the end of the main loop.
void EndWithoutTheWindowSystem();

}  // namespace zy

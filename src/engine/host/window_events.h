// Turns what the window system reports into the engine's input, pause and quit events.
#pragma once

namespace zy {

// Once the window is open, and before each frame.
void PumpWindowEvents();

}  // namespace zy

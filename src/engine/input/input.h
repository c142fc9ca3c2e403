// What the player's hands did, as of this step. Positions are in pixels from the bottom left.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

namespace zy {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    float deltaTime = 0;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

// Keys go by lower-case name: "w", "1", "space", "escape" (also the back key), "return", "backspace", "tab",
// "left shift", "left alt", "up", "f1", "mouse 0" to "mouse 2", "joystick button 0" to "joystick button 15".
// Axes and buttons are named in content/input/bindings.xml; an unknown one is logged as an error.
namespace Input {

// True on a phone or with --touch: the game then reads fingers, and the mouse acts as one.
bool IsTouchPlatform();

const std::vector<Touch>& Touches();

bool Key(std::string_view key);
bool KeyDown(std::string_view key);
bool KeyUp(std::string_view key);
bool AnyKeyDown();

bool MouseButton(int button);
bool MouseButtonDown(int button);
bool MouseButtonUp(int button);
Vector2 MousePosition();
// Notches this step; positive is away from the player.
float MouseWheel();

float Axis(std::string_view name);
// Without the smoothing of keys.
float RawAxis(std::string_view name);
bool Button(std::string_view name);
bool ButtonDown(std::string_view name);
bool ButtonUp(std::string_view name);

std::vector<std::string> JoystickNames();

// The characters typed this step, with '\b' for backspace and '\n' for return.
const std::string& TypedText();

// Holds the pointer for this step: whoever steers with the mouse calls it every frame. While the pointer is
// captured it is hidden, only its movement counts, and widgets get no clicks from it.
void CapturePointer();
bool IsPointerCaptured();
// Puts the free pointer at a point of the screen, as a move of the mouse there would; the window's own pointer is
// moved there once it is no longer held.
void PlacePointer(Vector2 position);
// The place last asked for, once: for the window to move its pointer to.
std::optional<Vector2> TakePointerPlace();

}  // namespace Input

// Where events come in: from the window, or from a test. They take effect at the next step, and a press and its
// release never fall into the same one.
namespace InputEvents {

void SetTouchPlatform(bool touch);
void Key(std::string_view key, bool down);
void MouseMove(Vector2 position);
// Movement of the mouse itself, in pixels, with y up.
void MouseLook(Vector2 delta);
void MouseWheel(float notches);
void FingerDown(int fingerId, Vector2 position);
void FingerMove(int fingerId, Vector2 position);
void FingerUp(int fingerId);
void Text(std::string_view text);
void SetJoysticks(std::vector<std::string> names);
// "left x", "left y", "right x", "right y" (-1..1, y up), "left trigger", "right trigger" (0..1).
void JoystickAxis(std::string_view axis, float value);
// When the window loses the focus.
void ReleaseAll();

}  // namespace InputEvents
}  // namespace zy

/*
 * Moves an on-screen cursor with the controller's sticks and feeds it to the GUI as a mouse-like
 * pointer. Once a frame Update turns the sticks into a velocity, lets MoveTo clamp and place the
 * point, and passes that point to gui::Pointers with the button's presses and releases. The static
 * show and hide calls reach the cursor through the instance that OnCreate stores.
 */
#include "game/player/virtual_cursor_script.h"

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "game/player/player_context.h"
#include "game/profile/user_state.h"
#include "gui/panel.h"

namespace zy {

ZY_COMPONENT(VirtualCursorScript);

namespace {

constexpr const char* OK_BUTTON = "joystick button 0";
constexpr int POINTER_ID = -4;
constexpr float DRAG_THRESHOLD = 4;

Ref<VirtualCursorScript> instance;

// Smoothing follows game time, so a paused game reads the sticks raw.
Vector2 ReadStick(const char* horizontal, const char* vertical) {
    const auto read = Time::Scale() < 0.5f ? Input::RawAxis : Input::Axis;
    return {read(horizontal), read(vertical)};
}

// Pixels a frame for each level of sensitivity: a stick pushed far crosses the screen, a light touch aims.
Vector2 CursorVelocity() {
    const Vector2 left = ReadStick("AndroidGCHorizontal", "AndroidGCVertical");
    const Vector2 other = ReadStick("AndroidGCHorizontal3", "AndroidGCVertical3");
    // The stick pushed further wins outright, so using both at once does not add up to a faster
    // cursor.
    const Vector2 stick = left.SqrLength() > other.SqrLength() ? left : other;
    // A push of 0.5 moves 0.5 * 2 = 1 pixel before sensitivity, a push of 0.8 moves 0.8 * 4 = 3.2.
    return stick * (stick.Length() > 0.7f ? 4.0f : stick.Length() > 0.35f ? 2.0f : 1.0f);
}

Vector2 ScreenCenter() { return {static_cast<float>(Screen::Width() / 2), static_cast<float>(Screen::Height() / 2)}; }

}  // namespace

Ref<VirtualCursorScript> VirtualCursorScript::GetInstance() { return instance; }

void VirtualCursorScript::_ShowCursor() {
    if (instance) instance->ShowCursor();
}

void VirtualCursorScript::_HideCursor() {
    if (instance) instance->HideCursor();
}

void VirtualCursorScript::Describe(Fields& f) { f("Cursor", Cursor).Required(); }

void VirtualCursorScript::OnCreate() {
    instance = this;
    mMouse.id = POINTER_ID;
    mMouse.clickRule = gui::ClickMode::Always;
    mMouse.stickyPress = false;
    mMouse.dragThreshold = DRAG_THRESHOLD;
    ShowCursor();
}

void VirtualCursorScript::ShowCursor() {
    mIsHide = false;
    Cursor->SetActive(true);
    MoveTo(ScreenCenter());
}

void VirtualCursorScript::HideCursor() {
    mIsHide = true;
    Cursor->SetActive(false);
}

void VirtualCursorScript::Update() {
    if (mIsHide) return;
    // The move comes first, so that a press lands on the clamped point where the cursor is now
    // shown.
    MoveTo(mScreenPoint + CursorVelocity() * static_cast<float>(PlayerContext::DeviceProfile().TouchInputSensitivity));
    gui::Pointers::Process(mMouse, mScreenPoint, Input::KeyDown(OK_BUTTON), Input::KeyUp(OK_BUTTON));
}

// The cursor is a child of a root, whose origin is the middle of the screen.
void VirtualCursorScript::MoveTo(Vector2 screenPoint) {
    mScreenPoint.x = Clamp(screenPoint.x, 0.0f, static_cast<float>(Screen::Width()));
    mScreenPoint.y = Clamp(screenPoint.y, 0.0f, static_cast<float>(Screen::Height()));
    // On a 1280 by 720 screen with a pixel scale of 0.5, the point (1280, 360) is (640, 0) from
    // the centre and becomes (1280, 0) locally.
    Cursor->SetLocalPosition(ToVector3((mScreenPoint - ScreenCenter()) / gui::Root::PixelScale()));
}

}  // namespace zy

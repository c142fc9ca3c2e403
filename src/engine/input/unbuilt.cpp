// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "engine/input/input.h"
#include "engine/math/vector.h"

namespace zy {

// A body here only passes its own qualified name to Unbuilt, with the return type as template
// argument so that the call can serve as the returned expression. The name is a plain string which
// the compiler doesn't compare with the function, so a rename must change both. A program may hold
// just one definition of each of these functions, so a line here and a working body can't be
// linked together.
auto Input::IsTouchPlatform() -> bool { return Unbuilt<bool>("Input::IsTouchPlatform"); }
// The template argument keeps the const reference: with a plain vector type the function would
// return a reference to a temporary.
auto Input::Touches() -> const std::vector<Touch>& { return Unbuilt<const std::vector<Touch>&>("Input::Touches"); }
auto Input::Key(std::string_view) -> bool { return Unbuilt<bool>("Input::Key"); }
auto Input::KeyDown(std::string_view) -> bool { return Unbuilt<bool>("Input::KeyDown"); }
auto Input::KeyUp(std::string_view) -> bool { return Unbuilt<bool>("Input::KeyUp"); }
auto Input::AnyKeyDown() -> bool { return Unbuilt<bool>("Input::AnyKeyDown"); }
auto Input::MouseButton(int) -> bool { return Unbuilt<bool>("Input::MouseButton"); }
auto Input::MouseButtonDown(int) -> bool { return Unbuilt<bool>("Input::MouseButtonDown"); }
auto Input::MouseButtonUp(int) -> bool { return Unbuilt<bool>("Input::MouseButtonUp"); }
auto Input::MousePosition() -> Vector2 { return Unbuilt<Vector2>("Input::MousePosition"); }
auto Input::MouseWheel() -> float { return Unbuilt<float>("Input::MouseWheel"); }
auto Input::Axis(std::string_view) -> float { return Unbuilt<float>("Input::Axis"); }
auto Input::RawAxis(std::string_view) -> float { return Unbuilt<float>("Input::RawAxis"); }
auto Input::Button(std::string_view) -> bool { return Unbuilt<bool>("Input::Button"); }
auto Input::ButtonDown(std::string_view) -> bool { return Unbuilt<bool>("Input::ButtonDown"); }
auto Input::ButtonUp(std::string_view) -> bool { return Unbuilt<bool>("Input::ButtonUp"); }
auto Input::JoystickNames() -> std::vector<std::string> { return Unbuilt<std::vector<std::string>>("Input::JoystickNames"); }
auto Input::TypedText() -> const std::string& { return Unbuilt<const std::string&>("Input::TypedText"); }
// Functions without a result call Unbuilt without a template argument.
void Input::CapturePointer() { Unbuilt("Input::CapturePointer"); }
auto Input::IsPointerCaptured() -> bool { return Unbuilt<bool>("Input::IsPointerCaptured"); }
// The parameters are unnamed because the bodies don't use them, but their types must still match
// the header: a qualified definition that fits no declaration in its namespace doesn't compile.
void InputEvents::SetTouchPlatform(bool) { Unbuilt("InputEvents::SetTouchPlatform"); }
void InputEvents::Key(std::string_view, bool) { Unbuilt("InputEvents::Key"); }
void InputEvents::MouseMove(Vector2) { Unbuilt("InputEvents::MouseMove"); }
void InputEvents::MouseLook(Vector2) { Unbuilt("InputEvents::MouseLook"); }
void InputEvents::MouseWheel(float) { Unbuilt("InputEvents::MouseWheel"); }
void InputEvents::FingerDown(int, Vector2) { Unbuilt("InputEvents::FingerDown"); }
void InputEvents::FingerMove(int, Vector2) { Unbuilt("InputEvents::FingerMove"); }
void InputEvents::FingerUp(int) { Unbuilt("InputEvents::FingerUp"); }
void InputEvents::Text(std::string_view) { Unbuilt("InputEvents::Text"); }
void InputEvents::SetJoysticks(std::vector<std::string>) { Unbuilt("InputEvents::SetJoysticks"); }
void InputEvents::JoystickAxis(std::string_view, float) { Unbuilt("InputEvents::JoystickAxis"); }
void InputEvents::ReleaseAll() { Unbuilt("InputEvents::ReleaseAll"); }

}  // namespace zy

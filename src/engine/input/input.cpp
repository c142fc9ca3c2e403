/*
 * Queues what the window reports and turns it, once per step, into the state that the Input
 * functions read. The InputEvents functions append to a queue or add to running sums in the one
 * shared InputState. BeginStep clears the last step's edges, then applies queued events in order
 * until one would hide an edge of this step; that event and those behind it wait for the next
 * step. Queries between two steps therefore all see the same keys and touches.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <utility>

#include "base/log.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/input/bindings.h"

namespace zy {
namespace {

using KeySet = std::set<std::string, std::less<>>;

constexpr int MOUSE_FINGER = 0;
// Indexed by button number, so valid buttons are 0 to 2.
const std::string MOUSE_KEYS[] = {"mouse 0", "mouse 1", "mouse 2"};

struct Event {
    enum class Kind { KeyDown, KeyUp, MouseMove, FingerDown, FingerMove, FingerUp };

    Kind kind;
    std::string key;
    int finger = 0;
    Vector2 position;
};

// What adds up between two steps.
struct Motion {
    Vector2 look;
    float wheel = 0;
    std::string text;
};

struct InputState {
    bool touchPlatform = false;
    std::deque<Event> events;
    // Reports add to gathering at any time; queries read motion, which BeginStep replaces as a
    // whole.
    Motion gathering, motion;
    // A key stays in held across steps, while pressed and released cover a single step.
    KeySet held, pressed, released;
    // lastMouseEvent follows the mouse as events arrive; mouse moves only when an event is
    // applied, so it can lag behind.
    Vector2 mouse, lastMouseEvent;
    bool mouseIsFinger = false;
    std::vector<Touch> touches;
    std::vector<std::string> joysticks;
    std::map<std::string, float, std::less<>> sticks, smoothedAxes;
    // Starts at -2 so that frame 0 doesn't count as captured: IsPointerCaptured compares with 0 -
    // 1 = -1, which a start of -1 would satisfy.
    int captureFrame = -2;
    std::optional<Vector2> placed;
};

InputState& State() {
    static InputState state;
    return state;
}

// The pointer goes into the touches vector, so adding or erasing a touch invalidates it.
Touch* FindTouch(int finger) {
    for (Touch& touch : State().touches) {
        if (touch.fingerId == finger) return &touch;
    }
    return nullptr;
}

// Returns true when the event is used up. A key changes at most once per step: if down and up
// arrive together, the down is applied now and the up returns false, to be applied in the next
// step.
bool ApplyKey(const std::string& key, bool down) {
    InputState& state = State();
    // A repeated down of a held key, or an up of a free one, is dropped without an edge.
    if (state.held.contains(key) == down) return true;
    if (state.pressed.contains(key) || state.released.contains(key)) return false;
    (down ? state.pressed : state.released).insert(key);
    if (down) {
        state.held.insert(key);
    } else {
        state.held.erase(key);
    }
    return true;
}

// Moves a touch through its phases so that Began, Moved and Ended each last until the next step
// and can be seen by queries.
bool ApplyFinger(const Event& event) {
    Touch* touch = FindTouch(event.finger);
    if (event.kind == Event::Kind::FingerDown) {
        // A second down for a live finger is dropped. If the touch has just ended, the down waits
        // until BeginStep has erased it, so the id can be used again.
        if (touch) return touch->phase != TouchPhase::Ended;
        State().touches.push_back({event.finger, event.position, Vector2::ZERO, Time::RealDelta()});
        return true;
    }
    // Moves and ups for an unknown or ended finger are used up without effect.
    if (!touch || touch->phase == TouchPhase::Ended) return true;
    if (touch->phase == TouchPhase::Began) return false;
    if (event.kind == Event::Kind::FingerUp) {
        if (touch->phase == TouchPhase::Moved) return false;
        touch->phase = TouchPhase::Ended;
    } else if (event.position != touch->position) {
        // Several moves in one step add up: from x = 10 to 13 and then 18 gives a delta of 3 + 5 =
        // 8.
        touch->deltaPosition += event.position - std::exchange(touch->position, event.position);
        touch->phase = TouchPhase::Moved;
    }
    return true;
}

// False when the event must wait for the next step, since it would hide an edge of this one.
bool Apply(const Event& event) {
    InputState& state = State();
    switch (event.kind) {
        case Event::Kind::KeyDown: return ApplyKey(event.key, true);
        case Event::Kind::KeyUp: return ApplyKey(event.key, false);
        case Event::Kind::MouseMove:
            // Once the first button has changed in this step, later moves wait, so the position
            // read along with a click is where the click happened.
            if (state.pressed.contains(MOUSE_KEYS[0]) || state.released.contains(MOUSE_KEYS[0])) return false;
            state.mouse = event.position;
            return true;
        default: return ApplyFinger(event);
    }
}

// On a touch platform the first finger also stands in for the mouse.
void MirrorFirstFinger() {
    InputState& state = State();
    // Also covers the steps after the last touch is gone; ApplyKey then finds the button already
    // up and does nothing.
    if (state.touches.empty()) {
        ApplyKey(MOUSE_KEYS[0], false);
        return;
    }
    state.mouse = state.touches.front().position;
    // If the first finger lifts while another is down, the button is released in this step, and
    // pressed again in the next by the finger that is then first.
    ApplyKey(MOUSE_KEYS[0], state.touches.front().phase != TouchPhase::Ended);
}

bool AnyIn(const KeySet& set, const std::vector<std::string>& keys) {
    return std::any_of(keys.begin(), keys.end(), [&](const std::string& key) { return set.contains(key); });
}

float KeyDirection(const Binding& binding) {
    // The difference of two bools is -1, 0 or 1; opposite keys held together cancel out to 0.
    return AnyIn(State().held, binding.keys) - AnyIn(State().held, binding.negative);
}

void SmoothAxes() {
    for (const Binding& binding : Bindings()) {
        if (binding.smoothing <= 0) continue;
        float& value = State().smoothedAxes[binding.name];
        const float target = KeyDirection(binding);
        // A change of direction starts from 0 rather than passing through the old value's side.
        // With a smoothing of 0.1 and a step of 0.02 seconds the value moves by 0.2, so it takes
        // five steps from 0 to 1.
        value = MoveTowards(value * target < 0 ? 0 : value, target, Time::RealDelta() / binding.smoothing);
    }
}

// The order matters: edges and ended touches go first, since ApplyKey and ApplyFinger hold back
// events that clash with them. Mirroring needs the touches as the events left them, and smoothing
// needs the keys held after that.
void BeginStep() {
    InputState& state = State();
    state.pressed.clear();
    state.released.clear();
    // Takes the sums gathered since the last step and leaves them empty for the next.
    state.motion = std::exchange(state.gathering, {});
    std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : state.touches)
        touch = {touch.fingerId, touch.position, Vector2::ZERO, Time::RealDelta(), 1, TouchPhase::Stationary};
    while (!state.events.empty() && Apply(state.events.front())) state.events.pop_front();
    if (state.touchPlatform) MirrorFirstFinger();
    SmoothAxes();
}

// If a name is bound twice, the first binding wins. An unknown name is logged at each call and
// gets a binding without keys; it is static, so the reference stays valid.
const Binding& BindingOf(std::string_view name) {
    for (const Binding& binding : Bindings()) {
        if (binding.name == name) return binding;
    }
    static const Binding UNBOUND;
    LogError("no input is bound to \"{}\"", name);
    return UNBOUND;
}

float AnalogValue(const Binding& binding) {
    const InputState& state = State();
    if (binding.source == "mouse x") return state.motion.look.x;
    if (binding.source == "mouse y") return state.motion.look.y;
    if (binding.source == "mouse wheel") return state.motion.wheel;
    const auto stick = state.sticks.find(binding.source);
    if (stick == state.sticks.end()) return 0;
    // Rescales what lies beyond the dead zone so that the value starts from 0 at its edge: with
    // 0.15, a stick at -0.575 gives -(0.425 / 0.85) = -0.5.
    return Sign(stick->second) * InverseLerp(binding.deadZone, 1, std::abs(stick->second));
}

float AxisValue(const Binding& binding, float keys) {
    const float analog = AnalogValue(binding) * binding.scale;
    // The stronger source wins rather than the sum, so keys and stick together don't exceed either
    // alone; on a tie the keys win.
    return std::abs(analog) > std::abs(keys) ? analog : keys;
}

}  // namespace

ZY_SYSTEM(Input, BeginStep);

bool Input::IsTouchPlatform() { return State().touchPlatform; }
const std::vector<Touch>& Input::Touches() { return State().touches; }

bool Input::Key(std::string_view key) { return State().held.contains(key); }
bool Input::KeyDown(std::string_view key) { return State().pressed.contains(key); }
bool Input::KeyUp(std::string_view key) { return State().released.contains(key); }
bool Input::AnyKeyDown() { return !State().pressed.empty(); }

bool Input::MouseButton(int button) { return Key(At(MOUSE_KEYS, button)); }
bool Input::MouseButtonDown(int button) { return KeyDown(At(MOUSE_KEYS, button)); }
bool Input::MouseButtonUp(int button) { return KeyUp(At(MOUSE_KEYS, button)); }
Vector2 Input::MousePosition() { return State().mouse; }
float Input::MouseWheel() { return State().motion.wheel; }

float Input::Axis(std::string_view name) {
    const Binding& binding = BindingOf(name);
    // Only keys are smoothed; the analog part is the same as in RawAxis.
    return AxisValue(binding, binding.smoothing > 0 ? State().smoothedAxes[binding.name] : KeyDirection(binding));
}

float Input::RawAxis(std::string_view name) {
    const Binding& binding = BindingOf(name);
    return AxisValue(binding, KeyDirection(binding));
}

bool Input::Button(std::string_view name) { return AnyIn(State().held, BindingOf(name).keys); }
bool Input::ButtonDown(std::string_view name) { return AnyIn(State().pressed, BindingOf(name).keys); }
bool Input::ButtonUp(std::string_view name) { return AnyIn(State().released, BindingOf(name).keys); }

std::vector<std::string> Input::JoystickNames() { return State().joysticks; }
const std::string& Input::TypedText() { return State().motion.text; }

void Input::CapturePointer() { State().captureFrame = Time::FrameCount(); }
// A capture lasts for its own frame and the next: one made in frame 10 still holds in 11 and ends
// in 12. Code that runs before the capturing call in a frame thus sees the pointer as captured
// too.
bool Input::IsPointerCaptured() { return !IsTouchPlatform() && State().captureFrame >= Time::FrameCount() - 1; }

void Input::PlacePointer(Vector2 position) {
    if (IsTouchPlatform()) return;
    // Takes effect at once, without the queue; a mouse move still waiting there will override it
    // when applied.
    State().mouse = State().lastMouseEvent = position;
    State().placed = position;
}

std::optional<Vector2> Input::TakePointerPlace() { return std::exchange(State().placed, std::nullopt); }

void InputEvents::SetTouchPlatform(bool touch) { State().touchPlatform = touch; }

void InputEvents::Key(std::string_view key, bool down) {
    InputState& state = State();
    // The button becomes a finger at the last reported mouse position, as a key event carries
    // none. The key "mouse 0" itself then follows from MirrorFirstFinger.
    if (state.touchPlatform && key == MOUSE_KEYS[0]) {
        state.mouseIsFinger = down;
        return down ? FingerDown(MOUSE_FINGER, state.lastMouseEvent) : FingerUp(MOUSE_FINGER);
    }
    state.events.push_back({down ? Event::Kind::KeyDown : Event::Kind::KeyUp, std::string(key)});
}

void InputEvents::MouseMove(Vector2 position) {
    State().lastMouseEvent = position;
    // On a touch platform the mouse moves a finger only while its button is down; otherwise just
    // the position is remembered for the next press.
    if (State().mouseIsFinger) FingerMove(MOUSE_FINGER, position);
    if (!State().touchPlatform) State().events.push_back({Event::Kind::MouseMove, {}, 0, position});
}

void InputEvents::MouseLook(Vector2 delta) { State().gathering.look += delta; }
void InputEvents::MouseWheel(float notches) { State().gathering.wheel += notches; }
void InputEvents::Text(std::string_view text) { State().gathering.text += text; }

void InputEvents::FingerDown(int fingerId, Vector2 position) {
    State().events.push_back({Event::Kind::FingerDown, {}, fingerId, position});
}
void InputEvents::FingerMove(int fingerId, Vector2 position) {
    State().events.push_back({Event::Kind::FingerMove, {}, fingerId, position});
}
void InputEvents::FingerUp(int fingerId) { State().events.push_back({Event::Kind::FingerUp, {}, fingerId}); }

void InputEvents::SetJoysticks(std::vector<std::string> names) {
    // With no controller left, a stick that was pushed when it went away must not keep its last
    // value.
    if (names.empty()) State().sticks.clear();
    State().joysticks = std::move(names);
}

// Bypasses the queue and keeps its value until the next report, unlike mouse motion, which counts
// for one step.
void InputEvents::JoystickAxis(std::string_view axis, float value) { State().sticks[std::string(axis)] = value; }

void InputEvents::ReleaseAll() {
    // Key only queues events, so held doesn't change during the loop. On a touch platform "mouse
    // 0" may queue an up for the same finger as the loop below; ApplyFinger drops the second one.
    for (const std::string& key : State().held) Key(key, false);
    for (const Touch& touch : State().touches) FingerUp(touch.fingerId);
    State().sticks.clear();
}

}  // namespace zy

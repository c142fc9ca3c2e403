#include "engine/host/window_events.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <vector>

#include "base/text.h"
#include "engine/core/engine.h"
#include "engine/host/quit_signals.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/render/display.h"

namespace zy {
namespace {

constexpr int FIRST_REAL_FINGER = 1;

// A key or a click may be what goes on with the battle, in the step after its frame or the one after that (a key's
// release comes a step after its press): what the free pointer did since it is the start of a stroke at the view.
constexpr int FRAMES_AFTER_PRESS = 3;

struct AfterPress {
    int frames = FRAMES_AFTER_PRESS;  // since the latest key or button
    Vector2 moved;
};
AfterPress gAfterPress;

// Where the free pointer was last seen, in the window's pixels. When SDL keeps the captured pointer in place by warping
// it to the window's centre, the window system can still report the pointer at one of these places before the hand
// first moves it, up to a second after the capture, and SDL measures that from the centre: a stroke no hand made, as
// long as the way from the centre to where the pointer was clicked (a level begun from its Deploy button at the lower
// right opened turned 41 degrees right and looking down at his feet). Such a report is dropped until the first move.
constexpr int FRAMES_OF_STALE_PLACES = 300;
struct FreePlaces {
    std::array<SDL_Point, 8> at{};
    int count = 0;
    int framesLeft = 0;  // after the capture, in which such a report is dropped

    void Add(int x, int y) {
        if (count > 0 && at[0].x == x && at[0].y == y) return;
        std::rotate(at.rbegin(), at.rbegin() + 1, at.rend());
        at[0] = {x, y};
        count = std::min(count + 1, static_cast<int>(at.size()));
    }

    bool IsStale(const SDL_MouseMotionEvent& motion) const {
        if (framesLeft <= 0 || !SDL_GetHintBoolean(SDL_HINT_MOUSE_RELATIVE_MODE_WARP, SDL_FALSE)) return false;
        int width = 0, height = 0;
        SDL_GetWindowSize(SDL_GetWindowFromID(motion.windowID), &width, &height);
        return std::any_of(at.begin(), at.begin() + count, [&](const SDL_Point& place) {
            return motion.x == place.x && motion.y == place.y && motion.xrel == place.x - width / 2 &&
                   motion.yrel == place.y - height / 2;
        });
    }
};
FreePlaces gFreePlaces;

// The game's numbers for a controller's buttons.
const std::map<int, int> CONTROLLER_BUTTONS = {{SDL_CONTROLLER_BUTTON_A, 0},
                                               {SDL_CONTROLLER_BUTTON_B, 1},
                                               {SDL_CONTROLLER_BUTTON_X, 2},
                                               {SDL_CONTROLLER_BUTTON_Y, 3},
                                               {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 4},
                                               {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 5},
                                               {SDL_CONTROLLER_BUTTON_LEFTSTICK, 8},
                                               {SDL_CONTROLLER_BUTTON_RIGHTSTICK, 9},
                                               {SDL_CONTROLLER_BUTTON_START, 10},
                                               {SDL_CONTROLLER_BUTTON_BACK, 11},
                                               {SDL_CONTROLLER_BUTTON_DPAD_UP, 12},
                                               {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 13},
                                               {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 14},
                                               {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 15}};

// Keys go by their place, so that W, A, S and D lie together on every layout.
void OnKey(const SDL_KeyboardEvent& key) {
    const SDL_Scancode code = key.keysym.scancode;
    const bool down = key.type == SDL_KEYDOWN;
    if (down && code == SDL_SCANCODE_BACKSPACE) InputEvents::Text("\b");
    if (down && (code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER)) InputEvents::Text("\n");
    if (key.repeat) return;
    if (down && code == SDL_SCANCODE_F11) {
        Display::SetFullscreen(!(SDL_GetWindowFlags(SDL_GetWindowFromID(key.windowID)) & SDL_WINDOW_FULLSCREEN));
    }
    InputEvents::Key(code == SDL_SCANCODE_AC_BACK ? "escape" : ToLower(SDL_GetScancodeName(code)), down);
}

// From fractions of the window, counted from its top left.
Vector2 ToScreen(float x, float y) {
    return {x * static_cast<float>(Screen::Width()), (1 - y) * static_cast<float>(Screen::Height())};
}

void MoveMouse(Uint32 windowId, int x, int y) {
    int width = 1, height = 1;
    SDL_GetWindowSize(SDL_GetWindowFromID(windowId), &width, &height);
    InputEvents::MouseMove(ToScreen(static_cast<float>(x) / static_cast<float>(width),
                                    static_cast<float>(y) / static_cast<float>(height)));
}

void OnMouseMotion(const SDL_MouseMotionEvent& motion) {
    if (SDL_GetRelativeMouseMode()) {
        if (gFreePlaces.IsStale(motion)) return;
        gFreePlaces.framesLeft = 0;
        InputEvents::MouseLook({static_cast<float>(motion.xrel), static_cast<float>(-motion.yrel)});
    } else {
        MoveMouse(motion.windowID, motion.x, motion.y);
        gFreePlaces.Add(motion.x, motion.y);
        gAfterPress.moved += {static_cast<float>(motion.xrel), static_cast<float>(-motion.yrel)};
    }
}

void OnMouseButton(const SDL_MouseButtonEvent& button) {
    if (!SDL_GetRelativeMouseMode()) {
        MoveMouse(button.windowID, button.x, button.y);
        gFreePlaces.Add(button.x, button.y);
    }
    const bool down = button.type == SDL_MOUSEBUTTONDOWN;
    if (button.button == SDL_BUTTON_LEFT) InputEvents::Key("mouse 0", down);
    if (button.button == SDL_BUTTON_RIGHT) InputEvents::Key("mouse 1", down);
    if (button.button == SDL_BUTTON_MIDDLE) InputEvents::Key("mouse 2", down);
}

void OnFinger(const SDL_TouchFingerEvent& finger) {
    if (!Input::IsTouchPlatform()) return;
    const int id = FIRST_REAL_FINGER + static_cast<int>(finger.fingerId & 0xFFFF);
    if (finger.type == SDL_FINGERDOWN) InputEvents::FingerDown(id, ToScreen(finger.x, finger.y));
    if (finger.type == SDL_FINGERMOTION) InputEvents::FingerMove(id, ToScreen(finger.x, finger.y));
    if (finger.type == SDL_FINGERUP) InputEvents::FingerUp(id);
}

void ListControllers() {
    std::vector<std::string> names;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        SDL_GameController* controller = SDL_IsGameController(i) ? SDL_GameControllerOpen(i) : nullptr;
        const char* name = controller ? SDL_GameControllerName(controller) : nullptr;
        if (controller) names.emplace_back(name ? name : "Controller");
    }
    InputEvents::SetJoysticks(std::move(names));
}

void OnControllerAxis(const SDL_ControllerAxisEvent& event) {
    constexpr const char* AXES[] = {"left x", "left y", "right x", "right y", "left trigger", "right trigger"};
    const bool countsDownwards = event.axis == SDL_CONTROLLER_AXIS_LEFTY || event.axis == SDL_CONTROLLER_AXIS_RIGHTY;
    const float value = static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX;
    if (HasIndex(AXES, event.axis)) InputEvents::JoystickAxis(AXES[event.axis], countsDownwards ? -value : value);
}

void OnControllerButton(const SDL_ControllerButtonEvent& event) {
    const auto button = CONTROLLER_BUTTONS.find(event.button);
    if (button != CONTROLLER_BUTTONS.end())
        InputEvents::Key("joystick button " + std::to_string(button->second), event.state);
}

void OnWindow(const SDL_WindowEvent& window) {
    if (window.event == SDL_WINDOWEVENT_FOCUS_LOST) InputEvents::ReleaseAll();
    if (window.event == SDL_WINDOWEVENT_MINIMIZED) Engine::SetPaused(true);
    if (window.event == SDL_WINDOWEVENT_RESTORED) Engine::SetPaused(false);
}

// What presses a key or a button; its release may come a step later, with the stroke under way.
bool IsPress(const SDL_Event& event) {
    return (event.type == SDL_KEYDOWN && !event.key.repeat) || event.type == SDL_MOUSEBUTTONDOWN ||
           event.type == SDL_CONTROLLERBUTTONDOWN;
}

void Dispatch(const SDL_Event& event) {
    if (IsPress(event)) gAfterPress = {0, {}};
    switch (event.type) {
        case SDL_QUIT: return Engine::RequestQuit();
        case SDL_WINDOWEVENT: return OnWindow(event.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return OnKey(event.key);
        case SDL_TEXTINPUT: return InputEvents::Text(event.text.text);
        case SDL_MOUSEMOTION: return OnMouseMotion(event.motion);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return OnMouseButton(event.button);
        case SDL_MOUSEWHEEL: return InputEvents::MouseWheel(event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return OnFinger(event.tfinger);
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED: return ListControllers();
        case SDL_CONTROLLERAXISMOTION: return OnControllerAxis(event.caxis);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: return OnControllerButton(event.cbutton);
    }
}

// The motion not yet read, in the order it came.
std::vector<SDL_Event> TakeMotion() {
    SDL_PumpEvents();
    std::vector<SDL_Event> motion;
    for (SDL_Event event; SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_MOUSEMOTION, SDL_MOUSEMOTION) == 1;)
        motion.push_back(event);
    return motion;
}

// When SDL keeps the captured pointer in place by warping it back to the window's centre, the capture puts the
// pointer there and SDL reports the first motion after that with no step, only as the pointer's new place: each
// stroke after a pause would lose its first step. A nudge away from the centre and back takes that place instead.
// The motion read up to then is the warps' own: measured from the centre, it would swing the view.
void SettleWarpedPointer() {
    SDL_Window* window = SDL_GetKeyboardFocus();
    if (!window || !SDL_GetHintBoolean(SDL_HINT_MOUSE_RELATIVE_MODE_WARP, SDL_FALSE)) return;
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    SDL_WarpMouseInWindow(window, width / 2 + 1, height / 2);
    SDL_WarpMouseInWindow(window, width / 2, height / 2);
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_MOUSEMOTION);
}

}  // namespace

void PumpWindowEvents() {
    [[maybe_unused]] static const bool started = [] {
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, Input::IsTouchPlatform() ? "0" : "1");
        return SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    }();
    const SDL_bool capture = Input::IsPointerCaptured() ? SDL_TRUE : SDL_FALSE;
    // As the battle goes on it asks for the pointer, and the window takes it with the next frame's events. What the
    // free pointer did since the key or the click that went on with it is the start of a stroke at the view (the slower
    // the frames, the more of it) and turns it as the rest of the stroke will. What has not been read yet is taken
    // before the capture moves the pointer, so that each move still counts from where the one before left it.
    if (gAfterPress.frames < FRAMES_AFTER_PRESS) ++gAfterPress.frames;
    bool warped = false;
    if (capture != SDL_GetRelativeMouseMode()) {
        warped = !capture;
        const std::vector<SDL_Event> early = capture ? TakeMotion() : std::vector<SDL_Event>();
        const bool captured = SDL_SetRelativeMouseMode(capture) == 0 && capture;
        if (captured) {
            gFreePlaces.framesLeft = FRAMES_OF_STALE_PLACES;
            SettleWarpedPointer();
            Vector2 stroke = gAfterPress.frames < FRAMES_AFTER_PRESS ? gAfterPress.moved : Vector2::ZERO;
            for (const SDL_Event& event : early) {
                stroke += {static_cast<float>(event.motion.xrel), static_cast<float>(-event.motion.yrel)};
                gFreePlaces.Add(event.motion.x, event.motion.y);
            }
            InputEvents::MouseLook(stroke);
            gAfterPress = {};
        } else {
            for (const SDL_Event& event : early) Dispatch(event);
        }
    }
    // A place asked for while the pointer is still held waits for it to be let go.
    static std::optional<Vector2> place;
    if (const std::optional<Vector2> asked = Input::TakePointerPlace()) place = asked;
    if (SDL_Window* window = SDL_GetKeyboardFocus(); place && window && !SDL_GetRelativeMouseMode()) {
        int width = 0, height = 0;
        SDL_GetWindowSize(window, &width, &height);
        SDL_WarpMouseInWindow(window, static_cast<int>(place->x / static_cast<float>(Screen::Width()) * width),
                              static_cast<int>((1 - place->y / static_cast<float>(Screen::Height())) * height));
        place.reset();
        warped = true;
    }
    for (SDL_Event event; SDL_PollEvent(&event);) Dispatch(event);
    if (gFreePlaces.framesLeft > 0) --gFreePlaces.framesLeft;
    // The pointer put back where it was let go, or where a page wants it, moved by no hand.
    if (warped) gAfterPress = {};
    if (QuitSignalled()) Engine::RequestQuit();
    Screen::SetSize(Display::WindowSize().width, Display::WindowSize().height);
}

}  // namespace zy

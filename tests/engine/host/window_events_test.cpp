#include "engine/host/window_events.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/host/screen.h"
#include "engine/input/bindings.h"
#include "engine/input/input.h"

namespace zy {
namespace {

constexpr int WIDTH = 640, HEIGHT = 480;

// A window that nobody sees, with mouse events made up as the window system sends them, and the game's frames: the
// window's events, then a step, in which the battle keeps the pointer while it steers with the mouse.
class WindowEvents : public testing::Test {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        mWindow = SDL_CreateWindow("", 0, 0, WIDTH, HEIGHT, 0);
        ASSERT_NE(mWindow, nullptr) << SDL_GetError();
    }

    void TearDown() override {
        // What the test left pressed is let go, and steps in which nothing steers let go of the pointer that its battle
        // held, so that the next test's first frame finds them free, as a new run does.
        InputEvents::ReleaseAll();
        Engine::Step();
        Engine::Step();
        SDL_SetRelativeMouseMode(SDL_FALSE);
        SDL_DestroyWindow(mWindow);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void Move(int x, int y, int dx, int dy) {
        SDL_Event event{};
        event.motion = {.type = SDL_MOUSEMOTION, .windowID = SDL_GetWindowID(mWindow), .x = x, .y = y, .xrel = dx,
                        .yrel = dy};
        SDL_PushEvent(&event);
    }

    void Press(int x, int y, bool down) {
        SDL_Event event{};
        event.button = {.type = Uint32(down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP),
                        .windowID = SDL_GetWindowID(mWindow),
                        .button = SDL_BUTTON_LEFT,
                        .state = Uint8(down ? SDL_PRESSED : SDL_RELEASED),
                        .clicks = 1,
                        .x = x,
                        .y = y};
        SDL_PushEvent(&event);
    }

    static void Key(SDL_Scancode code, bool down) {
        SDL_Event event{};
        event.key = {.type = Uint32(down ? SDL_KEYDOWN : SDL_KEYUP),
                     .state = Uint8(down ? SDL_PRESSED : SDL_RELEASED),
                     .keysym = {.scancode = code}};
        SDL_PushEvent(&event);
    }

    void Frame(bool steering) {
        PumpWindowEvents();
        Engine::Step();
        if (steering) Input::CapturePointer();
    }

    // This frame's turn in the window's pixels, up and right counted positive.
    static Vector2 Turn() {
        const auto scale = [](const char* name) {
            return std::find_if(Bindings().begin(), Bindings().end(), [&](const Binding& b) { return b.name == name; })
                ->scale;
        };
        return {Input::Axis("Mouse X") / scale("Mouse X"), Input::Axis("Mouse Y") / scale("Mouse Y")};
    }

    // Where a point of the window lies on the screen, whose y grows upwards.
    static Vector2 OnScreen(int x, int y) {
        return {static_cast<float>(x) / WIDTH * static_cast<float>(Screen::Width()),
                (1 - static_cast<float>(y) / HEIGHT) * static_cast<float>(Screen::Height())};
    }

    SDL_Window* mWindow = nullptr;
};

TEST_F(WindowEvents, TheFreePointerFollowsTheMouseAndClicksWhereItIs) {
    Frame(false);
    Move(160, 120, 160, 120);
    Frame(false);
    EXPECT_FALSE(SDL_GetRelativeMouseMode());
    EXPECT_EQ(Input::MousePosition(), OnScreen(160, 120));
    EXPECT_EQ(Turn(), Vector2::ZERO);

    Move(480, 300, 320, 180);
    Press(480, 360, true);
    Frame(false);
    EXPECT_TRUE(Input::MouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), OnScreen(480, 360));
    EXPECT_EQ(Turn(), Vector2::ZERO);
}

TEST_F(WindowEvents, ACapturedMouseTurnsByEachStepOfItsFrameAndFiresWithoutMovingThePointer) {
    Move(100, 100, 0, 0);
    Frame(true);
    Frame(true);
    const Vector2 pointer = Input::MousePosition();

    Move(0, 0, 20, -10);
    Move(0, 0, 5, 0);
    Frame(true);
    EXPECT_TRUE(SDL_GetRelativeMouseMode());
    EXPECT_EQ(Turn(), Vector2(25, 10));

    Press(600, 400, true);
    Frame(true);
    EXPECT_EQ(Turn(), Vector2::ZERO);
    EXPECT_TRUE(Input::Button("Fire1"));
    EXPECT_EQ(Input::MousePosition(), pointer);
}

// The window takes the pointer with the first events after the frame that resumes the battle, and gives it back a
// frame after the battle stopped steering.
TEST_F(WindowEvents, AResumeTakesThePointerForWholeStrokesAndAPauseGivesItBack) {
    Frame(false);
    Move(200, 240, 200, 240);
    Frame(true);  // the step that resumes
    EXPECT_FALSE(SDL_GetRelativeMouseMode());
    Frame(true);
    EXPECT_TRUE(SDL_GetRelativeMouseMode());
    Move(230, 240, 30, 0);
    Move(260, 250, 30, 10);
    Frame(true);
    EXPECT_EQ(Turn(), Vector2(60, -10));
    EXPECT_EQ(Input::MousePosition(), OnScreen(200, 240));

    Move(0, 0, -40, 0);
    Frame(false);  // the step that pauses
    EXPECT_EQ(Turn(), Vector2(-40, 0));
    Frame(false);
    Frame(false);  // the pointer is let go, and SDL puts it back where it was
    EXPECT_FALSE(SDL_GetRelativeMouseMode());
    Move(320, 100, 60, -150);
    Frame(false);
    EXPECT_EQ(Turn(), Vector2::ZERO);
    EXPECT_EQ(Input::MousePosition(), OnScreen(320, 100));
}

// A slow frame lets a stroke begin between the key that resumes and the window's taking the pointer: its first moves
// turn the view with the rest. The moves before the key were the pointer's on the menu.
TEST_F(WindowEvents, AStrokeBegunAsTheKeyResumesTurnsWholeThoughThePointerWasStillFree) {
    Frame(false);
    Move(100, 100, 40, -20);
    Key(SDL_SCANCODE_ESCAPE, true);
    Move(130, 100, 30, 0);
    Frame(false);
    Key(SDL_SCANCODE_ESCAPE, false);
    Move(160, 110, 30, 10);
    Frame(true);  // the step that resumes
    EXPECT_FALSE(SDL_GetRelativeMouseMode());
    Move(190, 110, 30, 0);
    Frame(true);
    EXPECT_TRUE(SDL_GetRelativeMouseMode());
    EXPECT_EQ(Turn(), Vector2(90, -10));
    Move(0, 0, 40, 0);
    Frame(true);
    EXPECT_EQ(Turn(), Vector2(40, 0));
}

// When the battle goes on by itself, the loading screen gone say, only what the mouse did since the last frame turns.
TEST_F(WindowEvents, WhatTheFreePointerDidLongAfterAKeyDoesNotTurnTheView) {
    Frame(false);
    Key(SDL_SCANCODE_M, true);
    Key(SDL_SCANCODE_M, false);
    for (int i = 0; i < 3; ++i) {
        Move(100 + 30 * i, 100, 30, 0);
        Frame(false);
    }
    Move(220, 100, 30, 0);
    Frame(true);
    Move(240, 100, 20, 0);
    Frame(true);
    EXPECT_TRUE(SDL_GetRelativeMouseMode());
    EXPECT_EQ(Turn(), Vector2(20, 0));
}

// Where SDL keeps the captured pointer in place by warping it to the centre, the window system may report the pointer
// once more where it was clicked, up to a second after the capture, and SDL measures that from the centre. A level
// begun from its Deploy button at the lower right opened turned right and looking down at his feet. Only that report,
// before the hand's first move, is dropped: the same step from elsewhere, or the same place reached by another step, is
// a stroke.
TEST_F(WindowEvents, TheFreePointersOldPlaceReportedAfterTheCaptureDoesNotTurnTheView) {
    SDL_SetHint(SDL_HINT_MOUSE_RELATIVE_MODE_WARP, "1");
    Frame(false);
    Move(500, 400, 60, 40);
    Press(500, 400, true);
    Press(500, 400, false);
    for (int i = 0; i < 4; ++i) Frame(false);
    Frame(true);  // the step that the battle begins in
    for (int i = 0; i < 48; ++i) Frame(true);  // a hand still off the mouse
    EXPECT_TRUE(SDL_GetRelativeMouseMode());

    Move(500, 400, 500 - WIDTH / 2, 400 - HEIGHT / 2);
    Frame(true);
    EXPECT_EQ(Turn(), Vector2::ZERO);
    Move(WIDTH / 2 + 20, HEIGHT / 2, 20, 0);
    Frame(true);
    EXPECT_EQ(Turn(), Vector2(20, 0));
    Move(500, 400, 30, 0);
    Move(WIDTH / 2 + 20, HEIGHT / 2 + 20, 180, 160);
    Frame(true);
    EXPECT_EQ(Turn(), Vector2(210, -160));
    SDL_SetHint(SDL_HINT_MOUSE_RELATIVE_MODE_WARP, nullptr);
}

// A tap shorter than a frame, as a quick finger or a slow frame makes one, reaches the battle whole: the key or the
// button is down for one step and pressed in it, and let go in the next.
TEST_F(WindowEvents, ATapWithinOneFrameIsPressedForOneStepAndLetGoInTheNext) {
    Frame(true);
    Frame(true);
    const auto tap = [&](const char* name, auto press) {
        press(true);
        press(false);
        Frame(true);
        EXPECT_TRUE(Input::ButtonDown(name)) << name;
        EXPECT_TRUE(Input::Button(name)) << name;
        EXPECT_FALSE(Input::ButtonUp(name)) << name;
        Frame(true);
        EXPECT_FALSE(Input::ButtonDown(name)) << name;
        EXPECT_FALSE(Input::Button(name)) << name;
        EXPECT_TRUE(Input::ButtonUp(name)) << name;
        Frame(true);
        EXPECT_FALSE(Input::ButtonUp(name)) << name;
    };
    tap("Item1", [](bool down) { Key(SDL_SCANCODE_1, down); });
    tap("Fire1", [&](bool down) { Press(0, 0, down); });

    // A frame long enough for several steps: the tap is read in the first of them, and a key held on in all.
    Key(SDL_SCANCODE_W, true);
    Key(SDL_SCANCODE_1, true);
    Key(SDL_SCANCODE_1, false);
    PumpWindowEvents();
    int pressed = 0, held = 0, walked = 0;
    for (int step = 0; step < 5; ++step) {
        Engine::Step();
        Input::CapturePointer();
        pressed += Input::ButtonDown("Item1");
        held += Input::Button("Item1");
        walked += Input::Key("w");
    }
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(held, 1);
    EXPECT_EQ(walked, 5);
}

}  // namespace
}  // namespace zy

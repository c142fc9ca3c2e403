/*
 * Defines each page as a template of its own, instantiates it and steps the engine, and turns
 * finger actions into input events. Every finger event is followed by a step, so a tap's press and
 * release fall in different frames.
 */
#include "support/page.h"

#include <fmt/core.h>

#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "gui/panel.h"

namespace zy {

Page::Page(const std::string& xml, int depth) {
    static int count = 0;
    const std::string path = fmt::format("TestPage{}", count++);
    Resources::Define(
        fmt::format(R"(<Resources><Template path="{}"><Root depth="{}"/>{}</Template></Resources>)", path, depth, xml));
    // Far from the origin, as the game's screens are.
    mRoot = Instantiate(path, {0, 1500, 0});
    Engine::Step();
}

void Fingers::Down(Vector2 point, int finger) {
    InputEvents::SetTouchPlatform(true);
    InputEvents::FingerDown(finger, gui::Root::DesignToScreen(point));
    Engine::Step();
}

void Fingers::Move(Vector2 point, int finger) {
    InputEvents::FingerMove(finger, gui::Root::DesignToScreen(point));
    Engine::Step();
}

void Fingers::Up(int finger) {
    InputEvents::FingerUp(finger);
    Engine::Step();
}

void Fingers::Tap(Vector2 point) {
    Down(point);
    Up();
}

void Fingers::Drag(Vector2 from, Vector2 to) {
    Down(from);
    // Ten equal moves: from 0 to 100 the finger passes 10, 20 and so on up to 100.
    for (int tenth = 1; tenth <= 10; tenth++) Move(Lerp(from, to, static_cast<float>(tenth) / 10));
    Engine::StepFor(0.4f);
    Up();
}

}  // namespace zy

// The frame. One step runs: input, pending Starts, contacts, Update, coroutines, navigation, animation, LateUpdate,
// sound, deferred destruction and a pending scene change. Drawing is apart from it, and changes nothing in the game.
#pragma once

#include <functional>
#include <string_view>

namespace zy {

class Component;

// The places in a step where the engine's systems do their work, in order.
enum class Phase {
    Input,
    Contacts,  // after the pending Starts
    Pointers,  // widgets route the touches, before Update
    Navigation,
    Animation,
    AfterLateUpdate,
    EndOfFrame,  // after destruction and the scene change
    Shutdown,    // once, after the last object has gone
};

namespace Engine {

void Step();
// As many steps as fit into that much real time.
void StepFor(float seconds);

// Tells every component that the program lost or regained the foreground.
void SetPaused(bool paused);

// Asks the main loop to end.
void RequestQuit();
bool QuitRequested();
// Sends OnQuit and destroys every object.
void Shutdown();

// Use ZY_SYSTEM.
bool AddSystem(Phase phase, void (*work)());

// Runs a handler of a component (or of none). An exception is logged with the object's path, and the frame goes on.
void Guarded(const Component* component, const std::function<void()>& handler);

}  // namespace Engine
}  // namespace zy

// In a .cpp: has the frame call `function` at that phase of every step.
#define ZY_SYSTEM(phase, function) \
    [[maybe_unused]] static const bool added##function = zy::Engine::AddSystem(zy::Phase::phase, function)

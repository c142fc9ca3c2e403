/*
 * Runs the game in steps of fixed length: Step moves the clock by Time::STEP, then alternates the
 * systems registered for each Phase with the component hooks that Lifecycle runs. RunStarts recurs
 * after the stages that can bring in new components, so that these have started before the next
 * stage meets them. Shutdown tears everything down in a fixed order.
 */
#include "engine/core/engine.h"

#include <map>

#include "engine/core/lifecycle.h"
#include "engine/core/time.h"

namespace zy::Engine {
namespace {

bool gQuitRequested = false;

// Built on first use, because ZY_SYSTEM registers from static initialisers, which may run before
// any other static of this file is ready.
std::map<Phase, std::vector<void (*)()>>& Systems() {
    static std::map<Phase, std::vector<void (*)()>> systems;
    return systems;
}

void Run(Phase phase) {
    for (void (*work)() : Systems()[phase]) Guarded(nullptr, work);
}

}  // namespace

void Step() {
    Lifecycle& lifecycle = Lifecycle::Get();
    Time::Advance(Time::STEP);
    Run(Phase::Input);
    lifecycle.RunStarts();
    Run(Phase::Contacts);
    Run(Phase::Pointers);
    lifecycle.RunStarts();
    lifecycle.RunUpdates(false);
    RunScheduled();
    lifecycle.RunStarts();
    Run(Phase::Navigation);
    Run(Phase::Animation);
    lifecycle.RunUpdates(true);
    Run(Phase::AfterLateUpdate);
    lifecycle.RunDestruction();
    // A scene change can leave objects to bury, so these go in this step and not the next.
    if (RunSceneChange()) lifecycle.RunDestruction();
    Run(Phase::EndOfFrame);
}

void StepFor(float seconds) {
    for (int steps = RoundToInt(seconds / Time::STEP); steps > 0; --steps) Step();
}

void SetPaused(bool paused) {
    Lifecycle::Get().Broadcast([paused](Component& component) { component.OnPause(paused); });
}

void RequestQuit() { gQuitRequested = true; }
bool QuitRequested() { return gQuitRequested; }

void Shutdown() {
    Lifecycle& lifecycle = Lifecycle::Get();
    // OnQuit goes out while all objects still exist, so a handler can reach any other.
    lifecycle.Broadcast([](Component& component) { component.OnQuit(); });
    lifecycle.DestroyRoots(true);
    lifecycle.RunDestruction();
    RunScheduled();
    Run(Phase::Shutdown);
}

bool AddSystem(Phase phase, void (*work)()) {
    Systems()[phase].push_back(work);
    return true;
}

void Guarded(const Component* component, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        LogHandlerError(component, error);
    }
}

}  // namespace zy::Engine

#include "engine/host/quit_signals.h"

#include <SDL.h>
#include <dlfcn.h>

#include <csignal>
#include <string_view>
#include <utility>

#include "base/log.h"
#include "engine/audio/audio_device.h"
#include "engine/core/engine.h"
#include "engine/render/display.h"

namespace zy {
namespace {

constexpr int QUIT_SIGNALS[] = {SIGTERM, SIGINT, SIGHUP};

volatile std::sig_atomic_t gSignalled = 0;

void OnQuitSignal(int) { gSignalled = 1; }

// The X library's own handler ends the program at once. This one is called in its place, from inside the call that
// found the connection broken, which the window's events or the drawing make between two frames. When it returns,
// the library ends the program.
int OnLostConnection(void* /*display*/) {
    static bool ending = false;
    // What the shutdown may still ask of the window system fails as well and comes back here: the library then ends the
    // program where it stands, with what was saved before.
    if (std::exchange(ending, true)) return 0;
    Log("The window system has gone: the game ends as if it had been closed");
    EndWithoutTheWindowSystem();
    return 0;
}

}  // namespace

void TakeQuitSignals() {
    // SDL would take the stop and the interrupt alone; these three are turned into a quit in one place.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    for (const int number : QUIT_SIGNALS) {
        struct sigaction before {};
        if (sigaction(number, nullptr, &before) != 0 || before.sa_handler == SIG_IGN) continue;
        struct sigaction quit {};
        quit.sa_handler = OnQuitSignal;
        sigemptyset(&quit.sa_mask);
        quit.sa_flags = SA_RESTART | SA_RESETHAND;
        sigaction(number, &quit, nullptr);
    }
}

bool QuitSignalled() { return gSignalled != 0; }

void WatchTheWindowSystem() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string_view(driver) != "x11") return;
    // SDL has loaded the X library itself; it is only looked up here, not loaded again.
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!xlib) return;
    using Handler = int (*)(void*);
    using SetHandler = Handler (*)(Handler);
    if (const auto set = reinterpret_cast<SetHandler>(dlsym(xlib, "XSetIOErrorHandler"))) set(OnLostConnection);
}

void EndWithoutTheWindowSystem() {
    Display::Abandon();
    Engine::Shutdown();
    AudioDevice::Close();
}

}  // namespace zy

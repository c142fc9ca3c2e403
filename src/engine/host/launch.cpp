#include "engine/host/launch.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "base/build_info.h"
#include "base/date_time.h"
#include "base/log.h"
#include "base/random.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_device.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/host/desktop_host.h"
#include "engine/host/quit_signals.h"
#include "engine/host/screen.h"
#include "engine/host/settings.h"
#include "engine/host/window_events.h"
#include "engine/input/input.h"
#include "engine/render/display.h"

namespace zy {
namespace {

namespace fs = std::filesystem;

// A machine that is slower than this plays in slow motion rather than in leaps.
constexpr int MAX_STEPS_A_FRAME = 5;

std::string DefaultContentFolder() {
    std::error_code unknown;
    const fs::path installed = fs::read_symlink("/proc/self/exe", unknown).parent_path() / BuildInfo::INSTALLED_CONTENT;
    return fs::is_directory(installed, unknown) ? installed.lexically_normal().string()
                                                : std::string(BuildInfo::SOURCE_FOLDER) + "/content";
}

// The content beside the sources has the files made from it in the build tree; any other folder holds its own.
std::string BuiltFolderFor(const std::string& content) {
    std::error_code unknown;
    const bool isSources = fs::equivalent(content, std::string(BuildInfo::SOURCE_FOLDER) + "/content", unknown);
    return isSources ? std::string(BuildInfo::BUILT_CONTENT) : content;
}

// Tells how many steps are due. A frame that is nearly one step long counts as exactly one, so that a 60 Hz screen
// gets one step each frame instead of a stutter of none and two.
class StepClock {
public:
    int StepsDue() {
        const Clock::time_point now = Clock::now();
        double steps = std::chrono::duration<double>(now - std::exchange(mLast, now)).count() / Time::STEP;
        if (std::abs(steps - 1) < 0.05) steps = 1;
        mOwed = std::min<double>(mOwed + steps, MAX_STEPS_A_FRAME);
        const int due = static_cast<int>(mOwed);
        mOwed -= due;
        return due;
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point mLast = Clock::now();
    double mOwed = 1.5;
};

}  // namespace

void StartEngine(const LaunchOptions& options) {
    SetVerboseLog(options.verbose);
    Host::Set(std::make_unique<DesktopHost>(options.dataFolder));
    const std::string usualSettings = Host::Get().DataFolder() + "/settings.ini";
    if (!options.settingsFile.empty()) {
        Settings::Load(options.settingsFile);
    } else if (fs::exists(usualSettings)) {
        Settings::Load(usualSettings);
    }
    const std::string content = options.contentFolder.empty() ? DefaultContentFolder() : options.contentFolder;
    Resources::Open(content, BuiltFolderFor(content));
    Random::Seed(options.seed.value_or(DateTime::UtcNow().Ticks));
    Screen::SetSize(options.width, options.height);
    InputEvents::SetTouchPlatform(options.touch);
}

void RunInWindow(const LaunchOptions& options) {
    TakeQuitSignals();
    Display::Open({.width = options.width, .height = options.height, .fullscreen = options.fullscreen});
    WatchTheWindowSystem();
    if (!AudioDevice::Open()) Log("There is no sound device: playing in silence");
    Scene::Load(options.scene);
    PumpWindowEvents();
    Engine::Step();
    if (Scene::Name().empty()) throw std::runtime_error("the scene \"" + options.scene + "\" cannot be loaded");

    for (StepClock clock; !Engine::QuitRequested();) {
        PumpWindowEvents();
        const int due = clock.StepsDue();
        for (int step = 0; step < due; ++step) Engine::Step();
        if (due == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        Display::Draw();
        Display::Present();
    }
    Engine::Shutdown();
    AudioDevice::Close();
    Display::Close();
}

}  // namespace zy

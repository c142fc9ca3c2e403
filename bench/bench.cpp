// Prints the game's speed figures as `name value` lines. They are figures of whole scenes, played by the scripted
// player.
#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "drive/script.h"
#include "drive/temporary_folder.h"
#include "engine/core/engine.h"
#include "engine/host/launch.h"
#include "engine/render/display.h"
#include "game/enemies/enemy.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/player/local_player.h"

namespace zy {
namespace {

constexpr int MEASURED_STEPS = 600;
constexpr int MEASURED_FRAMES = 60;
constexpr int ENDLESS_HP = 100'000'000;

using Samples = std::vector<double>;

void Print(const char* name, double value) {
    fmt::print("{} {:.5g}\n", name, value);
    std::fflush(stdout);
}

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(Samples samples, double share) {
    std::sort(samples.begin(), samples.end());
    return samples[static_cast<size_t>(share * static_cast<double>(samples.size() - 1))];
}

GameWorld& World() { return *GameApp::GetInstance().GetGameWorld(); }

// Nobody dies, so that every sample is of the same crowd.
void KeepEveryoneAlive() {
    World().GetLocalPlayer()->SetHp(World().GetLocalPlayer()->MaxHp());
    for (const Ref<Enemy>& enemy : World().GetEnemies()) enemy->SetHp(ENDLESS_HP);
}

Samples Measure(int count, const std::function<void()>& work) {
    Samples samples;
    for (int i = 0; i < count; ++i) {
        KeepEveryoneAlive();
        samples.push_back(Milliseconds(work));
    }
    return samples;
}

// The soldier firing, with a partner and a companion, at a boss and fourteen enemies, in the first boss's arena.
void StartReferenceBattle() {
    Script::Run(
        "gear par 5 6 heroic\narena Campaign01_boss\ncompanion 2 3\nspawn SLASHER 1\nspawn DRONE 8\nspawn STALKER "
        "4\nspawn TANK 2");
    World().CreateRobot();
    Script::Run("key mouse 0 down");
    Measure(180, Script::Step);
}

double MedianStepWith(int enemies) {
    Script::Run(fmt::format("arena\nspawn DRONE {}", enemies));
    Measure(60, Script::Step);
    return Percentile(Measure(MEASURED_STEPS / 3, Script::Step), 0.5);
}

double ResidentMegabytes() {
    const int64_t pages = ParseInt64(SplitWords(ReadFile("/proc/self/statm").value_or("0 0"))[1]).value_or(0);
    return static_cast<double>(pages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void MeasureLogic() {
    StartReferenceBattle();
    const Samples steps = Measure(MEASURED_STEPS, Script::Step);
    Print("step_ms", Percentile(steps, 0.5));
    Print("step_p99_ms", Percentile(steps, 0.99));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    Print("rss_mb", static_cast<double>(usage.ru_maxrss) / 1024);
    const double few = MedianStepWith(15);
    Print("scale_240_over_15", MedianStepWith(240) / few);
}

void MeasureBattleAfterBattle() {
    double afterFifth = 0;
    Samples loads;
    for (int battle = 1; battle <= 25; ++battle) {
        loads.push_back(Milliseconds([] { Script::Run("level 1 2"); }));
        Script::Run("wait 20");
        if (battle == 5) afterFifth = ResidentMegabytes();
    }
    Print("level_s", Percentile(loads, 0.5) / 1000);
    Print("rss_growth_pct", (ResidentMegabytes() / afterFifth - 1) * 100);
}

double MedianFrameAt(int quality) {
    Script::Run(fmt::format("quality {}", quality));
    StartReferenceBattle();
    const auto frame = [] {
        Script::Step();
        Display::Draw();
        Display::Present();
    };
    return Percentile(Measure(MEASURED_FRAMES, frame), 0.5);
}

void Run() {
    const TemporaryFolder dataFolder;
    const double toTitle = Milliseconds([&] {
        StartEngine({.width = 960, .height = 640, .seed = 1, .dataFolder = dataFolder.Path()});
        Script::Run("until scene == MainMenu\nwait 0.1");
    });
    Print("title_s", toTitle / 1000);  // of work: the logo's time on the screen is not counted
    MeasureLogic();
    MeasureBattleAfterBattle();
    Print("frame_low_ms", MedianFrameAt(0));
    Print("frame_high_ms", MedianFrameAt(3));
    Print("draws", Display::LastFrame().draws);
    Print("triangles", Display::LastFrame().triangles);
    Engine::Shutdown();
}

}  // namespace
}  // namespace zy

int main() {
    try {
        zy::Run();
        return 0;
    } catch (const std::exception& error) {
        zy::LogError(error.what());
        return 1;
    }
}

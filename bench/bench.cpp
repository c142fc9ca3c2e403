// Prints the game's speed figures as `name value` lines. They are figures of whole scenes, played by the scripted
// player.
#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "drive/script.h"
#include "drive/temporary_folder.h"
#include "engine/audio/audio_device.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/host/launch.h"
#include "engine/render/display.h"
#include "game/enemies/enemy.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/graphic_quality.h"
#include "game/fx/tutorial_manager.h"
#include "game/player/local_player.h"

namespace zy {
namespace {

constexpr int MEASURED_STEPS = 600;
constexpr int MEASURED_FRAMES = 120;
constexpr int SCALE_ROUNDS = 5;
constexpr int STAGES = 5;
constexpr int BATTLES = 25;
constexpr float COMPANION_ARRIVAL = 6;  // seconds
constexpr int ENDLESS_HP = 100'000'000;
constexpr float CAVE_SECONDS = 100;  // of play from a level's start, within the time the autopilot takes to win it

using Clock = std::chrono::steady_clock;
using Samples = std::vector<double>;

Clock::time_point gStart;

void Print(const char* name, double value) {
    fmt::print("{} {:.5g}\n", name, value);
    std::fflush(stdout);
}

double Milliseconds(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Percentile(Samples samples, double share) {
    std::sort(samples.begin(), samples.end());
    return samples[static_cast<size_t>(share * static_cast<double>(samples.size() - 1))];
}

GameWorld& World() { return *GameApp::GetInstance().GetGameWorld(); }

// One step of the game alone. Before each of its own steps the scripted player looks the battle over for the figures
// it can print, and that is no part of what a player's machine runs.
void GameStep() { Engine::Step(); }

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
    Script::Run("gear par 5 6 heroic\narena Campaign01_boss\ncompanion 2 3");
    Script::StepFor(COMPANION_ARRIVAL);
    Script::Run("spawn SLASHER 1\nspawn DRONE 8\nspawn STALKER 4\nspawn TANK 2");
    World().CreateRobot();
    Script::Run("key mouse 0 down");
    Measure(180, GameStep);
}

double MedianStepWith(int enemies) {
    Script::Run(fmt::format("arena\nspawn DRONE {}", enemies));
    Measure(60, GameStep);
    return Percentile(Measure(MEASURED_STEPS / 3, GameStep), 0.5);
}

double ResidentMegabytes() {
    const int64_t pages = ParseInt64(SplitWords(ReadFile("/proc/self/statm").value_or("0 0"))[1]).value_or(0);
    return static_cast<double>(pages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void DrawFrame() {
    Display::Draw();
    Display::Present();
}

void MeasureLogic() {
    StartReferenceBattle();
    const Samples steps = Measure(MEASURED_STEPS, GameStep);
    Print("step_ms", Percentile(steps, 0.5));
    Print("step_p99_ms", Percentile(steps, 0.99));
    // On a shared machine a core can run this process's memory reads at up to half their pace for a second or so at a
    // time, and a ratio of two medians taken at different moments would show that rather than what the crowd costs.
    // So each round measures the two crowds one right after the other, and the median round counts.
    Samples ratios;
    for (int round = 0; round < SCALE_ROUNDS; ++round) {
        const double few = MedianStepWith(15);
        ratios.push_back(MedianStepWith(240) / few);
    }
    Print("scale_240_over_15", Percentile(ratios, 0.5));
}

// Every lap goes through all the stages, so the fifth battle and the last have the same content behind them.
void MeasureMemory() {
    Script::Run("gear par 5 6\nautopilot on");
    double afterFirstLap = 0;
    for (int battle = 0; battle < BATTLES; ++battle) {
        Script::Run(fmt::format("level {} 2\nwait 45", battle % STAGES + 1));
        if (battle == STAGES - 1) afterFirstLap = ResidentMegabytes();
    }
    const double growth = ResidentMegabytes() / afterFirstLap - 1;
    Script::Run("autopilot off");
    StartReferenceBattle();
    Measure(MEASURED_STEPS, GameStep);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    Print("rss_mb", static_cast<double>(usage.ru_maxrss) / 1024);
    Print("rss_growth_pct", growth * 100);
}

// The soldier's way through stage 2's caves, played by the autopilot from a level's start with the level's own enemies,
// along walls whose boulders and crags stop bodies, shots and the lens. The autopilot's looks before each step are not
// timed. On 2-6 it ends where he leaves the caves for the lair.
void MeasureCaves() {
    for (const int sub : {5, 6}) {
        Script::Run(fmt::format("gear par 2 {0}\nlevel 2 {0}\nautopilot on", sub));
        const std::string scene = Scene::Name();
        Samples steps;
        for (int step = 0; step < RoundToInt(CAVE_SECONDS / Time::STEP); ++step) {
            if (Scene::Name() != scene || Script::KeyValue("stance") != "playing") break;
            Script::BeforeStep();
            steps.push_back(Milliseconds(GameStep));
        }
        Script::Run("autopilot off");
        if (steps.empty()) throw std::runtime_error(fmt::format("2-{} was not played", sub));
        Print(fmt::format("cave_2_{}_step_ms", sub).c_str(), Percentile(steps, 0.5));
        Print(fmt::format("cave_2_{}_step_p99_ms", sub).c_str(), Percentile(steps, 0.99));
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    Print("cave_rss_mb", static_cast<double>(usage.ru_maxrss) / 1024);
}

// With sound, and up to the first picture, as a player waits for them. The logo's time on the screen is not counted.
void MeasureWaits() {
    const auto secondsToShow = [](const std::string& lines) {
        return Milliseconds([&] {
                   Script::Run(lines);
                   DrawFrame();
               }) /
               1000;
    };
    AudioDevice::OpenLoopback();
    secondsToShow("until scene == MainMenu\nwait 0.1");
    Print("title_s", std::chrono::duration<double>(Clock::now() - gStart).count());
    Script::Run("gear par 1 1");
    double slowest = 0;  // each stage's first visit in this run, which has to build its models
    for (int stage = 1; stage <= STAGES; ++stage)
        slowest = std::max(slowest, secondsToShow(fmt::format("level {} 2", stage)));
    Print("level_s", slowest);
    AudioDevice::Close();
}

// The processor time of the whole process, the GL driver's threads among them, and of the game's own thread alone.
struct ProcessorTime {
    double all = 0, game = 0;  // in milliseconds

    static ProcessorTime Now() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        timespec own{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &own);
        const auto milliseconds = [](const timeval& time) {
            return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
        };
        return {milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime),
                static_cast<double>(own.tv_sec) * 1e3 + static_cast<double>(own.tv_nsec) / 1e6};
    }
};

struct FrameCost {
    Samples milliseconds, draws, triangles;
    ProcessorTime processor;  // for each frame, on the mean
};

FrameCost FramesAt(DeviceCaps::Capbility quality) {
    Script::Run(fmt::format("gear par 1 1\nquality {}", static_cast<int>(quality)));
    StartReferenceBattle();
    FrameCost cost;
    const ProcessorTime before = ProcessorTime::Now();
    cost.milliseconds = Measure(MEASURED_FRAMES, [&] {
        GameStep();
        DrawFrame();
        cost.draws.push_back(Display::LastFrame().draws);
        cost.triangles.push_back(Display::LastFrame().triangles);
    });
    const ProcessorTime after = ProcessorTime::Now();
    cost.processor = {(after.all - before.all) / MEASURED_FRAMES, (after.game - before.game) / MEASURED_FRAMES};
    return cost;
}

// The battle that runs, under the first lesson's page, which covers all of it.
FrameCost FramesUnderPage() {
    TutorialManager& lessons = TutorialManager::GetInstance();
    lessons.SetTutorialWatched(TutorialTriggerType::FIRST_MISSION, false);
    if (!lessons.Trigger(TutorialTriggerType::FIRST_MISSION)) throw std::runtime_error("the lesson did not show");
    Measure(10, GameStep);
    FrameCost cost;
    cost.milliseconds = Measure(MEASURED_FRAMES, [&] {
        GameStep();
        DrawFrame();
        cost.draws.push_back(Display::LastFrame().draws);
    });
    return cost;
}

void MeasureFrames() {
    const FrameCost low = FramesAt(DeviceCaps::Capbility::Low);
    Print("frame_low_ms", Percentile(low.milliseconds, 0.5));
    // What a frame costs the processors, which the other work on a shared machine moves less than the time it takes:
    // on a software GL the game's own thread, which also shades the corners and sorts the triangles, is what the frame
    // waits for.
    Print("frame_low_cpu_ms", low.processor.all);
    Print("frame_low_game_cpu_ms", low.processor.game);
    const FrameCost high = FramesAt(DeviceCaps::Capbility::High);
    Print("frame_high_ms", Percentile(high.milliseconds, 0.5));
    Print("draws", Percentile(high.draws, 0.5));
    Print("triangles", Percentile(high.triangles, 0.5));
    const FrameCost page = FramesUnderPage();
    Print("frame_page_ms", Percentile(page.milliseconds, 0.5));
    Print("page_draws", Percentile(page.draws, 0.5));
}

int Launch(void (*measure)()) {
    try {
        const TemporaryFolder dataFolder;
        gStart = Clock::now();
        StartEngine({.width = 960, .height = 640, .seed = 1, .dataFolder = dataFolder.Path()});
        measure();
        Engine::Shutdown();
        return 0;
    } catch (const std::exception& error) {
        LogError(error.what());
        return 1;
    }
}

// So that no group of figures profits from what another has loaded, or pays for its memory.
bool RunInOwnProcess(void (*measure)()) {
    const pid_t child = fork();
    if (child == 0) std::exit(Launch(measure));
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace
}  // namespace zy

// Each group of figures named on the command line, or all of them.
int main(int argc, char** argv) {
    const std::pair<std::string_view, void (*)()> groups[] = {{"logic", zy::MeasureLogic},
                                                              {"frames", zy::MeasureFrames},
                                                              {"waits", zy::MeasureWaits},
                                                              {"memory", zy::MeasureMemory},
                                                              {"caves", zy::MeasureCaves}};
    const std::vector<std::string_view> asked(argv + 1, argv + argc);
    for (const std::string_view name : asked) {
        if (std::none_of(std::begin(groups), std::end(groups),
                         [&](const auto& group) { return group.first == name; })) {
            fmt::print(stderr, "There is no group of figures \"{}\": logic, frames, waits, memory or caves.\n", name);
            return 2;
        }
    }
    bool measured = true;
    for (const auto& [name, group] : groups) {
        if (asked.empty() || std::find(asked.begin(), asked.end(), name) != asked.end())
            measured = zy::RunInOwnProcess(group) && measured;
    }
    return measured ? 0 : 1;
}

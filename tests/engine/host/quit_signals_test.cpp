#include "engine/host/quit_signals.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <csignal>

#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "engine/host/window_events.h"

namespace zy {
namespace {

std::vector<std::string> gHeard;

// Notes the quit and the end that a game's components hear, where the game saves.
class Leaver : public Component {
public:
    void Describe(Fields&) override {}
    void OnQuit() override { gHeard.push_back("quit"); }
    void OnDestroy() override { gHeard.push_back("destroy"); }
};
ZY_COMPONENT(Leaver);

// The window's events, as the main loop pumps them before each frame, in a window that nobody sees.
class QuitSignals : public testing::Test {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// A stop, an interrupt and a hang-up each end the game as closing its window does: the main loop is asked to end, and
// the game goes on to the end of that frame. Each is tried in a program of its own, which leaves as it is, without the
// tidying up of the test's own end.
TEST_F(QuitSignals, EachAsksTheGameToEndAsClosingTheWindowDoes) {
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
        EXPECT_EXIT(
            {
                TakeQuitSignals();
                PumpWindowEvents();
                if (Engine::QuitRequested()) std::_Exit(1);
                std::raise(number);
                if (Engine::QuitRequested()) std::_Exit(2);
                PumpWindowEvents();
                std::_Exit(Engine::QuitRequested() ? 0 : 3);
            },
            testing::ExitedWithCode(0), "")
            << "signal " << number;
    }
}

// One that he sends again while the game is ending ends it at once.
TEST_F(QuitSignals, ASecondEndsTheProgramAtOnce) {
    EXPECT_EXIT(
        {
            TakeQuitSignals();
            std::raise(SIGTERM);
            std::raise(SIGTERM);
            std::_Exit(0);
        },
        testing::KilledBySignal(SIGTERM), "");
}

// A game started to ignore hang-ups, as one started to go on after its terminal has closed, goes on after one.
TEST_F(QuitSignals, OneThatTheGameWasStartedToIgnoreStaysIgnored) {
    std::signal(SIGHUP, SIG_IGN);
    TakeQuitSignals();
    std::raise(SIGHUP);
    PumpWindowEvents();
    EXPECT_FALSE(Engine::QuitRequested());
    EXPECT_FALSE(QuitSignalled());
}

// When the window system goes, the game ends there as the main loop ends it: its components hear the quit, where the
// game saves, and then go.
TEST_F(QuitSignals, WithoutTheWindowSystemTheGameEndsThroughItsOwnQuit) {
    Resources::Define("<Resources><Template path='T'><Object><Leaver/></Object></Template></Resources>");
    Instantiate("T");
    Engine::Step();
    EndWithoutTheWindowSystem();
    EXPECT_THAT(gHeard, testing::ElementsAre("quit", "destroy"));
    EXPECT_EQ(Scene::ObjectCount(), 0);
}

}  // namespace
}  // namespace zy

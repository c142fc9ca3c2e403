// All of the engine's systems in one scene. To watch it in a window, run this program with
// --gtest_also_run_disabled_tests --gtest_filter='*InAWindow'.
#include <gtest/gtest.h>

#include "base/build_info.h"
#include "base/files.h"
#include "base/random.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/host/launch.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/render/display.h"

namespace zy {
namespace {

// Heads for each point in turn, at an uneven pace, until it is level with it.
class YardRunner : public Component {
public:
    void Describe(Fields& f) override { f("Route", mRoute); }

    // The random speed applies to the ground direction only. The constant pull of 5 downwards is
    // added afterwards, so it doesn't slow the run and keeps the controller pressed to the floor.
    // The route must hold at least one point, because the modulo divides by its size.
    void Update() override {
        const Vector3 target = mRoute[mLeg % mRoute.size()], way = (target - Owner().Position()).Flat();
        const Vector3 velocity = way.Normalized() * Random::Range(5.0f, 7.0f) + Vector3::DOWN * 5;
        const bool atWall = Owner().GetComponent<CharacterController>()->Move(velocity * Time::Delta()).sides;
        Owner().SetForward(way);
        // A point may lie where a wall keeps the runner from reaching it, so touching a wall
        // within 2 of it along z counts as arrival too. The leg only grows; the modulo above wraps
        // it round the route.
        if (way.Length() < 0.5f || (atWall && std::abs(way.z) < 2)) ++mLeg;
    }

private:
    std::vector<Vector3> mRoute;
    size_t mLeg = 0;
};

class YardChaser : public Component {
public:
    void Describe(Fields& f) override { f("Prey", mPrey); }
    // The prey keeps moving, so the destination is set afresh on each update.
    void Update() override { Owner().GetComponent<NavAgent>()->SetDestination(mPrey->Position()); }

private:
    Ref<Object> mPrey;
};

ZY_COMPONENT(YardRunner);
ZY_COMPONENT(YardChaser);

void DefineYard() {
    Resources::Define(*ReadFile(std::string(BuildInfo::SOURCE_FOLDER) + "/tests/engine/yard/yard.xml"), "yard.xml");
}

struct Trace {
    std::vector<Vector3> runner, chaser;
};

// Seeding comes after the load and the first step, so random numbers drawn during those can't
// shift the run that is recorded.
Trace Play(float seconds, bool drawing) {
    Scene::Load("Yard");
    Engine::Step();
    Random::Seed(7);
    Trace trace;
    for (int step = 0; step < seconds / Time::STEP; ++step) {
        Engine::Step();
        if (drawing && step % 30 == 0) Display::Draw();
        trace.runner.push_back(Scene::Find("Runner")->Position());
        trace.chaser.push_back(Scene::Find("Chaser")->Position());
    }
    return trace;
}

TEST(Yard, TheRunnerClimbsAndSlidesAndIsChasedRoundTheBlock) {
    DefineYard();
    const Trace trace = Play(12, false);
    const auto frames = [](const std::vector<Vector3>& path, auto holds) {
        return std::count_if(path.begin(), path.end(), holds);
    };
    EXPECT_GT(frames(trace.runner, [](Vector3 at) { return at.y > 0.29f; }), 20);
    EXPECT_GT(frames(trace.runner, [](Vector3 at) { return at.x > 8.9f; }), 60);
    EXPECT_EQ(frames(trace.runner, [](Vector3 at) { return at.x > 9.01f; }), 0);
    EXPECT_GT(frames(trace.chaser, [](Vector3 at) { return at.x > 3; }), 0);
    // The chaser must never enter the 6 by 6 square at the centre: it has to go round the block,
    // not through it.
    EXPECT_EQ(frames(trace.chaser, [](Vector3 at) { return std::abs(at.x) < 3 && std::abs(at.z) < 3; }), 0);
}

TEST(Yard, TheSameSeedGivesTheSameRunWithAndWithoutDrawing) {
    DefineYard();
    // The drawn run comes second, so the last frame checked below is its own. Positions are
    // compared exactly, without tolerance.
    const Trace unseen = Play(5, false), seen = Play(5, true);
    EXPECT_GT(Display::LastFrame().triangles, 500);
    EXPECT_EQ(unseen.runner, seen.runner);
    EXPECT_EQ(unseen.chaser, seen.chaser);
}

TEST(Yard, DISABLED_InAWindow) {
    DefineYard();
    RunInWindow({.scene = "Yard"});
}

}  // namespace
}  // namespace zy

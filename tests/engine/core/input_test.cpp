/*
 * Checks that raw key and mouse events sent between steps come out as button edges and touch
 * phases spread over the steps that follow, so that none is lost.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace zy {
namespace {

TEST(Input, APressShorterThanAStepShowsBothEdges) {
    InputEvents::Key("mouse 0", true);
    // The release has to wait for the next step, or the button would never be seen held.
    InputEvents::Key("mouse 0", false);
    Engine::Step();
    EXPECT_TRUE(Input::ButtonDown("Fire1") && Input::Button("Fire1"));
    Engine::Step();
    EXPECT_TRUE(Input::ButtonUp("Fire1") && !Input::Button("Fire1"));
}

TEST(Input, TheMouseActsAsAFingerThatMovesOnlyWhenItMoves) {
    InputEvents::SetTouchPlatform(true);
    const auto phaseAfterStep = [] {
        Engine::Step();
        return Input::Touches().at(0).phase;
    };
    InputEvents::MouseMove({10, 10});
    InputEvents::Key("mouse 0", true);
    // Press and move both come before one step, yet the finger first begins and only then moves,
    // by 30 - 10 = 20.
    InputEvents::MouseMove({30, 10});
    EXPECT_EQ(phaseAfterStep(), TouchPhase::Began);
    EXPECT_EQ(phaseAfterStep(), TouchPhase::Moved);
    EXPECT_EQ(Input::Touches()[0].deltaPosition.x, 20);
    InputEvents::MouseMove({30, 10});
    EXPECT_EQ(phaseAfterStep(), TouchPhase::Stationary);
    InputEvents::ReleaseAll();
    EXPECT_EQ(phaseAfterStep(), TouchPhase::Ended);
    Engine::Step();
    EXPECT_TRUE(Input::Touches().empty());
    InputEvents::SetTouchPlatform(false);
}

}  // namespace
}  // namespace zy

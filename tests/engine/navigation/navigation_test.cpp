/*
 * Builds a yard from resource text for each test, then checks path queries and agents against
 * distances read off that yard. Tests that move agents place them through one helper, give them a
 * goal or an offset, run the engine where time has to pass, and measure the gap left to an
 * expected point. Coordinates, durations and tolerances therefore depend on the yard's boxes:
 * moving one means working the numbers out again.
 */
#include "engine/navigation/navigation.h"

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/navigation/nav_agent.h"

namespace zy {
namespace {

// An area mask has one bit for each Area number of the surfaces below, so Area 3 is 1 << 3 = 8.
// The floor and the roof's sheet share Area 3, and one mask admits both.
constexpr int GROUND = 1 << 3, AIR = 1 << 4;

// A 200-unit yard with a wall across its middle, a solid block, a ramp up to a deck, an island, a sheet for fliers
// and a roof.
class Yard : public testing::Test {
protected:
    void SetUp() override {
        Resources::Define(R"(<Resources><Template path="Yard">
            <NavSurface Layers="12" Obstacles="18" Area="3"/>
            <NavSurface Layers="24" Obstacles="18" Area="4"/>
            <NavSurface Layers="18" Area="3" Ceiling="true" Above="15"/>
            <Object name="Wall" layer="18" position="0 1.5 0"><BoxCollider Size="30 3 0.1"/></Object>
            <Object name="Air" layer="24" position="0 5 0"><BoxCollider Size="60 0.1 60"/></Object>
            <Object name="Roof" layer="18" position="0 21 0"><BoxCollider Size="60 2 60"/></Object>
            <Object name="Ramp" layer="12" position="60 1.5 -10" rotation="-12 0 0"><BoxCollider Size="8 1 20"/></Object>
            <Object name="Ground"><Model bevel="0">
              <Box size="200 1 200" pos="0 -.5 0" collide="12"/>
              <Box size="20 4 20" pos="60 2 9.5" collide="12"/>
              <Box size="20 1 20" pos="0 -.5 120" collide="12"/>
              <Box size="20 8 20" pos="-60 4 0" collide="18"/>
            </Model></Object>
        </Template></Resources>)");
        Instantiate("Yard");
    }

    // The huge acceleration brings an agent to full speed almost at once, so a trip's time is
    // close to its length divided by its speed.
    static Ref<NavAgent> Walker(Vector3 position, float speed = 10, int areas = GROUND) {
        const Ref<NavAgent> agent = Object::Create("Walker")->AddComponent<NavAgent>();
        agent->Owner().SetPosition(position);
        agent->Speed = speed;
        agent->Acceleration = 100000;
        agent->StoppingDistance = 0.5f;
        agent->AreaMask = areas;
        return agent;
    }

    static float Gap(const Ref<NavAgent>& agent, Vector3 point) { return Distance(agent->Owner().Position(), point); }
};

// The goal asked for and the end expected differ where the goal lies off the agent's sheet: the
// flier sent to height 0 stays at 5.1, and the walker sent to the island stops near the yard's
// edge at z 100, though its destination is accepted.
TEST_F(Yard, AgentsEndInsideTheirStoppingDistanceOnTheirOwnSheet) {
    struct Trip {
        const char* what;
        Vector3 from, to, end;
        float speed, seconds;
        int areas = GROUND;
    };
    // Times leave little slack. The wall ends at x 15, so going round it is about 2 * 15.8 = 31.6
    // units, 3.2 of the 3.7 seconds at speed 10. The ramp trip starts beside the deck and must
    // first go back to the ramp's foot, near z -20.
    for (const Trip& trip : std::vector<Trip>{
             {"round the wall", {0, 0, -5}, {0, 0, 5}, {0, 0, 5}, 10, 3.7f},
             {"at a dash", {-90, 0, 0}, {30, 0, 1}, {30, 0, 1}, 100, 1.4f},
             {"up the ramp", {75, 0, 10}, {60, 4, 10}, {60, 4, 10}, 10, 8},
             {"over the wall", {0, 5, -5}, {0, 0, 5}, {0, 5.1f, 5}, 10, 1.1f, AIR},
             {"under the roof", {0, 20, -5}, {0, 0, 5}, {0, 20, 5}, 10, 1.1f},
             {"towards an island", {5, 0, 80}, {5, 0, 120}, {5, 0, 98.9f}, 10, 3},
         }) {
        const Ref<NavAgent> agent = Walker(trip.from, trip.speed, trip.areas);
        EXPECT_TRUE(agent->SetDestination(trip.to)) << trip.what;
        Engine::StepFor(trip.seconds);
        EXPECT_LT(Gap(agent, trip.end), 0.5f) << trip.what;
        DestroyNow(Ref<Object>(agent->Owner()));
    }
}

TEST_F(Yard, AnAgentCrossesTheCornersOfTilesWithoutJumpingAside) {
    Resources::Define(R"(<Resources><Template path="Bridge">
        <NavSurface Layers="12" Area="3"/>
        <Model bevel="0"><Box size="12 1 160" pos="0 -50.5 0" collide="12"/></Model>
    </Template></Resources>)");
    Instantiate("Bridge");
    // Each corner is tried exactly and one float to either side, as nextafter returns the corner
    // itself when aimed at it, and from half a unit before and behind. No step runs before the
    // check, so the move must show at once.
    for (const float corner : {-51.2f, -25.6f, 25.6f, 51.2f}) {
        for (const float toward : {-100.0f, corner, 100.0f}) {
            for (const float from : {corner - 0.5f, corner + 0.5f}) {
                const Vector3 target{0, -50, std::nextafter(corner, toward)};
                const Ref<NavAgent> agent = Walker({0, -50, from});
                agent->Move({0, 0, target.z - from});
                EXPECT_LT(Gap(agent, target), 0.2f) << from << " to " << target.z;
                DestroyNow(Ref<Object>(agent->Owner()));
            }
        }
    }
}

TEST_F(Yard, WallsBlockAndSolidsHaveNoFloorInside) {
    Vector3 reached;
    EXPECT_TRUE(Navigation::Raycast({0, 0, -5}, {0, 0, 5}, reached, GROUND));
    // The ray stops about a unit short of the wall at z 0; at x 20 it passes the wall's end.
    EXPECT_NEAR(reached.z, -1, 0.5f);
    EXPECT_FALSE(Navigation::Raycast({20, 0, -5}, {20, 0, 5}, reached, GROUND));
    EXPECT_GE(Navigation::FindPath({0, 0, -5}, {0, 0, 5}, GROUND).size(), 3u);
    // The block's top is 8 up, within the reach of 9, yet gives no floor, as layer 18 is no ground
    // layer.
    EXPECT_FALSE(Navigation::SamplePosition({-60, 0, 0}, 9, GROUND));
    EXPECT_FALSE(Navigation::SamplePosition({60, 0, 10}, 2, GROUND));
    EXPECT_NEAR(Navigation::SamplePosition({20, 1, 0}, 2, GROUND).value().y, 0.09f, 0.01f);
}

TEST_F(Yard, AnAgentAdoptsItsPositionHoldsAndLetsGoWhenDisabled) {
    const Ref<NavAgent> agent = Walker({20, 0, -20});
    agent->SetDestination({20, 0, 20});
    Engine::StepFor(0.5f);
    // Set down beyond the wall in mid-trip, the agent must go on from there. Speed 0 holds it
    // without losing the destination, so the last 10 units need no new call.
    agent->Owner().SetPosition({20, 0, 10});
    agent->Speed = 0;
    agent->BaseOffset = 2;
    Engine::StepFor(0.5f);
    EXPECT_LT(Gap(agent, {20, 2, 10}), 0.2f);
    agent->Speed = 10;
    Engine::StepFor(1.1f);
    EXPECT_LT(Gap(agent, {20, 2, 20}), 0.5f);

    agent->SetEnabled(false);
    agent->Owner().SetPosition({0, 3, 0});
    EXPECT_FALSE(agent->SetDestination({5, 0, 5}));
    Engine::Step();
    // Exactly zero: a disabled agent is neither drawn to the floor nor raised by its offset.
    EXPECT_EQ(Gap(agent, {0, 3, 0}), 0);
    EXPECT_FALSE(Walker({500, 0, 0})->SetDestination({}));
}

TEST_F(Yard, AgentsPassObstaclesAndEachOther) {
    const Ref<NavObstacle> crate = Object::Create("Crate")->AddComponent<NavObstacle>();
    crate->Owner().SetPosition({0, 0, 40});
    crate->Radius = 2;
    const Ref<NavAgent> east = Walker({-10, 0, 40}), west = Walker({30, 0, 40});
    east->SetDestination({30, 0, 40});
    west->SetDestination({-10, 0, 40});
    for (int step = 0; step < 300; ++step) {
        Engine::Step();
        // Checked after each step, since a walk through the crate would still end at the right
        // place.
        ASSERT_GT(Gap(east, {0, 0, 40}), 2.3f);
    }
    EXPECT_LT(Gap(east, {30, 0, 40}), 0.5f);
    EXPECT_LT(Gap(west, {-10, 0, 40}), 0.5f);
}

TEST_F(Yard, AHordeFollowsAMovingTargetWithoutPilingUp) {
    std::vector<Ref<NavAgent>> horde;
    // Twelve rows of twenty, two units apart: agent 25 stands at x -10, z -12.
    for (int i = 0; i < 240; ++i) horde.push_back(Walker({i % 20 * 2.0f - 20, 0, i / 20 * -2.0f - 10}));
    Vector3 target{-20, 0, 20};
    for (int step = 0; step < 600; ++step) {
        target.x += 0.06f;
        for (const Ref<NavAgent>& agent : horde) agent->SetDestination(target);
        Engine::Step();
    }
    float furthest = 0;
    for (const Ref<NavAgent>& agent : horde) furthest = std::max(furthest, Gap(agent, target));
    EXPECT_LT(furthest, 15);
    // The lower bound catches piling up: agents able to share one spot could all stand within
    // their stopping distance of the target.
    EXPECT_GT(furthest, 2.5f);
}

}  // namespace
}  // namespace zy

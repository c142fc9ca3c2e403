/*
 * Tests Timer and the two pools that reuse objects: ObjectPool, which takes them back after a life
 * time, and Pool, which takes them back once they are hidden. An object becomes free in the pool's
 * own call, AutoDestruct or Update, so the tests make that call before they expect the same object
 * again.
 */
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "game/frame/object_pool.h"
#include "game/frame/pool.h"
#include "game/frame/timer.h"

namespace zy {
namespace {

class Pools : public testing::Test {
protected:
    void SetUp() override { Resources::Define(R"(<Resources><Template path="Pebble" scale="2"/></Resources>)"); }

    Ref<Object> mFolder = Object::Create("Folder");
};

TEST(Timer, IsReadyOnlyWhileStartedAndOverdue) {
    Timer unset;
    Timer waiting(1);
    EXPECT_TRUE(Timer(1, true).Ready());
    Engine::StepFor(0.5f);
    EXPECT_FALSE(waiting.Ready());
    Engine::StepFor(0.6f);
    EXPECT_FALSE(unset.Ready());
    // 1.1 s have passed, which are given as 1. Ready2 uses the wait up when it says yes, so the
    // Ready after it says no.
    EXPECT_EQ(waiting.GetTimeSpan(), 1);
    EXPECT_TRUE(waiting.Ready2());
    EXPECT_FALSE(waiting.Ready());
    waiting.Pause();
    Engine::StepFor(2);
    EXPECT_FALSE(waiting.Ready());
    EXPECT_EQ(waiting.GetTimeSpan(), 0);
}

TEST_F(Pools, AnObjectComesBackAfterItsLifeTime) {
    ObjectPool pool(mFolder, "Pebble", 1);
    const Ref<Object> first = pool.CreateObject({1, 2, 3}, Vector3::RIGHT);
    EXPECT_EQ(first->Position(), Vector3(1, 2, 3));
    EXPECT_EQ(first->Forward(), Vector3::RIGHT);
    Engine::StepFor(0.8f);
    const Ref<Object> second = pool.CreateObject({});
    Engine::StepFor(0.4f);
    // The first object is now 1.2 s old and past its life time of 1, the second only 0.4 s.
    pool.AutoDestruct();
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_TRUE(second->ActiveSelf());
    EXPECT_TRUE(pool.CreateObject({}) == first);
    EXPECT_EQ(pool.Count(), 2);
}

TEST_F(Pools, SurviveObjectsThatDestroyThemselves) {
    ObjectPool timed(mFolder, "Pebble", 1);
    Pool instances;
    for (const Ref<Object>& object : {timed.CreateObject({}), instances.Allocate("Pebble")}) {
        object->SetActive(false);
        Destroy(object);
    }
    instances.Update();
    // The destroyed objects still exist until the engine steps, hidden just like free ones. A pool
    // that went by that alone would hand them out, and they would vanish in the step below.
    const Ref<Object> next[] = {timed.CreateObject({}), instances.Allocate("Pebble")};
    Engine::Step();
    timed.AutoDestruct();
    instances.Update();
    EXPECT_TRUE(next[0] && next[1]) << "an object on its way out was handed out again";
}

TEST_F(Pools, AllocateGoesByTheMarkAndRestoresTheScale) {
    Pool pool;
    const Ref<Object> first = pool.Allocate("Pebble");
    first->SetLocalScale(Vector3::ONE * 9);
    first->SetActive(false);
    EXPECT_FALSE(pool.Allocate("Pebble") == first) << "it is in use until the pool has seen it hidden";
    pool.Update();
    EXPECT_TRUE(pool.Allocate("Pebble") == first);
    EXPECT_EQ(first->LocalScale(), Vector3::ONE * 2);

    // This object was not made by `pool`, so giving it back must not add it there. Giving back
    // null does nothing.
    const Ref<Object> outsider = Pool::sAllocate("Pebble");
    pool.Deallocate(outsider);
    pool.Deallocate(nullptr);
    EXPECT_FALSE(pool.Allocate("Pebble") == outsider);
}

}  // namespace
}  // namespace zy

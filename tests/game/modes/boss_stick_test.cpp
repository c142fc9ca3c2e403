#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "game/modes/boss_stick_manager.h"

namespace zy {
namespace {

// The boss sticks are the single instance while they live, so the options screen finds them only in a battle that has them.
TEST(BossSticks, AreTheInstanceOnlyWhileTheyLive) {
    EXPECT_FALSE(BossStickManager::GetInstance());
    const Ref<Object> hud = Object::Create("BossSticks");
    const Ref<BossStickManager> sticks = hud->AddComponent<BossStickManager>();
    EXPECT_EQ(BossStickManager::GetInstance(), sticks);

    Destroy(hud);
    Engine::Step();
    EXPECT_FALSE(BossStickManager::GetInstance());
}

}  // namespace
}  // namespace zy

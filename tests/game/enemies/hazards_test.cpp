#include "game/enemies/hazards.h"

#include "enemy_helpers.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"

namespace zy {
namespace {

constexpr int ENEMY_SHOT_LAYER = 13;

template <class Script>
Script& MakeHazard(Vector3 position) {
    const Ref<Object> object = Object::Create("Hazard");
    object->SetLayer(ENEMY_SHOT_LAYER);
    object->SetPosition(position);
    object->AddComponent<SphereCollider>()->SetTrigger(true);
    return *object->AddComponent<Script>();
}

TEST(Hazards, ALaserHitsOnceInEachInterval) {
    OpenBattle battle;
    LaserScript& laser = MakeHazard<LaserScript>(Vector3::UP);
    laser.Attacker = battle.Spawn(EnemyType::DRONE, {0, 0, 30});
    laser.Damage = 10;
    battle.Step(1);
    EXPECT_EQ(battle.Soldier().MaxHp() - battle.Soldier().Hp(), 50);
}

TEST(Hazards, ASpitLeavesAPuddleThatSpreadsAndGoes) {
    OpenBattle battle;
    SpiderSpitScript& spit = MakeHazard<SpiderSpitScript>({0, 2, 5});
    spit.speed = {0, 0, 4};
    spit.maxSlimeScale = 2;
    battle.Step(2);
    const Ref<SpiderSlimeScript> puddle = Scene::FindComponent<SpiderSlimeScript>();
    ASSERT_TRUE(puddle);
    EXPECT_EQ(puddle->Owner().LocalScale(), (Vector3{2, 2, 1}));
    EXPECT_EQ(puddle->Owner().Forward(), Vector3::UP);
    battle.Step(5.5f);
    EXPECT_FALSE(puddle);
}

}  // namespace
}  // namespace zy

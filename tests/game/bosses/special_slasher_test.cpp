/*
 * Plays a special slasher through its scripted visit in a simulated battle: it breaks in past
 * props, taunts, fights, steps back and leaves. The fixture loads the hall, finds the route that
 * the scene holds and spawns the boss at the route's starting point, so those three members must
 * stay in that order. The constructor then hands the route over before it sets the born-start
 * state, and gives the soldier a large reserve of health for the fight.
 */
#include "game/bosses/slasher/special_slasher.h"

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/enemies/enemy_state.h"
#include "game/fx/self_destruction_object.h"
#include "game/missions/mission_manager.h"
#include "support/battle.h"

namespace zy {
namespace {

class SpecialSlasherTest : public testing::Test {
protected:
    SpecialSlasherTest() {
        battle.Soldier().SetMaxHp(100000);
        battle.Soldier().SetHp(100000);
        slasher.PositionScript = route;
        slasher.SetState(EnemySpecial::ENEMY_SPECIAL_BORN_START_STATE());
    }

    // The returned Ref turns false once its object is destroyed, which is how the tests see
    // whether a prop still stands.
    static Ref<Object> PlaceProp(SelfDestructionObjectType type, Vector3 position) {
        const Ref<Object> prop = Object::Create("Prop");
        prop->SetTag("SelfDestructionObject");
        prop->SetPosition(position);
        SelfDestructionObject& script = *prop->AddComponent<SelfDestructionObject>();
        script.type = type;
        script.effect = Object::Create("Rubble");
        return prop;
    }

    bool StepUntilIn(const EnemyState& state, float limitSeconds) {
        return battle.StepUntil([&] { return slasher.IsIn(state); }, limitSeconds);
    }

    void Hit(int damage) {
        DamageProperty hit(battle.Soldier(), damage);
        slasher.HitEnemy(battle.Soldier(), hit);
    }

    Battle battle{{.scene = "SlasherHall", .withoutMission = true}};
    Ref<EnemySpecialPositionScript> route = Scene::FindComponent<EnemySpecialPositionScript>();
    SpecialSlasher& slasher =
        dynamic_cast<SpecialSlasher&>(battle.Spawn(EnemyType::SPECIAL_SLASHER, route->BornStart->Position()));
};

TEST_F(SpecialSlasherTest, BreaksInFightsAndBreaksOut) {
    const Ref<Object> fence = PlaceProp(SelfDestructionObjectType::FENCE, {0, 0, 40});
    const Ref<Object> rock = PlaceProp(SelfDestructionObjectType::STONE, {0, 0, 54});
    ASSERT_TRUE(StepUntilIn(EnemySpecial::ENEMY_SPECIAL_TAUNT_STATE(), 5));
    EXPECT_TRUE(!fence && rock);
    Hit(100);
    EXPECT_TRUE(slasher.IsIn(EnemySpecial::ENEMY_SPECIAL_TAUNT_STATE()));

    ASSERT_TRUE(StepUntilIn(SpecialSlasher::SPECIAL_SLASHER_STEPBACK_STATE(), 27));
    EXPECT_LT(battle.Soldier().Hp(), battle.Soldier().MaxHp());
    Hit(100);
    // Both hits deal 100, yet the total must read 100 and not 200: the one dealt during the taunt
    // does not count.
    EXPECT_EQ(MissionManager::GetInstance().DamageToSpecialEnemy, 100);
    EXPECT_TRUE(battle.StepUntil([&] { return battle.World().GetEnemies().empty(); }, 10));
    EXPECT_FALSE(rock);
}

TEST_F(SpecialSlasherTest, ItsCorpseHurtsNobody) {
    ASSERT_TRUE(StepUntilIn(EnemySpecial::ENEMY_SPECIAL_TAUNT_STATE(), 5));
    Hit(slasher.MaxHp());
    ASSERT_TRUE(StepUntilIn(Enemy::FADE_OUT_STATE(), 4));
    // Health is read after the fade-out has begun, so blows from the living boss do not spoil the
    // comparison.
    const int hp = battle.Soldier().Hp();
    battle.Soldier().SetPosition(slasher.GetPosition() + Vector3::UP * 0.2f);
    battle.Step(1);
    EXPECT_EQ(battle.Soldier().Hp(), hp);
}

}  // namespace
}  // namespace zy

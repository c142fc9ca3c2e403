/*
 * Drives enemy hazards and scenery scripts through a simulated battle and checks what they have
 * done after set stretches of time. The hazard tests build a bare trigger object in code, while
 * the script tests define a small template in markup and instantiate it. Nothing moves between
 * calls to Step, so the times passed to it add up, and each expectation holds for the total so
 * far.
 */
#include "game/enemies/hazards.h"

#include "enemy_helpers.h"
#include "engine/animation/animation.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "support/errors.h"

namespace zy {
namespace {

constexpr int ENEMY_SHOT_LAYER = 13;

// Script can't be deduced from the position, so callers name it. It is added last, when layer,
// place and trigger collider are already set.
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
    // Fifty points at 10 a blow make five blows in the one second stepped; one more or one fewer
    // fails.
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
    // Only its own x and y grow to maxSlimeScale. With its forward axis pointing up, those two lie
    // flat along the ground.
    EXPECT_EQ(puddle->Owner().LocalScale(), (Vector3{2, 2, 1}));
    EXPECT_EQ(puddle->Owner().Forward(), Vector3::UP);
    battle.Step(5.5f);
    // The Ref doesn't keep the puddle alive: it tests false once the puddle is gone.
    EXPECT_FALSE(puddle);
}

// Creatures of the scenery walk their tracks; a pingpong one walks back, another jumps back to the start.
TEST(BodyScripts, ATrackIsWalkedAndStartedAgain) {
    Battle battle;
    Resources::Define(R"(<Resources><Template path="Tracks">
        <Object name="Track"><Object name="A" position="30 0 30"/><Object name="B" position="32 0 30"/></Object>
        <Object name="Jumper" position="30 0 30"><EnemyTrackScript trackName="Track" speed="4"/></Object>
        <Object name="Walker" position="30 0 30"><EnemyTrackScript trackName="Track" speed="4" pingpong="true"/></Object>
        <Object name="Lost"><EnemyTrackScript trackName="Nowhere"/></Object>
    </Template></Resources>)");
    const CaughtErrors errors;
    const Ref<Object> tracks = Instantiate("Tracks");
    const Object& jumper = *tracks->Find("Jumper");
    const Object& walker = *tracks->Find("Walker");
    // The track is 2 long, so at speed 4 one leg takes 0.5 seconds: after 0.45 both are near x
    // 31.8.
    battle.Step(0.45f);
    EXPECT_GT(jumper.Position().x, 31.5f);
    EXPECT_EQ(jumper.Forward(), Vector3::RIGHT);
    battle.Step(0.1f);
    EXPECT_LT(jumper.Position().x, 30.5f) << "back at the first point at once";
    EXPECT_GT(walker.Position().x, 31.5f) << "on the way back";
    EXPECT_EQ(walker.Forward(), Vector3::LEFT);
    // At 1.05 seconds in all, the walker has just passed its first point again.
    battle.Step(0.5f);
    EXPECT_LT(walker.Position().x, 30.5f);
    EXPECT_TRUE(errors.Has("no track \"Nowhere\""));
    EXPECT_FALSE(tracks->Find("Lost")->GetComponent<Component>()->Enabled());
}

// A model without states of its own goes back to running when a flinch or an attack has played out.
TEST(BodyScripts, AFlinchOrAnAttackThatHasPlayedOutTurnsIntoARun) {
    Battle battle;
    Resources::Define(R"(<Resources>
        <Clip path="Critter/run" length="1" wrap="Loop"><Wave bone="Leg" turn="20 0 0"/></Clip>
        <Clip path="Critter/hurt" length="0.5" wrap="ClampForever"><Wave bone="Leg" turn="0 20 0"/></Clip>
        <Clip path="Critter/attack" length="0.5" wrap="ClampForever"><Wave bone="Leg" turn="0 0 20"/></Clip>
        <Template path="Critter"><Animation Clips="Critter/*"/><EnemyAnimationScript/><Object name="Leg"/></Template>
    </Resources>)");
    Animation& animation = *Instantiate("Critter")->GetComponent<Animation>();
    for (const char* clip : {"hurt", "attack"}) {
        // With no fade time the clip takes over at once, so run isn't still blending out when
        // checked below.
        animation.CrossFade(clip, 0);
        battle.Step(0.4f);
        EXPECT_TRUE(animation.IsPlaying(clip)) << clip;
        EXPECT_FALSE(animation.IsPlaying("run")) << clip;
        // Now 0.6 seconds in, past the clip's 0.5. ClampForever would hold the last pose, so the
        // return to run has to come from the script.
        battle.Step(0.2f);
        EXPECT_TRUE(animation.IsPlaying("run")) << clip;
    }
}

}  // namespace
}  // namespace zy

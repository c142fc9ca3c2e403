// Rockets, fists, mines and grenades.
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/frame/effect_pool.h"
#include "game/frame/game_app.h"
#include "game/frame/object_pool.h"
#include "game/skills/player_skill.h"
#include "game/skills/skill.h"
#include "game/vehicles/vehicle_weapon.h"
#include "game/weapons/mine.h"
#include "game/weapons/projectile_script.h"
#include "game/weapons/rocket_launchers.h"
#include "support/firing_range.h"

namespace zy {
namespace {

// Flies projectiles over a firing range and checks whom they hurt, how they steer and what a
// pooled one still carries from earlier use. Tests fire or launch, step the clock, then fetch the
// newest visible projectile of a pool, or null if none is shown, so they wait for one before
// reading it. Mines and grenades follow the same pattern, but are placed in the scene instead of
// fired. Several tests depend on a pool handing the same object out again.
Ref<ProjectileScript> InFlight(EffectPoolType pool) {
    const auto shown = FiringRange::Shown(pool);
    return shown.empty() ? nullptr : shown.back()->GetComponent<ProjectileScript>();
}

// Plays a weapon's menu preview high above the range. It matters here because previews and battle
// shots draw on the same pools, so a size or state set for the menu could turn up in a fight.
void Preview(Weapon& weapon) {
    const Ref<Object> model = Instantiate(fmt::format("Character/Weapon/L1/weapon{:02}", weapon.GunID), {0, 20, 0});
    weapon.UIInit(*model, nullptr);
    weapon.CreateTrajectoryUI(*model, *model, nullptr);
}

TEST(Rocket, BlastsAGroupButNotThroughAWall) {
    FiringRange range(3);
    // The wall is 0.1 thick and 20 wide, with the blast at its near face. Three dummies stand in
    // front and close, one in front but 9 units aside, and one behind.
    range.AddWall({0, 3, 15}, {20, 6, 0.1f});
    Dummy& left = range.AddDummy({-2.5f, 0, 13.5f});
    // Stands beyond the left dummy as seen from the blast, so it is hurt only if bodies do not
    // shelter each other.
    Dummy& behindLeft = range.AddDummy({-4, 0, 13.5f});
    Dummy& right = range.AddDummy({3, 0, 13.5f});
    Dummy& far = range.AddDummy({9, 0, 13});
    Dummy& covered = range.AddDummy({0, 0, 16.5f});
    range.TakeAim({0, 1.5f, 15});
    // A fast rocket's last step ends beyond the thin wall.
    for (const float speed : {30.0f, 90.0f, 140.0f}) {
        range.Gun().bulletSpeed = speed;
        range.Tap();
        range.Step(1.5f);
    }
    // Three shots, each at full damage: distance within the blast takes nothing off.
    for (const Dummy* dummy : {&left, &behindLeft, &right}) EXPECT_EQ(dummy->Damage(), 3 * ToInt(range.Gun().damage));
    EXPECT_TRUE(far.hits.empty());
    EXPECT_TRUE(covered.hits.empty());

    // A body that stands before the wall hides the wall from nothing behind it.
    Dummy& before = range.AddDummy({0, 0, 13.6f}, {1, 3, 1});
    // The body is 1 deep around 13.6, so 13.1 is its near face and the rocket bursts there instead
    // of at the wall.
    range.TakeAim({0, 1.5f, 13.1f});
    range.Tap();
    range.Step(1.5f);
    EXPECT_EQ(before.hits.size(), 1u);
    EXPECT_TRUE(covered.hits.empty());
}

TEST(HomingRocket, StillHomesOnTheTenthShotAndAfterAPreview) {
    FiringRange range(9);
    Dummy& aside = range.AddDummy({8, 0, 19});
    // The shot is aimed 8 units to the side of the dummy, so with a blast this small only homing
    // can bring a hit.
    range.Gun().bombRange = 1;
    range.TakeAim({0, 2, 19});
    for (size_t shot = 1; shot <= 10; ++shot) {
        if (shot == 5) {
            // Gun 3 previews with the same rocket pool that gun 9 fires from, which puts the
            // preview between two uses of one object.
            Preview(*Battle::Profile().GetWeaponById(3));
            range.Step(1.2f);
        }
        range.Tap();
        ASSERT_TRUE(range.StepUntil([] { return bool(InFlight(EffectPoolType::W3_ROCKET)); }, 1));
        EXPECT_EQ(InFlight(EffectPoolType::W3_ROCKET)->Owner().LocalScale(), Vector3::ONE);
        range.Step(1.5f);
        ASSERT_EQ(aside.hits.size(), shot);
    }
    // Ten shots and a preview shared a single rocket, so anything left over from one flight would
    // have met the next.
    EXPECT_EQ(GameWorld::GetEffectPool(EffectPoolType::W3_ROCKET)->Count(), 1);

    range.Equip(3);
    range.Tap();
    // This is the very rocket that homed ten times, now fired by a gun that does not home.
    EXPECT_FALSE(InFlight(EffectPoolType::W3_ROCKET)->trackingEnemy) << "a plain rocket tracks no old target";
}

class PreviewedProjectile : public testing::TestWithParam<int> {};

TEST_P(PreviewedProjectile, IsWholeAgainInBattle) {
    FiringRange range(1);
    Preview(*Battle::Profile().GetWeaponById(GetParam()));
    range.Equip(GetParam());
    range.Gun().bulletSpeed = 10;  // so that it flies longer than a preview lasts
    Dummy& dummy = range.AddDummy({0, 0, 15}, {8, 6, 1});
    range.TakeAim({0, 2, 15});
    range.Tap();
    range.Step(0.2f);
    // Looks through the whole pool owner and not one named pool, as the guns in this test fire
    // different projectiles.
    for (const auto& shot : EffectPool::GetInstance()->Owner().GetComponentsInChildren<ProjectileScript>()) {
        EXPECT_EQ(shot->Owner().LocalScale(), Vector3::ONE);
    }
    range.Step(2);
    EXPECT_FALSE(dummy.hits.empty());
}

INSTANTIATE_TEST_SUITE_P(Guns, PreviewedProjectile, testing::Values(14, 15, 16, 22, 28));

TEST(PooledProjectile, ForgetsItsLastFlight) {
    FiringRange range(15);
    const Ref<ProjectileScript> first = ProjectileScript::Launch(EffectPoolType::W8_FIST, {0, 20, 0}, Vector3::UP);
    // Fill every field that a later flight must not inherit.
    first->isLocal = false;
    first->weapon = range.Gun();
    first->trackingEnemy = range.AddDummy({0, 0, 9});
    first->trackingPlayer = range.Soldier();
    ATVMiniRPG turret;
    first->vehicleWeapon = turret;
    // Switching the object off is what gives it back to the pool.
    first->Owner().SetActive(false);

    const Ref<ProjectileScript> second = ProjectileScript::Launch(EffectPoolType::W8_FIST, {0, 20, 0}, Vector3::UP);
    // If the pool gave out another object, the checks below would pass without proving anything.
    ASSERT_EQ(second, first);
    EXPECT_TRUE(second->isLocal);
    EXPECT_FALSE(second->weapon || second->vehicleWeapon || second->trackingEnemy || second->trackingPlayer);
}

TEST(SplitRocket, HatchesSmallRocketsOfHalfTheDamage) {
    FiringRange range(28);
    Dummy& dummy = range.AddDummy({0, 0, 12}, {4, 4, 4});
    range.TakeAim(dummy);
    range.Tap();
    range.Step(4);
    ASSERT_EQ(dummy.hits.size(), 2u);
    // The first hit is the large rocket's, the second that of the small one it released. The
    // halving is whole-number division, so an odd damage loses its remainder.
    EXPECT_EQ(dummy.hits[1].record.damage, dummy.hits[0].record.damage / 2);
    EXPECT_EQ(dummy.hits[1].record.damageFactor, 1);

    // With the skill, two small rockets leave to opposite sides, each from its own pool.
    range.Soldier().GetSkills().AddSkill(Skill{SkillsType::ROCKET_SPLIT, 1});
    range.Tap();
    ASSERT_TRUE(range.StepUntil([] { return bool(InFlight(EffectPoolType::W28_ROCKET2)); }, 2));
    EXPECT_GT(InFlight(EffectPoolType::W28_ROCKET1)->dir.x, 0.5f);
    EXPECT_LT(InFlight(EffectPoolType::W28_ROCKET2)->dir.x, -0.5f);
}

TEST(SplitRocket, SearchesFartherOnlyInTheBattleAgainstAGiant) {
    FiringRange range(28);
    auto& launcher = static_cast<SplitRPG&>(range.Gun());
    for (const auto& [mode, radius] :
         {std::pair{Mode::BOSS_FINAL, 60}, {Mode::GIANT_BETRAYAL, 60}, {Mode::CamPain, 30}}) {
        GameApp::GetInstance().GetGameMode().ModePlay = mode;
        // Init is where the mode is read, so it has to run again after every change of mode.
        launcher.Init(range.Soldier());
        EXPECT_EQ(launcher.PVETrackingRadius, radius);
    }
}

TEST(MythFist, TakesUpTheSoldiersRunAndHitsHarderFromAfar) {
    FiringRange range(31);
    // Running forwards adds 12 to the flight speed, backwards takes 12 off, and sideways changes
    // nothing, so only the part of the run along the shot counts.
    for (const auto& [key, bonus] : {std::pair{"w", 12}, {"s", -12}, {"a", 0}}) {
        range.Key(key, true);
        range.Step(0.3f);
        range.Tap();
        const Ref<ProjectileScript> shot = InFlight(EffectPoolType::W31_ROCKET);
        EXPECT_NEAR(shot->flySpeed, range.Gun().bulletSpeed + bonus, 0.11f) << key;
        // Takes the fist away before it lands, so the next pass cannot pick up this one.
        shot->Owner().SetActive(false);
        range.Key(key, false);
        range.Step(1);
    }
    // Measured from where the soldier is now, because the runs above have moved him.
    Dummy& dummy = range.AddDummy(range.Soldier().GetPosition() + Vector3::FORWARD * 15, {8, 6, 1});
    range.Tap();
    range.Step(1);
    ASSERT_EQ(dummy.hits.size(), 1u);
    // At 15 units the hit is worth a tenth more than the gun's damage.
    EXPECT_NEAR(dummy.Damage(), range.Gun().damage * 1.1f, 2);
}

Ref<Mine> LayMine(Player& owner, Vector3 position) {
    const Ref<Mine> mine = GameWorld::GetEffectPool(EffectPoolType::MINE)
                               ->CreateObject(position + Vector3::UP * 0.2f)
                               ->GetComponent<Mine>();
    // The owner is set before Init, so the mine already knows whose it is when it starts.
    mine->owner = owner;
    mine->Init();
    return mine;
}

TEST(MineInWait, ArmsThenRisesAndFiresAtAnEnemy) {
    FiringRange range(1);
    const Ref<Mine> mine = LayMine(range.Soldier(), {5, 0, 0});
    EXPECT_FALSE(mine->IsReadyForExp);
    range.Step(2);
    EXPECT_TRUE(mine->IsReadyForExp);

    // Comes only once the mine is armed, so the time that follows is the mine's rise and shot, not
    // its arming.
    Dummy& dummy = range.AddDummy({5, 0, 15});
    range.Step(1.4f);
    // It was laid at 0.2, so this height shows that it has risen.
    EXPECT_GT(mine->Owner().Position().y, 0.7f);
    ASSERT_TRUE(range.StepUntil([] { return bool(InFlight(EffectPoolType::MINE_PROJECTILE)); }, 0.3f));
    InFlight(EffectPoolType::MINE_PROJECTILE)->damage = 123;  // without the skill, its owner gives it none
    range.Step(0.5f);
    ASSERT_EQ(dummy.hits.size(), 1u);
    EXPECT_EQ(dummy.Damage(), 123);
    EXPECT_EQ(dummy.hits[0].record.mAttackerType, AttackerType::PLAYER_SPECIAL_SKILL);
    // The reference may be empty by now or the mine merely stopped; both count as spent.
    EXPECT_FALSE(mine && mine->IsRunning());
}

TEST(MineInWait, IgnoresAVehicleOnThePlayersLayerButNotAnOpponent) {
    FiringRange range(1);
    RemotePlayer& opponent = range.AddOpponent(Mode::VS_FFA, {-30, 0, -30});
    // The hull has the layer of players but the tag of a vehicle, so the mine has to look at more
    // than the layer.
    Resources::Define(
        R"(<Resources><Template path="Test/Hull" layer="17" tag="VehicleHit"><BoxCollider/></Template></Resources>)");
    Instantiate("Test/Hull", {5, 1, 10});
    const Ref<Mine> mine = LayMine(range.Soldier(), {5, 0, 0});
    range.Step(3);
    // Three seconds are enough to arm, and still being ready means that the hull did not set it
    // off.
    EXPECT_TRUE(mine->IsReadyForExp);

    // Also 10 units from the mine, like the hull but on the other side, so distance cannot explain
    // the different outcome.
    opponent.SetPosition({5, 0, -10});
    range.Step(2);
    const auto shots = range.Sent(114);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].size(), 17u);
    // A mine's body starts with 1, where the rockets of guns start with 0.
    EXPECT_EQ(shots[0][0], 1);
}

TEST(Grenade, BurnsItsFuseOnTheFloorAndExplodesAtOnceOnABody) {
    FiringRange range(1);
    Resources::Define(R"(<Resources><Template path="Test/Grenade">
        <FallingBody/><GrenadePhysicsScript dir="0 -0.2 0" life="9"/>
        <Object name="Charge" layer="14">
          <SphereCollider Radius="0.3" IsTrigger="true"/><GrenadeShotScript damage="50" explodeRadius="4"/>
        </Object></Template></Resources>)");
    Dummy& dummy = range.AddDummy({0, 0, 10});
    const Ref<Object> grenade = Instantiate("Test/Grenade", {2, 0.5f, 10});
    // On the floor the fuse ends between 1.4 and 1.7 seconds, long before the life of 9 given
    // above.
    range.Step(1.4f);
    EXPECT_TRUE(dummy.hits.empty());
    range.Step(0.3f);
    // The grenade lies 2 units from the dummy, within its blast radius of 4 but not touching it.
    EXPECT_EQ(dummy.Damage(), 50);
    // A reference turns false once its object is destroyed.
    EXPECT_FALSE(grenade);

    // Dropped right above the dummy, it bursts within 0.2 seconds, far sooner than the fuse, and
    // the damage adds up to 100.
    Instantiate("Test/Grenade", {0, 2.5f, 10});
    range.Step(0.2f);
    EXPECT_EQ(dummy.Damage(), 100);
}

}  // namespace
}  // namespace zy

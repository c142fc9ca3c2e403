/*
 * Steps short battles to check how ally robots follow, fight, die, return, walk a path and guard a
 * ring. CreateRobot puts a partner, an escort or a defender into the battle's world, a test sets
 * the fields that the robot reads, and stepping the battle lets time pass. The soldier's
 * LastHitTargetTime is how the allies learn that he is fighting. The condition tests at the end
 * need no battle: they call the triggers directly and move the clock by hand.
 */
#include "game/enemies/allies/robot.h"

#include "enemy_helpers.h"
#include "engine/render/renderer.h"
#include "game/enemies/graphs/condition_state_manager.h"
#include "game/missions/mission_manager.h"
#include "game/weapons/weapon.h"

namespace zy {
namespace {

TEST(Partner, FollowsItsLeader) {
    OpenBattle battle;
    Robot& partner = *battle.World().CreateRobot();
    battle.Soldier().SetPosition({0, 0, 30});
    EXPECT_TRUE(
        battle.StepUntil([&] { return Distance(partner.GetPosition(), battle.Soldier().GetPosition()) < 10; }, 30));
    EXPECT_EQ(battle.World().CreateRobot()->GetObject()->Name(), partner.GetObject()->Name() + "1");
}

// The drone is stunned, so it starts no fight itself. The partner must leave it whole for 4 s,
// until the leader's last hit is stamped with the present time.
TEST(Partner, FightsOnlyWhileItsLeaderDoes) {
    OpenBattle battle;
    battle.World().CreateRobot();
    Enemy& drone = battle.Spawn(EnemyType::DRONE, {0, 0, 14});
    drone.SetState(Enemy::STUN_STATE());
    battle.Step(4);
    EXPECT_FALSE(IsHurt(drone));
    battle.Soldier().LastHitTargetTime = Time::Now();
    EXPECT_TRUE(battle.StepUntil([&] { return drone.Hp() <= 0; }, 8));
}

TEST(Partner, IsAttackedDiesVanishesAndReturnsOnceTheFightGoesOn) {
    OpenBattle battle;
    Robot& partner = *battle.World().CreateRobot();
    EXPECT_GT(partner.MaxHp(), 500) << "from its armour";
    partner.SetHp(1);
    Enemy& drone = battle.Spawn(EnemyType::DRONE, partner.GetPosition() + Vector3{2, 0, 2});
    ASSERT_TRUE(battle.StepUntil([&] { return !partner.InPlayingState(); }));
    Strike(battle, drone, drone.Hp());
    battle.Step(20);
    EXPECT_FALSE(partner.GetObject()->ActiveSelf());

    // The wait for the return runs from the leader's new fight, not from the death: 20 s without a
    // hit brought nobody back. After the stamp the partner is still away at 9.5 s and is back at
    // 10.3 s.
    battle.Soldier().LastHitTargetTime = Time::Now();
    battle.Step(9.5f);
    EXPECT_FALSE(partner.InPlayingState());
    battle.Step(0.8f);
    EXPECT_TRUE(partner.InPlayingState());
    EXPECT_FALSE(IsHurt(partner));
    EXPECT_LT(Distance(partner.GetPosition(), battle.Soldier().GetPosition()), 4);
}

TEST(Escort, WalksItsPathToTheEndAndStaysDead) {
    OpenBattle battle;
    Robot& escort = *battle.World().CreateRobot(ERobotType::PROTECTED_NPC, {4, 0, 0}, {});
    for (const Vector3 position : {Vector3{4, 0, 10}, {27, 0, 22}, {27, 0, 33}}) {
        escort.PathPoints.push_back(Object::Create("Point"));
        escort.PathPoints.back()->SetPosition(position);
    }
    escort.SpeedValues = {5, 8, 5};
    // The lists run parallel to the three path points. The first wait is 2 s, so after 1.8 s the
    // escort is still at location 0.
    escort.NPCIdleDuration = {2, 0, 1};
    battle.Step(1.8f);
    EXPECT_EQ(escort.CurrentLocation, 0);
    ASSERT_TRUE(battle.StepUntil([&] { return escort.Arrived; }));
    EXPECT_LT(Distance(escort.GetPosition(), {27, 0, 33}), 0.6f);
    // Progress is a fraction that ends at 1, while the mission's health figure below is a
    // percentage, so half the health reads as 50.
    EXPECT_EQ(escort.GetCurrentIndexPercent(), 1);

    escort.UnderAttack(escort.MaxHp() / 2);
    EXPECT_NEAR(MissionManager::GetInstance().ProtectedItemHpPercentage, 50, 1);
    escort.UnderAttack(escort.MaxHp());
    battle.Step(6);
    EXPECT_TRUE(escort.Destroyed && escort.GetObject()->ActiveSelf());
}

TEST(Defender, ShootsOnlyInsideItsArea) {
    OpenBattle battle;
    Robot& defender = *battle.World().CreateRobot(ERobotType::DEFENDER, {4, 0, 0}, {});
    // The ring is centred on this object, not on the defender. With it at the origin, the inner
    // drone stands about 10.8 m off (4 and 10 along the axes) and the outer one 19 m, either side
    // of the radius of 12.
    defender.MissionObject = Object::Create("Area");
    defender.ProtectRadius = 12;
    defender.AttackIdleDuration = 0.2f;
    defender.AttackDuration = 3;
    Enemy& outside = battle.Spawn(EnemyType::DRONE, {0, 0, -19});
    Enemy& inside = battle.Spawn(EnemyType::DRONE, {4, 0, 10});
    for (Enemy* enemy : {&inside, &outside}) enemy->SetState(Enemy::STUN_STATE());
    battle.Soldier().LastHitTargetTime = Time::Now();
    battle.Step(8);
    EXPECT_TRUE(IsHurt(inside));
    EXPECT_FALSE(IsHurt(outside));
}

// The one he escorts and the one who guards a ring with him wear the crew's hat and vest over the armour that the
// soldier wears too, on their own bones, so that they move with them; a partner is a soldier as he is, and has none.
TEST(Crew, TheEscortAndTheDefenderWearTheCrewsKitAndAPartnerDoesNot) {
    OpenBattle battle;
    Robot& partner = *battle.World().CreateRobot();
    EXPECT_FALSE(partner.GetObject()->Find("crew"));
    for (const ERobotType type : {ERobotType::PROTECTED_NPC, ERobotType::DEFENDER}) {
        Robot& ally = *battle.World().CreateRobot(type, {4, 0, 6}, {});
        const Ref<Object> kit = ally.GetObject()->Find("crew");
        ASSERT_TRUE(kit) << static_cast<int>(type);
        const Ref<SkinnedMeshRenderer> renderer = kit->GetComponent<SkinnedMeshRenderer>();
        ASSERT_TRUE(renderer && renderer->Enabled() && kit->ActiveInHierarchy());
        // A bone slot may be empty; a filled one must hang under this robot's own root, or the kit
        // would follow another skeleton.
        for (const Ref<Object>& bone : renderer->Bones()) {
            if (bone) {
                EXPECT_EQ(&bone->Root(), &ally.GetObject()->Root()) << bone->Name();
            }
        }
        battle.Step(0.2f);
        const Bounds worn = renderer->WorldBounds();
        EXPECT_GT(worn.max.y, ally.GetPosition().y + 1.9f) << "the hat is on his head";
        EXPECT_LT(Distance(worn.Center().WithY(0), ally.GetPosition().WithY(0)), 0.5f);
    }
}

TEST(CompareConditions, CoolDownsAndCountersBelongToEachUnit) {
    GameUnit first, second;
    CDVoidCompareCondition everyTen(Condition::IsGameStart);
    // StartNow is on at first, so the first call fires at once and starts the 10 s for that unit
    // alone. With it off, the second unit's first call only starts its wait.
    everyTen.mCD = 10;
    EXPECT_TRUE(everyTen.IsTriggered(first));
    EXPECT_FALSE(everyTen.IsTriggered(first));
    everyTen.StartNow = false;
    EXPECT_FALSE(everyTen.IsTriggered(second));
    Time::Advance(10.1f);
    EXPECT_TRUE(everyTen.IsTriggered(first) && everyTen.IsTriggered(second));

    // The count begins at 1 for each unit: 5 and 10 fit within 12, the third call asks for 15 and
    // fails, and the second unit starts again at 5.
    PerKillCompareCondition everyFive([](GameUnit&, int step, int times) { return 12 >= step * times; }, 5);
    EXPECT_TRUE(everyFive.IsTriggered(first) && everyFive.IsTriggered(first));
    EXPECT_FALSE(everyFive.IsTriggered(first));
    EXPECT_TRUE(everyFive.IsTriggered(second));

    DynamicCDFloat2CompareCondition atRandom(10, 20);
    EXPECT_FALSE(atRandom.IsTriggered(first));
    // Whatever wait is drawn between 10 and 20 s, 9.9 s is too short and 20.1 s in total is
    // enough, provided the refused call in between does not start the wait afresh.
    Time::Advance(9.9f);
    EXPECT_FALSE(atRandom.IsTriggered(first));
    Time::Advance(10.2f);
    EXPECT_TRUE(atRandom.IsTriggered(first));
    EXPECT_FALSE(atRandom.IsTriggered(first));
}

TEST(CompareConditions, AGunChangeReadsItsChancesAsPercentages) {
    const auto message = ConditionStateManager::CreateTriggerConditionMessage(9, "30,50; 20", "");
    EXPECT_EQ(dynamic_cast<ChangeWeaponMessageData&>(*message->mData).Chances, (std::vector{0.3f, 0.5f, 0.2f}));
}

}  // namespace
}  // namespace zy

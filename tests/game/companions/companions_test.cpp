/*
 * Checks the companions that float beside a player: how they open, follow, use their skills and
 * fetch money, and how copies of other players' companions obey messages. Kennel gives the local
 * soldier one companion and waits until it floats, which is the resting state that skills start
 * from and return to. Tests then fire ActiveSkill or feed in a state code, step the simulated time
 * and look at the owner, the enemies or the messages sent. Tests that need a companion on a remote
 * player, or an owner who is not ready, build the range and spawn it themselves.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/companions/attractive_force.h"
#include "game/companions/kinds/zy_void_demoman.h"
#include "game/companions/kinds/zy_void_heavy.h"
#include "game/companions/kinds/zy_void_medic.h"
#include "game/companions/kinds/zy_void_scout.h"
#include "game/companions/kinds/zy_void_soldier.h"
#include "game/companions/kinds/zy_void_spy.h"
#include "game/companions/shield_script.h"
#include "game/companions/zy_void_effects.h"
#include "game/companions/zy_void_invisible_skill.h"
#include "game/companions/zy_void_savedata.h"
#include "game/enemies/enemy.h"
#include "game/frame/game_world.h"
#include "game/missions/item_script.h"
#include "game/player/local_player.h"
#include "game/player/remote_player.h"
#include "game/weapons/weapon.h"
#include "gui/event_listener.h"
#include "gui/sprite.h"
#include "support/firing_range.h"

namespace zy {
namespace {

using enum EZyVoidType;

// Numbers by which Sent picks out the messages of one kind that have gone out to the other
// players.
constexpr int STATE_MESSAGE = 169;
constexpr int BLACK_HOLE = 170;

// A firing range whose soldier owns a companion of the given kind and level. When the constructor
// is done the companion is afloat, so a test can use its skill at once.
class Kennel : public FiringRange {
public:
    // The passive skill goes into the first of the record's two skill slots. Tests that do not
    // depend on one leave it at 0.
    Kennel(EZyVoidType kind, int level, int16_t passiveSkill = 0) : FiringRange(1) {
        mRecord->InitFromRemote(static_cast<int>(kind), level, {}, {passiveSkill, 0});
        World().SpawnZyVoid(Soldier(), mRecord);
        // The companion exists as soon as it is spawned but stays switched off for a while, so
        // mZyVoid being set does not mean that it can be seen or used yet.
        EXPECT_FALSE(Drone().GetObject()->ActiveSelf());
        EXPECT_TRUE(Floats(7));
    }

    ZyVoid& Drone() const { return *Soldier().mZyVoid; }
    // Since skills end by going back to floating, this serves both as the wait for a skill to
    // finish and as the check that it did so in time.
    bool Floats(float seconds) {
        return StepUntil([&] { return Drone().IsIn(ZyVoid::FLOATING_STATE()); }, seconds);
    }
    // The soldier's head stands for his whole look: tests read from it whether he is drawn and
    // with which material.
    Renderer& Helmet() const { return *Soldier().GetHeadObj()->GetComponent<Renderer>(); }

private:
    std::shared_ptr<ZyVoidSavedata> mRecord = std::make_shared<ZyVoidSavedata>();
};

class EveryCompanion : public testing::TestWithParam<std::tuple<EZyVoidType, int>> {};

TEST_P(EveryCompanion, OpensFollowsUsesItsSkillAndReturns) {
    Kennel kennel(std::get<0>(GetParam()), std::get<1>(GetParam()));
    ZyVoid& drone = kennel.Drone();
    ASSERT_TRUE(kennel.StepUntil([&] { return drone.IsIn(ZyVoid::SPECIAL_IDLE_STATE()); }, 10));
    ASSERT_TRUE(kennel.Floats(2));
    drone.ActiveSkill();
    // Read straight after the skill is fired: IsCoolDown must already be true for the SOLDIER kind
    // and still false for the other five.
    EXPECT_EQ(drone.IsCoolDown(), drone.mType == SOLDIER);
    ASSERT_TRUE(kennel.Floats(12));
    kennel.Hold("s", 2);
    // Height is left out here because the companion hovers; the check below wants it at 2, give or
    // take 0.7.
    const auto isBeside = [&] { return (drone.GetPosition() - kennel.Soldier().GetPosition()).Flat().Length() < 2; };
    EXPECT_TRUE(kennel.StepUntil(isBeside, 6));
    EXPECT_NEAR(drone.GetPosition().y, 2, 0.7f);
}

// Six kinds at two levels make twelve runs.
INSTANTIATE_TEST_SUITE_P(Companions, EveryCompanion,
                         testing::Combine(testing::Values(DEMOMAN, MEDIC, SOLDIER, SCOUT, HEAVY, SPY),
                                          testing::Values(2, 3)));

TEST(Companion, WaitsOpenedForAnOwnerWhoIsWaitingForRebirth) {
    // Kennel will not do here, because its constructor expects the companion to float within 7
    // seconds, and this one must not while its owner waits for rebirth.
    FiringRange range(1);
    LocalPlayer& soldier = range.Soldier();
    soldier.SetState(Player::WAIT_REBIRTH_STATE);
    auto record = std::make_shared<ZyVoidSavedata>();
    record->InitFromRemote(static_cast<int>(MEDIC), 1, {}, {0, 0});
    range.World().SpawnZyVoid(soldier, record);
    ZyVoid& drone = *soldier.mZyVoid;
    range.Step(4.9f);
    EXPECT_FALSE(drone.GetObject()->ActiveSelf());
    // This makes 7.9 seconds in all, longer than Kennel allows for the whole opening, so a
    // companion still in its open state is waiting for its owner and not just slow.
    range.Step(3);
    EXPECT_TRUE(drone.GetObject()->ActiveSelf());
    EXPECT_TRUE(drone.IsIn(ZyVoid::OPEN_STATE()));
    soldier.ChangeToIdleState();
    EXPECT_TRUE(range.StepUntil([&] { return drone.IsIn(ZyVoid::FLOATING_STATE()); }, 0.1f));
}

TEST(Companion, FetchesMoneyButNotWhatWasJustTaken) {
    Kennel kennel(MEDIC, 2, ZyVoidParameter::AUTO_PICKUP_SKILL);
    GameWorld::TryCreatePickUp(LootType::MONEY, {0, 0, 8}, 50, 0);
    ASSERT_TRUE(kennel.StepUntil([&] { return kennel.Soldier().GetPickupCash() == 50; }, 5));

    // The second pile lies on the other side of the soldier, so a companion that passes z -6 can
    // only be on its way to it.
    const Ref<Object> money = GameWorld::TryCreatePickUp(LootType::MONEY, {0, 0, -8}, 70, 0);
    ASSERT_TRUE(kennel.StepUntil([&] { return kennel.Drone().GetPosition().z < -6; }, 10));
    // The companion is put right above the pile and the pile is destroyed before the next step, so
    // it arrives to find nothing. Cash must stay at 50 and not become 120.
    kennel.Drone().SetPosition(0, 2, -8);
    money->GetComponent<ItemScript>()->Destroy();
    ASSERT_TRUE(kennel.Floats(0.1f));
    EXPECT_EQ(kennel.Soldier().GetPickupCash(), 50);
}

TEST(Demoman, PullsEnemiesInAndBlowsThemUp) {
    Kennel kennel(DEMOMAN, 3);
    Enemy& victim = kennel.Spawn(EnemyType::DRONE, {6, 0, 19});
    kennel.TakeAim({0, 0, 9});
    kennel.Drone().ActiveSkill();
    ASSERT_TRUE(kennel.StepUntil([&] { return victim.IsIn(Enemy::BLACK_HOLE_STATE()); }, 3));
    kennel.Step(1);
    EXPECT_GT(kennel.Drone().GetPosition().y, 2);  // it struck the floor and rose
    // The pull alone must not kill: the victim is still alive a second after it was caught and
    // dead by the time the skill is over.
    EXPECT_GT(victim.Hp(), 0);
    ASSERT_TRUE(kennel.Floats(2));
    EXPECT_LE(victim.Hp(), 0);
}

TEST(Demoman, ALongStepEndsTheLiftAtItsEnd) {
    Battle battle;
    const Ref<VoidExplodeScript> lift = Object::Create("Grenade")->AddComponent<VoidExplodeScript>();
    // At this speed the lift could go far beyond its end, which is just 2.5 up, in the time
    // stepped below. The exact comparison holds only if it stops on endPos instead of passing it.
    lift->speed = 60;
    lift->endPos = {0, 2.5f, 0};
    lift->StartFloat();
    battle.Step(1);
    EXPECT_EQ(lift->Owner().Position(), lift->endPos);
}

TEST(Medic, HealsOnDemandAndFromLevelThreeUnasked) {
    Kennel kennel(MEDIC, 3);
    LocalPlayer& soldier = kennel.Soldier();
    soldier.SetHp(100);
    kennel.Drone().ActiveSkill();
    ASSERT_TRUE(kennel.Floats(3));
    const int healed = soldier.Hp();
    // Thirty per cent of full health is added, multiplied before dividing so that whole numbers
    // lose little. With a maximum of 1000, health would go from 100 to 400.
    EXPECT_EQ(healed, 100 + soldier.MaxHp() * 30 / 100);
    kennel.Step(2);
    // The skill is not fired again, so this further gain comes from the companion's own healing.
    EXPECT_GT(soldier.Hp(), healed);
}

TEST(Medic, GivesUpOnAPatientWhoLeaves) {
    Kennel kennel(MEDIC, 1);
    RemotePlayer& patient = kennel.AddOpponent(Mode::VS_TDM, {0, 0, 18});
    dynamic_cast<ZyVoidMedic&>(kennel.Drone()).HealOthers(patient);
    kennel.Step(0.2f);
    kennel.World().RemoveRemotePlayer(patient.GetChannelID());
    EXPECT_TRUE(kennel.Floats(0.1f));
    // Nothing has been sent since the start, neither for the healing nor for giving it up.
    EXPECT_TRUE(kennel.Sent(STATE_MESSAGE).empty());
}

TEST(SoldierCompanion, FiresOnlyWhileItsOwnerFights) {
    Kennel kennel(SOLDIER, 3);
    Enemy& enemy = kennel.Spawn(EnemyType::DRONE, {0, 0, 9});
    kennel.Step(0.5f);
    EXPECT_EQ(enemy.Hp(), enemy.MaxHp());
    // Marks the owner as having just hit something, which is what lets the companion open fire.
    // During the half second before, the same enemy at the same place went unhurt.
    kennel.Soldier().LastHitTargetTime = Time::Now();
    EXPECT_TRUE(kennel.StepUntil([&] { return enemy.Hp() <= 0; }, 4));
    EXPECT_TRUE(kennel.Floats(1));
}

TEST(Scout, RushesItsOwnerUnseenThroughEnemies) {
    Kennel kennel(SCOUT, 3);
    const Dummy& dummy = kennel.AddDummy({2, 0, 7});
    kennel.Drone().ActiveSkill();
    EXPECT_FALSE(kennel.Helmet().Enabled());
    ASSERT_TRUE(kennel.Floats(1.2f));
    EXPECT_TRUE(kennel.Helmet().Enabled());
    EXPECT_NEAR(kennel.Soldier().GetPosition().z, 11, 1);
    // The soldier goes from the start to about z 11, past the dummy at z 7, and the rush may hurt
    // it just once however many steps the passing takes.
    EXPECT_EQ(dummy.hits.size(), 1u);

    kennel.Drone().ActiveSkill();
    // The companion goes away in the middle of a rush, and the helmet must be shown again at once,
    // with no step in between.
    kennel.Drone().Destroy();
    EXPECT_TRUE(kennel.Helmet().Enabled());
}

TEST(Heavy, ItsDomeTakesHitsAndBurstsByTheSixthValue) {
    Kennel kennel(HEAVY, 3);
    LocalPlayer& soldier = kennel.Soldier();
    Dummy& dummy = kennel.AddDummy({0, 0, 7});
    kennel.Drone().ActiveSkill();
    kennel.Step(1.5f);
    const ShieldScript& dome = *kennel.World().GetCurrentShields().at(0);
    EXPECT_EQ(dome.shieldMaxHP, soldier.MaxHp() * 75 / 100);

    // The hit is as large as the whole dome, 75 per cent of the soldier's health, so it bursts the
    // dome and leaves nothing for him. With a maximum of 1000 the dome would hold 750 and its
    // burst would deal 300.
    DamageProperty hit(dummy, dome.shieldMaxHP);
    soldier.OnHit(hit);
    EXPECT_EQ(soldier.Hp(), soldier.MaxHp());
    ASSERT_TRUE(kennel.Floats(0.1f));
    EXPECT_EQ(dummy.hits.at(0).record.damage, soldier.MaxHp() * 30 / 100);
}

TEST(Heavy, OnlineItsDomeWaitsForTheServer) {
    Kennel kennel(HEAVY, 1);
    kennel.AddOpponent(Mode::VS_TDM, {0, 0, 18});
    ShieldScript& dome = *kennel.World().GetCurrentShields().at(0);
    kennel.Drone().ActiveSkill();
    kennel.Step(1);
    EXPECT_EQ(kennel.Sent(STATE_MESSAGE).size(), 1u);
    EXPECT_FALSE(dome.shieldStarted);
    // Plays the server's answer. Until it comes, the skill has sent its one message but the dome
    // has not started.
    dome.SetShieldHP(500, true);
    kennel.Step();
    EXPECT_TRUE(dome.shieldStarted);
}

TEST(Spy, CloaksItsOwnerAndUncloaksHim) {
    Kennel kennel(SPY, 1);
    kennel.Drone().ActiveSkill();
    kennel.Step(2);
    EXPECT_FLOAT_EQ(kennel.Helmet().GetMaterial()->GetFloat("_Alpha"), 0.2f);
    ASSERT_TRUE(kennel.Floats(5));
    EXPECT_EQ(kennel.Helmet().GetMaterial()->ShaderName(), "Zyrecraft/SNDM_new");
}

// With his back to a wall he and his gun are faded for the lens; a cloak that starts meanwhile takes his body over,
// and once both are over the gun in his hands is solid again, in its own paint.
TEST(Spy, ACloakOverHisFadeLeavesHisGunAsItWas) {
    Kennel kennel(SPY, 1);
    // Looked up afresh at each call, because fading and cloaking may change the material that the
    // renderer uses.
    const auto gunPaint = [&] {
        return kennel.Soldier().GetWeapon()->ModelRenderers().front()->GetMaterials().front();
    };
    const std::string ownShader = gunPaint()->ShaderName();
    kennel.Soldier().SetPosition({0, 0, -39.3f});
    kennel.Step(1);
    // Without a fade in progress the rest of the test would prove nothing, so it stops here.
    ASSERT_NE(gunPaint()->ShaderName(), ownShader) << "faded for the lens";
    kennel.Drone().ActiveSkill();
    kennel.Step(1);
    // He leaves the wall while the cloak is still on, so the reason for the fade ends first and
    // the cloak afterwards.
    kennel.Soldier().SetPosition({});
    ASSERT_TRUE(kennel.Floats(8));
    kennel.Step(1);
    EXPECT_EQ(gunPaint()->ShaderName(), ownShader);
    EXPECT_EQ(gunPaint()->GetFloat("_Alpha"), 1);
}

// The copy of another player's companion does what his device tells it, and only in its own kind's way.
TEST(Companion, ARemoteCopyTakesTheStatesOfItsOwnKindOnly) {
    using enum EZyVoidStateID;
    struct Case {
        EZyVoidType kind;
        EZyVoidStateID code;
        const ZyVoidState* state;  // none: it goes on floating
    };
    // The first six codes fit their kind and change the state. The others must leave the copy
    // floating: the medic's own heal, codes of another kind, IDLE, a number that no kind here
    // takes, and a pickup that cannot be found.
    const Case cases[] = {
        {DEMOMAN, DEMOMAN_EXPLODE, &ZyVoidDemoman::Explode_STATE()},
        {SOLDIER, SOLDIER_ATTACK, &ZyVoidSoldier::ATTACK_STATE()},
        {SOLDIER, SOLDIER_CHANGE_TARGET, &ZyVoidSoldier::ATTACK_STATE()},
        {SPY, SPY_INVISIBLE, &ZyVoidSpy::INVISIBLE_STATE()},
        {SCOUT, SCOUT_DASH, &ZyVoidScout::DASH_STATE()},
        {HEAVY, HEAVY_SHIELD, &ZyVoidHeavy::SHIELD_STATE()},
        {MEDIC, MEDIC_HEAL, nullptr},
        {MEDIC, DEMOMAN_EXPLODE, nullptr},
        {HEAVY, SPY_INVISIBLE, nullptr},
        {SOLDIER, HEAVY_SHIELD, nullptr},
        {DEMOMAN, IDLE, nullptr},
        {SPY, static_cast<EZyVoidStateID>(10), nullptr},
        {SCOUT, AUTO_PICKUP, nullptr},  // a pickup that is no longer there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.kind) << ", code "
                                        << static_cast<int>(c.code));
        // Each case gets a range of its own, so no state, target or sent message carries over from
        // the one before.
        FiringRange range(1);
        RemotePlayer& other = range.AddOpponent(Mode::VS_TDM, {4, 0, 0});
        const Enemy& target = range.Spawn(EnemyType::DRONE, {4, 0, 9});
        auto record = std::make_shared<ZyVoidSavedata>();
        record->InitFromRemote(static_cast<int>(c.kind), 3, {}, {0, 0});
        range.World().SpawnZyVoid(other, record);
        ZyVoid& copy = *other.mZyVoid;
        ASSERT_TRUE(range.StepUntil([&] { return copy.IsIn(ZyVoid::FLOATING_STATE()); }, 7));

        // The last argument is the id of the target, here the enemy's; for AUTO_PICKUP the same
        // place carries the sequence id of the item. The state has to change within the call, as
        // it is read before the next step.
        copy.ChangeStateFromResponse(c.code, {4, 0, 6}, 0, target.EnemyID);
        EXPECT_EQ(copy.GetState(), c.state ? c.state : &ZyVoid::FLOATING_STATE());
        if (c.code == SOLDIER_ATTACK || c.code == SOLDIER_CHANGE_TARGET) {
            EXPECT_EQ(dynamic_cast<ZyVoidSoldier&>(copy).GetAttackTarget().Get(), &target);
        }
        range.Step(1.5f);
        EXPECT_EQ(target.Hp(), target.MaxHp());  // only the owner's device deals damage
        EXPECT_TRUE(range.Sent(STATE_MESSAGE).empty());
    }
}

TEST(Companion, ARemoteCopyFetchesTheMoneyItIsToldOf) {
    FiringRange range(1);
    const Ref<Object> money = GameWorld::TryCreatePickUp(LootType::MONEY, {4, 0, 10}, 50, 0);
    money->GetComponent<ItemScript>()->sequenceID = 12;
    RemotePlayer& other = range.AddOpponent(Mode::VS_TDM, {4, 0, 0});
    auto record = std::make_shared<ZyVoidSavedata>();
    record->InitFromRemote(static_cast<int>(MEDIC), 1, {}, {ZyVoidParameter::AUTO_PICKUP_SKILL, 0});
    range.World().SpawnZyVoid(other, record);
    ZyVoid& copy = *other.mZyVoid;
    ASSERT_TRUE(range.StepUntil([&] { return copy.IsIn(ZyVoid::FLOATING_STATE()); }, 7));

    // No item has the id 13, so the copy keeps floating; 12 is the money placed above and sends it
    // off.
    copy.ChangeStateFromResponse(EZyVoidStateID::AUTO_PICKUP, {}, 0, 13);
    EXPECT_TRUE(copy.IsIn(ZyVoid::FLOATING_STATE()));
    copy.ChangeStateFromResponse(EZyVoidStateID::AUTO_PICKUP, {}, 0, 12);
    EXPECT_TRUE(copy.IsIn(ZyVoid::AUTO_PICKUP_STATE()));
    EXPECT_TRUE(range.StepUntil([&] { return !money->ActiveSelf(); }, 7));
    // The money is gone from the floor, but it was fetched for the other player, so the local
    // soldier gains nothing.
    EXPECT_EQ(range.Soldier().GetPickupCash(), 0);
}

// In a versus match the demoman's pull reaches the other players as one black hole for each throw.
TEST(Demoman, SendsOneBlackHoleForEachThrowInVersus) {
    Kennel kennel(DEMOMAN, 3);
    kennel.AddOpponent(Mode::VS_TDM, {0, 0, 30});
    kennel.TakeAim({0, 0, 9});
    for (int throwNumber = 1; throwNumber <= 2; ++throwNumber) {
        kennel.Drone().ActiveSkill();
        ASSERT_TRUE(kennel.StepUntil([&] { return AttractiveForce::mInstance != nullptr; }, 1));
        ASSERT_TRUE(kennel.Floats(4));
        // Sent keeps the messages of earlier throws, so the count has to be 1 after the first and
        // 2 after the second; a hole announced at every step would exceed it.
        EXPECT_EQ(kennel.Sent(BLACK_HOLE).size(), static_cast<size_t>(throwNumber));
        EXPECT_FALSE(AttractiveForce::mInstance);
        // Waits out the full interval of the skill's timer so that the next throw is allowed.
        kennel.Step(dynamic_cast<ZyVoidDemoman&>(kennel.Drone()).GetTimer(0)->GetInterval());
    }
}

TEST(Demoman, LeavesTanksWhereTheyStand) {
    Kennel kennel(DEMOMAN, 3);
    Enemy& tank = kennel.Spawn(EnemyType::TANK, {2, 0, 16});
    Enemy& drone = kennel.Spawn(EnemyType::DRONE, {-2, 0, 16});
    kennel.TakeAim({0, 0, 9});
    kennel.Drone().ActiveSkill();
    // Waiting for the drone first proves that the pull is at work. Both enemies are at the same
    // depth, 2 to either side, so the tank is spared for its kind and not for its place.
    ASSERT_TRUE(kennel.StepUntil([&] { return drone.IsIn(Enemy::BLACK_HOLE_STATE()); }, 3));
    EXPECT_FALSE(tank.IsIn(Enemy::BLACK_HOLE_STATE()));
}

// The button that a controller can fire: it shows the skill's time and lets a held button fire once it is ready.
TEST(Companion, ItsSkillButtonFiresWhenReadyAndShowsTheTimeLeft) {
    Kennel kennel(SPY, 1);
    const Ref<Object> button = Object::Create("ZyVoidSkill");
    const Ref<ZyVoidInvisibleSkill> skill = button->AddComponent<ZyVoidInvisibleSkill>();
    skill->m_Button = button->AddComponent<gui::Sprite>();
    skill->SetZyVoid(kennel.Drone());
    kennel.Step();
    // The hit box shows whether the button can be pressed: enabled while the skill is ready,
    // disabled from the moment it fires until the cooldown is over.
    EXPECT_TRUE(button->GetComponent<gui::HitBox>()->Enabled());

    kennel.Hold("v", 0.3f);
    ASSERT_TRUE(kennel.Drone().IsIn(ZyVoidSpy::INVISIBLE_STATE()));
    EXPECT_FALSE(button->GetComponent<gui::HitBox>()->Enabled());
    // The fill falls while the cloak lasts and rises again while the skill cools down, so each
    // phase is sampled twice, a second apart.
    const float draining = skill->m_Button->FillAmount();
    kennel.Step(1);
    EXPECT_LT(skill->m_Button->FillAmount(), draining);
    ASSERT_TRUE(kennel.Floats(8));
    const float filling = skill->m_Button->FillAmount();
    kennel.Step(1);
    EXPECT_GT(skill->m_Button->FillAmount(), filling);

    const Timer& coolDown = *kennel.Drone().GetTimer(0);
    // Part of the cooldown has already passed, so one full interval is sure to reach its end.
    kennel.Step(coolDown.GetInterval());
    EXPECT_TRUE(button->GetComponent<gui::HitBox>()->Enabled());
    // A click is the second way to fire, beside the held key above, and must lead to the same
    // state.
    skill->OnClick();
    EXPECT_TRUE(kennel.Drone().IsIn(ZyVoidSpy::INVISIBLE_STATE()));
}

}  // namespace
}  // namespace zy

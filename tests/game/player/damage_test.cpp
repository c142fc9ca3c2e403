#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/companions/shield_script.h"
#include "game/fx/screen_blood_script.h"
#include "game/net/battle/player_requests.h"
#include "game/skills/player_special_skill.h"
#include "soldier_fixture.h"

namespace zy {
namespace {

using Damage = SoldierTest;

bool DeathOverlayShown() { return Scene::Find("Screen_DeadBlood")->GetComponent<Renderer>()->Enabled(); }

// The item shield's bubble round him, by its template's name.
bool BubbleShown(const Player& soldier) {
    for (const Ref<Object>& child : soldier.GetObject()->Children()) {
        if (child->Name() == "ZY3_huzao01(Clone)") return child->ActiveInHierarchy();
    }
    ADD_FAILURE() << "no bubble";
    return false;
}

TEST_F(Damage, ResistancesStayInTheRecordAndFinalReductionsHaveAFloor) {
    Give(SkillsType::ALL_RES, 25);
    Give(SkillsType::BULLET_RES, 25);
    DamageProperty hit(nullptr, 100, PlayerDamageType::BULLET);
    EXPECT_EQ(soldier.CalculateDamage(hit), 66);
    EXPECT_EQ(soldier.CalculateDamage(hit), 50);

    Give(SkillsType::FINAL_RES, 90);
    Give(SkillsType::FINAL_BULLET_DEFENCE, 50);
    hit = {nullptr, 3000, PlayerDamageType::BULLET};
    EXPECT_EQ(soldier.CalculateDamage(hit), 100);

    Give(SkillsType::BE_HIT_DAMAGE_LIMITED, 25);
    hit = {nullptr, 900000, PlayerDamageType::BULLET};
    EXPECT_EQ(soldier.CalculateDamage(hit), 250);
}

TEST_F(Damage, TheItemShieldTakesHitsAndLossesFirst) {
    soldier.AddShield(30, 0);
    Hit(29);
    EXPECT_EQ(soldier.ItemShield(), 1);
    Hit(21);
    EXPECT_EQ(soldier.Hp(), 980);
    EXPECT_EQ(soldier.MaxItemShield(), 0);

    soldier.AddShield(0, 1.5f);
    soldier.AddShield(0, 1.5f);
    EXPECT_EQ(soldier.ItemShield(), 2000);
    soldier.RecoverHP(-2020);
    EXPECT_EQ(soldier.Hp(), 960);
    soldier.RecoverHP(-5000);
    EXPECT_EQ(soldier.Hp(), 1);
}

// A heal that comes after the fall, from a kill or a skill, leaves him at 0: the HUD shows no hit point on a dead
// soldier, and his revive page stays the dead one's.
TEST_F(Damage, NothingHealsADeadSoldier) {
    Hit(1000);
    ASSERT_EQ(soldier.Hp(), 0);
    for (const float amount : {250.0f, -10.0f}) {
        soldier.RecoverHP(amount);
        EXPECT_EQ(soldier.Hp(), 0) << amount;
    }
    soldier.RecoverRateHp(0.5f);
    EXPECT_EQ(soldier.Hp(), 0);
}

TEST_F(Damage, TheSuperShieldTurnsDamageIntoBoostAndBorrowedTimeCannotKill) {
    soldier.OpenSuperShield(1, 0.5f);
    Hit(200);
    EXPECT_EQ(soldier.Hp(), 1000);
    EXPECT_FLOAT_EQ(soldier.GetSuperShieldBooth(), 0.1f);

    battle.Step(1.1f);
    PlayerSkillBorrowedTime::isActive = true;
    Hit(5000);
    EXPECT_EQ(soldier.Hp(), 1);
    EXPECT_EQ(soldier.GetAbsorbDamage(), 2000);
    PlayerSkillBorrowedTime::isActive = false;  // as the skill's end would
}

// Borrowed time gives back as shield what it absorbed, and its bubble shows only while that shield holds points: after
// a spell that took no hit there is none to show, and a bubble then stopped nothing while it stayed on to his death.
TEST_F(Damage, BorrowedTimeLeavesABubbleOnlyWhileItsShieldHolds) {
    PlayerSkillBorrowedTime untouched;
    untouched.Init();
    untouched.OnInactive();
    EXPECT_EQ(soldier.ItemShield(), 0);
    EXPECT_FALSE(BubbleShown(soldier));
    Hit(300);
    EXPECT_EQ(soldier.Hp(), 700);

    PlayerSkillBorrowedTime struck;
    struck.Init();
    Hit(200);
    struck.OnInactive();
    EXPECT_EQ(soldier.ItemShield(), 200);
    EXPECT_TRUE(BubbleShown(soldier));
    Hit(150);
    EXPECT_EQ(soldier.Hp(), 500);
    EXPECT_TRUE(BubbleShown(soldier));
    Hit(50);
    EXPECT_FALSE(BubbleShown(soldier));
}

TEST_F(Damage, AnyDomeRoundThePlayerTakesAHitWithNoAttacker) {
    for (Vector3 center : {Vector3{1, 0, 0}, Vector3{15, 0, 0}}) {
        const Ref<ShieldScript> dome = Object::Create("Dome")->AddComponent<ShieldScript>();
        dome->Owner().SetPosition(center);
        dome->ownedPlayer = soldier;
        dome->shieldRadius = 3;
        dome->shieldStarted = true;
        battle.World().GetCurrentShields().push_back(dome);
    }
    Hit(100);
    EXPECT_EQ(soldier.Hp(), 1000);
    soldier.SetPosition({7, 0, 0});
    Hit(100);
    EXPECT_EQ(soldier.Hp(), 900);
}

// The blood of a bite gathers towards the biter, as the view looks: at the foot of the picture for one behind him, and
// online too once the server's answer comes; a danger area's all round.
TEST_F(Damage, TheScreensBloodGathersTowardsTheStriker) {
    const Ref<ScreenBloodScript> blood = ScreenBloodScript::mInstance;
    ASSERT_TRUE(blood);
    const Vector3 behind = soldier.GetPosition() - Camera::Main()->Owner().Forward().Flat().Normalized() * 2;
    Enemy& drone = battle.Spawn(EnemyType::DRONE, behind);
    DamageProperty bite(&drone, 100, PlayerDamageType::MELEE);
    soldier.OnHit(bite);
    EXPECT_EQ(soldier.Hp(), 900);
    EXPECT_EQ(blood->Side(), (Vector2{0, -1}));
    Hit(100);
    EXPECT_EQ(blood->Side(), Vector2::ZERO);

    GoOnline(Mode::Survival);
    bite = {&drone, 100, PlayerDamageType::MELEE};
    soldier.OnHit(bite);
    soldier.UnderAttackSetHP(700);
    EXPECT_EQ(blood->Side(), (Vector2{0, -1}));
}

TEST_F(Damage, OnlineAHitIsReportedAndOnlyTheAnswerHurts) {
    GoOnline(Mode::Survival);
    Sent<PlayerOnHitRequest> reports;
    Hit(120);
    Give(SkillsType::BLOCK_AT_A_RATE, 200);
    Hit(120);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].damage, 120);
    EXPECT_EQ(reports[1].damage, 0);
    EXPECT_EQ(soldier.Hp(), 1000);
    soldier.UnderAttackSetHP(0);
    EXPECT_EQ(soldier.State, Player::DEAD_STATE);
}

TEST_F(Damage, EveryKnockThrowsHimItsWayAndEnds) {
    for (float speed : {-0.1f, -0.1f, 0.1f, -0.03f}) {
        const float before = soldier.GetPosition().z;
        soldier.OnKnocked(speed);
        EXPECT_EQ(soldier.State, Player::KNOCKED_STATE);
        ASSERT_TRUE(battle.StepUntil([&] { return soldier.State == Player::IDLE_STATE; }, 1.5f));
        EXPECT_GT((soldier.GetPosition().z - before) / speed, 15) << speed;
        battle.Step(0.3f);
    }
}

// The pause menu stops time in the middle of a shove: he stays where it left him while the menu is up, however long,
// and once play goes on he slides the rest of the way and no further than a shove that was never paused.
TEST_F(Damage, AShoveWaitsOutThePause) {
    const float speed = -0.1f;
    const Vector3 start = soldier.GetPosition();
    soldier.OnKnocked(speed);
    ASSERT_TRUE(battle.StepUntil([&] { return soldier.State == Player::IDLE_STATE; }, 1.5f));
    const float unpaused = Distance(soldier.GetPosition(), start);
    battle.Step(0.3f);

    soldier.SetPosition(start);
    battle.Step();
    soldier.OnKnocked(speed);
    battle.Step(0.1f);
    const Vector3 paused = soldier.GetPosition();
    Time::SetScale(0);
    battle.Step(5);
    EXPECT_EQ(soldier.State, Player::KNOCKED_STATE);
    EXPECT_LT(Distance(soldier.GetPosition(), paused), 0.01f);
    Time::SetScale(1);
    ASSERT_TRUE(battle.StepUntil([&] { return soldier.State == Player::IDLE_STATE; }, 1.5f));
    EXPECT_NEAR(Distance(soldier.GetPosition(), start), unpaused, 0.25f) << unpaused;
}

TEST_F(Damage, RebirthRestoresHimWhereHeFellAndProtectsHimForTwoSeconds) {
    Hit(1000);
    EXPECT_FALSE(soldier.InPlayingState());
    EXPECT_TRUE(DeathOverlayShown());
    battle.Step(4.1f);
    EXPECT_EQ(soldier.State, Player::WAIT_REBIRTH_STATE);

    soldier.ReSpawnPVE();
    EXPECT_FALSE(DeathOverlayShown());
    battle.Step(1.9f);
    Hit(100);
    EXPECT_EQ(soldier.Hp(), soldier.MaxHp());
    battle.Step(0.2f);
    Hit(100);
    EXPECT_EQ(soldier.Hp(), soldier.MaxHp() - 100);
}

TEST_F(Damage, TheBattleIsLostWhenTheRebirthWindowPassesUnheld) {
    Hit(1000);
    battle.Step(4.1f);
    soldier.IsCoopRebirthTimerBlock = true;
    battle.Step(6);
    EXPECT_EQ(soldier.State, Player::WAIT_REBIRTH_STATE);
    soldier.IsCoopRebirthTimerBlock = false;
    battle.Step();
    EXPECT_EQ(soldier.State, Player::LOSE_STATE);
    EXPECT_TRUE(battle.StepUntil([&] { return battle.World().State == GameState::GameOverUILose; }, 4.2f));
    EXPECT_FALSE(soldier.PortalEndPlayed);
}

TEST_F(Damage, AWinStandsTheFallenUpAndEndsTheBattleAfterFourSeconds) {
    Hit(1000);
    battle.Step(2);
    EXPECT_LT(soldier.GetObject()->FindDescendant("Bip01 Head")->Position().y, 0.6f);
    soldier.OnWin();
    battle.Step(3.9f);
    EXPECT_GT(soldier.GetObject()->FindDescendant("Bip01 Head")->Position().y, 1.5f);
    EXPECT_EQ(battle.World().State, GameState::Playing);
    EXPECT_TRUE(battle.StepUntil([&] { return battle.World().State == GameState::GameOverUIWin; }, 0.3f));
}

}  // namespace
}  // namespace zy

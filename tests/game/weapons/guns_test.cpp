// The weapons that hit at once: rifles, shotguns, pistols, the rail gun and the snipers.
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "base/text.h"
#include "drive/battle_steps.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/enemies/allies/robot.h"
#include "game/frame/localization_manager.h"
#include "game/frame/physics_layer.h"
#include "game/hud/state_aim.h"
#include "game/skills/player_skill.h"
#include "game/weapons/charge_double_pistol.h"
#include "game/weapons/fire_line_script.h"
#include "game/weapons/machine_gun.h"
#include "game/weapons/rail_gun.h"
#include "game/weapons/sniper.h"
#include "support/firing_range.h"

namespace zy {
namespace {

constexpr Vector3 BROAD{8, 6, 1};

// What one blow of a weapon deals, apart from the machine gun's stacks and the small rockets of a split.
std::set<int> BlowsOf(const Weapon& gun) {
    const float damage = gun.GetDamageByLevel(gun.Level());
    if (gun.GetWeaponType() == WeaponType::Sword) return {ToInt(damage * 1.5f), ToInt(damage * 1.8f)};
    return {ToInt(damage) * gun.bulletCount};
}

int BlowsInAnAttack(WeaponType kind) {
    if (kind == WeaponType::QuadrupleFist) return 4;
    return kind == WeaponType::Sword || kind == WeaponType::BowSword ? 2 : 1;
}

class EveryWeapon : public testing::TestWithParam<int> {};

TEST_P(EveryWeapon, DealsTheDamageAndKeepsTheRhythmOfItsRowAndLevel) {
    FiringRange range(GetParam(), 1 + GetParam() % 8);
    const Weapon& gun = range.Gun();
    const WeaponType kind = gun.GetWeaponType();
    Dummy& dummy = range.AddDummy({0, 0, kind == WeaponType::Sword ? 2.0f : 8.0f}, BROAD);
    range.TakeAim(dummy.GetPosition() + Vector3::UP * 2);

    constexpr int ATTACKS = 4;
    const bool firesOnRelease = kind == WeaponType::RailGun || dynamic_cast<const Sniper*>(&gun);
    std::vector<float> times;
    for (float last = gun.GetLastAttackTime(); Count(times) < ATTACKS; last = times.back()) {
        if (firesOnRelease) {
            ASSERT_TRUE(range.StepUntil([&] { return gun.CoolDown() && !range.Soldier().isAttacking(); }, 3));
            range.Tap();
        } else {
            range.Fire(true);
        }
        ASSERT_TRUE(range.StepUntil([&] { return gun.GetLastAttackTime() > last; }, 3));
        times.push_back(gun.GetLastAttackTime());
    }
    const float slack = firesOnRelease ? 0.2f : 1.5f * Time::STEP;
    for (int i = 1; i < ATTACKS; ++i) {
        EXPECT_GT(times[i] - times[i - 1], gun.AttackFrenquencyInit);
        EXPECT_LT(times[i] - times[i - 1], gun.AttackFrenquencyInit + slack);
    }
    range.Fire(false);
    range.Step(1.5f);

    int blows = 0;
    for (const Dummy::Hit& hit : dummy.hits) {
        if (hit.record.damageFactor != 0 && kind != WeaponType::RailGun && kind != WeaponType::MachineGun) continue;
        ++blows;
        EXPECT_EQ(hit.record.weaponid, GetParam());
        const int stackBonus = hit.record.damageFactor * ToInt(gun.damage) / 100;
        EXPECT_TRUE(BlowsOf(gun).contains(hit.record.damage - stackBonus)) << hit.record.damage;
    }
    // The burning beam hits too, so that rifle alone deals more.
    if (GetParam() == 27)
        EXPECT_GT(blows, ATTACKS);
    else
        EXPECT_EQ(blows, ATTACKS * BlowsInAnAttack(kind));
    EXPECT_FALSE(range.Soldier().isAttacking());
}

TEST_P(EveryWeapon, AttacksOnTheRunAndInFlightAndComesToRest) {
    FiringRange range(GetParam());
    for (const bool flying : {false, true}) {
        if (flying) range.Soldier().GetSkills().AddSkill(Skill{SkillsType::FLY, 1});
        for (const bool moving : {true, false}) {
            const float before = range.Gun().GetLastAttackTime();
            range.Key(flying ? "a" : "d", moving);
            range.HoldFire(0.4f);
            range.Step(1.5f);
            EXPECT_GT(range.Gun().GetLastAttackTime(), before);
            EXPECT_FALSE(range.Soldier().isAttacking()) << "flying " << flying << ", moving " << moving;
        }
    }
}

TEST_P(EveryWeapon, FiresAPreviewWithoutACarrierOrAWorld) {
    EnsureProfile();
    Weapon& gun = *Battle::Profile().GetWeaponById(GetParam());
    gun.CreateGunForUI();
    const Ref<Object> model = gun.Gun;
    const Ref<Object> avatar = Object::Create("Avatar");
    const Ref<Object> second =
        gun.GetWeaponType() == WeaponType::BowSword ? Instantiate("Character/Weapon/L1/Sword") : Instantiate(*model);
    const auto parts = [&] { return model->GetComponentsInChildren<Component>(Search::IncludeInactive).size(); };

    gun.UIInit(*model, second);
    const size_t prepared = parts();
    for (int shot = 0; shot < 61; ++shot) {
        gun.CreateTrajectoryUI(*avatar, *model, second);
        gun.PlayFireAnim();
        Engine::Step();
    }
    gun.PlayIdleAnim();
    gun.StopSoundForUI(*avatar);
    gun.UIInit(*model, second);
    EXPECT_EQ(parts(), prepared);
}

INSTANTIATE_TEST_SUITE_P(Guns, EveryWeapon, testing::Range(1, 34));

class AllysWeapon : public testing::TestWithParam<int> {};

TEST_P(AllysWeapon, HitsWhatHeAimsAt) {
    FiringRange range(1);
    OnlineCustomizeData loadout = Battle::Profile().GetCoopCustomize();
    loadout.mWeaponIdArray[0] = static_cast<int16_t>(GetParam());
    Battle::Profile().SetCoopCustomize(loadout);
    const Ref<Robot> ally = range.World().CreateRobot();
    ASSERT_EQ(ally->weapon->GunID, GetParam());
    const Ref<Enemy> drone = range.Spawn(EnemyType::DRONE, {2, 0, 12});
    const int whole = drone->Hp();
    drone->SetState(Enemy::STUN_STATE());
    range.Soldier().LastHitTargetTime = Time::Now();  // a partner fights while his leader does
    EXPECT_TRUE(range.StepUntil([&] { return drone->Hp() < whole; }, 10));
}

INSTANTIATE_TEST_SUITE_P(Guns, AllysWeapon, testing::Values(1, 2, 6, 7, 9, 13, 14, 17, 22, 30));

TEST(Rays, BulletsStopAtTheFirstBodyAndLasersAtTheFirstWall) {
    FiringRange range(1);
    Dummy& first = range.AddDummy({0, 0, 6}, BROAD);
    Dummy& second = range.AddDummy({0, 0, 10}, BROAD);
    range.AddWall({0, 3, 13}, {20, 6, 0.2f});
    Dummy& covered = range.AddDummy({0, 0, 16}, BROAD);
    range.TakeAim({0, 2, 16});
    range.Tap();
    EXPECT_EQ(first.hits.size(), 1u);
    EXPECT_TRUE(second.hits.empty());

    range.Equip(5);
    range.Tap();
    EXPECT_EQ(first.hits.size(), 2u);
    EXPECT_EQ(second.hits.size(), 1u);
    EXPECT_TRUE(covered.hits.empty());
}

// A shot starts ahead of the lens, behind the soldier. An enemy's body round that start takes the shot, a bullet's
// alone and a laser's on its way to what stands beyond, and so does a boss's hit volume, which shots pass into and
// only tell what they meet, as a boss standing over him holds the lens inside it; a wall round it does not stop the
// shot.
TEST(Rays, AShotStartingInsideAnEnemyStrikesItAndOneStartingInAWallFliesOn) {
    struct Case {
        const char* what;
        int gun;
        bool body;
        bool hitVolume = false;
    };
    for (const Case& c : {Case{"bullet, body", 1, true}, Case{"laser, body", 5, true}, Case{"bullet, wall", 1, false},
                          Case{"laser, wall", 5, false}, Case{"bullet, a boss's hit volume", 1, true, true},
                          Case{"laser, a boss's hit volume", 5, true, true}}) {
        SCOPED_TRACE(c.what);
        FiringRange range(c.gun);
        Battle::Profile().SetPVEAutoAim(false);
        StateAim::mInstance->RefreshToggle();
        Dummy& ahead = range.AddDummy({0, 0, 8}, BROAD);
        range.TakeAim({0, 1.5f, 8});
        Vector3 way;
        const Ray shot = range.Gun().GetWeaponRay(*range.Gun().GunFire, way);
        const Vector3 middle = range.Soldier().GetPosition() + Vector3::UP;
        ASSERT_GT(Dot(middle - shot.origin, shot.direction), 0.5f) << "the shot starts behind him";
        Dummy* around = nullptr;
        if (c.body) {
            around = &range.AddDummy({shot.origin.x, 0, shot.origin.z}, {1.2f, shot.origin.y + 0.6f, 1.2f});
            around->isBoss = c.hitVolume;
            around->GetCollider()->SetTrigger(c.hitVolume);
        } else {
            range.AddWall(shot.origin, {1.2f, 1.2f, 1.2f});
        }
        range.Tap();
        if (around) {
            EXPECT_EQ(around->hits.size(), 1u);
        }
        EXPECT_EQ(ahead.hits.size(), c.body && c.gun == 1 ? 0u : 1u);
    }
}

// Turns the auto-aim off, sets a broad board 12 m before him and aims at its middle; gives the board and the ray his
// gun would fire.
std::pair<Dummy&, Ray> AimAtABoard(FiringRange& range) {
    Battle::Profile().SetPVEAutoAim(false);
    StateAim::mInstance->RefreshToggle();
    Dummy& board = range.AddDummy({0, 0, 12}, BROAD);
    range.TakeAim({0, 1.5f, 12});
    Vector3 way;
    return {board, range.Gun().GetWeaponRay(*range.Gun().GunFire, way)};
}

// Scenery beside his gun, a little ahead of him but short of its muzzle, is behind the bullet as it leaves the gun: a
// lamp post at his shoulder on the line of the view, which the picture fades, lets the shot on to the board beyond.
// An enemy met before it still takes the shot, and so does a wall that the gun reaches into.
TEST(Rays, ScenerySideOfTheGunShortOfItsMuzzleLetsTheShotOnButNotAnEnemyBeforeItNorAWallTheGunReachesInto) {
    struct Case {
        const char* what;
        bool enemyBefore;
        bool wallOverTheGun;
    };
    for (const Case& c : {Case{"a post beside the gun", false, false}, Case{"an enemy before the post", true, false},
                          Case{"a wall the gun reaches into", false, true}}) {
        SCOPED_TRACE(c.what);
        FiringRange range(1);
        const auto [board, shot] = AimAtABoard(range);
        const Vector3 eye = Camera::Main()->Owner().Position();
        const Vector3 middle = range.Soldier().GetPosition() + Vector3::UP;
        const Vector3 muzzle = range.Gun().GunFire->Position();
        const float besideHim = Dot(middle - eye, shot.direction);
        const float reach = Dot(muzzle - eye, shot.direction);
        ASSERT_GT(reach - besideHim, 0.6f) << "the muzzle a good way ahead of his middle";
        const Vector3 post = eye + shot.direction * (besideHim + 0.45f);
        range.AddWall(post, {0.2f, 0.2f, 0.2f});
        ASSERT_FALSE(Physics::Linecast(middle, muzzle, MaskOf(PhysicsLayer::WALL_AGAINST_BULLET)))
            << "clear of the gun";
        Dummy* before = nullptr;
        if (c.enemyBefore) {
            const Vector3 at = eye + shot.direction * (besideHim + 0.2f);
            before = &range.AddDummy({at.x, at.y - 0.05f, at.z}, {0.1f, 0.1f, 0.1f});
        }
        if (c.wallOverTheGun) range.AddWall((middle + muzzle) / 2 + (muzzle - middle) * 0.3f, {2, 2, 0.05f});
        range.Tap();
        range.Step(0.3f);
        if (before) {
            EXPECT_EQ(Count(before->hits), 1);
        }
        EXPECT_EQ(Count(board.hits), c.enemyBefore || c.wallOverTheGun ? 0 : 1);
    }
}

// The field that the gate's pylons hold up stops him and his shots as a wall does, but not the lens, which may stand
// beyond it while it fades. With his back pressed to it, the shots at an enemy on his side start on his side and strike
// it, every one, the lens zoomed in for firing or not; facing it, his shots at an enemy beyond it stop at the field.
TEST(Rays, AtTheGatesFieldHisShotsStrikeWhatIsOnHisSideAndStopAtTheFieldForWhatIsBeyond) {
    constexpr float FIELD_DEPTH = 0.4f;
    FiringRange range(1);
    Battle::Profile().SetPVEAutoAim(false);
    StateAim::mInstance->RefreshToggle();
    LocalPlayer& soldier = range.Soldier();
    const Vector3 where = soldier.GetPosition();
    const Object& eye = Camera::Main()->Owner();
    const auto holdAndAim = [&](Vector3 point, float seconds) {
        const float until = Time::Now() + seconds;
        do {
            soldier.SetPosition(where);
            range.AimAt(point);
            range.Step();
        } while (Time::Now() < until);
    };

    {
        SCOPED_TRACE("his back to the field, the enemy before him");
        const float face = where.z - 0.6f;  // the field's face on his side, a little behind his body
        const Ref<Object> field = Instantiate("Mission/Object/Field", {where.x, 0, face - FIELD_DEPTH / 2});
        ASSERT_TRUE(field);
        Dummy& near = range.AddDummy({where.x, 0, where.z + 1.6f});
        const Vector3 middle{where.x, 1.2f, where.z + 1.6f};
        holdAndAim(middle, 0.5f);
        range.Fire(true);
        int attacks = 0, lensBeyond = 0;
        for (float last = range.Gun().GetLastAttackTime(), until = Time::Now() + 1.5f; Time::Now() < until;) {
            holdAndAim(middle, 0);
            if (range.Gun().GetLastAttackTime() > last) ++attacks, last = range.Gun().GetLastAttackTime();
            if (eye.Position().z <= face) ++lensBeyond;
        }
        range.Fire(false);
        EXPECT_GT(lensBeyond, 0)
            << "the lens never stood beyond the field, so his shots' start was not put to the test";
        ASSERT_GE(attacks, 5);
        EXPECT_EQ(Count(near.hits), attacks);
        Destroy(field);
        near.SetPosition({where.x + 30, 0, where.z});  // out of the way of the shots that follow
        range.Step();
    }
    {
        SCOPED_TRACE("facing the field, the enemy beyond it");
        const float face = where.z + 1.0f;
        const Ref<Object> field = Instantiate("Mission/Object/Field", {where.x, 0, face + FIELD_DEPTH / 2});
        Dummy& beyond = range.AddDummy({where.x, 0, where.z + 4});
        const Vector3 middle{where.x, 1.2f, where.z + 4};
        holdAndAim(middle, 0.5f);
        EXPECT_LT(eye.Position().z, where.z) << "the lens behind him";
        range.Tap();
        range.Step(0.3f);
        EXPECT_TRUE(beyond.hits.empty()) << "a shot through the field";
        Destroy(field);
        range.Step();
        range.Tap();
        range.Step(0.3f);
        EXPECT_EQ(Count(beyond.hits), 1) << "once the field has fallen";
    }
}

// Another player standing right behind the soldier, where his shot starts, is unseen between him and the lens. One
// whom the shot can hurt takes it, as an enemy there does: an opponent in a versus battle, one of the other team in a
// team battle. A partner in a co-operative battle, or a team-mate, does not stop it: it flies on to the enemy beyond.
TEST(Rays, AShotStartingInsideAPartnerFliesOnAndOneStartingInsideAnOpponentStrikesHim) {
    // Online, a hit on an enemy is told to the server, which holds his hit points.
    constexpr int ENEMY_HIT = 108;
    constexpr int HIT_PLAYER = 115;
    struct Case {
        const char* what;
        Mode mode;
        TeamName team;
        bool struck;
    };
    for (const Case& c : {Case{"co-operative partner", Mode::Survival, TeamName::Red, false},
                          Case{"team-mate", Mode::VS_TDM, TeamName::Blue, false},
                          Case{"opponent of the other team", Mode::VS_TDM, TeamName::Red, true},
                          Case{"opponent, each for himself", Mode::VS_FFA, TeamName::Red, true}}) {
        SCOPED_TRACE(c.what);
        FiringRange range(1);
        Battle::Profile().SetPVEAutoAim(false);
        StateAim::mInstance->RefreshToggle();
        range.AddDummy({0, 0, 8}, BROAD);
        range.TakeAim({0, 1.5f, 8});
        Vector3 way;
        const Ray shot = range.Gun().GetWeaponRay(*range.Gun().GunFire, way);
        // A little higher than he stands, as on the slope behind him, so that the start is in his body's middle.
        RemotePlayer& other = range.AddOpponent(c.mode, {shot.origin.x, shot.origin.y - 1, shot.origin.z});
        other.Team = c.team;
        range.Step();
        ASSERT_FALSE(Physics::OverlapSphere(shot.origin, 0, MaskOf(PhysicsLayer::REMOTE_PLAYER)).empty())
            << "he holds the start";
        range.Tap();
        range.Step(0.3f);
        EXPECT_EQ(range.Sent(HIT_PLAYER).size(), c.struck ? 1u : 0u);
        EXPECT_EQ(range.Sent(ENEMY_HIT).size(), c.struck ? 0u : 1u) << "the enemy beyond";
    }
}

TEST(Shotgun, PelletsSpreadAndABossTakesAtMostFour) {
    FiringRange range(2);
    const int pellet = ToInt(range.Gun().damage);
    Dummy& post = range.AddDummy({0, 0, 15}, {0.6f, 6, 0.2f});
    range.TakeAim({0, 3, 15});
    range.HoldFire(4.2f);
    EXPECT_GT(post.Damage(), 0);
    EXPECT_LT(post.Damage(), 6 * 8 * pellet / 2);

    Dummy& boss = range.AddDummy({0, 0, 6}, BROAD);
    boss.isBoss = true;
    range.Step(1);
    range.Tap();
    ASSERT_EQ(boss.hits.size(), 1u);
    EXPECT_EQ(boss.Damage(), 4 * pellet);
}

TEST(MachineGunStacks, GrowOnOneTargetHalveOnAnotherAndEndWithAChange) {
    FiringRange range(30);
    auto& gun = static_cast<MachineGun&>(range.Gun());
    Dummy& first = range.AddDummy({0, 0, 10}, BROAD);
    range.TakeAim({0, 2, 10});
    range.HoldFire(4);
    EXPECT_EQ(gun.GetStackNum(), 30);
    EXPECT_EQ(first.hits.back().record.damage, 58 + 17);

    range.Step(0.5f);
    range.AddDummy({0, 0, 6}, BROAD);
    range.Tap();
    EXPECT_EQ(gun.GetStackNum(), 16);
    range.Equip(1);
    range.Equip(30);
    EXPECT_EQ(gun.GetStackNum(), 0);
}

TEST(Pistols, FireFromEachHandInTurn) {
    FiringRange range(6);
    range.HoldFire(0.9f);
    const auto tracers = FiringRange::Shown(EffectPoolType::W6_TRAJECTORY);
    ASSERT_GE(tracers.size(), 6u);
    const auto side = [&](int shot) { return tracers[shot]->GetComponent<FireLineScript>()->beginPos.x; };
    for (int shot = 2; shot < 5; ++shot) EXPECT_LT((side(shot) - side(shot - 1)) * (side(shot + 1) - side(shot)), 0);
}

TEST(ChargePistols, FiftyHitsChargeThemAndTheirBeamsChainToTheTwoNearest) {
    FiringRange range(32);
    auto& pistols = static_cast<ChargeDoublePistol&>(range.Gun());
    // All beyond the reach of the power effects.
    Dummy& target = range.AddDummy({0, 0, 17}, {3, 3, 1});
    Dummy& near = range.AddDummy({5, 0, 17});
    Dummy& second = range.AddDummy({-9, 0, 17});
    Dummy& third = range.AddDummy({12, 0, 14});
    range.TakeAim(target);
    range.Fire(true);
    ASSERT_TRUE(range.StepUntil([&] { return pistols.IsPower(); }));
    EXPECT_GE(target.hits.size(), 51u);
    EXPECT_LE(near.hits.size(), 1u);

    range.Step(7.5f);
    EXPECT_NEAR(pistols.GetCharge(), 50, 1);
    EXPECT_GT(near.hits.size(), 50u);
    EXPECT_EQ(second.hits.size(), near.hits.size());
    EXPECT_TRUE(third.hits.empty());
    EXPECT_GT(target.hits.size(), 51 + near.hits.size()) << "idle power effects turn on what the guns hit";
    EXPECT_EQ(FiringRange::Shown(EffectPoolType::W32_TRAJECTORY_02).size(), 6u);

    range.Fire(false);
    range.Step(7.6f);
    EXPECT_FALSE(pistols.IsPower());
    EXPECT_EQ(pistols.GetCharge(), 0);
}

TEST(RailGunBurst, GrowsWithTheTimeHeldAndFiresOnRelease) {
    FiringRange range(7);
    Dummy& dummy = range.AddDummy({0, 0, 10}, BROAD);
    range.TakeAim({0, 2, 10});
    struct Case {
        float held;
        size_t shots;
        float scale;
        int factor;
    };
    for (const Case& burst :
         {Case{0, 1, 1, 0}, {0.5f, 2, 1.1f, 1}, {0.9f, 3, 1.3f, 2}, {1.3f, 4, 1.5f, 3}, {1.7f, 4, 1.8f, 4}}) {
        dummy.hits.clear();
        range.Fire(true);
        range.Step(burst.held);
        EXPECT_TRUE(dummy.hits.empty());
        range.Fire(false);
        range.Step(2);
        ASSERT_EQ(dummy.hits.size(), burst.shots) << burst.held;
        EXPECT_EQ(dummy.hits.back().record.damage, ToInt(range.Gun().damage * burst.scale));
        EXPECT_EQ(dummy.hits.back().record.damageFactor, burst.factor);
        EXPECT_FALSE(range.Soldier().isAttacking());
    }
    EXPECT_NEAR(dummy.hits[1].time - dummy.hits[0].time, range.Gun().AttackFrequency() * 3 / 7, Time::STEP);
}

TEST(SniperScope, ZoomsWhileHeldAndEndsWithTheShotOrWithoutOne) {
    FiringRange range(13);
    const auto& rifle = static_cast<Sniper&>(range.Gun());
    Dummy& dummy = range.AddDummy({0, 0, 15}, BROAD);
    range.TakeAim({0, 2, 15});
    const float wide = Camera::Main()->fieldOfView;
    range.Fire(true);
    range.Step(1);
    EXPECT_TRUE(rifle.isAiming());
    EXPECT_LT(Camera::Main()->fieldOfView, 0.7f * wide);
    EXPECT_TRUE(dummy.hits.empty());
    range.Fire(false);
    range.Step(2);
    EXPECT_EQ(dummy.hits.size(), 1u);
    EXPECT_NEAR(Camera::Main()->fieldOfView, wide, 1);

    const std::function<void()> interruptions[] = {[&] { range.Soldier().OnKnocked(-0.1f); }, [&] { range.Equip(1); }};
    for (const auto& interrupt : interruptions) {
        range.Fire(true);
        range.Step(0.5f);
        ASSERT_TRUE(rifle.isAiming());
        range.Fire(false);
        interrupt();
        range.Step(3);
        EXPECT_FALSE(rifle.isAiming());
    }
    EXPECT_EQ(rifle.GetLastAttackTime(), dummy.hits[0].time);
}

// The release that fires must not start the zoom-out: half zoomed out, the view would be his shoulder.
TEST(SniperScope, TheViewHoldsOnTheShotThenZoomsOut) {
    for (const int rifle : {13, 24, 27}) {
        FiringRange range(rifle);
        range.TakeAim({0, 2, 15});
        const float wide = Camera::Main()->fieldOfView;
        range.Fire(true);
        range.Step(1);
        const float scoped = Camera::Main()->fieldOfView;
        range.Fire(false);
        range.Step();
        ASSERT_NEAR(range.Gun().GetLastAttackTime(), Time::Now(), Time::STEP) << rifle;  // it fired
        range.Step(0.45f);
        EXPECT_NEAR(Camera::Main()->fieldOfView, scoped, 0.01f) << rifle;
        range.Step(0.6f);
        EXPECT_NEAR(Camera::Main()->fieldOfView, wide, 0.5f) << rifle;
    }
}

TEST(SniperBeam, BurnsAgainAfterASecondButNotBeyondAWall) {
    FiringRange range(27);
    Dummy& dummy = range.AddDummy({0, 0, 8}, BROAD);
    range.AddWall({0, 3, 12}, {20, 6, 0.2f});
    Dummy& covered = range.AddDummy({0, 0, 15}, BROAD);
    range.TakeAim({0, 2, 15});
    range.Tap();
    range.Step(3);
    ASSERT_EQ(dummy.hits.size(), 3u);
    EXPECT_NEAR(dummy.hits[2].time - dummy.hits[1].time, 1.1f, 0.05f);
    EXPECT_TRUE(covered.hits.empty());
}

TEST(ExplosiveSniper, ItsKillExplodes) {
    FiringRange range(24);
    Dummy& beside = range.AddDummy({2.5f, 0, 17});
    Dummy& away = range.AddDummy({-9, 0, 17});
    const Ref<Enemy> drone = range.Spawn(EnemyType::DRONE, {0, 0, 18});
    range.Fire(true);
    for (int frame = 0; frame < 15; ++frame) {
        range.AimAt(*drone);
        range.Step();
    }
    range.Fire(false);
    range.Step(0.5f);
    ASSERT_LE(drone->Hp(), 0);
    ASSERT_EQ(beside.hits.size(), 1u);
    EXPECT_EQ(beside.Damage(), 3 * ToInt(range.Gun().damage));
    EXPECT_EQ(beside.hits[0].record.wType, WeaponType::UltraSniper_Exp);
    EXPECT_TRUE(away.hits.empty());
}

// The rifle goal counts assault rifles and machine guns alone, so it names both kinds, and each gun's page says which
// of the two it is; no gun of another kind claims either name.
TEST(WeaponKillGoal, NamesTheKindsItCountsAndEachOfTheirGunsSaysItIsOne) {
    EnsureProfile();
    const std::string goal = ToLower(Localize("LOC_GOAL_KILL_ASSAULT_RIFLE"));
    const std::array kinds{std::string("assault rifle"), std::string("machine gun")};
    for (const std::string& kind : kinds) EXPECT_NE(goal.find(kind), std::string::npos) << goal;
    int counted = 0;
    for (const auto& [id, gun] : Battle::Profile().GetWeapons()) {
        const std::string page = ToLower(Localize(gun->Description));
        const bool named = page.find(kinds[0]) != std::string::npos || page.find(kinds[1]) != std::string::npos;
        const bool counts = Weapon::GetMissionWeaponType(gun->GetWeaponType()) == MissionWeaponType::ASSAULT_RIFLE;
        counted += counts;
        EXPECT_EQ(named, counts) << "gun " << id << ": " << page;
    }
    EXPECT_EQ(counted, 6);
}

}  // namespace

// An enemy nearer the lens than where the shot starts, as one low before the lens or beside him under the crosshair
// is, takes the shot: a bullet stops at it, and a laser goes on through it to what stands beyond.
TEST(Rays, AnEnemyBetweenTheLensAndTheShotsStartTakesTheShot) {
    for (const int gun : {1, 5}) {
        SCOPED_TRACE(gun);
        FiringRange range(gun);
        const auto [board, shot] = AimAtABoard(range);
        const Vector3 eye = Camera::Main()->Owner().Position();
        const float start = Dot(shot.origin - eye, shot.direction);
        ASSERT_GT(start, 0.5f) << "the shot starts a good way ahead of the lens";
        const Vector3 at = eye + shot.direction * (start / 2);
        Dummy& near = range.AddDummy({at.x, at.y - 0.1f, at.z}, {0.2f, 0.2f, 0.2f});
        range.Step();
        range.Tap();
        range.Step(0.3f);
        EXPECT_EQ(Count(near.hits), 1);
        EXPECT_EQ(Count(board.hits), gun == 5 ? 1 : 0);
    }
}

}  // namespace zy

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "base/enum_names.h"
#include "engine/animation/animation.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/geometry.h"
#include "engine/physics/physics_body.h"
#include "engine/render/display.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/renderer.h"
#include "game/enemies/enemy.h"
#include "game/enemies/graphs/condition_graph.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/physics_layer.h"
#include "game/frame/tag_name.h"
#include "game/player/input_controller.h"
#include "game/player/local_player.h"
#include "game/player/third_person_standard_camera_script.h"
#include "game/vehicles/vehicle_kinds.h"
#include "game/vehicles/vehicle_long_sword.h"
#include "game/weapons/fire_line_script.h"
#include "game/weapons/projectile_script.h"
#include "game/weapons/weapon_fx.h"
#include "support/firing_range.h"

namespace zy {
namespace {

using enum EVehicleType;

constexpr int FIRE_ROCKET = 114;
constexpr int HIT_PLAYER = 115;
constexpr int GET_OFF = 153;
constexpr int GET_ON = 157;

class Garage : public FiringRange {
public:
    Garage() : FiringRange(1) {}

    Vehicle& Ride(EVehicleType type) { return Ride(type, Soldier()); }

    // Seated and settled, with hit points that outlast whatever a test sets on him.
    Vehicle& Man(EVehicleType type) {
        Soldier().SetMaxHp(10000000);
        Soldier().SetHp(Soldier().MaxHp());
        Vehicle& vehicle = Ride(type);
        Step(2.5f);
        return vehicle;
    }

    Vehicle& Ride(EVehicleType type, Player& rider) {
        World().SpawnVehicle(rider, type);
        AwaitSeat(rider);
        return *rider.mVehicle;
    }

    // What every device does when the server grants the gun seat.
    VehicleLongSwordCannon& TakeGunSeat(Player& driver, Player& gunner) {
        driver.mVehicle.As<VehicleLongSword>()->SetSubRider(gunner);
        const auto seat = World()
                              .GenerateVirtualVehicle(LONG_SWORD_CANNON, *driver.mVehicle->GetObject())
                              .As<VehicleLongSwordCannon>();
        seat->SetMainRider(driver, gunner);
        seat->GetOn();
        AwaitSeat(gunner);
        return *seat;
    }

    void AwaitSeat(Player& rider) {
        ASSERT_TRUE(StepUntil([&] { return rider.State == Player::VEHICLE_IDLE_STATE; }, 3));
    }

    void ExpectOnFoot(Player& player) {
        ASSERT_TRUE(StepUntil([&] { return !player.mVehicle && player.State == Player::IDLE_STATE; }, 3));
        const Object& body = *player.GetObject();
        EXPECT_FALSE(body.Parent());
        EXPECT_TRUE(body.ActiveInHierarchy());
        EXPECT_EQ(body.Tag(), TagName::PLAYER_ROOT);
        EXPECT_EQ(body.Layer(), player.IsLocal() ? PhysicsLayer::PLAYER : PhysicsLayer::REMOTE_PLAYER);
        EXPECT_TRUE(player.GetCharacterController()->Enabled());
        EXPECT_TRUE(IsShown(player));
        if (player.IsLocal()) {
            EXPECT_NEAR(body.Position().y, 0, 0.15f);
        }
    }

    // Of his head, body, hands and boots.
    static int PartsDrawn(const Player& player) {
        int drawn = 0;
        for (const Ref<Object>& part :
             {player.GetHeadObj(), player.GetBodyObj(), player.GetHandObj(), player.GetFootObj()}) {
            drawn += part->GetComponentInChildren<Renderer>(Search::IncludeInactive)->Enabled() ? 1 : 0;
        }
        return drawn;
    }

    static bool IsShown(const Player& player) {
        const auto head = player.GetHeadObj()->GetComponentInChildren<Renderer>();
        return head->Enabled() && head->GetMaterial()->ShaderName() == "Zyrecraft/SNDM_new";
    }
};

class EveryVehicle : public testing::TestWithParam<EVehicleType> {};

TEST_P(EveryVehicle, IsPickedUpRiddenFiredAndLeftWhenItsTimeEnds) {
    Garage garage;
    LocalPlayer& soldier = garage.Soldier();
    GameWorld::TryCreatePickUp(LootType::VEHICLE, {0, 0, 0.5f}, static_cast<float>(GetParam()), 0);
    garage.AwaitSeat(soldier);
    Vehicle& vehicle = *soldier.mVehicle;
    ASSERT_EQ(vehicle.VehicleType(), GetParam());
    garage.Step(1.2f);
    const bool carrier = soldier.mVehicleState == EPlayerVehicleState::CARRIER;
    EXPECT_EQ(Garage::IsShown(soldier), carrier);
    // A turret's gunner fades down to his boots, which stand in its well; the long sword's gun seat fades him whole.
    EXPECT_EQ(Garage::PartsDrawn(soldier), carrier ? 4 : 1);

    Dummy& dummy = garage.AddDummy({5, 0, 18}, {3, 3, 3});
    garage.TakeAim(dummy);
    garage.HoldFire(1.5f);
    EXPECT_GT(dummy.Damage(), garage.Gun().damage / garage.Gun().AttackFrequency() * 1.5f);
    EXPECT_EQ(dummy.hits.at(0).record.vehicleType, GetParam());
    EXPECT_LT(Angle(vehicle.GetForward(), (dummy.GetPosition() - vehicle.GetPosition()).Flat()), 5);

    // A blow from ahead costs the vehicle time and the rider nothing; only the mission's turret takes it for free.
    const float end = vehicle.GetDeadTime();
    Dummy& striker = garage.AddDummy(vehicle.GetPosition() + soldier.GetObject()->Forward() * 6);
    DamageProperty blow(striker, 100);
    soldier.OnHit(blow);
    EXPECT_EQ(soldier.Hp(), soldier.MaxHp());
    if (GetParam() == ZAVE_TURRET_FOR_MISSION) {
        EXPECT_EQ(vehicle.GetDeadTime(), end);
    } else {
        EXPECT_LT(vehicle.GetDeadTime(), end - 0.05f);
    }

    const Vector3 start = vehicle.GetPosition();
    // A second of full stick from rest takes a carrier 8 to 11 m by its kind's speed, and a turret nowhere.
    garage.Hold("s", 1);
    EXPECT_NEAR(Distance(start.Flat(), vehicle.GetPosition().Flat()), carrier ? 9.5f : 0, carrier ? 2 : 0.001f);

    // Out of the picture before he steps down: one that the crosshair held behind him would have him drawn faint.
    for (Dummy* out : {&dummy, &striker}) out->SetPosition({0, 0, -60});
    vehicle.ReduceDuringTime(vehicle.GetDeadTime() - Time::Now() - 0.2f);
    garage.ExpectOnFoot(soldier);
    EXPECT_EQ(Garage::PartsDrawn(soldier), 4);
    EXPECT_FALSE(vehicle.GetObject()->ActiveSelf());

    // The pooled model serves again.
    EXPECT_EQ(garage.Ride(GetParam()).GetObject(), vehicle.GetObject());
    EXPECT_GT(soldier.mVehicle->GetRemainTimePercentage(), 0.9f);
    soldier.GetOffVehicleImmediately(true);
    soldier.ChangeToIdleState();
    garage.ExpectOnFoot(soldier);
}

INSTANTIATE_TEST_SUITE_P(Vehicles, EveryVehicle,
                         testing::Values(ZAVE_TURRET, RPG_TURRET, ATV_MINI, ATV_LASER, ZAVE_TURRET_FOR_MISSION,
                                         LONG_SWORD));

// A turret's gunner keeps his boots while the rest of him fades: they stand in the turret's well, and neither looking
// level nor looking down at its foot shows them.
TEST(Turret, TheGunnersBootsStandInItsWellOutOfSight) {
    Garage garage;
    LocalPlayer& soldier = garage.Soldier();
    const Vehicle& turret = garage.Ride(ZAVE_TURRET);
    garage.Step(2.5f);
    Renderer& boots = *soldier.GetFootObj()->GetComponentInChildren<Renderer>(Search::IncludeInactive);
    ASSERT_TRUE(boots.Enabled());
    ASSERT_EQ(Garage::PartsDrawn(soldier), 1);
    const Vector3 ahead = turret.GetForward().Flat().Normalized();
    for (const float reach : {20.0f, 4.3f}) {
        SCOPED_TRACE(reach);
        garage.TakeAim(turret.GetPosition() + ahead * reach + Vector3::UP * (reach > 10 ? 1.5f : 0.2f));
        const Image with = Display::Capture();
        boots.SetEnabled(false);
        const Image without = Display::Capture();
        boots.SetEnabled(true);
        int changed = 0;
        for (size_t i = 0; i < with.pixels.size(); i += Image::CHANNELS) {
            for (size_t channel = 0; channel < 3; ++channel) {
                if (std::abs(int(with.pixels[i + channel]) - int(without.pixels[i + channel])) > 24) {
                    ++changed;
                    break;
                }
            }
        }
        EXPECT_LE(changed, with.width * with.height / 1000);
    }
}

// Seen from over its guns, a turret stands at the foot of the picture, where what rushes at it comes: while
// it hides one at its foot, it is drawn see-through, and his boots in its well go with it.
class EveryTurret : public testing::TestWithParam<EVehicleType> {};

TEST_P(EveryTurret, IsSeeThroughWhileItHidesAnEnemyAtItsFoot) {
    Garage garage;
    LocalPlayer& soldier = garage.Soldier();
    Turret& turret = dynamic_cast<Turret&>(garage.Ride(GetParam()));
    garage.Step(2.5f);
    Renderer& boots = *soldier.GetFootObj()->GetComponentInChildren<Renderer>(Search::IncludeInactive);
    const Renderer& model = *turret.GetObject()->FindDescendant("root")->GetComponent<Renderer>();
    const auto paintsIn = [&](std::string_view shader) {
        return std::count_if(model.SharedMaterials().begin(), model.SharedMaterials().end(),
                             [&](const auto& material) { return material->ShaderName() == shader; });
    };
    const long solidPaints = paintsIn("Lit");
    ASSERT_GT(solidPaints, 0);
    const Vector3 ahead = turret.GetForward().Flat().Normalized();
    const Vector3 foot = turret.GetPosition() + ahead * 2.5f;
    // Nothing behind it yet: it stays solid.
    garage.TakeAim(foot + ahead * 10 + Vector3::UP);
    garage.Step(0.5f);
    EXPECT_EQ(turret.Strength(), 1);
    EXPECT_TRUE(boots.Enabled());

    const Ref<Enemy> scorpion = garage.World().SpawnEnemy(EnemyType::SCORPION, 1, foot, false, false, 1, 0);
    garage.Step(0.5f);
    EXPECT_EQ(turret.Strength(), Turret::SEE_THROUGH_ALPHA);
    EXPECT_EQ(paintsIn("LitAlpha"), solidPaints);
    EXPECT_FALSE(boots.Enabled());

    // Turned away, it hides nothing.
    garage.TakeAim(turret.GetPosition() - ahead * 12 + Vector3::UP);
    garage.Step(0.5f);
    EXPECT_EQ(turret.Strength(), 1);
    EXPECT_EQ(paintsIn("Lit"), solidPaints);
    EXPECT_TRUE(boots.Enabled());

    // He leaves while it is see-through: it is solid again for whoever mans it next. Turning back, the turret has
    // pushed the scorpion on a little; he looks past it, as it hides it again (aimed at, it stands in the picture
    // over the guns).
    const Vector3 past = (scorpion->GetPosition() - turret.GetPosition()).Flat().Normalized();
    garage.TakeAim(scorpion->GetPosition() + past * 10 + Vector3::UP);
    garage.Step(0.5f);
    ASSERT_LT(turret.Strength(), 1);
    soldier.GetOffVehicleImmediately(true);
    soldier.ChangeToIdleState();
    garage.ExpectOnFoot(soldier);
    EXPECT_EQ(turret.Strength(), 1);
    EXPECT_EQ(paintsIn("Lit"), solidPaints);
    EXPECT_TRUE(boots.Enabled());
}

// How deep a body stands inside the turret's, in metres: 0 while they do not overlap.
float DepthInside(const Enemy& enemy, const Collider& turretBody) {
    const auto turret = std::get<geometry::Capsule>(*WorldShape(turretBody).AsConvex());
    float depth = 0;
    for (const Ref<Collider>& body : enemy.GetObject()->GetComponentsInChildren<Collider>()) {
        if (body->IsTrigger() || !WorldShape(*body).AsConvex()) continue;
        depth = std::max(depth, -geometry::GapBetween(turret, *WorldShape(*body).AsConvex()).distance);
    }
    return depth;
}

// What closes in on a turret, or already stood where it opened, stops with its body against the turret's, and not
// inside it by its gunner's boots: there it stood by the middle that the view turns about, and hardly moved in the
// picture however far he turned.
TEST_P(EveryTurret, WhatClosesInStandsAgainstItAndNotInsideIt) {
    constexpr float TOUCHING = 0.05f;
    Garage garage;
    const Vehicle& turret = garage.Man(GetParam());
    const Ref<Collider> body = turret.SolidBody();
    ASSERT_TRUE(body);
    const Vector3 ahead = turret.GetForward().Flat().Normalized(), right = Cross(Vector3::UP, ahead);
    for (const EnemyType type : {EnemyType::DRONE, EnemyType::STALKER}) {
        const std::pair<const char*, Vector3> places[] = {
            {"at its left side", right * -0.9f}, {"in its well", ahead * -0.3f}, {"well out in front", ahead * 6}};
        for (const auto& [where, at] : places) {
            Enemy& enemy = garage.Spawn(type, turret.GetPosition().Flat() + at);
            garage.Step();
            float deepest = 0;
            std::ignore = garage.StepUntil(
                [&] {
                    if (enemy.InPlayingState()) deepest = std::max(deepest, DepthInside(enemy, *body));
                    return false;
                },
                3);
            EXPECT_LT(deepest, TOUCHING) << EnumName(type) << " " << where;
            EXPECT_LT(Distance(enemy.GetPosition().Flat(), turret.GetPosition().Flat()), 4.0f)
                << EnumName(type) << " " << where << " stays at hand";
            enemy.Destroy();
            garage.Step();
        }
    }
}

// What closes in to bite, the elite Stalker among them, which is wider.
constexpr std::pair<EnemyType, bool> CLOSING_IN[] = {
    {EnemyType::DRONE, false}, {EnemyType::STALKER, false}, {EnemyType::STALKER, true}, {EnemyType::BANELING, false}};

// Creatures walk round a gunner farther out than round a soldier on foot. What comes up behind him stops there and
// bites him, or blows up, from where it stands: a Baneling stood there running on the spot for as long as he sat, and
// a Stalker's hop ended beyond its bite every time.
TEST_P(EveryTurret, WhatStopsAtItsEdgeBitesItsGunner) {
    Garage garage;
    const LocalPlayer& soldier = garage.Soldier();
    const Vehicle& turret = garage.Man(GetParam());
    const Vector3 behind = -turret.GetForward().Flat().Normalized();
    for (const auto& [type, elite] : CLOSING_IN) {
        Enemy& enemy = garage.Spawn(type, soldier.GetPosition().Flat() + behind * 6, elite);
        const bool reached =
            garage.StepUntil([&] { return enemy.HasHitEnemy() || (enemy.Hp() <= 0 && enemy.IsDead()); }, 12);
        EXPECT_TRUE(reached) << EnumName(type) << (elite ? " elite" : "") << " stood at "
                             << Distance(enemy.GetPosition().Flat(), soldier.GetPosition().Flat());
        enemy.Destroy();
        garage.Step(0.5f);
    }
}

// A creature that stands against the edge of what keeps it off the gunner reaches him as it would reach a soldier on
// foot from against the edge of what keeps it off him; from anywhere it never reaches him where it would not reach
// him on foot from as far beyond that edge.
TEST_P(EveryTurret, ItsGunnerIsReachedFromItsEdgeAsOnFootAndNoFarther) {
    constexpr float GAPS[] = {0.05f, 0.2f, 0.4f, 0.8f, 1.2f, 1.6f, 2.0f, 2.4f, 3.0f};
    constexpr size_t AGAINST = 2;  // the gaps at which it still stands against the edge
    Garage garage;
    LocalPlayer& soldier = garage.Soldier();
    // Past the edge, straight behind him: whether it would choose to bite, and whether its chase would end in a bite,
    // at each gap.
    const auto reaches = [&](EnemyType type, bool elite) {
        Enemy& enemy = garage.Spawn(type, soldier.GetPosition() + Vector3{0, 0, -30}, elite);
        garage.Step(0.2f);
        std::vector<std::pair<bool, bool>> answers;
        for (const float gap : GAPS) {
            const float keptOff = soldier.GetNavMeshObstacle()->Radius + enemy.mNavMeshAgent->Radius;
            const Vector3 back = -soldier.GetObject()->Forward().Flat().Normalized();
            enemy.SetPosition(soldier.GetPosition() + back * (keptOff + gap));
            enemy.ChangeTarget(soldier);
            answers.emplace_back(enemy.CouldEnterAttackState(), Condition::IsInMeleeAttackRange(enemy));
        }
        enemy.Destroy();
        garage.Step();
        return answers;
    };
    // On foot as he is after a ride.
    garage.Ride(GetParam());
    soldier.GetOffVehicleImmediately(true);
    soldier.ChangeToIdleState();
    garage.ExpectOnFoot(soldier);
    std::vector<std::vector<std::pair<bool, bool>>> onFoot;
    for (const auto& [type, elite] : CLOSING_IN) onFoot.push_back(reaches(type, elite));
    garage.Man(GetParam());
    for (size_t c = 0; c < std::size(CLOSING_IN); ++c) {
        const auto [type, elite] = CLOSING_IN[c];
        const std::string name = std::string(EnumName(type)) + (elite ? " elite" : "");
        const auto riding = reaches(type, elite);
        for (size_t i = 0; i < std::size(GAPS); ++i) {
            const auto [choice, bite] = riding[i];
            const auto [choiceOnFoot, biteOnFoot] = onFoot[c][i];
            if (i < AGAINST) {
                EXPECT_EQ(choice, choiceOnFoot) << name << " chooses to bite at " << GAPS[i];
                EXPECT_EQ(bite, biteOnFoot) << name << " ends its chase in a bite at " << GAPS[i];
            } else {
                EXPECT_TRUE(!choice || choiceOnFoot) << name << " chooses to bite at " << GAPS[i];
                EXPECT_TRUE(!bite || biteOnFoot) << name << " ends its chase in a bite at " << GAPS[i];
            }
        }
        // Against the edge, each of them bites him.
        EXPECT_TRUE(riding.front().first) << name;
    }
}

// A turret's bolts fly from its barrels, below the lens, to what its shot meets: aimed at the far point out along the
// crosshair, those at a beast low and a few metres off passed under it into the floor before it, and a new player read
// them as falling short.
TEST_P(EveryTurret, ItsBoltsFlyToWhatItsShotMeets) {
    Garage garage;
    const Vehicle& turret = garage.Man(GetParam());
    const Vector3 ahead = turret.GetForward().Flat().Normalized();
    for (const float metres : {3.5f, 8.0f, 20.0f}) {
        Dummy& beast = garage.AddDummy(turret.GetPosition().WithY(0) + ahead * metres, {1, 0.6f, 1});
        garage.TakeAim(beast.GetPosition() + Vector3::UP * 0.3f);
        garage.Step(0.5f);
        garage.HoldFire(0.3f);
        ASSERT_FALSE(beast.hits.empty()) << metres << " m";
        const Vector3 met = beast.hits.back().record.hitpoint;
        const std::vector<Ref<Object>> bolts = Garage::Shown(EffectPoolType::V2_TRAJECTORY);
        ASSERT_FALSE(bolts.empty());
        const FireLineScript& bolt = *bolts.back()->GetComponent<FireLineScript>();
        const Vector3 along = (bolt.endPos - bolt.beginPos).Normalized();
        const Vector3 toMet = met - bolt.beginPos;
        EXPECT_LT((toMet - along * Dot(toMet, along)).Length(), 0.1f) << metres << " m";
        beast.SetPosition({0, 0, -60});
        garage.Step(0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Vehicles, EveryTurret, testing::Values(ZAVE_TURRET, RPG_TURRET, ZAVE_TURRET_FOR_MISSION));

// The ATV's guns stand below the lens as well, and their tracers flew at the far point out along the crosshair: at a
// Tank down a tunnel a new player saw them strike the floor short of it and took his rounds for falling short there.
// The proving ground is walled at 40 m.
TEST(Vehicle, TheATVsTracersFlyToWhatItsShotsMeet) {
    Garage garage;
    const Vehicle& carrier = garage.Man(ATV_MINI);
    const Vector3 ahead = carrier.GetForward().Flat().Normalized();
    for (const float metres : {8.0f, 20.0f, 32.0f}) {
        Dummy& tank = garage.AddDummy(carrier.GetPosition().WithY(0) + ahead * metres, {2, 2, 2});
        garage.TakeAim(tank.GetPosition() + Vector3::UP);
        garage.Step(0.5f);
        garage.HoldFire(0.3f);
        ASSERT_FALSE(tank.hits.empty()) << metres << " m";
        const Vector3 met = tank.hits.back().record.hitpoint;
        const std::vector<Ref<Object>> tracers = Garage::Shown(EffectPoolType::V1_TRAJECTORY);
        ASSERT_GE(tracers.size(), 2u);  // one from each gun
        for (const Ref<Object>& tracer : tracers) {
            const FireLineScript& line = *tracer->GetComponent<FireLineScript>();
            const Vector3 along = (line.endPos - line.beginPos).Normalized();
            const Vector3 toMet = met - line.beginPos;
            EXPECT_LT((toMet - along * Dot(toMet, along)).Length(), 0.1f) << metres << " m";
        }
        tank.SetPosition({0, 0, -60});
        garage.Step(0.5f);
    }
}

TEST(Vehicle, TakesHitsFromItsFrontArcAndPaysInTime) {
    Garage garage;
    Vehicle& turret = garage.Ride(ZAVE_TURRET);
    LocalPlayer& soldier = garage.Soldier();
    const float deadTime = turret.GetDeadTime();
    const int damage = soldier.MaxHp() * 12 / 100;

    DamageProperty front(garage.AddDummy({0, 0, 9}), damage);
    soldier.OnHit(front);
    EXPECT_EQ(soldier.Hp(), soldier.MaxHp());
    EXPECT_NEAR(turret.GetDeadTime(), deadTime - 2, 0.05f);

    DamageProperty back(garage.AddDummy({0, 0, -9}), damage);
    soldier.OnHit(back);
    EXPECT_LT(soldier.Hp(), soldier.MaxHp());

    // A second vehicle replaces the first; this one takes everything, for free.
    Vehicle& armoured = garage.Ride(ZAVE_TURRET_FOR_MISSION);
    const float end = armoured.GetDeadTime();
    EXPECT_EQ(turret.InnerState(), Vehicle::EInnerState::Close);
    EXPECT_TRUE(armoured.AbsorbDamage(damage, {0, 0, -9}));
    EXPECT_EQ(armoured.GetDeadTime(), end);
}

// Where a bone of the soldier's body stands in the world.
Vector3 BoneAt(const Object& body, const char* bone) {
    const Ref<Object> found = body.FindDescendant(bone);
    if (!found) throw std::runtime_error(std::string("no bone ") + bone);
    return found->Position();
}

// The soldier seated on a carrier of a kind: where each of his bones stands, the carrier's deck under his feet and the
// length of his leg.
struct SeatedRider {
    Garage garage;
    const Vehicle& carrier;
    const Object& body;
    explicit SeatedRider(EVehicleType type) : carrier(garage.Man(type)), body(*garage.Soldier().GetObject()) {}
    Vector3 At(const char* bone) const { return BoneAt(body, bone); }
    float Deck() const { return carrier.GetPosition().y + 0.62f; }
    float Leg() const {
        return Distance(At("Bip01 L Thigh"), At("Bip01 L Calf")) + Distance(At("Bip01 L Calf"), At("Bip01 L Foot"));
    }
};

// Played by hand on 3-1, the ATV's rider seen from behind, as the game shows him, looked like two soldiers stacked: he
// stood on its deck with his legs straight and together under his pack, his hips and thighs a second trunk. Riding
// either carrier he now rides crouched, his knees bent and spread wider than his hips, and still stands on its deck.
TEST(Vehicle, ACarriersRiderCrouchesWithHisKneesApart) {
    for (const EVehicleType type : {ATV_MINI, ATV_LASER}) {
        SCOPED_TRACE(EnumName(type));
        const SeatedRider rider(type);
        const Vehicle& carrier = rider.carrier;
        const auto at = [&](const char* bone) { return rider.At(bone); };
        const Vector3 right = carrier.GetObject()->Right();
        const float hips = std::abs(Dot(at("Bip01 L Thigh") - at("Bip01 R Thigh"), right));
        const float knees = std::abs(Dot(at("Bip01 L Calf") - at("Bip01 R Calf"), right));
        EXPECT_GT(knees, hips * 2) << "knees " << knees << " m apart, hips " << hips;
        const float deck = rider.Deck();
        for (const char* foot : {"Bip01 L Foot", "Bip01 R Foot"}) {
            EXPECT_NEAR(at(foot).y, deck + 0.1f, 0.12f) << foot << " on the deck";
        }
        // Bent: his hips stand lower over the deck than his legs are long.
        const float leg = rider.Leg();
        EXPECT_LT(at("Bip01 Pelvis").y - deck, leg * 0.85f);
    }
}

// Played by hand on 4-2, the carrier's rider seen from behind still read as two bodies: under his pack his thighs hung
// down and out from his hips, so that his hips and thighs stood like a second trunk with its arms. Riding either
// carrier he now sits down low, his thighs running forward from his hips with his knees no lower than them, away from
// the lens behind him, so that the lens sees his hips close under his pack and his knees by his sides.
TEST(Vehicle, ACarriersRiderSitsWithHisThighsRunningForwardFromHisHips) {
    for (const EVehicleType type : {ATV_MINI, ATV_LASER}) {
        SCOPED_TRACE(EnumName(type));
        const SeatedRider rider(type);
        const Vehicle& carrier = rider.carrier;
        const auto at = [&](const char* bone) { return rider.At(bone); };
        const Vector3 ahead = carrier.GetObject()->Forward();
        for (const auto& [hip, knee] : {std::pair{"Bip01 L Thigh", "Bip01 L Calf"}, std::pair{"Bip01 R Thigh", "Bip01 R Calf"}}) {
            const Vector3 thigh = at(knee) - at(hip);
            EXPECT_GT(Dot(thigh, ahead), thigh.Length() * 0.7f) << hip << " runs ahead by " << Dot(thigh, ahead);
            EXPECT_GT(thigh.y, -0.02f) << hip << ": the knee stands " << -thigh.y << " m below the hip";
        }
        const float deck = rider.Deck();
        const float leg = rider.Leg();
        EXPECT_LT(at("Bip01 Pelvis").y - deck, leg * 0.6f) << "pelvis " << at("Bip01 Pelvis").y - deck << " m over the deck";
    }
}

TEST(Vehicle, OpensAtHisFeetBeforeAWallAndFoldsBackFromWhereItGot) {
    Garage garage;
    garage.AddWall({0, 1, 2}, {6, 4, 0.5f});
    garage.World().SpawnVehicle(garage.Soldier(), ATV_MINI);
    Vehicle& carrier = *garage.Soldier().mVehicle;
    EXPECT_NEAR(carrier.GetPosition().z, garage.Soldier().GetPosition().z, 0.01f);
    garage.Step(0.3f);
    carrier.GetOff();
    EXPECT_NEAR(carrier.FindClip("open")->NormalizedTime(), 0.3f, 0.05f);
    garage.ExpectOnFoot(garage.Soldier());
}

TEST(Vehicle, ItsGunsHoldTheirTilt) {
    Garage garage;
    const Vehicle& carrier = garage.Ride(ATV_MINI);
    garage.TakeAim({0, 12, 25});
    garage.HoldFire(1);
    garage.Step(1);
    const float pitch = DeltaAngle(0, carrier.GetObject()->FindDescendant("Point03")->LocalEulerAngles().x);
    EXPECT_NEAR(pitch, garage.Soldier().AngleV * -0.7f, 0.5f);
    EXPECT_LT(pitch, -5);
}

// A turret's guns dip by less than its rider looks down, and rise as far as he looks up.
TEST(Vehicle, ATurretsGunsFollowHisAimAndDipLess) {
    Garage garage;
    const Vehicle& turret = garage.Ride(ZAVE_TURRET);
    const Object& cradle = *turret.GetObject()->FindDescendant("Point_UD");
    float lastAim = 0;
    for (const float height : {-3.0f, 6.0f}) {
        garage.TakeAim({0, height, 12});
        const float aim = garage.Soldier().AngleV;
        ASSERT_GT(std::abs(aim), 5);
        EXPECT_LE(aim * lastAim, 0);  // one down, one up
        lastAim = aim;
        const float pitch = (turret.GetRotationTransform()->Rotation().Inverse() * cradle.Rotation()).EulerAngles().x;
        EXPECT_NEAR(DeltaAngle(0, pitch), -aim * (aim < 0 ? 0.45f : 1), 0.5f) << "aim " << aim;
    }
}

class EveryCarrier : public testing::TestWithParam<EVehicleType> {};

TEST_P(EveryCarrier, ItsSawCutsOnlyWhatIsNear) {
    Garage garage;
    const Vector3 centre = garage.Ride(GetParam()).GetPosition().Flat();
    const Dummy& near = garage.AddDummy(centre + Vector3::RIGHT * 2.8f);
    const Dummy& far = garage.AddDummy(centre + Vector3::LEFT * 3.6f);
    garage.AddOpponent(Mode::VS_TDM, centre + Vector3::BACK * 2.5f);
    garage.Step(1);
    EXPECT_GE(garage.Sent(HIT_PLAYER).size(), 3u);
    GameApp::GetInstance().GetGameMode() = {};
    garage.Step(0.5f);
    ASSERT_FALSE(near.hits.empty());
    EXPECT_TRUE(near.hits[0].record.criticalAttack);
    EXPECT_TRUE(far.hits.empty());
    EXPECT_EQ(near.hits[0].record.vehicleWeaponType, EVehicleWeaponType::ATV_MINI_SAW);
}

// The blood of a cut shows on what it cuts: a rider saw nothing of his saw but what it killed, as its blood came out
// at the middle of the level.
TEST_P(EveryCarrier, TheBloodOfItsCutShowsOnWhatItCuts) {
    Garage garage;
    const Vector3 centre = garage.Ride(GetParam()).GetPosition().Flat();
    Enemy& cut = garage.Spawn(EnemyType::STALKER, centre + Vector3::RIGHT * 2.6f);
    ASSERT_TRUE(garage.StepUntil([&] { return cut.InPlayingState(); }, 3));
    cut.SetMaxHp(10000000);
    cut.SetHp(cut.MaxHp());
    garage.Step(1);
    ASSERT_LT(cut.Hp(), cut.MaxHp());
    std::vector<Vector3> bloods;
    for (const Ref<ParticleEmitter>& drops : Scene::FindComponents<ParticleEmitter>()) {
        for (Ref<Object> effect = &drops->Owner(); effect; effect = effect->Parent()) {
            if (effect->Name().starts_with("HitBlood")) bloods.push_back(effect->Position());
        }
    }
    ASSERT_FALSE(bloods.empty());
    for (const Vector3& blood : bloods) {
        EXPECT_LT(Distance(blood.Flat(), cut.GetPosition().Flat()), 0.5f);
        EXPECT_GT(blood.y, cut.GetPosition().y);
    }
}

class EveryDrivenVehicle : public testing::TestWithParam<EVehicleType> {};

// Driven off the level, it falls, and far below the floor it is put back with its rider where it last stood.
TEST_P(EveryDrivenVehicle, IsPutBackWhenItFallsOutOfTheLevel) {
    Garage garage;
    Vehicle& carrier = garage.Ride(GetParam());
    garage.Step(0.5f);
    const Vector3 stood = carrier.GetPosition();
    carrier.GetObject()->SetPosition(stood + Vector3{90, 1, 0});
    float lowest = stood.y;
    ASSERT_TRUE(garage.StepUntil(
        [&] {
            lowest = std::min(lowest, carrier.GetPosition().y);
            return Distance(carrier.GetPosition(), stood) < 0.5f;
        },
        15))
        << "still falling at " << carrier.GetPosition().y;
    EXPECT_LT(lowest, stood.y - 20) << "it fell first";
    EXPECT_EQ(garage.Soldier().mVehicle->GetObject(), carrier.GetObject()) << "he still drives it";
}

// Driven flat out at a wall as thick as the cliffs at a level's edge, it stops at the wall with him in his seat.
TEST_P(EveryDrivenVehicle, StopsAtTheEdgeAtItsTopSpeed) {
    constexpr float SPEED_PERKS = 1;  // both vehicle-speed perks, 0.5 each
    constexpr float NEAR_FACE = 13;
    Garage garage;
    PlaceSolidWall({0, 5, NEAR_FACE + 2}, {20, 10, 4});
    Vehicle& carrier = garage.Ride(GetParam());
    carrier.SetSpeed(carrier.Speed() + SPEED_PERKS);
    garage.Key("w", true);
    float farthest = carrier.GetPosition().z;
    float widestGap = 0;
    const bool leftTheRange = garage.StepUntil(
        [&] {
            farthest = std::max(farthest, carrier.GetPosition().z);
            const float gap = Distance(garage.Soldier().GetPosition().Flat(), carrier.GetPosition().Flat());
            widestGap = std::max(widestGap, gap);
            return !garage.Soldier().mVehicle;
        },
        3);
    garage.Key("w", false);
    ASSERT_FALSE(leftTheRange) << "the ride ended";
    EXPECT_GT(farthest, NEAR_FACE - 2) << "it got to the wall";
    EXPECT_LT(farthest, NEAR_FACE) << "it kept out of the wall";
    EXPECT_LT(widestGap, 0.5f) << "he kept his seat";
    EXPECT_LT(garage.Soldier().GetPosition().z, NEAR_FACE);
}

INSTANTIATE_TEST_SUITE_P(Vehicles, EveryDrivenVehicle, testing::Values(ATV_MINI, ATV_LASER, LONG_SWORD));

INSTANTIATE_TEST_SUITE_P(Vehicles, EveryCarrier, testing::Values(ATV_MINI, ATV_LASER));

TEST(VehicleWeapon, ARocketThatAMenuHasShownFliesLiveAndWhole) {
    Garage garage;
    WeaponFx::PreviewProjectile(EffectPoolType::W8_FIST, {0, 30, 0}, {}, 0.5f, "");
    garage.Ride(ATV_LASER);
    garage.Step(1.5f);
    garage.Tap();
    const auto rockets = FiringRange::Shown(EffectPoolType::W8_FIST);
    ASSERT_EQ(rockets.size(), 2u);
    for (const Ref<Object>& rocket : rockets) {
        EXPECT_TRUE(rocket->GetComponent<ProjectileScript>()->Enabled());
        EXPECT_EQ(rocket->LocalScale(), Vector3::ONE);
    }
}

TEST(Vehicle, OnlineTheRideAndItsRocketsAreReported) {
    Garage garage;
    garage.AddOpponent(Mode::VS_TDM, {15, 0, -15});
    Vehicle& carrier = garage.Ride(ATV_LASER);
    garage.Tap();
    carrier.GetOff();
    carrier.GetOff();
    EXPECT_EQ(garage.Sent(GET_ON), std::vector<FiringRange::Bytes>{{3}});
    EXPECT_EQ(garage.Sent(FIRE_ROCKET).size(), 2u);
    EXPECT_EQ(garage.Sent(GET_OFF), std::vector<FiringRange::Bytes>{{1}});
}

TEST(Vehicle, ARemoteRiderOnlyShowsHisShotsAndOutstaysHisTime) {
    Garage garage;
    RemotePlayer& other = garage.AddOpponent(Mode::VS_TDM, {6, 0, 0});
    const Dummy& dummy = garage.AddDummy({6, 0, 10}, {4, 4, 4});
    Vehicle& turret = *garage.World().SpawnVehicle(RPG_TURRET);
    turret.SetRemoteRider(other);
    turret.GetOn();
    turret.FinishGetOn();
    other.SetState(Player::VEHICLE_IDLE_STATE);
    other.inputController->inputInfo.fire = true;
    turret.ReduceDuringTime(100);
    garage.Step(0.5f);
    EXPECT_FALSE(FiringRange::Shown(EffectPoolType::V2_TRAJECTORY).empty());
    EXPECT_TRUE(dummy.hits.empty());
    EXPECT_EQ(other.State, Player::VEHICLE_ATTACK_STATE);
    EXPECT_TRUE(garage.Sent(GET_ON).empty());
}

TEST(LongSword, AFriendMansTheRearGunUntilItFoldsAway) {
    Garage garage;
    RemotePlayer& driver = garage.AddOpponent(Mode::VS_TDM, {2, 0, -2});
    driver.Team = garage.Soldier().Team;
    LocalPlayer& gunner = garage.Soldier();
    Vehicle& longSword = garage.Ride(LONG_SWORD, driver);
    garage.Step(0.1f);
    ASSERT_EQ(gunner.GetNeighborLongSwordRider(), &driver);

    const VehicleLongSwordCannon& seat = garage.TakeGunSeat(driver, gunner);
    garage.TakeAim({8, 1, -20});
    garage.Step(1);
    garage.HoldFire(0.3f);
    EXPECT_FALSE(FiringRange::Shown(EffectPoolType::V2_TRAJECTORY).empty());
    const Vector3 barrel = seat.GetObject()->FindDescendant("Point_flame03")->Forward();
    EXPECT_LT(Angle(barrel, seat.GetRotationTransform()->Forward()), 5);
    EXPECT_LT(barrel.z, -0.8f);
    EXPECT_FALSE(Garage::IsShown(driver));

    longSword.GetOff();
    garage.ExpectOnFoot(gunner);
    garage.ExpectOnFoot(driver);
    EXPECT_EQ(garage.Sent(GET_OFF).size(), 1u);
}

// How near the eye comes to the parts of the vehicle, each measured in the space of the bone that carries it.
float Clearance(const Object& vehicle, const Vector3& eye) {
    float nearest = INFINITE;
    for (const Ref<Renderer>& renderer : vehicle.GetComponentsInChildren<Renderer>()) {
        auto* part = dynamic_cast<SkinnedMeshRenderer*>(renderer.Get());
        if (!part || part->Owner().Layer() != PhysicsLayer::VEHICLE) continue;
        for (int bone = 0; bone < Count(part->Bones()); ++bone) {
            const Bounds& box = part->mesh->BoneBounds()[bone];
            if (box.Size() == Vector3::ZERO) continue;
            const Vector3 local = part->BoneMatrix(bone).Inverse().TransformPoint(eye);
            nearest = std::min(nearest, Distance(box.ClosestPoint(local), local));
        }
    }
    return nearest;
}

TEST(LongSword, TheCameraLooksAroundWithoutCuttingIntoIt) {
    Garage garage;
    const Object& longSword = *garage.Ride(LONG_SWORD).GetObject();
    const Object& eye = ThirdPersonStandardCameraScript::OnMainCamera()->Owner();
    garage.Step(1);
    for (const float up : {0.0f, 120.0f, 5000.0f}) {
        InputEvents::MouseLook({0, up});
        garage.Step(0.5f);
        float nearest = INFINITE;
        for (int frame = 0; frame < 60; ++frame) {
            if (frame < 20) InputEvents::MouseLook({40, 0});
            garage.Step();
            nearest = std::min(nearest, Clearance(longSword, eye.Position()));
        }
        EXPECT_GT(nearest, 0.3f) << up;
        // Looking level, the view keeps its whole distance.
        if (up == 0) {
            EXPECT_GT(Distance(eye.Position(), garage.Soldier().GetPosition()), 4.4f);
        }
        InputEvents::MouseLook({0, -5000});
        garage.Step(0.5f);
    }
}

// The soldier climbs onto a friend's rear gun facing the way the friend drives: his view turns to look along the
// guns, which swing either way from there, and looking up does not put the eye under the gun mount.
TEST(LongSword, FromTheRearGunTheViewLooksAlongTheGunsAndKeepsOutOfThem) {
    Garage garage;
    RemotePlayer& driver = garage.AddOpponent(Mode::VS_TDM, {2, 0, -2});
    driver.Team = garage.Soldier().Team;
    const Vehicle& longSword = garage.Ride(LONG_SWORD, driver);
    const VehicleLongSwordCannon& seat = garage.TakeGunSeat(driver, garage.Soldier());
    const Object& eye = ThirdPersonStandardCameraScript::OnMainCamera()->Owner();
    garage.Step(0.5f);
    const Vector3 rest = -longSword.GetObject()->Forward().Flat();
    EXPECT_LT(Angle(eye.Forward().Flat(), rest), 2) << "backwards, along the guns";
    for (const float turn : {-40.0f, 40.0f}) {
        for (int frame = 0; frame < 30; ++frame) {
            InputEvents::MouseLook({turn, 0});
            garage.Step();
        }
        EXPECT_NEAR(Angle(eye.Forward().Flat(), rest), 70, 1) << turn << ": to the end of the swing";
        InputEvents::MouseLook({-turn * 30, 0});
        garage.Step(0.5f);
    }

    // The seat's pivot swings round with it and passes close by the parts itself; the eye may come no nearer.
    constexpr Vector3 SEAT_PIVOT{0, 0.7f, 1.5f};
    for (const float up : {120.0f, 5000.0f}) {
        InputEvents::MouseLook({0, up});
        garage.Step(0.5f);
        float worst = INFINITE;
        for (int frame = 0; frame < 60; ++frame) {
            if (frame < 20) InputEvents::MouseLook({40, 0});
            garage.Step();
            const float pivot =
                Clearance(*longSword.GetObject(), seat.GetRotationTransform()->TransformPoint(SEAT_PIVOT));
            worst = std::min(worst, Clearance(*longSword.GetObject(), eye.Position()) - std::min(pivot, 0.3f));
        }
        EXPECT_GT(worst, -0.02f) << up;
        InputEvents::MouseLook({-800, -5000});
        garage.Step(0.5f);
    }
}

TEST(LongSword, TheSeatIsFreedByItsGunnerAndEmptiedByAWreck) {
    Garage garage;
    RemotePlayer& gunner = garage.AddOpponent(Mode::VS_TDM, {2, 0, 2});
    const auto& longSword = dynamic_cast<VehicleLongSword&>(garage.Ride(LONG_SWORD));
    garage.TakeGunSeat(garage.Soldier(), gunner).GetOff();
    EXPECT_FALSE(longSword.GetSubRider());
    garage.ExpectOnFoot(gunner);
    EXPECT_TRUE(longSword.GetObject()->ActiveSelf());

    garage.TakeGunSeat(garage.Soldier(), gunner);
    garage.Soldier().GetOffVehicleImmediately(true);
    garage.ExpectOnFoot(gunner);
}

// A gun seat without its long sword has no driver to ride with: it opens, and lets its rider go at once.
TEST(LongSword, AGunSeatAloneSetsItsRiderDown) {
    Garage garage;
    garage.World().SpawnVehicle(garage.Soldier(), LONG_SWORD_CANNON);
    const Ref<Vehicle> seat = garage.Soldier().mVehicle;
    ASSERT_TRUE(seat);
    garage.ExpectOnFoot(garage.Soldier());
    EXPECT_EQ(seat->InnerState(), Vehicle::EInnerState::Close);
    EXPECT_FALSE(seat->GetObject()->ActiveSelf());
}

}  // namespace
}  // namespace zy

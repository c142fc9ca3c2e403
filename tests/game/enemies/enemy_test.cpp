#include <algorithm>
#include <cstdlib>

#include "enemy_helpers.h"
#include "engine/assets/resources.h"
#include "engine/core/scene.h"
#include "engine/math/shapes.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_body.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/enemies/enemy_scaling.h"
#include "game/enemies/kinds/stalker.h"
#include "game/frame/game_data_manager.h"
#include "game/missions/item_script.h"
#include "support/pictures.h"
#include "support/sheets.h"

namespace zy {
namespace {

void SetDroneRow(const std::string& cells) { SetTestSheet("EnemyList", "EnemyAll", "DRONE," + cells); }

// How deep the enemy's body stands inside the soldier's, in metres: 0 while they do not overlap.
float DepthInside(const Enemy& enemy, LocalPlayer& soldier) {
    const auto own = std::get<geometry::Capsule>(*WorldShape(*soldier.GetCharacterController()).AsConvex());
    float depth = 0;
    for (const Ref<Collider>& body : enemy.GetObject()->GetComponentsInChildren<Collider>()) {
        if (body->IsTrigger() || !WorldShape(*body).AsConvex()) continue;
        depth = std::max(depth, -geometry::GapBetween(own, *WorldShape(*body).AsConvex()).distance);
    }
    return depth;
}

// Steps for that long and tells how deep any of them stood inside the soldier at the end of a frame.
float DeepestInside(OpenBattle& battle, const std::vector<Enemy*>& enemies, float seconds) {
    float deepest = 0;
    std::ignore = battle.StepUntil(
        [&] {
            for (const Enemy* enemy : enemies) {
                if (enemy->InPlayingState()) deepest = std::max(deepest, DepthInside(*enemy, battle.Soldier()));
            }
            return false;
        },
        seconds);
    return deepest;
}

// Bodies that are pushed apart meet exactly, give or take a rounding.
constexpr float TOUCHING = 0.01f;

// Where the soldier stands against the lens, for placing a body beside it: `back` runs from him towards the lens along
// the ground and `right` to his right.
// An enemy's skin and the shader it wears while solid: how strongly it is drawn, 1 while solid.
struct Skin {
    explicit Skin(Enemy& enemy)
        : renderer(enemy.GetObject()->Find<Renderer>(enemy.GetMeshPath())),
          living(renderer->GetMaterial()->ShaderName()) {}
    bool Solid() const { return renderer->GetMaterial()->ShaderName() == living; }
    float Strength() const { return Solid() ? 1.0f : renderer->GetMaterial()->GetFloat("_AlphaAfterDead"); }

    Ref<Renderer> renderer;
    std::string living;
};

struct BesideTheLens {
    // Makes him hard to kill, lets the battle settle for half a second, and reads where he and the lens then stand.
    static BesideTheLens Settled(OpenBattle& battle) {
        MakeTough(battle.Soldier());
        battle.Step(0.5f);
        return BesideTheLens(battle);
    }
    explicit BesideTheLens(OpenBattle& battle)
        : soldier(battle.Soldier().GetPosition()),
          lens(Camera::Main()->Owner().Position()),
          back((lens - soldier).Flat().Normalized()),
          right(Cross(Vector3::UP, back).Normalized() * -1) {}
    Vector3 soldier;
    Vector3 lens;
    Vector3 back;
    Vector3 right;

    // Holds the body at its spot, facing him, for that long.
    void Hold(OpenBattle& battle, Enemy& enemy, Vector3 spot, float seconds) const {
        std::ignore = battle.StepUntil(
            [&] {
                enemy.SetPosition(spot);
                enemy.LookAtPointHorizontalAtOnce(soldier);
                return false;
            },
            seconds);
    }
    // How far the middle of its body stands off the line from the lens to his chest, and its body's radius.
    std::pair<float, float> OffTheLine(Enemy& enemy) const {
        const auto body = enemy.GetObject()->GetComponentInChildren<CapsuleCollider>();
        const Vector3 middle = body->Owner().TransformPoint(body->Center());
        return {SegmentDistance(middle, middle, lens, soldier + Vector3::UP * 1.2f), body->Radius()};
    }
};

// One place beside the lens to hold a body at, and what it is then drawn as there.
template <class Drawn>
struct Placed {
    const char* where;
    Vector3 spot;
    Drawn drawn;
};

TEST(EnemyScaling, CompoundsToLevel21AndIsLinearBeyond) {
    EXPECT_EQ(EnemyScaling::DamageFactor(0), 1);
    EXPECT_EQ(EnemyScaling::HpFactor(0), 1);
    EXPECT_NEAR(EnemyScaling::DamageFactor(21), 39.8, 0.1);
    EXPECT_NEAR(EnemyScaling::HpFactor(21), 21.0, 0.1);
    EXPECT_EQ(EnemyScaling::DamageFactor(22), 44);
    EXPECT_EQ(EnemyScaling::HpFactor(22), 22);
    EXPECT_EQ(EnemyScaling::LootFactor(40), 5);
}

TEST(Enemy, IsScaledByEliteRankAndLevel) {
    OpenBattle battle;
    SetDroneRow("100,4,false,1,10,0,0,0,10,20,30,1,3,2,2,5,0,0,ENERGY");
    const Enemy& elite = *battle.World().SpawnEnemy(EnemyType::DRONE, 1, {0, 0, 15}, true, false, 1, 1);
    EXPECT_EQ(elite.MaxHp(), 375);
    EXPECT_EQ(elite.mAttackDamages, (std::array{22, 44, 66}));
    EXPECT_EQ(elite.mRunSpeed, 6);
    EXPECT_EQ(elite.lootCash, 53);
    EXPECT_EQ(elite.GetPlayerDamageType(), PlayerDamageType::ENERGY);
}

TEST(Drone, RisesFromItsGraveUnhurtThenChasesAndBites) {
    OpenBattle battle;
    Enemy& drone = *battle.World().SpawnEnemy(EnemyType::DRONE, 1, {0, 0.2f, 12}, false, true, 1, 0);
    EXPECT_LT(drone.GetPosition().y, -1);
    Strike(battle, drone, 10);
    EXPECT_FALSE(IsHurt(drone));

    ASSERT_TRUE(Enters(battle, drone, Enemy::CATCHING_STATE(), 2));
    ASSERT_TRUE(Enters(battle, drone, Enemy::ATTACK_STATE(), 5));
    EXPECT_FALSE(IsHurt(battle.Soldier()));
    ASSERT_TRUE(Enters(battle, drone, Enemy::IDLE_STATE(), 2));
    EXPECT_EQ(battle.Soldier().MaxHp() - battle.Soldier().Hp(), drone.attackDamage) << "one swing hits once";

    Strike(battle, drone, 1);
    EXPECT_TRUE(drone.IsIn(Enemy::GOTHIT_STATE()));
    EXPECT_TRUE(
        battle.StepUntil([&] { return battle.Soldier().MaxHp() - battle.Soldier().Hp() > drone.attackDamage; }, 4));
}

TEST(Drone, GoesRoundAWall) {
    OpenBattle battle;
    // One of the arena's crates, four units wide, stands between them.
    battle.Soldier().SetPosition({27, 0, 23});
    Enemy& drone = battle.Spawn(EnemyType::DRONE, {27, 0, 31});
    EXPECT_TRUE(battle.StepUntil(
        [&] {
            const Vector3 fromCrate = Abs(drone.GetPosition() - Vector3{27, 0, 27});
            EXPECT_TRUE(fromCrate.x > 2 || fromCrate.z > 2);
            return IsHurt(battle.Soldier());
        },
        8));
}

TEST(Drone, PaysDropsMoneyFadesAndHandsItsBodyOn) {
    OpenBattle battle;
    SetDroneRow("50,4,false,1,10,1,120,120,10,10,10,1,1,0,1,1,0,0,MELEE");
    Enemy& drone = battle.Spawn(EnemyType::DRONE, {0, 0, 15});
    const Ref<Object> body = drone.GetObject();
    const std::shared_ptr<Material> skin = body->Find<Renderer>(drone.GetMeshPath())->GetMaterial();
    const std::string shader = skin->ShaderName();

    Strike(battle, drone, 50);
    Strike(battle, drone, 50);
    battle.Step();
    EXPECT_TRUE(drone.IsDead());
    EXPECT_EQ(battle.Soldier().Kills, 1);
    EXPECT_EQ(battle.Soldier().GetMonsterCash(), 10);
    EXPECT_EQ(battle.World().GetItemList().size(), 3u);

    ASSERT_TRUE(Enters(battle, drone, Enemy::FADE_OUT_STATE(), 2));
    battle.Step(1);
    EXPECT_NEAR(skin->GetFloat("_AlphaAfterDead"), 0.5f, 0.05f);
    ASSERT_TRUE(battle.StepUntil([&] { return battle.World().GetEnemies().empty(); }, 2));

    Enemy& next = battle.Spawn(EnemyType::DRONE, {0, 0, 8});
    EXPECT_EQ(next.GetObject(), body);
    EXPECT_EQ(skin->ShaderName(), shader);
    EXPECT_TRUE(next.UnitCanBeHitByRay({0, 1, 2}, 20));
    EXPECT_TRUE(battle.StepUntil([&] { return IsHurt(battle.Soldier()); }, 5));
}

TEST(Enemy, ACriticalKillBurstsOnlyOrdinaryBodies) {
    OpenBattle battle;
    struct Case {
        EnemyType type;
        bool elite, critical, bursts;
    };
    for (const Case& c : {Case{EnemyType::DRONE, false, true, true},
                          {EnemyType::DRONE, true, true, false},
                          {EnemyType::TANK, false, true, false},
                          {EnemyType::MYTH370, false, true, false},
                          {EnemyType::BANELING, true, false, true}}) {
        Enemy& enemy = battle.Spawn(c.type, {0, 0, 18}, c.elite);
        Strike(battle, enemy, enemy.Hp(), c.critical);
        battle.Step(0.1f);
        EXPECT_EQ(battle.World().GetEnemyByID(enemy.Name) == nullptr, c.bursts) << EnumName(c.type);
    }
}

TEST(Enemy, ASlowDownDoesNotStackAndWearsOff) {
    OpenBattle battle;
    Enemy& stalker = battle.Spawn(EnemyType::STALKER, {0, 0, 35});
    const float speed = stalker.mRunSpeed;
    stalker.SlowDownEffect();
    battle.Step(2);
    stalker.SlowDownEffect();
    battle.Step(2);
    EXPECT_FLOAT_EQ(stalker.mRunSpeed, speed * Enemy::SLOW_DOWN_EFFECT);
    battle.Step(1.1f);
    EXPECT_FLOAT_EQ(stalker.mRunSpeed, speed);
}

TEST(Enemy, AStunHoldsThroughHitsForTenSeconds) {
    OpenBattle battle;
    Enemy& drone = battle.Spawn(EnemyType::DRONE, {0, 0, 15});
    battle.Step(0.5f);
    drone.SetState(Enemy::STUN_STATE());
    const Vector3 position = drone.GetPosition();
    Strike(battle, drone, 1);
    battle.Step(9.8f);
    EXPECT_TRUE(drone.IsIn(Enemy::STUN_STATE()));
    EXPECT_LT(Distance(drone.GetPosition(), position), 0.3f);
    EXPECT_TRUE(Enters(battle, drone, Enemy::CATCHING_STATE(), 1));
}

// A body between the camera and the soldier would hide him: it is drawn see-through until it has moved on.
TEST(Enemy, ABodyInTheCamerasWayIsSeeThroughMeanwhile) {
    OpenBattle battle;
    MakeTough(battle.Soldier());
    battle.Step(0.5f);
    const Vector3 soldier = battle.Soldier().GetPosition();
    const Vector3 towardLens = (Camera::Main()->Owner().Position() - soldier).Flat().Normalized();
    Enemy& behind = battle.Spawn(EnemyType::TANK, soldier + towardLens * 3);
    Enemy& ahead = battle.Spawn(EnemyType::TANK, soldier - towardLens * 8);
    const auto skinOf = [](const Enemy& enemy) {
        return enemy.GetObject()->Find<Renderer>(enemy.GetMeshPath())->GetMaterial();
    };
    const std::string living = skinOf(ahead)->ShaderName();
    battle.Step(0.4f);
    EXPECT_NE(skinOf(behind)->ShaderName(), living);
    EXPECT_NEAR(skinOf(behind)->GetFloat("_AlphaAfterDead"), 0.3f, 0.01f);
    EXPECT_EQ(skinOf(ahead)->ShaderName(), living);

    behind.SetPosition(soldier + Vector3{20, 0, 0});
    battle.Step(0.4f);
    EXPECT_EQ(skinOf(behind)->ShaderName(), living);
    EXPECT_EQ(skinOf(behind)->GetFloat("_AlphaAfterDead"), 1);
}

// A soldier who outlives the test, settled, and the point on the floor `metres` from him towards the lens.
struct CamerasWay {
    Vector3 soldier, inTheWay;
};
CamerasWay OpenTheCamerasWay(OpenBattle& battle, float metres) {
    MakeTough(battle.Soldier());
    battle.Step(0.5f);
    const Vector3 soldier = battle.Soldier().GetPosition();
    return {soldier, soldier + (Camera::Main()->Owner().Position() - soldier).Flat().Normalized() * metres};
}

// A live body drawn see-through in the camera's way keeps its outline, inked, over its faint fill: as a flat wash its
// legs round him did not read. The outline is a thin part of what the body covers, and a dead one fades away whole.
TEST(Enemy, ABodyInTheCamerasWayKeepsItsOutline) {
    OpenBattle battle;
    const auto [soldier, inTheWay] = OpenTheCamerasWay(battle, 3.5f);
    Enemy& drone = battle.Spawn(EnemyType::DRONE, inTheWay);
    const Ref<Renderer> skin = drone.GetObject()->Find<Renderer>(drone.GetMeshPath());
    const std::string living = skin->GetMaterial()->ShaderName();
    std::ignore = battle.StepUntil(
        [&] {
            drone.SetPosition(inTheWay);
            drone.LookAtPointHorizontalAtOnce(soldier);
            return false;
        },
        0.5f);
    Material& paint = *skin->GetMaterial();
    ASSERT_NE(paint.ShaderName(), living) << "not see-through";
    ASSERT_LT(paint.GetFloat("_AlphaAfterDead"), 0.5f);
    const float edge = paint.GetFloat("_TraceEdge");
    EXPECT_GT(edge, 0.3f) << "no outline";
    const Image outlined = Display::Capture();
    paint.SetFloat("_TraceEdge", 0);
    const Image flat = Display::Capture();
    skin->SetEnabled(false);
    const Image without = Display::Capture();
    skin->SetEnabled(true);
    paint.SetFloat("_TraceEdge", edge);
    const int covered = ChangedPixels(outlined, without, 6);
    const int outline = ChangedPixels(outlined, flat, 24);
    ASSERT_GT(covered, 2000) << "the Drone is not in the picture";
    EXPECT_GT(outline, covered / 50) << "no outline";
    EXPECT_LT(outline, covered / 3) << "the whole body grew stronger, not its outline";

    Strike(battle, drone, drone.Hp());
    ASSERT_TRUE(Enters(battle, drone, Enemy::DEAD_STATE(), 1));
    battle.Step();
    if (skin->GetMaterial()->HasProperty("_TraceEdge")) {
        EXPECT_EQ(skin->GetMaterial()->GetFloat("_TraceEdge"), 0) << "a dead one keeps its outline";
    }
}

// A body that dies in the camera's way lies and fades as long as any other, from whole, and goes back to its pool no
// sooner: the camera draws nothing of it meanwhile, where a living one is drawn see-through, and draws it again once
// the body lies out of the way.
TEST(Enemy, ABodyThatDiesInTheCamerasWayFadesInItsOwnTime) {
    OpenBattle battle;
    const auto [soldier, inTheWay] = OpenTheCamerasWay(battle, 3);
    constexpr float FADE_SECONDS = 2;
    constexpr float SEE_THROUGH = 0.3f;
    constexpr float DEAD_IN_THE_WAY = 0;
    struct Case {
        const char* how;
        float movedOffAt;  // seconds into the fade, or never
    };
    for (const Case& c : {Case{"in the way throughout", 10}, Case{"moved out of the way half way", 1}}) {
        SCOPED_TRACE(c.how);
        Enemy& tank = battle.Spawn(EnemyType::TANK, inTheWay);
        const std::shared_ptr<Material> skin = tank.GetObject()->Find<Renderer>(tank.GetMeshPath())->GetMaterial();
        const std::string living = skin->ShaderName();
        battle.Step(0.4f);
        ASSERT_NEAR(skin->GetFloat("_AlphaAfterDead"), SEE_THROUGH, 0.01f);
        Strike(battle, tank, tank.Hp());
        ASSERT_TRUE(Enters(battle, tank, Enemy::DEAD_STATE(), 1));
        ASSERT_TRUE(Enters(battle, tank, Enemy::FADE_OUT_STATE(), 3.1f));
        EXPECT_NEAR(skin->GetFloat("_AlphaAfterDead"), DEAD_IN_THE_WAY, 0.01f) << "it lay faded away for the camera";

        // How far from what the fade and the camera make of it the body is drawn, at the worst, and when.
        float worst = 0;
        float worstAt = 0;
        const float from = Time::Now();
        while (tank.GetObject()->ActiveSelf() && Time::Now() - from < FADE_SECONDS + 1) {
            if (Time::Now() - from >= c.movedOffAt && Distance(tank.GetPosition(), inTheWay) < 1) {
                tank.SetPosition(soldier + Vector3{20, 0, 0});
            }
            battle.Step();
            const float into = Time::Now() - from;
            if (!tank.GetObject()->ActiveSelf()) break;
            // The camera comes back to a body out of its way within a third of a second.
            const bool cameraSettled = into < c.movedOffAt || into > c.movedOffAt + 0.33f;
            const float camera = into < c.movedOffAt ? DEAD_IN_THE_WAY : 1;
            const float off = std::abs(skin->GetFloat("_AlphaAfterDead") - camera * (1 - into / FADE_SECONDS));
            if (cameraSettled && off > worst) {
                worst = off;
                worstAt = into;
            }
        }
        EXPECT_LT(worst, 0.02f) << "drawn so " << worstAt << " s into the fade";
        EXPECT_NEAR(Time::Now() - from, FADE_SECONDS, 0.05f) << "back in its pool after that long";
        EXPECT_EQ(skin->ShaderName(), living) << "the pooled body is whole again";
        EXPECT_EQ(skin->GetFloat("_AlphaAfterDead"), 1);
    }
}

// A body killed at his feet a step before him lies beyond him as the lens sees it and hides nothing of him: it lies
// whole through its fall, as one anywhere else does, where it lay at half strength round his legs, a faint spider that
// no shot could hit, as a living one there is drawn. One killed between the lens and him fades away, as before.
TEST(Enemy, ABodyDeadAtHisFeetIsNoGhost) {
    OpenBattle battle;
    const BesideTheLens at = BesideTheLens::Settled(battle);
    const auto [soldier, lens, back, right] = at;
    using Case = Placed<float>;  // how strongly the dead body is drawn
    for (const Case& c : {Case{"at his feet before him", soldier - back * 0.8f + right * 0.3f, 1},
                          Case{"in the camera's way", soldier + back * 1.2f, 0}}) {
        Enemy& drone = battle.Spawn(EnemyType::DRONE, c.spot);
        const Skin skin(drone);
        at.Hold(battle, drone, c.spot, 0.4f);
        ASSERT_GT(Distance(lens, drone.GetPosition()), 2.5f) << c.where;
        Strike(battle, drone, drone.Hp());
        ASSERT_TRUE(Enters(battle, drone, Enemy::DEAD_STATE(), 1)) << c.where;
        at.Hold(battle, drone, c.spot, 0.6f);
        EXPECT_NEAR(skin.Strength(), c.drawn, 0.01f) << c.where;
        drone.Destroy();
        battle.Step(0.1f);
    }
}

// A big body that bites him from behind, beside the lens, stands off the line to him, but its legs and claws reach
// round the lens and would fill the picture: it is drawn see-through too. The same body at his side, well clear of the
// lens, stays solid.
TEST(Enemy, ABodyWhoseLimbsReachTheLensIsSeeThrough) {
    OpenBattle battle;
    const BesideTheLens at = BesideTheLens::Settled(battle);
    const auto [soldier, lens, back, right] = at;
    using Case = Placed<bool>;  // drawn see-through
    for (const Case& c : {Case{"beside the lens", lens.WithY(soldier.y) + right * 1.6f + back * 0.2f, true},
                          Case{"at his side", soldier + right * 2.2f - back * 0.5f, false}}) {
        Enemy& drone = battle.Spawn(EnemyType::DRONE, c.spot);
        const Ref<Renderer> skin = drone.GetObject()->Find<Renderer>(drone.GetMeshPath());
        const std::string living = skin->GetMaterial()->ShaderName();
        at.Hold(battle, drone, c.spot, 0.4f);
        // Its body is off the line from the lens to his chest: only its limbs can make it count.
        const auto [off, radius] = at.OffTheLine(drone);
        EXPECT_GT(off, radius + 0.6f) << c.where;
        EXPECT_EQ(skin->GetMaterial()->ShaderName() != living, c.drawn) << c.where;
        if (c.drawn) {
            EXPECT_NEAR(skin->GetMaterial()->GetFloat("_AlphaAfterDead"), 0.3f, 0.01f) << c.where;
        }
        drone.Destroy();
        battle.Step(0.1f);
    }
}

// A tank that reaches the lens is drawn see-through, and stays so while it sways on its tracks a few decimetres either
// side of where it starts to count: back and forth there it went solid over half the picture for a fifth of a second
// at a time. Well clear of the lens it is solid again, and where it sways it is solid too for one that comes from afar.
TEST(Enemy, ATankSwayingBesideTheLensDoesNotFlickerSolid) {
    OpenBattle battle;
    const BesideTheLens at = BesideTheLens::Settled(battle);
    const auto [soldier, lens, back, right] = at;
    Enemy& tank = battle.Spawn(EnemyType::TANK, soldier + right * 20);
    const Skin skin(tank);
    const auto alpha = [&] { return skin.Strength(); };
    // Where, on the line out to his right from the lens, its drawn body comes that near the lens.
    const Vector3 start = lens.WithY(soldier.y) + right * 6;
    at.Hold(battle, tank, start, 0.2f);
    const Bounds body = skin.renderer->WorldBounds();
    const auto spotAt = [&](float gap) {
        float out = 6;
        while (out > 0 && Distance(lens, Bounds{body.min - right * (6 - out), body.max - right * (6 - out)}
                                             .ClosestPoint(lens)) > gap) {
            out -= 0.02f;
        }
        return lens.WithY(soldier.y) + right * out;
    };
    const Vector3 near = spotAt(0.7f), edge = spotAt(1.4f), far = spotAt(4);

    at.Hold(battle, tank, edge, 0.5f);
    EXPECT_EQ(alpha(), 1) << "come from afar, it does not count there";
    at.Hold(battle, tank, near, 0.5f);
    ASSERT_NEAR(alpha(), 0.3f, 0.01f);
    float most = 0;
    for (int sway = 0; sway < 10; ++sway) {
        at.Hold(battle, tank, sway % 2 ? near : edge, 0.1f);
        most = std::max(most, alpha());
    }
    EXPECT_LT(most, 0.32f) << "swaying beside the lens";
    at.Hold(battle, tank, far, 0.5f);
    EXPECT_EQ(alpha(), 1);
}

// A Stalker that leaps onto the lens lies over all the picture: it is see-through in the frame it lands there, where
// one that comes near the lens fades over a fifth of a second.
TEST(Enemy, ABodyThatLandsOnTheLensIsSeeThroughAtOnce) {
    OpenBattle battle;
    const BesideTheLens at = BesideTheLens::Settled(battle);
    const auto [soldier, lens, back, right] = at;
    Enemy& stalker = battle.Spawn(EnemyType::STALKER, soldier + right * 20);
    const Skin skin(stalker);
    at.Hold(battle, stalker, soldier + right * 20, 0.3f);
    ASSERT_TRUE(skin.Solid());
    stalker.SetPosition(lens.WithY(soldier.y));
    battle.Step();
    ASSERT_FALSE(skin.Solid());
    EXPECT_NEAR(skin.Strength(), 0.3f, 0.01f);
}

// A Stalker beside the soldier and nearer the lens than he is stands off the line to him, and its limbs keep clear of
// the lens, but solid it would fill that side of the picture. It fades where it stands nearer the lens than he does,
// down to a ghost, so that it still shows; the same body level with him at his side stays solid.
TEST(Enemy, ALimbNearerTheLensThanTheSoldierIsDrawnFaint) {
    OpenBattle battle;
    const BesideTheLens at = BesideTheLens::Settled(battle);
    const auto [soldier, lens, back, right] = at;
    // Pixels of the picture that the body changes by more than a third of the scale.
    const auto changed = [](const Image& a, const Image& b) { return ChangedPixels(a, b, 85); };
    struct Case {
        const char* where;
        Vector3 spot;
        bool faint;
    };
    for (const Case& c : {Case{"beside the lens", soldier + right * 2.8f + back * 2.2f, true},
                          Case{"at his side", soldier + right * 2.2f - back * 0.5f, false}}) {
        SCOPED_TRACE(c.where);
        Enemy& stalker = battle.Spawn(EnemyType::STALKER, c.spot);
        const Ref<Renderer> skin = stalker.GetObject()->Find<Renderer>(stalker.GetMeshPath());
        const std::string living = skin->GetMaterial()->ShaderName();
        at.Hold(battle, stalker, c.spot, 0.5f);
        const auto [off, radius] = at.OffTheLine(stalker);
        EXPECT_GT(off, radius + 0.6f);
        const auto body = stalker.GetObject()->GetComponentInChildren<CapsuleCollider>();
        EXPECT_GT(Distance(body->Owner().TransformPoint(body->Center()), lens), 2.5f);
        const std::shared_ptr<Material> material = skin->GetMaterial();
        // Not the ghost of a body in the way or among the lens's limbs, which is faint all over.
        if (material->ShaderName() != living) {
            EXPECT_NEAR(material->GetFloat("_AlphaAfterDead"), 1, 0.01f);
        }
        const Image drawn = Display::Capture();
        const bool fading = material->ShaderName() != living;
        const float floor = fading ? material->GetFloat("_NearFloor") : 1;
        if (fading) material->SetFloat("_NearFloor", 1);
        const Image solid = Display::Capture();
        if (fading) material->SetFloat("_NearFloor", floor);
        skin->SetEnabled(false);
        const Image without = Display::Capture();
        skin->SetEnabled(true);
        const int solidly = changed(without, solid);
        EXPECT_GT(solidly, without.width * without.height / 40) << "solid, it covers a good part of the picture";
        if (c.faint) {
            EXPECT_LT(changed(without, drawn), solidly / 3);
        } else {
            EXPECT_GT(changed(without, drawn), solidly * 9 / 10);
        }
        stalker.Destroy();
        battle.Step(0.1f);
    }
}

// Limbs beside the lens change only the picture, so a step that draws nothing leaves them alone; the next frame drawn
// fades the body for all the time stepped since, as far as it would have faded drawn after every step, and a frame
// drawn again without a step between fades it no further.
TEST(Enemy, LimbsBesideTheLensAreLookedAtOnlyWhenAFrameIsDrawn) {
    OpenBattle battle;
    const BesideTheLens at = BesideTheLens::Settled(battle);
    const Vector3 spot = at.soldier + at.right * 2.8f + at.back * 2.2f;
    Enemy& stalker = battle.Spawn(EnemyType::STALKER, spot);
    const std::shared_ptr<Material> material = stalker.GetObject()->Find<Renderer>(stalker.GetMeshPath())->GetMaterial();
    const std::string living = material->ShaderName();
    const float from = Time::Now();
    at.Hold(battle, stalker, spot, 0.1f);
    EXPECT_EQ(material->ShaderName(), living) << "a step looked at its limbs";
    const float partly = 1 - 3.5f * (Time::Now() - from);
    for (int frame = 0; frame < 2; ++frame) {
        Display::Draw();
        ASSERT_NE(material->ShaderName(), living);
        EXPECT_NEAR(material->GetFloat("_NearFloor"), partly, 0.06f) << "frame " << frame;
    }
    at.Hold(battle, stalker, spot, 0.5f);
    EXPECT_NEAR(material->GetFloat("_NearFloor"), partly, 0.06f) << "a step looked at its limbs";
    Display::Draw();
    EXPECT_NEAR(material->GetFloat("_NearFloor"), 0.3f, 0.01f);
}

// A Drone at his heels, nearer the lens than he is and off the line to him, shows the picture its legs and back at the
// bottom edge: faded by the lens's nearness like any body beside the lens, to a trace, it reads as nothing where it is
// about to bite him. Within biting reach it keeps a biter's strength, as one at his heels in the lens's way does:
// solid by him, and no fainter than 0.45 where it stands well before him, by its depth over 3 m; one beside the lens
// out of reach still fades to the trace, and one that comes in from there to his heel keeps a biter's strength again.
TEST(Enemy, ABiterAtHisHeelsBesideTheLensKeepsABitersStrength) {
    OpenBattle battle;
    const BesideTheLens at = BesideTheLens::Settled(battle);
    const auto [soldier, lens, back, right] = at;
    using Case = Placed<float>;  // the lens's floor under its fade
    Enemy& drone = battle.Spawn(EnemyType::DRONE, soldier + right * 20);
    const Skin skin(drone);
    for (const Case& c : {Case{"at his right heel", soldier + right * 1.4f + back * 1.2f, 0.45f},
                          Case{"at his right side", soldier + right * 1.6f + back * 0.5f, 0.45f},
                          Case{"beside the lens, out of reach", soldier + right * 2.6f + back * 2.6f, 0.3f},
                          Case{"come in to his heel", soldier + right * 1.4f + back * 1.2f, 0.45f}}) {
        SCOPED_TRACE(c.where);
        at.Hold(battle, drone, c.spot, 0.5f);
        Display::Draw();
        const auto [off, radius] = at.OffTheLine(drone);
        ASSERT_GT(off, radius + 0.3f) << "in the lens's way";
        EXPECT_NEAR(skin.Strength(), 1, 0.01f);
        ASSERT_FALSE(skin.Solid()) << "not faded for the lens";
        const std::shared_ptr<Material> paint = skin.renderer->GetMaterial();
        EXPECT_NEAR(paint->GetFloat("_NearFloor"), c.drawn, 0.02f);
        // A biter fades by its depth before him over a longer way, so that what stands level with him stays solid.
        EXPECT_NEAR(paint->GetFloat("_FadeBeforeFocus"), c.drawn > 0.3f ? 3 : 1.2f, 0.01f);
    }
}

// However a creature comes at him, by a leap, a spin or a dash, it ends beside the soldier and not inside him.
TEST(Enemy, NoBodyStandsInsideTheSoldier) {
    OpenBattle battle;
    MakeTough(battle.Soldier());
    for (const EnemyType type : {EnemyType::DRONE, EnemyType::STALKER, EnemyType::TANK, EnemyType::DEMSTER}) {
        Enemy& enemy = battle.Spawn(type, battle.Soldier().GetPosition() + Vector3{0.3f, 0, 0.2f});
        battle.Step();
        const float radius = enemy.GetObject()->GetComponentInChildren<CapsuleCollider>()->Radius();
        float least = Enemy::FAR_AWAY;
        EXPECT_FALSE(battle.StepUntil(
            [&] {
                least = std::min(least, Distance(enemy.GetPosition().Flat(), battle.Soldier().GetPosition().Flat()));
                return false;
            },
            6));
        EXPECT_GT(least, radius) << EnumName(type);
        enemy.Destroy();
    }
}

// A biter that runs up to him, and a Stalker that leaps onto him, stop where their bodies meet his: at the end of no
// frame does one stand inside him, whatever moved it in that frame.
TEST(Enemy, AMeleeEnemyClosingInStopsAtHisBody) {
    OpenBattle battle;
    MakeTough(battle.Soldier());
    for (const EnemyType type : {EnemyType::DRONE, EnemyType::STALKER, EnemyType::SCORPION, EnemyType::DEMSTER}) {
        Enemy& enemy = battle.Spawn(type, battle.Soldier().GetPosition() + Vector3{0, 0, 7});
        EXPECT_LT(DeepestInside(battle, {&enemy}, 8), TOUCHING) << EnumName(type);
        enemy.Destroy();
        battle.Step();
    }
}

// A leap aims at the middle of him; it lands with the Stalker's body against his.
TEST(Stalker, LandsALeapBesideHimAndNotOnHim) {
    OpenBattle battle;
    MakeTough(battle.Soldier());
    for (const float distance : {3.0f, 6.0f}) {
        Enemy& stalker = battle.Spawn(EnemyType::STALKER, battle.Soldier().GetPosition() + Vector3{0, 0, distance});
        ASSERT_TRUE(battle.StepUntil([&] { return static_cast<bool>(stalker.GetCurrentTarget()); }, 2));
        stalker.SetState(Stalker::JUMP_ATTACK_STATE());
        EXPECT_LT(DeepestInside(battle, {&stalker}, StalkerParameter::JUMP_ATTACK_DURATION), TOUCHING) << distance;
        EXPECT_LT(Distance(stalker.GetPosition().Flat(), battle.Soldier().GetPosition().Flat()), 2.5f)
            << "it still lands within reach of him";
        stalker.Destroy();
        battle.Step();
    }
}

// A swarm that closes in from all round crowds about him, each body at his and none inside it.
TEST(Enemy, SeveralAtOnceDoNotStackInsideHim) {
    OpenBattle battle;
    MakeTough(battle.Soldier());
    std::vector<Enemy*> swarm;
    for (int i = 0; i < 10; ++i) {
        const Vector3 offset = Quaternion::Euler(0, 36.0f * i, 0) * Vector3{0, 0, 6};
        swarm.push_back(
            &battle.Spawn(i % 2 ? EnemyType::STALKER : EnemyType::DRONE, battle.Soldier().GetPosition() + offset));
    }
    EXPECT_LT(DeepestInside(battle, swarm, 10), TOUCHING);
}

}  // namespace
}  // namespace zy

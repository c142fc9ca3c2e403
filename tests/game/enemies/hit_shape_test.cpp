#include <algorithm>
#include <cmath>
#include <vector>

#include "enemy_helpers.h"
#include "engine/animation/animation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "game/frame/damage_property.h"
#include "game/frame/physics_layer.h"
#include "game/weapons/bullet_script.h"
#include "game/weapons/projectile_script.h"
#include "support/firing_range.h"

namespace zy {
namespace {

// The points of a Tank's skin, where its bones have put them this frame, that stand above the capsule of its body
// along the middle of its back: the spikes there, not its head's horn nor its shoulders'.
std::vector<Vector3> SpikesOverTheBody(const Enemy& tank) {
    const Object& root = *tank.GetObject();
    const Ref<CapsuleCollider> body = root.Find<CapsuleCollider>("Hitbox");
    const float scale = root.WorldScale().x;
    const float top = body->Owner().TransformPoint(body->Center()).y + body->Radius() * scale;
    const auto skin = root.GetComponentInChildren<SkinnedMeshRenderer>();
    const int bones = Count(skin->Bones());
    std::vector<Vector3> points;
    for (const Vertex& vertex : skin->mesh->vertices) {
        if (vertex.bone >= bones) continue;
        const Vector3 point = skin->BoneMatrix(vertex.bone).TransformPoint(vertex.position);
        const Vector3 local = root.InverseTransformPoint(point) * scale;
        if (point.y > top && std::abs(local.x) < 0.6f * scale && local.z < 1.2f * scale) points.push_back(point);
    }
    return points;
}

// Played by hand, a hauler's back spikes showed over a ramp's edge and the shots at them met nothing. A soldier 12 m
// off stands behind a wall 4 m before the Tank, whose edge hides its body up to the top of its body's capsule, and
// fires over that edge at every point of the spikes that shows over it: each shot meets the Tank, at the spike or half
// a metre past it at most. A level shot a quarter of a metre over their highest point still meets nothing, and one at
// its middle the wall.
TEST(Tank, ShotsOverAWallsEdgeMeetItsBackSpikes) {
    for (const bool elite : {false, true}) {
        OpenBattle battle;
        MakeTough(battle.Soldier());
        const Vector3 soldier = battle.Soldier().GetPosition();
        const Vector3 at = soldier + Vector3{0, 0, 16};
        Enemy& tank = battle.Spawn(EnemyType::TANK, at, elite);
        const auto hold = [&](float seconds) {
            std::ignore = battle.StepUntil(
                [&] {
                    tank.SetPosition(at);
                    tank.LookAtPointHorizontalAtOnce(soldier);
                    return false;
                },
                seconds);
        };
        hold(0.5f);
        const Ref<CapsuleCollider> body = tank.GetObject()->Find<CapsuleCollider>("Hitbox");
        ASSERT_TRUE(body);
        const Vector3 middle = body->Owner().TransformPoint(body->Center());
        const float bodyTop = middle.y + body->Radius() * tank.GetObject()->WorldScale().x;

        struct Side {
            const char* name;
            Vector3 out;  // from the Tank towards the soldier who fires
        };
        const std::vector<Side> sides = {
            {"ahead", Vector3::BACK}, {"behind", Vector3::FORWARD}, {"right", Vector3::LEFT}, {"left", Vector3::RIGHT}};
        constexpr float SHOOTER = 12, WALL = 4, SHOULDER = 1.5f;
        std::vector<Ref<Object>> walls;
        for (const Side& side : sides) {
            const float edge = bodyTop + (at.y + SHOULDER - bodyTop) * (WALL / SHOOTER);
            const Ref<Object> wall = Object::Create("Wall");
            wall->SetLayer(PhysicsLayer::WALL_AGAINST_BULLET);
            wall->SetPosition(at.WithY(edge / 2) + side.out * WALL);
            const bool across = side.out.x == 0;
            wall->AddComponent<BoxCollider>()->SetSize({across ? 8 : 0.3f, edge, across ? 0.3f : 8});
            walls.push_back(wall);
        }
        hold(0.1f);

        const std::vector<Vector3> spikes = SpikesOverTheBody(tank);
        ASSERT_GT(spikes.size(), 20u) << "elite " << elite;
        const float highest = std::ranges::max(spikes, {}, &Vector3::y).y;
        const auto meets = [&](Vector3 from, Vector3 to) -> std::optional<RayHit> {
            return Physics::Raycast({from, to - from}, Distance(from, to) + 5, PhysicsLayer::SHOT_MASK);
        };
        const auto isTank = [&](const std::optional<RayHit>& hit) {
            return hit && Enemy::GetRootObjectByCollider(*hit->collider) == tank.GetObject();
        };
        for (const Side& side : sides) {
            const Vector3 shooter = at.WithY(at.y + SHOULDER) + side.out * SHOOTER;
            const auto atMiddle = meets(shooter, middle);
            ASSERT_TRUE(atMiddle && atMiddle->collider->Owner().Layer() == PhysicsLayer::WALL_AGAINST_BULLET)
                << side.name << ": the wall hides its body";
            int shown = 0, missed = 0;
            for (const Vector3& spike : spikes) {
                const auto hit = meets(shooter, spike);
                const bool hidden = hit && hit->collider->Owner().Layer() == PhysicsLayer::WALL_AGAINST_BULLET &&
                                    hit->distance < Distance(shooter, spike);
                if (hidden) continue;
                ++shown;
                if (!isTank(hit) || hit->distance > Distance(shooter, spike) + 0.5f) ++missed;
            }
            ASSERT_GT(shown, Count(spikes) / 2) << side.name << ", elite " << elite << ": shown over the edge";
            EXPECT_EQ(missed, 0) << side.name << ", elite " << elite << ": of " << shown << " points over the edge";
            const Vector3 over = at.WithY(highest + 0.25f);
            EXPECT_FALSE(isTank(meets(over + side.out * SHOOTER, over)))
                << side.name << ", elite " << elite << ": over its spikes";
        }
        for (const Ref<Object>& wall : walls) Destroy(wall);
    }
}

// A beam goes through every body on its way, and each body it passes takes the blow once: one fired down along a Tank's
// back passes through the shape over its spikes and on into its body's, and took the blow twice. Two Tanks stand one
// behind the other: a beam level through both bodies, and one down through the nearer one's spikes and body and on
// into the farther one's body, take as much from the one as from the other; a bullet fired down at the spikes strikes
// the nearer one and stops.
TEST(Tank, ABeamThroughItsSpikesAndItsBodyMeetsItOnce) {
    OpenBattle battle;
    const Vector3 soldier = battle.Soldier().GetPosition();
    const std::vector<Vector3> places = {soldier + Vector3{0, 0, 14}, soldier + Vector3{0, 0, 20}};
    std::vector<Enemy*> tanks;
    for (const Vector3& at : places) tanks.push_back(&battle.Spawn(EnemyType::TANK, at));
    const auto hold = [&](float seconds) {
        std::ignore = battle.StepUntil(
            [&] {
                for (size_t i = 0; i < tanks.size(); ++i) {
                    tanks[i]->SetPosition(places[i]);
                    tanks[i]->LookAtPointHorizontalAtOnce(places[i] + Vector3::FORWARD);
                }
                return false;
            },
            seconds);
    };
    hold(0.5f);
    const auto middleOf = [](const Enemy& tank, int shape) {
        const auto shapes = tank.GetObject()->GetComponentsInChildren<CapsuleCollider>();
        return shapes.at(shape)->Owner().TransformPoint(shapes.at(shape)->Center());
    };
    ASSERT_EQ(tanks[0]->GetObject()->GetComponentsInChildren<CapsuleCollider>().size(), 2u);
    const Vector3 body = middleOf(*tanks[0], 0), spikes = middleOf(*tanks[0], 1);
    ASSERT_GT(spikes.y, body.y + 1.5f);

    constexpr int BLOW = 100;
    struct Case {
        const char* name;
        Vector3 from, through;
        bool beam, throughSpikes;
    };
    // The spikes of the nearer Tank, then the body of the farther one at the same drop: from above and behind the
    // line down through both.
    const Vector3 down = (body + Vector3{0, 0, 6}) - spikes;
    const std::vector<Case> cases = {
        {"a beam level through both bodies", body - Vector3{0, 0, 8}, body, true, false},
        {"a beam down through spikes and body", spikes - down * 2, spikes, true, true},
        {"a bullet down at the spikes", spikes - down * 2, spikes, false, true},
    };
    for (const Case& shot : cases) {
        for (Enemy* tank : tanks) {
            MakeTough(*tank);
            tank->SetHp(tank->MaxHp() / 2);
        }
        hold(0.4f);
        const Ray ray{shot.from, (shot.through - shot.from).Normalized()};
        std::vector<Ref<Object>> met;
        for (const RayHit& hit : Physics::RaycastAll(ray, 100, PhysicsLayer::SHOT_MASK)) {
            met.push_back(Enemy::GetRootObjectByCollider(*hit.collider));
        }
        const auto shapesMet = [&](const Enemy& tank) { return std::ranges::count(met, tank.GetObject()); };
        const std::vector<int> before = {tanks[0]->Hp(), tanks[1]->Hp()};
        DamageProperty blow(battle.Soldier(), BLOW);
        blow.isLocal = true;
        BulletRay::For(&battle.Soldier())->ShootDetect(blow, {ray}, 0, nullptr, 100, 0, 1, shot.beam);
        const int nearer = before[0] - tanks[0]->Hp(), farther = before[1] - tanks[1]->Hp();
        EXPECT_GT(nearer, 0) << shot.name;
        if (shot.beam) {
            EXPECT_EQ(farther, nearer) << shot.name << ": the nearer Tank's shapes met " << shapesMet(*tanks[0])
                                       << ", the farther's " << shapesMet(*tanks[1]);
        } else {
            EXPECT_EQ(farther, 0) << shot.name;
        }
        if (shot.throughSpikes) {
            EXPECT_EQ(shapesMet(*tanks[0]), 2) << shot.name << ": through both shapes of the nearer one";
        }
    }
}

// A Stalker held in its slash at the given share of the clip, where its lunge carries it furthest: the clip is posed
// anew after every frame, so that nothing its mind plays in between moves it.
struct Slashing {
    static constexpr float LUNGE = 0.55f;
    Battle& battle;
    Enemy& stalker;
    Vector3 at;
    Vector3 facing;

    void Hold(float seconds) {
        std::ignore = battle.StepUntil(
            [&] {
                Pose();
                return false;
            },
            seconds);
        Pose();
    }

    void Pose() {
        stalker.SetPosition(at);
        stalker.LookAtPointHorizontalAtOnce(at + facing);
        Animation& animation = *stalker.GetObject()->GetComponent<Animation>();
        animation.Play("attack");
        animation.State("attack")->SetNormalizedTime(LUNGE);
        animation.Sample();
    }
};

// The points of a Stalker's skin on the named bones, where its bones have put them this frame.
std::vector<Vector3> SkinOn(const Enemy& stalker, const std::vector<std::string>& boneNames) {
    const auto skin = stalker.GetObject()->GetComponentInChildren<SkinnedMeshRenderer>();
    const int bones = Count(skin->Bones());
    std::vector<Vector3> points;
    for (const Vertex& vertex : skin->mesh->vertices) {
        if (vertex.bone >= bones || !Contains(boneNames, skin->Bones()[vertex.bone]->Name())) continue;
        points.push_back(skin->BoneMatrix(vertex.bone).TransformPoint(vertex.position));
    }
    return points;
}

// Played by hand, a Stalker's head filled the middle of the firing view in its slash, and the shots at it met nothing:
// its slash lunges it forward, its head some two metres ahead of its feet and its blades three, out of the capsule
// round its body, which stays. Held at the height of its lunge, it is fired at level from either side, from ahead at
// an angle and from above, at every point of its head, neck and blades: each shot meets it, at the point or a little
// past it, while a level shot from the side a quarter of a metre over its highest point still meets nothing.
TEST(Stalker, ShotsMeetItsHeadAndBladesInItsLunge) {
    for (const bool elite : {false, true}) {
        OpenBattle battle;
        MakeTough(battle.Soldier());
        const Vector3 at = battle.Soldier().GetPosition() + Vector3{0, 0, 12};
        Slashing slash{battle, battle.Spawn(EnemyType::STALKER, at, elite), at, Vector3::RIGHT};
        MakeTough(slash.stalker);
        slash.Hold(0.5f);
        const Object& root = *slash.stalker.GetObject();
        ASSERT_TRUE(root.GetComponent<CapsuleCollider>());
        const Ref<CapsuleCollider> body = root.GetComponent<CapsuleCollider>();
        const float front = body->Center().z + body->Radius();  // in its own space
        struct Part {
            const char* name;
            std::vector<std::string> bones;
        };
        const std::vector<Part> parts = {{"head", {"Bip01 Head", "Bip01 Jaw"}},
                                         {"neck", {"Bip01 Neck"}},
                                         {"blades", {"Bip01 L Blade", "Bip01 R Blade"}}};
        std::vector<Vector3> all;
        for (const Part& part : parts) {
            const std::vector<Vector3> points = SkinOn(slash.stalker, part.bones);
            ASSERT_GT(points.size(), 10u) << part.name;
            // The lunge carries each of them past the front of the body's capsule.
            float ahead = -99;
            for (const Vector3& point : points) ahead = std::max(ahead, root.InverseTransformPoint(point).z);
            EXPECT_GT(ahead, front + 0.3f) << part.name << " in the lunge";
            all.insert(all.end(), points.begin(), points.end());
        }
        const auto meets = [&](Vector3 from, Vector3 to) -> std::optional<RayHit> {
            return Physics::Raycast({from, to - from}, Distance(from, to) + 5, PhysicsLayer::SHOT_MASK);
        };
        const auto isStalker = [&](const std::optional<RayHit>& hit) {
            return hit && Enemy::GetRootObjectByCollider(*hit->collider) == slash.stalker.GetObject();
        };
        struct Side {
            const char* name;
            Vector3 out;  // from the Stalker towards the soldier who fires, in its own space
        };
        const std::vector<Side> sides = {{"its left", Vector3::LEFT},
                                         {"its right", Vector3::RIGHT},
                                         {"ahead at 35 degrees", Vector3{0.57f, 0, 0.82f}},
                                         {"above", Vector3{0.3f, 0.9f, 0.3f}}};
        constexpr float SHOOTER = 8;
        for (const Part& part : parts) {
            for (const Side& side : sides) {
                const Vector3 out = root.TransformDirection(side.out).Normalized();
                int missed = 0;
                const std::vector<Vector3> points = SkinOn(slash.stalker, part.bones);
                for (const Vector3& point : points) {
                    const Vector3 shooter = point + out * SHOOTER;
                    const auto hit = meets(shooter, point);
                    if (!isStalker(hit) || hit->distance > SHOOTER + 0.5f) ++missed;
                }
                EXPECT_EQ(missed, 0) << part.name << " from " << side.name << ", elite " << elite << ": of "
                                     << points.size() << " points";
            }
        }
        const float highest = std::ranges::max(all, {}, &Vector3::y).y;
        for (const Vector3& point : all) {
            const Vector3 over = point.WithY(highest + 0.25f);
            const Vector3 out = root.TransformDirection(Vector3::LEFT);
            ASSERT_FALSE(isStalker(meets(over + out * SHOOTER, over))) << "over it, elite " << elite;
        }
    }
}

// A beam goes on through every body on its way, and each body it passes takes the blow once: one fired along a
// Stalker's back in its lunge passes through its body's capsule and on through the shapes of its chest, neck and head.
// A second Stalker stands further along the beam, idle: both take as much, and a bullet strikes the nearer one only.
TEST(Stalker, ABeamThroughItsBodyAndItsHeadMeetsItOnce) {
    OpenBattle battle;
    const Vector3 soldier = battle.Soldier().GetPosition();
    const Vector3 nearAt = soldier + Vector3{0, 0, 10}, farAt = soldier + Vector3{0, 0, 16};
    Slashing slash{battle, battle.Spawn(EnemyType::STALKER, nearAt), nearAt, Vector3::FORWARD};
    Enemy& farther = battle.Spawn(EnemyType::STALKER, farAt);
    const auto hold = [&](float seconds) {
        std::ignore = battle.StepUntil(
            [&] {
                slash.Pose();
                farther.SetPosition(farAt);
                farther.LookAtPointHorizontalAtOnce(farAt + Vector3::RIGHT);
                return false;
            },
            seconds);
        slash.Pose();
    };
    hold(0.5f);
    const Object& root = *slash.stalker.GetObject();
    const Ref<CapsuleCollider> head = root.FindDescendant("Bip01 Head")->Find<CapsuleCollider>("Hitbox");
    ASSERT_TRUE(head);
    const Vector3 through = head->Owner().TransformPoint(head->Center());
    const Vector3 from = through.WithZ(soldier.z) + Vector3::DOWN * 0.3f;

    constexpr int BLOW = 100;
    for (const bool beam : {true, false}) {
        for (Enemy* stalker : {&slash.stalker, &farther}) {
            MakeTough(*stalker);
            stalker->SetHp(stalker->MaxHp() / 2);
        }
        hold(0.4f);
        const Ray ray{from, (through - from).Normalized()};
        int shapesOfTheNearer = 0;
        for (const RayHit& hit : Physics::RaycastAll(ray, 100, PhysicsLayer::SHOT_MASK)) {
            shapesOfTheNearer += Enemy::GetRootObjectByCollider(*hit.collider) == slash.stalker.GetObject();
        }
        ASSERT_GE(shapesOfTheNearer, 2) << "the beam passes its body and the shapes on its bones";
        const int nearBefore = slash.stalker.Hp(), farBefore = farther.Hp();
        DamageProperty blow(battle.Soldier(), BLOW);
        blow.isLocal = true;
        BulletRay::For(&battle.Soldier())->ShootDetect(blow, {ray}, 0, nullptr, 100, 0, 1, beam);
        const int nearer = nearBefore - slash.stalker.Hp(), further = farBefore - farther.Hp();
        EXPECT_GT(nearer, 0) << (beam ? "beam" : "bullet");
        EXPECT_EQ(further, beam ? nearer : 0)
            << (beam ? "beam" : "bullet") << ": through " << shapesOfTheNearer << " shapes of the nearer one";
    }
}

// A rocket is a trigger that seeks what it touches, where the shapes on a Stalker's bones seek nothing: one fired level
// from its side at its head, held out past its body in the lunge, bursts there, as one at its body's middle does, and
// one a quarter of a metre over its head flies on.
TEST(Stalker, ARocketAtItsHeadInItsLungeBurstsThere) {
    OpenBattle battle;
    const Vector3 at = battle.Soldier().GetPosition() + Vector3{0, 0, 12};
    Slashing slash{battle, battle.Spawn(EnemyType::STALKER, at), at, Vector3::RIGHT};
    MakeTough(slash.stalker);
    slash.Hold(0.5f);
    const Object& root = *slash.stalker.GetObject();
    const Ref<CapsuleCollider> body = root.GetComponent<CapsuleCollider>();
    ASSERT_TRUE(body);
    const std::vector<Vector3> skull = SkinOn(slash.stalker, {"Bip01 Head"});
    ASSERT_FALSE(skull.empty());
    Vector3 headMiddle;
    for (const Vector3& point : skull) headMiddle += point / static_cast<float>(skull.size());
    ASSERT_GT(root.InverseTransformPoint(headMiddle).z, body->Center().z + body->Radius() + 0.3f) << "out of its body";
    const float over = std::ranges::max(SkinOn(slash.stalker, {"Bip01 Head", "Bip01 Jaw"}), {}, &Vector3::y).y + 0.25f;
    const float scale = root.WorldScale().x;
    constexpr float HEAD = 0.3f;  // metres, about its skull's half width
    struct Case {
        const char* name;
        Vector3 aim;
        float radius;  // of the shape aimed at, or 0 where it must fly on
    };
    for (const Case& c : {Case{"at its head", headMiddle, HEAD * scale},
                          Case{"at its body", root.TransformPoint(body->Center()), body->Radius() * scale},
                          Case{"over its head", headMiddle.WithY(over), 0}}) {
        constexpr float OFF = 10, SPEED = 30;
        const Vector3 side = root.TransformDirection(Vector3::LEFT).Normalized();
        // A copy of another's rocket, which bursts where it strikes but harms no one.
        const Ref<ProjectileScript> rocket =
            ProjectileScript::Launch(EffectPoolType::W3_ROCKET, c.aim + side * OFF, -side);
        rocket->isLocal = false;
        rocket->GunType = WeaponType::RPG;
        rocket->flySpeed = SPEED;
        rocket->explodeRadius = 1;  // the smallest blast
        slash.Hold(OFF / SPEED + 0.2f);
        const std::vector<Ref<Object>> bursts = FiringRange::Shown(EffectPoolType::W3_ROCKET_BOOM_5);
        const float off = bursts.empty() ? 99 : Distance(bursts.back()->Position(), c.aim);
        if (c.radius > 0) {
            // Where its ball first touches the shape, on the near side: of its head, the crest over it, a little wider.
            const float ball = rocket->Owner().GetComponent<SphereCollider>()->Radius();
            EXPECT_LT(off, c.radius + ball + 0.2f) << c.name << (bursts.empty() ? ": no burst" : ": burst off the aim");
        } else {
            EXPECT_GT(off, 2) << c.name;
        }
        for (const Ref<Object>& shown : bursts) shown->SetActive(false);
        if (rocket) rocket->Owner().SetActive(false);
    }
}

}  // namespace
}  // namespace zy

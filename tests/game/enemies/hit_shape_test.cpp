#include <algorithm>
#include <cmath>
#include <vector>

#include "enemy_helpers.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "game/frame/damage_property.h"
#include "game/frame/physics_layer.h"
#include "game/weapons/bullet_script.h"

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

}  // namespace
}  // namespace zy

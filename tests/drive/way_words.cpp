// Whether the straight way from the soldier to a point is open to a body of his size: what a player who walks at a
// marker without looking at his feet runs into.
#include <fmt/core.h>

#include <optional>
#include <string>
#include <vector>

#include "base/text.h"
#include "drive/battle_steps.h"
#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/radar_point.h"
#include "game/frame/physics_layer.h"
#include "game/player/local_player.h"

namespace zy {
namespace {

constexpr float BODY_RADIUS = 0.5f;        // the soldier's capsule
constexpr float LOW_CENTRE = 0.4f + 0.5f;  // the lowest ball clears what he steps onto
constexpr float HIGH_CENTRE = 1.5f;        // the ball at his head
constexpr float SIDE_STEP = 0.5f;          // metres between the ways round that are tried
constexpr float WIDEST_WAY_ROUND = 12;

std::optional<Vector3> gToward;

Ref<LocalPlayer> Soldier() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    return world ? world->GetLocalPlayer() : nullptr;
}

struct Block {
    std::string name;
    float along = 0;
    Vector3 point;
};

std::string Named(const Collider& collider) {
    const Object& owner = collider.Owner();
    const Ref<Object> parent = owner.Parent();
    return parent && !parent->Name().empty() ? parent->Name() + "/" + owner.Name() : owner.Name();
}

// The first wall that a body walking from one point to the other meets, at his step's height or at his head's.
std::optional<Block> FirstWall(Vector3 from, Vector3 to) {
    std::optional<Block> first;
    for (const float height : {LOW_CENTRE, HIGH_CENTRE}) {
        const Vector3 start = from + Vector3{0, height, 0};
        const Vector3 way = to - from;
        const float length = way.Length();
        if (length <= 0) return first;
        const auto hit = Physics::SphereCast(Ray{start, way / length}, BODY_RADIUS, length, PhysicsLayer::WALKER_WALLS);
        if (hit && (!first || hit->distance < first->along)) first = Block{Named(*hit->collider), hit->distance, hit->point};
    }
    return first;
}

// toward X Y Z: the point that `blocked` looks along the way to, from wherever the soldier then stands.
void Toward(const ScriptLine& line) {
    gToward = Vector3{line.Number(0), line.Number(1), line.Number(2)};
}
ZY_SCRIPT_WORD("toward", Toward);

// "clear", or what the straight way from the soldier to the point of `toward` runs into, how many metres along it,
// where it is met, and how far to the left and to the right a way of the same line runs clear ("none" past twelve metres).
std::string Blocked() {
    const Ref<LocalPlayer> soldier = Soldier();
    if (!gToward || !soldier) return "none";
    const Vector3 from = soldier->GetPosition();
    const Vector3 to = *gToward;
    const auto block = FirstWall(from, to);
    if (!block) return "clear";
    const Vector3 flat = (to - from).Flat();
    if (flat.Length() <= 0) return block->name + " overhead";
    const Vector3 right = Vector3{flat.z, 0, -flat.x} / flat.Length();
    auto round = [&](float side) -> std::string {
        for (float offset = SIDE_STEP; offset <= WIDEST_WAY_ROUND; offset += SIDE_STEP) {
            const Vector3 shift = right * (side * offset);
            if (!FirstWall(from + shift, to + shift)) return FloatText(offset, 1);
        }
        return "none";
    };
    return fmt::format("{} at {} of {} ({} {}) left {} right {}", block->name, FloatText(block->along, 1),
                       FloatText(flat.Length(), 1), FloatText(block->point.x, 1), FloatText(block->point.z, 1),
                       round(-1), round(1));
}
ZY_SCRIPT_KEY("blocked", Blocked);

std::string gChased;

// Where the radar's arrow over the point of that key stands: 2 m over the thing marked.
std::optional<Vector3> Marked(const std::string& key) {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    if (!world) return std::nullopt;
    for (const Ref<RadarPoint>& point : world->GetRadarPointList()) {
        if (point && point->Key == key && point->Transform) return point->Transform->Position() + Vector3{0, 2, 0};
    }
    return std::nullopt;
}

// chase KEY: from now on, before every step, the reticle is kept on the arrow that the radar puts up over the point
// of that key, as a player who walks at the goal's marker does; fails when nothing of that key is shown. `chase off`
// lets go.
void Chase(const ScriptLine& line) {
    gChased = line.Word(0) == "off" ? "" : line.Word(0);
    if (!gChased.empty() && !Marked(gChased)) throw ScriptFailure("nothing of that key is on the radar");
}
ZY_SCRIPT_WORD("chase", Chase);

void KeepChasing() {
    if (gChased.empty() || !Soldier()) return;
    if (const auto point = Marked(gChased)) TurnReticleTo(*point);
}
ZY_SCRIPT_STEP_HOOK(KeepChasing);

void AddShownWays(const Object& object, std::vector<std::string>& names, const Camera* inView = nullptr) {
    if (!object.ActiveInHierarchy()) return;
    if (object.Name().starts_with("Way")) {
        const Vector3 at = inView ? inView->WorldToViewportPoint(object.Position()) : Vector3{};
        if (!inView || (at.z > 0 && at.x >= 0 && at.x <= 1 && at.y >= 0 && at.y <= 1)) names.push_back(object.Name());
    }
    for (int i = 0; i < object.ChildCount(); ++i) AddShownWays(object.Child(i), names, inView);
}

// The lit ways now shown in the scene (objects named "Way ..."), by name, or "none".
std::string Ways() {
    std::vector<std::string> names;
    for (const Ref<Object>& root : Scene::Roots()) AddShownWays(*root, names);
    return names.empty() ? "none" : Join(names, ", ");
}
ZY_SCRIPT_KEY("ways", Ways);

// Of those, the ones whose own place lies in the picture right now, or "none".
std::string WaysInView() {
    const Ref<Camera> camera = Camera::Main();
    std::vector<std::string> names;
    for (const Ref<Object>& root : Scene::Roots()) {
        if (camera) AddShownWays(*root, names, &*camera);
    }
    return names.empty() ? "none" : Join(names, ", ");
}
ZY_SCRIPT_KEY("waysinview", WaysInView);

}  // namespace
}  // namespace zy

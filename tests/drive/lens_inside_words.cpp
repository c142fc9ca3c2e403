// Script key for how often the lens stood inside something that the picture then shows from within: rock or a wall,
// a prop, an enemy's body (a boss's among them), or the soldier himself.
#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/enum_names.h"
#include "drive/battle_steps.h"
#include "drive/scenery_inside.h"
#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/math/shapes.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "game/enemies/enemy.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/physics_layer.h"
#include "game/player/local_player.h"

namespace zy {
namespace {

constexpr LayerMask SOLID = MaskOf(PhysicsLayer::WALL_AGAINST_PALYER, PhysicsLayer::WALL_AGAINST_BULLET,
                                   PhysicsLayer::LENS_WALL, PhysicsLayer::FLOOR);
constexpr LayerMask PROPS = MaskOf(PhysicsLayer::RIM_WALL);
constexpr LayerMask BODIES = MaskOf(PhysicsLayer::ENEMY, PhysicsLayer::BOSS, PhysicsLayer::BOSS_BODY);
constexpr float NEAR_PLANE = 0.3f;   // the battle camera's
constexpr float HIS_HALF_WIDTH = 0.3f;  // his shoulders, either side of the line up his middle

struct Tally {
    int frames = 0;
    int rock = 0;      // inside drawn scenery, or a wall's or a deck's collider
    int prop = 0;      // inside a crate's or a container's collider
    int body = 0;      // inside a living enemy's body
    int boss = 0;      // of those, a boss's
    int bossNear = 0;  // a boss's body within the near plane's reach of the lens, inside it or not
    int him = 0;       // inside his own body
    int any = 0;
    std::map<std::string, int> by;  // frames by what held the lens, rock and props by name, bodies by kind
    std::string now = "none";       // what holds it in the latest frame
};
Tally gTally;

// The living enemy whose body the collider is part of.
Ref<Enemy> EnemyOf(const GameWorld& world, Collider& collider) {
    const Ref<Object> root = Enemy::GetRootObjectByCollider(collider);
    if (!root) return nullptr;
    for (const Ref<Enemy>& enemy : world.GetEnemies()) {
        if (enemy && enemy->GetObject() == root && enemy->Hp() > 0) return enemy;
    }
    return nullptr;
}

void WatchWhatHoldsTheLens() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<LocalPlayer> soldier = world ? world->GetLocalPlayer() : nullptr;
    gTally.now = "none";
    if (!OnFootBeforeTheBattleLens(soldier)) return;
    const Ref<Camera> camera = Camera::Main();
    const Vector3 lens = camera->Owner().Position();
    ++gTally.frames;
    std::string what = InsideOf(lens, DrawnScenery(*soldier->GetObject()));
    if (what.empty()) {
        const std::vector<Ref<Collider>> walls = Physics::OverlapSphere(lens, 0, SOLID);
        if (!walls.empty()) what = walls.front()->Owner().Name();
    }
    const bool rock = !what.empty();
    if (rock) ++gTally.by[what];
    const std::vector<Ref<Collider>> props = Physics::OverlapSphere(lens, 0, PROPS);
    if (!props.empty()) ++gTally.by["prop:" + props.front()->Owner().Name()];
    bool inBody = false, inBoss = false, nearBoss = false;
    std::string kind;
    const std::vector<Ref<Collider>> holding = Physics::OverlapSphere(lens, 0, BODIES);
    for (const Ref<Collider>& collider : Physics::OverlapSphere(lens, NEAR_PLANE, BODIES)) {
        const Ref<Enemy> enemy = EnemyOf(*world, *collider);
        if (!enemy) continue;
        const bool boss = Enemy::IsBoss(enemy->EnemyType);
        nearBoss = nearBoss || boss;
        if (std::ranges::find(holding, collider) == holding.end()) continue;
        inBody = true;
        inBoss = inBoss || boss;
        kind = std::string(EnumName(enemy->EnemyType));
    }
    if (inBody) ++gTally.by["body:" + kind];
    const Vector3 feet = soldier->GetPosition();
    const bool inHim =
        SegmentDistance(lens, lens, feet + Vector3::UP * 0.3f, feet + Vector3::UP * 1.8f) < HIS_HALF_WIDTH;
    gTally.rock += rock;
    gTally.prop += !props.empty();
    gTally.body += inBody;
    gTally.boss += inBoss;
    gTally.bossNear += nearBoss;
    gTally.him += inHim;
    gTally.any += rock || !props.empty() || inBody || inHim;
    gTally.now = rock ? what : !props.empty() ? "prop:" + props.front()->Owner().Name() : inBody ? "body:" + kind
                 : inHim ? "him" : "none";
}
ZY_SCRIPT_STEP_HOOK(WatchWhatHoldsTheLens);

// How strongly a body's first skin is drawn: 1 solid, else the strength its fading paint is given.
float Strength(const Object& body, const char* property) {
    const Ref<SkinnedMeshRenderer> skin = body.GetComponentInChildren<SkinnedMeshRenderer>(Search::IncludeInactive);
    if (!skin || !skin->GetMaterial()) return 1;
    if (!skin->Enabled()) return 0;
    const Material& paint = *skin->GetMaterial();
    if (paint.GetShader()->blend == BlendMode::Opaque || !paint.HasProperty(property)) return 1;
    return paint.GetFloat(property);
}

// Frames in play on foot in the wide view with a living boss's body within close quarters of his feet: how often the
// boss is drawn as a ghost there, and how often he is too.
struct Ghosts {
    int close = 0;
    int bossGhost = 0;
    int both = 0;
};
Ghosts gGhosts;

void WatchTheBossAtClose() {
    constexpr float CLOSE = 3.5f;        // metres across the floor from his feet to its body
    constexpr float GHOST = 0.6f;        // drawn this strong or fainter, a body is a ghost
    constexpr float WIDE_VIEW = 50;      // degrees high
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<LocalPlayer> soldier = world ? world->GetLocalPlayer() : nullptr;
    if (!OnFootBeforeTheBattleLens(soldier) || Camera::Main()->fieldOfView < WIDE_VIEW) return;
    const Vector3 feet = soldier->GetPosition();
    for (const Ref<Enemy>& enemy : world->GetEnemies()) {
        if (!enemy || !enemy->IsBoss() || !enemy->GetObject() || enemy->Hp() <= 0) continue;
        const std::optional<Bounds> body = enemy->LivingBody();
        if (!body || Distance(body->ClosestPoint(feet.WithY(body->Center().y)).Flat(), feet.Flat()) > CLOSE) continue;
        ++gGhosts.close;
        if (Strength(*enemy->GetObject(), "_AlphaAfterDead") > GHOST) return;
        ++gGhosts.bossGhost;
        const Ref<Object> his = soldier->GetBodyObj();
        gGhosts.both += his && Strength(*his, "_Alpha") <= GHOST;
        return;
    }
}
ZY_SCRIPT_STEP_HOOK(WatchTheBossAtClose);

// Of the run's frames in play on foot in the wide view, those with a living boss's body within 3.5 m of his feet across
// the floor, and of them the ones with the boss drawn at 0.6 or fainter, and of those the ones with him drawn so too:
// `close C ghost G both B`.
std::string BossGhosts() {
    return fmt::format("close {} ghost {} both {}", gGhosts.close, gGhosts.bossGhost, gGhosts.both);
}
ZY_SCRIPT_KEY("bossghosts", BossGhosts);

float Share(int part, int whole) { return whole > 0 ? static_cast<float>(part) / whole : 0; }

// Of the run's frames in play on foot before the battle lens: how many, and the shares of them with the lens inside
// rock or a wall or a deck, inside a prop, inside a living enemy's body and of those a boss's, with a boss's body
// within the near plane's reach, inside his own body, and inside any of those; then the frames by what held it, most
// first, as WHAT:FRAMES.
std::string LensInside() {
    const Tally& t = gTally;
    std::vector<std::pair<int, std::string>> most;
    for (const auto& [what, frames] : t.by) most.emplace_back(frames, what);
    std::ranges::sort(most, std::greater{});
    std::string by;
    for (size_t i = 0; i < std::min<size_t>(most.size(), 12); ++i)
        by += fmt::format(" {}:{}", most[i].second, most[i].first);
    return fmt::format("frames {} rock {:.3f} prop {:.3f} body {:.3f} boss {:.3f} bossnear {:.3f} him {:.3f} any {:.3f}{}",
                       t.frames, Share(t.rock, t.frames), Share(t.prop, t.frames), Share(t.body, t.frames),
                       Share(t.boss, t.frames), Share(t.bossNear, t.frames), Share(t.him, t.frames),
                       Share(t.any, t.frames), by);
}
ZY_SCRIPT_KEY("lensinside", LensInside);

// What holds the lens in the latest frame in play: the rock's or the prop's name, `body:` and the enemy's kind, `him`,
// or `none`.
std::string LensInsideNow() { return gTally.now; }
ZY_SCRIPT_KEY("lensinnow", LensInsideNow);

}  // namespace
}  // namespace zy

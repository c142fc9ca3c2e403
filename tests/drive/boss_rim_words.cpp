// Script keys that tell where a boss stands against the walls of its arena, and whether his shots can reach it.
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "base/numbers.h"
#include "drive/battle_steps.h"
#include "drive/body_depth.h"
#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_body.h"
#include "engine/render/camera.h"
#include "game/bosses/enemy_boss.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/physics_layer.h"
#include "game/player/local_player.h"

namespace zy {

bool HangsFromACeiling(const Object& body) {
    constexpr float UNDER = 0.25f;  // metres: the ceiling point it hangs from, and a little
    return Physics::Raycast({body.Position() - Vector3::UP * UNDER, Vector3::UP}, 2 * UNDER,
                            MaskOf(PhysicsLayer::WALL_AGAINST_PALYER))
        .has_value();
}

bool StandsOrHangs(const Object& body) {
    constexpr float OVER = 0.25f;  // metres: the floor it stands on, and a little
    return HangsFromACeiling(body) ||
           Physics::Raycast({body.Position() + Vector3::UP * OVER, Vector3::DOWN}, 2 * OVER, MaskOf(PhysicsLayer::FLOOR))
               .has_value();
}

Vector3 BodyMiddle(const Object& body) {
    return body.Position() + Vector3::UP * (HangsFromACeiling(body) ? -1.0f : 1.0f);
}

float BodyDepthInWalls(const CharacterController& body) {
    constexpr float STEP = 0.25f;  // metres along its axis
    constexpr int HALVINGS = 8;
    constexpr float OFF_THE_CEILING = 0.05f;
    if (!StandsOrHangs(body.Owner())) return 0;
    auto capsule = std::get<geometry::Capsule>(*WorldShape(body).AsConvex());
    if (HangsFromACeiling(body.Owner())) {
        const float feet = body.Owner().Position().y;
        for (Vector3* end : {&capsule.a, &capsule.b}) end->y = 2 * feet - end->y - OFF_THE_CEILING;
    }
    const float length = Distance(capsule.a, capsule.b);
    const auto meets = [](Vector3 point, float radius) {
        return !Physics::OverlapSphere(point, radius, PhysicsLayer::WALKER_WALLS).empty();
    };
    float deepest = 0;
    for (float along = 0;; along += STEP) {
        const Vector3 point = Lerp(capsule.a, capsule.b, length > 0 ? along / length : 0);
        if (meets(point, capsule.radius)) {
            float clear = 0, reaching = capsule.radius;
            for (int i = 0; i < HALVINGS; ++i) {
                const float half = (clear + reaching) / 2;
                (meets(point, half) ? reaching : clear) = half;
            }
            deepest = std::max(deepest, capsule.radius - clear);
        }
        if (along >= length) break;
    }
    return deepest;
}

namespace {

constexpr float KNEE = 1;          // metres over its feet at which the walls are felt for
constexpr float FEEL_REACH = 30;   // metres
constexpr int FEEL_RAYS = 72;

Ref<EnemyBoss> TheBoss() {
    if (const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld()) {
        for (const Ref<Enemy>& enemy : world->GetEnemies()) {
            if (const Ref<EnemyBoss> boss = enemy.As<EnemyBoss>()) return boss;
        }
    }
    return nullptr;
}

// The metres across the floor from its middle, a metre from its feet, to the nearest wall that stops walkers, and that
// wall's heading.
std::pair<float, float> NearestWall(Vector3 middle) {
    float nearest = INFINITE, heading = 0;
    for (int i = 0; i < FEEL_RAYS; ++i) {
        const float degrees = i * 360.0f / FEEL_RAYS;
        const Vector3 way{std::sin(degrees * DEG_TO_RAD), 0, std::cos(degrees * DEG_TO_RAD)};
        const auto wall = Physics::Raycast({middle, way}, FEEL_REACH, PhysicsLayer::WALKER_WALLS);
        if (wall && wall->distance < nearest) {
            nearest = wall->distance;
            heading = degrees;
        }
    }
    return {nearest, heading};
}

// Whether a shot from the lens aimed at the middle of one of the parts of its body that shots meet would meet it
// before the scenery.
bool ShotCanReach(const EnemyBoss& boss) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !boss.GetObject()) return true;
    const Vector3 lens = camera->Owner().Position();
    bool any = false;
    for (const Ref<Collider>& part : boss.GetObject()->GetComponentsInChildren<Collider>()) {
        if (part->Owner().Layer() != PhysicsLayer::ENEMY || !part->Enabled()) continue;
        any = true;
        if (!Physics::Linecast(lens, part->WorldBounds().Center(), PhysicsLayer::SCENERY_MASK)) return true;
    }
    return !any;
}

struct Rim {
    std::optional<Vector3> home;  // where it first stood in the fight: inside its arena
    int frames = 0;
    int pressed = 0;   // its body reached into a wall
    int beyond = 0;    // a wall stood between its middle and where it first stood
    int unshot = 0;    // no shot from the lens could reach it
    float deepest = 0;
    float deepestAt = 0;
    float firstBeyond = -1;
    int bites = 0, unshotBites = 0, unshotLost = 0, beyondBites = 0, beyondLost = 0;
    std::optional<int> lastHp;
    bool wasUnshot = false, wasBeyond = false;
};
Rim gRim;

bool IsBeyond(const EnemyBoss& boss) {
    return gRim.home && StandsOrHangs(*boss.GetObject()) &&
           Physics::Linecast(*gRim.home + Vector3::UP * KNEE, BodyMiddle(*boss.GetObject()),
                                          PhysicsLayer::WALKER_WALLS);
}

float BodyDepth(const EnemyBoss& boss) {
    const Ref<CharacterController> body = boss.GetCharacterController();
    return body && body->IsRunning() ? BodyDepthInWalls(*body) : 0;
}

void WatchRim() {
    const Ref<EnemyBoss> boss = TheBoss();
    if (!boss || !boss->GetObject() || !IsBattleRunning() || !boss->InPlayingState() || !boss->mLocalPlayer) {
        gRim.lastHp.reset();
        return;
    }
    if (!gRim.home) gRim.home = boss->GetPosition();
    Player& soldier = *boss->mLocalPlayer;
    // A fall of his hit points shows in the frame after the blow: it is counted by how the boss stood then.
    const int hp = soldier.Hp();
    const std::optional<int> before =
        std::exchange(gRim.lastHp, soldier.InPlayingState() ? std::optional<int>(hp) : std::nullopt);
    if (before && hp < *before) {
        ++gRim.bites;
        if (gRim.wasUnshot) ++gRim.unshotBites, gRim.unshotLost += *before - hp;
        if (gRim.wasBeyond) ++gRim.beyondBites, gRim.beyondLost += *before - hp;
    }
    ++gRim.frames;
    const float depth = BodyDepth(*boss);
    if (depth > 0.05f) ++gRim.pressed;
    if (depth > gRim.deepest) {
        gRim.deepest = depth;
        gRim.deepestAt = Time::Now();
    }
    gRim.wasBeyond = IsBeyond(*boss);
    if (gRim.wasBeyond) {
        ++gRim.beyond;
        if (gRim.firstBeyond < 0) gRim.firstBeyond = Time::Now();
    }
    gRim.wasUnshot = !ShotCanReach(*boss);
    if (gRim.wasUnshot) ++gRim.unshot;
}
ZY_SCRIPT_STEP_HOOK(WatchRim);

// Now: the metres from its middle to the nearest wall that stops walkers and that wall's heading from it, how deep its
// body stands in that wall, whether it stands beyond a wall from where it first stood, and whether a shot can reach it.
std::string BossRim() {
    const Ref<EnemyBoss> boss = TheBoss();
    if (!boss || !boss->GetObject()) return "none";
    const auto [gap, heading] = NearestWall(BodyMiddle(*boss->GetObject()));
    return fmt::format("gap {:.2f}@{:.0f} deep {:.2f} {} {}", gap, heading, BodyDepth(*boss),
                       IsBeyond(*boss) ? "beyond" : "inside", ShotCanReach(*boss) ? "shootable" : "walled");
}
ZY_SCRIPT_KEY("bossrim", BossRim);

// Of the run's frames in a boss fight: how many had its body reach into a wall, the deepest and when, how many had it
// beyond a wall from where it first stood (and the first time), how many had no shot from the lens reach it, then his
// bites in the fight, and those, with the hit points they took, while no shot reached it and while it stood beyond.
std::string BossRims() {
    return fmt::format("frames {} pressed {} deepest {:.2f}@{:.1f} beyond {}@{:.1f} walled {} bites {} walled {}/{} beyond {}/{}",
                       gRim.frames, gRim.pressed, gRim.deepest, gRim.deepestAt, gRim.beyond, gRim.firstBeyond,
                       gRim.unshot, gRim.bites, gRim.unshotBites, gRim.unshotLost, gRim.beyondBites, gRim.beyondLost);
}
ZY_SCRIPT_KEY("bossrims", BossRims);

}  // namespace
}  // namespace zy

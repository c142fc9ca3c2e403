// Script key for what a turret's rounds meet while the crosshair says it is on an enemy.
#include <fmt/core.h>

#include <optional>
#include <string>
#include <vector>

#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/frame/physics_layer.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/player/input_controller.h"
#include "game/player/local_player.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_weapon.h"
#include "game/weapons/bullet_script.h"
#include "game/weapons/weapon.h"

namespace zy {
namespace {

constexpr float REACH = 1000;
constexpr LayerMask CROSSHAIR_MASK =
    MaskOf(PhysicsLayer::WALL_AGAINST_BULLET, PhysicsLayer::TRANSPARENT_WALL, PhysicsLayer::ENEMY, PhysicsLayer::FLOOR,
           PhysicsLayer::REMOTE_PLAYER, PhysicsLayer::DESTRUCTIBLE);

struct TurretRounds {
    int frames = 0;   // seated in a turret with the trigger held
    int onEnemy = 0;  // of those, with the crosshair's own ray on an enemy
    int missed = 0;   // and of those, with the turret's shot meeting something else first
    std::vector<std::string> log;
} gTurretRounds;

// What a ray meets first, and where: the layer and name of what it meets, or none.
std::optional<RayHit> FirstMet(const Ray& ray, LayerMask mask) {
    if (const auto bodies = BulletRay::BodiesHolding(ray.origin); !bodies.empty()) {
        RayHit inside;
        inside.collider = bodies.front();
        inside.point = ray.origin;
        return inside;
    }
    return Physics::Raycast(ray, REACH, mask);
}

void WatchTheTurretRounds() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<LocalPlayer> soldier = world ? world->GetLocalPlayer() : nullptr;
    const Ref<Camera> camera = Camera::Main();
    if (!soldier || !camera || soldier->mVehicleState != EPlayerVehicleState::CANNON || !soldier->mVehicle ||
        !soldier->inputController || !soldier->inputController->inputInfo.fire)
        return;
    ++gTurretRounds.frames;
    // The crosshair's own look, as it turns orange: from where the soldier's shot would start, along the crosshair.
    const Ray turret = ShotAlongTheCrosshair();
    const Vector3 eye = camera->Owner().Position();
    const Ray sight = Weapon::ShotFromCamera(eye, turret.direction, *soldier);
    const auto seen = FirstMet(sight, CROSSHAIR_MASK);
    if (!seen || seen->collider->Owner().Layer() != PhysicsLayer::ENEMY) return;
    ++gTurretRounds.onEnemy;
    const auto met = FirstMet(turret, PhysicsLayer::SHOT_MASK);
    if (met && met->collider->Owner().Layer() == PhysicsLayer::ENEMY) return;
    ++gTurretRounds.missed;
    const Object* what = met ? &met->collider->Owner() : nullptr;
    gTurretRounds.log.push_back(fmt::format("{:.1f}:{}@{:.1f}/{:.1f}", Time::Now(),
                                            what ? what->Name() + ":" + std::to_string(what->Layer()) : "nothing",
                                            met ? Distance(eye, met->point) : 0.0f, Distance(eye, seen->point)));
    if (gTurretRounds.log.size() > 12) gTurretRounds.log.erase(gTurretRounds.log.begin());
}
ZY_SCRIPT_STEP_HOOK(WatchTheTurretRounds);

// Of the run's frames in a turret with the trigger held, `frames N enemy E missed M`: how many, how many had the
// crosshair's ray on an enemy (the crosshair orange) and how many of those had the turret's shot meet something else
// first, then the last twelve of those as `SECONDS:WHAT:LAYER@METRES/METRES` (what the shot met and how far from the
// lens, and how far the enemy under the crosshair stood).
std::string TurretRoundsKey() {
    std::string text = fmt::format("frames {} enemy {} missed {}", gTurretRounds.frames, gTurretRounds.onEnemy,
                                   gTurretRounds.missed);
    for (const std::string& entry : gTurretRounds.log) text += " " + entry;
    return text;
}
ZY_SCRIPT_KEY("turretrounds", TurretRoundsKey);

}  // namespace
}  // namespace zy

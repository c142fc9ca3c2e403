#include "game/frame/world/fall_guard.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/enemies/enemy.h"
#include "game/frame/damage_property.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/physics_layer.h"
#include "game/player/local_player.h"
#include "game/vehicles/vehicle.h"
#include "game/weapons/weapon_type.h"

namespace zy {

namespace {

// Ground counts as safe when it lies this close under the feet.
constexpr float GROUND_REACH = 1;
constexpr float PUT_BACK_LIFT = 0.1f;

// What moves when the soldier moves: he himself, or the carrier that he drives. None on a gun seat, which stays
// where its own vehicle is.
Ref<Object> BodyOf(LocalPlayer& soldier) {
    if (soldier.mVehicleState == EPlayerVehicleState::CANNON) return nullptr;
    if (soldier.mVehicleState == EPlayerVehicleState::CARRIER && soldier.mVehicle) return soldier.mVehicle->GetObject();
    if (soldier.IsInVehicleState()) return nullptr;
    return soldier.GetObject();
}

bool StandsOnGround(Vector3 feet) {
    return Physics::Raycast({feet + Vector3::UP * 0.5f, Vector3::DOWN}, 0.5f + GROUND_REACH,
                            MaskOf(PhysicsLayer::FLOOR))
        .has_value();
}

}  // namespace

std::optional<float> FallGuard::KillHeight() {
    // Floors come with the scene: a boss level that follows brings its own.
    if (Scene::Name() == mScene && mKillHeight) return mKillHeight;
    if (Scene::Name() != mScene) mLastGround.reset();
    mScene = Scene::Name();
    std::optional<float> lowest;
    for (const Ref<Collider>& collider : Scene::FindComponents<Collider>()) {
        if (collider->IsTrigger() || collider->Owner().Layer() != PhysicsLayer::FLOOR) continue;
        const float bottom = collider->WorldBounds().min.y;
        lowest = lowest ? std::min(*lowest, bottom) : bottom;
    }
    mKillHeight = lowest ? std::optional(*lowest - DEPTH) : std::nullopt;
    return mKillHeight;
}

void FallGuard::Step(GameWorld& world) {
    const std::optional<float> killHeight = KillHeight();
    if (!killHeight) return;
    GuardSoldier(world, *killHeight);
    GuardEnemies(world, *killHeight);
}

void FallGuard::GuardSoldier(GameWorld& world, float killHeight) {
    const Ref<LocalPlayer> soldier = world.GetLocalPlayer();
    if (!soldier) return;
    const Ref<Object> body = BodyOf(*soldier);
    if (!body) return;
    const Vector3 feet = body->Position();
    if (feet.y >= killHeight) {
        if (!mLastGround || StandsOnGround(feet)) mLastGround = feet;
        return;
    }
    body->SetPosition(*mLastGround + Vector3::UP * PUT_BACK_LIFT);
}

// Online, the enemies are the server's to kill.
void FallGuard::GuardEnemies(GameWorld& world, float killHeight) const {
    if (!GameApp::GetInstance().GetGameMode().IsSingle()) return;
    for (const Ref<Enemy>& enemy : world.GetEnemies()) {
        if (enemy->Hp() < 1 || !enemy->GetObject() || enemy->GetPosition().y >= killHeight) continue;
        DamageProperty fall(nullptr, enemy->Hp());
        fall.wType = WeaponType::NoGun;
        fall.hitpoint = enemy->GetPosition();
        enemy->OnHit(fall);
    }
}

}  // namespace zy

#include "game/weapons/sniper_fireline_script.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "game/frame/damage_property.h"
#include "game/frame/physics_layer.h"
#include "game/player/player.h"
#include "game/weapons/bullet_script.h"
#include "game/weapons/sniper.h"
#include "game/weapons/targets.h"

namespace zy {

ZY_COMPONENT(SniperFirelineScript);

namespace {

using namespace PhysicsLayer;

constexpr float FRONT_SPEED = 400;
constexpr float FIRST_SCALE = 0.01f;
constexpr float VERSUS_THICKNESS = 0.5f;
constexpr int CRITICAL_RATE = 40;

// What takes the beam's hits as one: an enemy whatever its number of colliders, and otherwise the collider.
const Referable* VictimOf(Collider& collider) {
    switch (collider.Owner().Layer()) {
        case ENEMY: return Targets::UnitOnEnemyLayer(collider).Get();
        case REMOTE_PLAYER:
        case DESTRUCTIBLE:
        case VOID_SHIELD: return &collider;
        default: return nullptr;
    }
}

}  // namespace

void SniperFirelineScript::Init(Sniper& rifle, const Vector3& beginPos, const Vector3& endPos) {
    gun = rifle;
    modelLength = rifle.GetVariant().fireLineLength;
    damageInterval = rifle.GetVariant().damageInterval;
    hitTimers.clear();

    Owner().SetPosition(beginPos);
    Owner().LookAt(endPos);
    SetLength(FIRST_SCALE * modelLength);
    dis = Distance(beginPos, endPos);
    if (damageInterval > 0) {
        const auto hit = Physics::Linecast(beginPos, endPos, SCENERY_MASK | MaskOf(VOID_SHIELD));
        if (hit) dis = hit->distance;
    }
    if (const auto box = Owner().GetComponent<BoxCollider>()) {
        const float thickness = Targets::Rules().IsVSMode() ? VERSUS_THICKNESS : 1;
        box->SetSize({thickness, thickness, modelLength});
    }
}

void SniperFirelineScript::SetLength(float metres) {
    grown = metres;
    Owner().SetLocalScale(Owner().LocalScale().WithZ(metres / modelLength));
}

void SniperFirelineScript::Update() {
    if (grown < dis) SetLength(std::min(dis, grown + FRONT_SPEED * Time::Delta()));
}

void SniperFirelineScript::OnTriggerStay(Collider& other) {
    const Ref<Player> shooter = gun ? gun->player : nullptr;
    if (damageInterval <= 0 || !shooter || !shooter->IsLocal() || !shooter->InPlayingState()) return;
    const Referable* victim = VictimOf(other);
    if (!victim || !hitTimers.try_emplace(victim, damageInterval, true).first->second.Ready2()) return;

    DamageProperty record = gun->CreateDamageProperty();
    if (const auto detector = BulletRay::For(shooter))
        detector->DamageDetect(record, {other}, {}, CRITICAL_RATE, nullptr, 0, 0, 1);
}

}  // namespace zy

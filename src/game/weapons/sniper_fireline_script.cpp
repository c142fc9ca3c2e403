/*
 * Stretches a pooled beam from its start to its end and lets some beams burn what stays inside
 * them. Init must run for each shot before the other methods matter: it sets the length, the aim
 * and the collider, and forgets earlier contacts. Update then grows the beam, and the physics
 * callback deals the damage, paced by a timer for each target.
 */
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

// The first contact hits at once, and later ones once an interval.
template <class Key>
bool MayBurn(std::unordered_map<const Key*, Timer>& timers, const Key* key, float interval) {
    // try_emplace keeps a timer that exists and adds one only for a new key. With an interval of
    // 1.1, a contact at 0 seconds hits, and the next hit waits until 1.1. A null key never burns.
    return key && timers.try_emplace(key, interval, true).first->second.Ready2();
}

}  // namespace

void SniperFirelineScript::Init(Sniper& rifle, const Vector3& beginPos, const Vector3& endPos) {
    gun = rifle;
    modelLength = rifle.GetVariant().fireLineLength;
    damageInterval = rifle.GetVariant().damageInterval;
    // Timers left from the last shot would hold back the first hit of this one.
    TimerDictionary.clear();
    EnemyTimerDictionary.clear();

    Owner().SetPosition(beginPos);
    Owner().LookAt(endPos);
    SetLength(FIRST_SCALE * modelLength);
    dis = Distance(beginPos, endPos);
    // A burning beam stops at the first scenery or shield in its way; a harmless one keeps its
    // full length.
    if (damageInterval > 0) {
        const auto hit = Physics::Linecast(beginPos, endPos, SCENERY_MASK | MaskOf(VOID_SHIELD));
        if (hit) dis = hit->distance;
    }
    if (const auto box = Owner().GetComponent<BoxCollider>()) {
        const float thickness = Targets::Rules().IsVSMode() ? VERSUS_THICKNESS : 1;
        // The box spans the whole model, and the owner's scale shrinks it along with the beam, so
        // the burning zone grows as the beam does.
        box->SetSize({thickness, thickness, modelLength});
    }
}

void SniperFirelineScript::SetLength(float metres) {
    grown = metres;
    // A model 100 long that should show 25 metres gets a z scale of 0.25, so modelLength must be
    // set before this call.
    Owner().SetLocalScale(Owner().LocalScale().WithZ(metres / modelLength));
}

void SniperFirelineScript::Update() {
    // A frame of 0.02 seconds adds 8, but from 15 with a full length of 20 the beam stops at 20.
    if (grown < dis) SetLength(std::min(dis, grown + FRONT_SPEED * Time::Delta()));
}

void SniperFirelineScript::OnTriggerStay(Collider& other) {
    const Ref<Player> shooter = gun ? gun->player : nullptr;
    // Only the device of the player who fired deals the damage.
    if (damageInterval <= 0 || !shooter || !shooter->IsLocal() || !shooter->InPlayingState()) return;
    switch (other.Owner().Layer()) {
        case REMOTE_PLAYER:
        case DESTRUCTIBLE:
        case VOID_SHIELD:
            if (!MayBurn(TimerDictionary, &other, damageInterval)) return;
            break;
        case ENEMY:
            // An enemy takes the beam as one, whatever its number of colliders.
            if (!MayBurn(EnemyTimerDictionary, Targets::UnitOnEnemyLayer(other).Get(), damageInterval)) return;
            break;
        default: return;
    }

    DamageProperty record = gun->CreateDamageProperty();
    if (const auto detector = BulletRay::For(shooter))
        detector->DamageDetect(record, {other}, {}, CRITICAL_RATE, nullptr, 0, 0, 1);
}

}  // namespace zy

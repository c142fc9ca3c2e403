/*
 * Reports a companion's touch, lifts an object along a line and pulls an effect into the local
 * player. Physics drives the trigger, while the other two move their objects in Update. The lift
 * needs its end points set before StartFloat, and the pull runs by its own clock from Start.
 */
#include "game/companions/zy_void_effects.h"

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/companions/kinds/zy_void_demoman.h"
#include "game/frame/physics_layer.h"
#include "game/player/local_player.h"
#include "game/weapons/targets.h"

namespace zy {

namespace {

constexpr float LIFT_STEP_SECONDS = 0.03f;
constexpr float ARRIVAL_DISTANCE = 0.1f;
constexpr Vector3 DRAW_IN_OFFSET{0, -2, 0};

}  // namespace

ZY_COMPONENT(ZyVoidExplodeCollider);
ZY_COMPONENT(VoidExplodeScript);
ZY_COMPONENT(ZyVoidEffectScript);

void ZyVoidExplodeCollider::OnCreate() { Owner().SetLayer(PhysicsLayer::PROJECTILE); }

void ZyVoidExplodeCollider::OnTriggerEnter(Collider& other) {
    const int ownersLayer = isLocal ? PhysicsLayer::PLAYER : PhysicsLayer::REMOTE_PLAYER;
    if (!mZyVoid || other.Owner().Layer() == ownersLayer) return;
    mZyVoid->ColliderTouched(other.Owner());
    // Goes off only after a reported touch; a touch on the owner's layer, or without a companion,
    // leaves it on.
    SetEnabled(false);
}

void VoidExplodeScript::Describe(Fields& f) { f("speed", speed); }

void VoidExplodeScript::Update() {
    if (!startFloat) return;
    deltaTime += Time::Delta();
    if (deltaTime < LIFT_STEP_SECONDS) return;
    const Vector3 direction = (endPos - beginPos).Normalized();
    Owner().Translate(direction * speed * std::exchange(deltaTime, 0), Space::World);

    // Signed distance along the path. With 0.12 left, a 0.03 s step at speed 5 moves 0.15 and
    // leaves -0.03, so the object is put on endPos and stops.
    const float remaining = Dot(endPos - Owner().Position(), direction);
    if (remaining <= 0) Owner().SetPosition(endPos);
    startFloat = remaining >= ARRIVAL_DISTANCE;
}

void ZyVoidEffectScript::Describe(Fields& f) { f("StartAdsorbDelay", StartAdsorbDelay)("Accelerate", Accelerate); }

void ZyVoidEffectScript::Start() { mStartTime = Time::Now(); }

void ZyVoidEffectScript::Update() {
    const Ref<LocalPlayer> player = Targets::Local();
    const float drawn = Time::Now() - mStartTime - StartAdsorbDelay;
    if (!player || !player->GetObject() || drawn < 0) return;
    const Vector3 target = player->GetPosition() + DRAW_IN_OFFSET;
    // The fraction grows with the square of the time: at the default 0.5 it is 0.25 one second
    // after the delay.
    Owner().SetPosition(Lerp(Owner().Position(), target, Accelerate * Square(drawn) / 2));
    if (Distance(Owner().Position(), target) < ARRIVAL_DISTANCE) Destroy(Owner());
}

}  // namespace zy

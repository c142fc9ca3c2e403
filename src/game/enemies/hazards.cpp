/*
 * Runs three touch-driven hazards: a laser volume, a falling glob and the puddle that the glob
 * leaves. The laser passes each contact to its HitCheck, which holds the interval. The glob flies
 * by its own speed until it meets scenery or a player, then destroys itself and hands its slime
 * settings and timer to a new puddle. The puddle grows to full size, waits, fades out and destroys
 * itself, with isScaling and startTime marking where it is in that course.
 */
#include "game/enemies/hazards.h"

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/frame/game_unit.h"
#include "game/frame/physics_layer.h"
#include "game/fx/auto_destroy_script.h"

namespace zy {
namespace {

Ref<Object> PlayEffect(const char* path, Vector3 position, float life) {
    const Ref<Object> effect = Instantiate(path, position);
    // Both a missing effect and one without the script are tolerated; the latter keeps whatever
    // lifetime it already has.
    if (const auto ending = effect ? effect->GetComponent<AutoDestroyScript>() : nullptr) ending->life = life;
    return effect;
}

}  // namespace

ZY_COMPONENT(LaserScript);
ZY_COMPONENT(SpiderSpitScript);
ZY_COMPONENT(SpiderSlimeScript);

void LaserScript::Describe(Fields& f) {
    BaseLaserScript::Describe(f);
    f("Interval", Interval);
}

void LaserScript::Start() {
    mHitCheck.Clear();
    // Copied once at the start, so changing Interval later has no effect on a laser that is
    // already running.
    mHitCheck.Interval = Interval;
    mHitCheck.mTransform = Owner();
}

// Also called for every contact that lasts, so the interval in mHitCheck is what keeps a steady
// touch from hurting on each call.
void LaserScript::OnTriggerEnter(Collider& other) {
    mHitCheck.OnHit(Attacker, other.Owner(), DamageType, Damage, PlayerDamageType, KnockSpeed);
}

void SpiderSpitScript::Describe(Fields& f) {
    f("spitDamage", spitDamage);
    f("slimeDamage", slimeDamage);
    f("slimeDisappearTime", slimeDisappearTime);
    f("maxSlimeScale", maxSlimeScale);
}

void SpiderSpitScript::Update() {
    // Speed changes before position, so each move already includes this frame's gravity. The glob
    // is then turned to face along its new path.
    speed.y += GRAVITY * Time::Delta();
    Owner().Translate(speed * Time::Delta(), Space::World);
    Owner().SetForward(speed);
}

void SpiderSpitScript::OnTriggerEnter(Collider& other) {
    using namespace PhysicsLayer;
    constexpr float PUDDLE_HEIGHT = 0.05f;
    const bool stopsIt = MaskOf(other.Owner().Layer()) & (SCENERY_MASK | MaskOf(PLAYER, REMOTE_PLAYER));
    // Destruction is not immediate, and the glob may touch several colliders before it is gone.
    // Without the second test each of them would leave a puddle.
    if (!stopsIt || Owner().AwaitsDestruction()) return;
    Destroy(Owner());

    // Keeps the glob's horizontal heading and tips the puddle by 90 degrees so that it lies on the
    // ground.
    const Quaternion flat = Quaternion::LookRotation(speed.Flat()) * Quaternion::Euler(-90, 0, 0);
    const Ref<Object> puddle =
        Instantiate("_Old/_Effect/Spider/sfx_slime", Owner().Position().WithY(PUDDLE_HEIGHT), flat);
    if (!puddle) return;
    SpiderSlimeScript& slime = *puddle->GetComponent<SpiderSlimeScript>();
    // The puddle's Start reads maxScale, so these values must be in place before it runs.
    slime.slimeDamage = slimeDamage;
    slime.disappearTime = slimeDisappearTime;
    slime.maxScale = maxSlimeScale;
    slime.slimeTimer = slimeTimer;
}

void SpiderSlimeScript::Describe(Fields& f) {
    f("diffuseSpeed", diffuseSpeed);
    f("colorPropertyName", colorPropertyName);
}

void SpiderSlimeScript::Start() {
    Owner().SetLocalScale(Vector3::ZERO);
    // The splash lives exactly as long as the spreading takes: a maxScale of 1 at a diffuseSpeed
    // of 5 gives 0.2 seconds.
    const Ref<Object> splash =
        PlayEffect("_Old/_Effect/Spider/sfx_kuosan", Owner().Position(), maxScale / diffuseSpeed);
    if (splash) splash->SetLocalScale(Vector3::ONE * maxScale);
}

void SpiderSlimeScript::Update() {
    if (isScaling) {
        Spread();
    } else if (Time::Now() - startTime > disappearTime) {
        Fade();
    }
}

void SpiderSlimeScript::Spread() {
    // MoveTowards stops at maxScale and never passes it, so the comparison below is sure to end
    // the growth.
    const float size = MoveTowards(Owner().LocalScale().x, maxScale, diffuseSpeed * Time::Delta());
    Owner().SetLocalScale({size, size, 1});
    if (size < maxScale) return;
    isScaling = false;
    // The waiting time counts from full size, not from the landing, and the bubbles are given the
    // same length.
    startTime = Time::Now();
    PlayEffect("_Old/_Effect/Spider/sfx_paopao", Owner().Position(), disappearTime);
}

void SpiderSlimeScript::Fade() {
    Material& material = *Owner().GetComponent<Renderer>()->GetMaterial();
    const Color color = material.GetColor(colorPropertyName);
    // Alpha drops by one per second, so a fully opaque puddle takes about a second to vanish.
    material.SetColor(colorPropertyName, color.WithAlpha(color.a - Time::Delta()));
    // The colour was read before the change, so this asks whether the step just taken has brought
    // alpha to zero or below.
    if (color.a <= Time::Delta()) Destroy(Owner());
}

void SpiderSlimeScript::OnTriggerStay(Collider& other) {
    if (other.Owner().Layer() == PhysicsLayer::PLAYER && slimeTimer.Ready()) slimeTimer.Do();
}

}  // namespace zy

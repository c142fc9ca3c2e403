/*
 * Start() of each component sets its time reference, and Update() tests it every frame: one
 * deactivates the whole object, the other two only clear the emit flag on its particle emitters.
 */
#include "game/fx/lifetimes.h"

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/render/particle_emitter.h"

namespace zy {
namespace {

constexpr float EMITTER_OFF_INTERVAL = 4;

void StopEmitters(Object& object) {
    for (const Ref<ParticleEmitter>& emitter : object.GetComponents<ParticleEmitter>()) emitter->emit = false;
}

}  // namespace

ZY_COMPONENT(DeactivateIn);
ZY_COMPONENT(AutoDisableEmitterScript);
ZY_COMPONENT(AutoStopEmitScript);

void DeactivateIn::Describe(Fields& f) { f("InTime", InTime); }

void DeactivateIn::Start() { mSpawnTime = Time::Now(); }

void DeactivateIn::Update() {
    if (Time::Now() - mSpawnTime > InTime) Owner().SetActive(false);
}

void AutoDisableEmitterScript::Start() { timer.SetTimer(EMITTER_OFF_INTERVAL, false); }

void AutoDisableEmitterScript::Update() {
    if (timer.Ready2()) StopEmitters(Owner());
}

void AutoStopEmitScript::Describe(Fields& f) { f("life", life); }

void AutoStopEmitScript::Start() { createdTime = Time::Now(); }

void AutoStopEmitScript::Update() {
    // No flag records that the time is up. The test stays true from then on, so an emitter
    // switched on again later is switched off at the next update.
    if (Time::Now() - createdTime > life) StopEmitters(Owner());
}

}  // namespace zy

/*
 * Shows a shot as a pooled tracer that flies in a straight line and is switched off near its end
 * point. Fire places the tracer and resets its path, Start adjusts the speed once for versus mode,
 * and Update moves it in small time steps.
 */
#include "game/weapons/fire_line_script.h"

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/weapons/targets.h"
#include "game/weapons/weapon_fx.h"

namespace zy {

ZY_COMPONENT(FireLineScript);

namespace {
constexpr float STEP_SECONDS = 0.03f;
constexpr float ARRIVAL_DISTANCE = 1;
}  // namespace

Ref<FireLineScript> FireLineScript::Fire(EffectPoolType pool, const Vector3& from, const Vector3& direction) {
    const Ref<Object> tracer = WeaponFx::Show(pool, from, direction);
    if (!tracer) return nullptr;
    Ref<FireLineScript> line = tracer->GetOrAddComponent<FireLineScript>();
    line->beginPos = from;
    line->endPos = from + direction * TRACER_LENGTH;
    // The component stays on the pooled object between shots, so time gathered on an earlier
    // flight must be dropped here.
    line->deltaTime = 0;
    return line;
}

Ref<FireLineScript> FireLineScript::Fire(EffectPoolType pool, const Vector3& from, const Vector3& direction,
                                         float speed) {
    Ref<FireLineScript> line = Fire(pool, from, direction);
    if (line) line->speed = speed;
    return line;
}

void FireLineScript::Describe(Fields& f) { f("speed", speed); }

void FireLineScript::Start() {
    if (Targets::Rules().IsVSMode()) speed *= 2;
}

void FireLineScript::Update() {
    deltaTime += Time::Delta();
    if (deltaTime < STEP_SECONDS) return;
    // Moves by the time really gathered, not by the fixed step: at speed 75, two frames of 0.02 s
    // give one move of 3 units.
    Owner().Translate((endPos - beginPos).Normalized() * (speed * deltaTime), Space::World);
    deltaTime = 0;
    if (SqrDistance(Owner().Position(), endPos) < Square(ARRIVAL_DISTANCE)) Owner().SetActive(false);
}

}  // namespace zy

/*
 * Start() usually fetches a material that has the property to be animated, and Update() writes a
 * new value to it from the clock or from elapsed frame time. Components that use the material
 * unchecked in Update() disable themselves in Start() when there is none. The emissive change also
 * waits for the local player to enter its trigger, and the moving one drives its object's position
 * along with its colour.
 */
#include "game/fx/material_animations.h"

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "game/frame/physics_layer.h"
#include "game/fx/fx_support.h"

namespace zy {

ZY_COMPONENT(ChangeTintColor);
ZY_COMPONENT(DiyColorMove);
ZY_COMPONENT(BlingBling);
ZY_COMPONENT(EmissivePowerChange);
ZY_COMPONENT(MoveAnimationScript);

void ChangeTintColor::Describe(Fields& f) { f("from", from)("to", to)("Speed", Speed); }

void ChangeTintColor::Start() { mMat = MaterialWith(*this, "_TintColor"); }

void ChangeTintColor::Update() {
    if (mMat) mMat->SetColor("_TintColor", Lerp(from, to, Pulse(Speed)));
}

void DiyColorMove::Describe(Fields& f) { f("speed", speed)("colorHalfWidth", colorHalfWidth)("scanFromX", scanFromX); }

void DiyColorMove::Start() {
    mMat = MaterialWith(*this, "_Width");
    // Update() uses mMat without a null check, so the component has to be disabled here when the
    // material or the property is absent.
    if (!mMat || !mMat->HasProperty("_RollFromX")) return SetEnabled(false);
    WriteBand();
}

void DiyColorMove::Update() {
    if (mMat->HasProperty("_Roll")) {
        // From just above 0 up to 1.
        value += Time::Delta() * speed;
        // A value of 1.03 has the ceiling 2, so 1 is taken off and 0.03 remains. Exactly 1 stays
        // 1, and exactly 0 becomes 1.
        value -= std::ceil(value) - 1;
        mMat->SetFloat("_Roll", value);
    }
    // Written every frame, so changes to the width or the direction show while it runs.
    WriteBand();
}

void DiyColorMove::WriteBand() {
    mMat->SetFloat("_Width", colorHalfWidth);
    mMat->SetFloat("_RollFromX", scanFromX ? 1 : 0);
}

void BlingBling::Describe(Fields& f) { f("Speed", Speed); }

void BlingBling::Start() {
    mMat = MaterialWith(*this, "_lightRate");
    if (!mMat) return SetEnabled(false);
    mMat->SetFloat("_lightRate", 0);
}

void BlingBling::Update() {
    if (mMat->HasProperty("_lightRate")) mMat->SetFloat("_lightRate", Pulse(Speed));
}

void EmissivePowerChange::Describe(Fields& f) { f("maxPower", maxPower)("speed", speed); }

void EmissivePowerChange::OnCreate() { Owner().SetLayer(PhysicsLayer::TRIGGER); }

void EmissivePowerChange::Start() {
    mMaterail = MaterialWith(*this, "_EmissivePower");
    if (!mMaterail) return SetEnabled(false);
    // The rise begins at the material's own power, so nothing jumps when the player enters.
    powerInMaterial = mMaterail->GetFloat("_EmissivePower");
}

void EmissivePowerChange::Update() {
    if (!isChanging) return;
    powerInMaterial += speed * Time::Delta();
    // The last step may overshoot and is cut to maxPower. The write below still runs after the
    // component is disabled, so the final value reaches the material.
    if (powerInMaterial > maxPower) {
        powerInMaterial = maxPower;
        isChanging = false;
        SetEnabled(false);
    }
    mMaterail->SetFloat("_EmissivePower", powerInMaterial);
}

void EmissivePowerChange::OnTriggerEnter(Collider& other) {
    if (IsLocalPlayer(other)) isChanging = true;
}

void MoveAnimationScript::Describe(Fields& f) {
    f("startPosition", startPosition)("endPosition", endPosition)("time", time)("colorPropertyName", colorPropertyName);
}

void MoveAnimationScript::Start() { Owner().SetPosition(startPosition); }

void MoveAnimationScript::Update() {
    constexpr float PERIOD = 2;
    constexpr float RESTART_DISTANCE = 2;
    time += Time::Delta();
    if (time > PERIOD) time -= PERIOD;
    const Vector3 position = Lerp(startPosition, endPosition, time / PERIOD);
    // The last two units before the end are not shown. On a path of 10 units the object is back at
    // its start once time passes 1.6.
    Owner().SetPosition(Distance(position, endPosition) < RESTART_DISTANCE ? startPosition : position);
    // Alpha rises from 0 at time 0 to its peak around 1 and falls to 0 at 2. At 0.5 it is 0.6; at
    // 1 it would be 1.2 and is capped, which gives a short fully opaque stretch.
    const float alpha = std::min((1 - std::fabs(1 - time)) * 1.2f, 1.0f);
    OwnMaterial(*this).SetColor(colorPropertyName, Color::WHITE.WithAlpha(alpha));
}

}  // namespace zy

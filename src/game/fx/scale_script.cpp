/*
 * Both components read the object's local scale, add the same amount to x, y and z in proportion
 * to the frame's time, and write it back, so the transform itself remembers the size between
 * updates.
 */
#include "game/fx/scale_script.h"

#include "engine/core/fields.h"
#include "engine/core/time.h"

namespace zy {

ZY_COMPONENT(ScaleScript);
ZY_COMPONENT(BallTrembleScript);

void ScaleScript::Describe(Fields& f) {
    f("scaleSpeed", scaleSpeed)("enableMaxScale", enableMaxScale)("maxScale", maxScale);
}

void ScaleScript::Update() {
    const Vector3 scale = Owner().LocalScale() + Vector3::ONE * (Time::Delta() * scaleSpeed);
    Owner().SetLocalScale(enableMaxScale && scale.x >= maxScale ? Vector3::ONE * maxScale : scale);
}

void BallTrembleScript::Describe(Fields& f) { f("minScale", minScale)("maxScale", maxScale)("scaleSpeed", scaleSpeed); }

void BallTrembleScript::Update() {
    const Vector3 scale = Owner().LocalScale();
    // Only x is compared. The update that finds a limit reached just turns the direction round,
    // and scaling resumes on the next one.
    if (increasing ? scale.x >= maxScale : scale.x <= minScale) {
        increasing = !increasing;
        return;
    }
    Owner().SetLocalScale(scale + Vector3::ONE * (Time::Delta() * (increasing ? scaleSpeed : -scaleSpeed)));
}

}  // namespace zy

/*
 * Most of these components move their object a little in each Update(), scaled by the frame time
 * so that speed does not depend on frame rate. Swinging and floating record the starting pose in
 * Start() and set an absolute pose from it, with a rest at each limit. DampedVibration is plain
 * arithmetic with no object, and the parameter structs with their scene helper only hold described
 * data.
 */
#include "game/fx/motions.h"

#include "engine/core/fields.h"
#include "engine/core/time.h"

namespace zy {

ZY_COMPONENT(RotateScript);
ZY_COMPONENT(RotationController);
ZY_COMPONENT(SwingScript);
ZY_COMPONENT(FloatScript);
ZY_COMPONENT(MoveToScript);
ZY_COMPONENT(SceneObjectRotateHelper);

void RotateScript::Describe(Fields& f) { f("rotationSpeed", rotationSpeed); }

void RotateScript::Update() { Owner().Rotate(rotationSpeed * Time::Delta()); }

void RotationController::Describe(Fields& f) { f("speedX", speedX)("speedY", speedY)("speedZ", speedZ); }

void RotationController::Update() { Owner().Rotate(Vector3{speedX, speedY, speedZ} * Time::Delta()); }

void SwingScript::Describe(Fields& f) {
    f("rotationSpeed", rotationSpeed)("maxAngle", maxAngle)("maxStayTime", maxStayTime);
}

void SwingScript::Start() {
    mStartRotation = Owner().Rotation();
    // Splits the speed vector into a size and a direction. For (0, 0, 50) the size is 50 degrees a
    // second and the direction (0, 0, 1); a zero speed gets a zero direction instead of a division
    // by zero.
    mAngleSpeed = Angle(Quaternion::IDENTITY, Quaternion::Euler(rotationSpeed));
    mAngleDirection = mAngleSpeed > 0 ? rotationSpeed / mAngleSpeed : Vector3::ZERO;
}

void SwingScript::Update() {
    if (mIsStay) {
        if (Time::Now() - mStartStayTime <= maxStayTime) return;
        mIsStay = false;
        // The direction turns round as the rest ends, and movement resumes at the next update.
        mDirectionFactor = -mDirectionFactor;
        return;
    }
    mCurrentAngle += mDirectionFactor * mAngleSpeed * Time::Delta();
    if (std::fabs(mCurrentAngle) > maxAngle) {
        mIsStay = true;
        mStartStayTime = Time::Now();
        // Put back exactly on the limit, so that the first step the other way lies inside it and
        // does not start another rest.
        mCurrentAngle = Clamp(mCurrentAngle, -maxAngle, maxAngle);
    }
    Owner().SetRotation(mStartRotation * Quaternion::Euler(mAngleDirection * mCurrentAngle));
}

void FloatScript::Describe(Fields& f) {
    f("TargetPosition", TargetPosition).Required();
    f("StartSpeed", StartSpeed)("StayTime", StayTime);
}

void FloatScript::Start() {
    mOriginalPosition = Owner().Position();
    mMaxDistance = TargetPosition.Length();
    // A zero offset has no direction and would make the acceleration below divide by zero.
    if (mMaxDistance == 0) return SetEnabled(false);
    mDirection = TargetPosition.Normalized();
    // Braking that uses up StartSpeed over the distance, v² / 2d. With speed 1 and distance 2 it
    // is -0.25, so the object stops after about 4 seconds.
    mAcceleration = Square(StartSpeed) / (-2 * mMaxDistance);
    mSpeed = StartSpeed;
}

void FloatScript::Update() {
    if (mIsStay) {
        mIsStay = Time::Now() - mStartStayTime <= StayTime;
        return;
    }
    mMoveDistance += mSpeed * Time::Delta();
    mSpeed += mAcceleration * Time::Delta();
    if (std::fabs(mMoveDistance) > mMaxDistance) {
        mIsStay = true;
        mStartStayTime = Time::Now();
        // The way back starts from rest at the exact limit, driven only by the acceleration.
        mSpeed = 0;
        mMoveDistance = Sign(mMoveDistance) * mMaxDistance;
    }
    // It is always drawn back towards where it started.
    if (mMoveDistance * mAcceleration > 0) mAcceleration = -mAcceleration;
    Owner().SetPosition(mOriginalPosition + mDirection * mMoveDistance);
}

void MoveToScript::Describe(Fields& f) { f("to", to); }

void MoveToScript::Update() {
    constexpr float SPEED = 5;
    // Normalizing the direction makes the step the same length at any distance from the target.
    if (to) Owner().Translate((to->Position() - Owner().Position()).Normalized() * (SPEED * Time::Delta()));
}

void DampedVibration::SetParameter(float amplitude, float damping, float angularFrequency, float phase) {
    m_A = amplitude;
    m_beta = damping;
    m_omega = angularFrequency;
    m_alpha = phase;
}

float DampedVibration::CalculateDistance(float time) const {
    return m_A * std::pow(e, -m_beta * time) * std::cos(m_omega * time + m_alpha);
}

// The exponential factor does not reach zero, so only the cosine counts; it is zero at odd
// multiples of PI / 2. n counts from 1, starting at time 0, and m_omega must not be 0. With phase
// 0 and frequency PI, halfTurns is -0.5 and crossing is 0 for n = 1, which gives 0.5; n = 2 gives
// 1.5. A negative frequency runs through the crossings downwards, hence the floor.
float DampedVibration::CalculateZeroTime(int n) const {
    const float halfTurns = m_alpha / PI - 0.5f;
    const int crossing = m_omega > 0 ? n + CeilToInt(halfTurns) - 1 : FloorToInt(halfTurns) - n + 1;
    return ((2 * crossing + 1) * PI / 2 - m_alpha) / m_omega;
}

void RotationParam::Describe(Fields& f) { f("ObjectName", ObjectName)("RotateSpeed", RotateSpeed); }

void SwingParam::Describe(Fields& f) {
    f("ObjectName", ObjectName)("RotateSpeed", RotateSpeed)("MaxAngle", MaxAngle)("MaxStayTime", MaxStayTime);
}

void FloatParam::Describe(Fields& f) {
    f("ObjectName", ObjectName)("TargetPosition", TargetPosition)("StartSpeed", StartSpeed)("StayTime", StayTime);
}

void SceneObjectRotateHelper::Describe(Fields& f) {
    f("RotationParams", RotationParams)("SwingParams", SwingParams)("FloatParams", FloatParams);
    f("TransparentObjectNames", TransparentObjectNames)("NoStaticBatchNames", NoStaticBatchNames);
}

}  // namespace zy

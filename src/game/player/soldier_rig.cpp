#include "game/player/soldier_rig.h"

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/animation/two_bone_ik.h"
#include "engine/core/object.h"
#include "engine/core/time.h"

namespace zy {

ZY_COMPONENT(SoldierRig);

namespace {

constexpr float WRIST_TO_FIST = 0.07f;
constexpr Vector3 RIGHT_ELBOW_BEND{0.55f, -1, -0.35f};  // in the chest's axes
constexpr float KNEE_SPLAY = 0.25f;

constexpr float MIN_TRAVEL_SPEED = 0.5f;
constexpr float TRAVEL_TURN_SPEED = 900;  // degrees a second
constexpr float HIP_TURN_RATE = 10;
constexpr float BACKPEDAL_ANGLE = 105;   // beyond it he runs backwards, with the hips turned the other way
constexpr float HIP_SHARE = 0.6f;        // of the travel angle; the feet side-step the rest
constexpr float MAX_HIP_TURN_LEFT = 32;  // his chest is already twisted to the right, behind the gun
constexpr float SIDE_STEP_SCALE = 0.6f;

// Limbs hang along -y at rest and bend about their x axis. Aligning that with the hinge keeps the plates in place.
void Orient(Object& bone, Vector3 along, Vector3 hinge) {
    const Vector3 up = -along.Normalized();
    bone.SetRotation(Quaternion::LookRotation(Cross(hinge, up), up));
}

// `front` is +1 for a joint that points forwards (a knee) and -1 for one that points backwards (an elbow).
void Reach(Object& upper, Object& lower, Object& end, Vector3 goal, Vector3 bend, float front) {
    const Vector3 root = upper.Position();
    SolveTwoBoneIk(upper, lower, end, goal, root + bend);
    const Vector3 joint = lower.Position();
    const Vector3 tip = end.Position();
    const Vector3 hinge = Cross(bend, tip - root).Normalized() * front;
    Orient(upper, joint - root, hinge);
    Orient(lower, tip - joint, hinge);
}

}  // namespace

void SoldierRig::OnCreate() {
    const auto find = [this](const std::string& name) { return Owner().FindDescendant(name); };
    for (int i = 0; i < 2; ++i) {
        const std::string side = i == 0 ? "L " : "R ";
        const std::string bone = "Bip01 " + side;
        const float sign = i == 0 ? -1 : 1;
        mArms[i] = {find(bone + "UpperArm"), find(bone + "Forearm"), find(bone + "Hand"), find(side + "Fist"), sign};
        mLegs[i] = {find(bone + "Thigh"), find(bone + "Calf"), find(bone + "Foot"), find(side + "Step"), sign};
    }
    mHips = find("Bip01");
    mChest = find("Bip01 Spine1");
    mForeGrip = find("ForeGrip");
    mForeGripWeight = find("ForeGripWeight");
    mRunWeight = find("RunWeight");
    mLastPosition = Owner().Position();
}

void SoldierRig::LateUpdate() {
    // Without a fresh pose the turn of the hips would pile up.
    if (!Owner().GetComponent<Animation>()->IsPlaying()) return;
    FollowTravel();
    const float running = Clamp01(mRunWeight->LocalPosition().x);
    const float hipYaw = mHipYaw * running;
    const Quaternion chest = mChest->Rotation();
    mHips->SetLocalRotation(Quaternion::Euler(0, hipYaw, 0) * mHips->LocalRotation());
    mChest->SetRotation(chest);
    for (const Limb& leg : mLegs) PlaceLeg(leg, hipYaw, mTravelYaw - hipYaw);

    const Object& leftFist = *mArms[0].target;
    const Object& rightFist = *mArms[1].target;
    const float onGun = mForeGripWeight->LocalPosition().x;
    PlaceArm(mArms[0], Lerp(leftFist.Position(), mForeGrip->Position(), onGun),
             Slerp(leftFist.Rotation(), mForeGrip->Rotation(), Clamp01(onGun)));
    PlaceArm(mArms[1], rightFist.Position(), rightFist.Rotation());
}

void SoldierRig::FollowTravel() {
    const Vector3 moved = Owner().InverseTransformDirection(Owner().Position() - mLastPosition).Flat();
    mLastPosition = Owner().Position();
    if (moved.Length() > MIN_TRAVEL_SPEED * Time::Delta()) {
        const float yaw = std::atan2(moved.x, moved.z) * RAD_TO_DEG;
        mTravelYaw = DeltaAngle(0, MoveTowardsAngle(mTravelYaw, yaw, TRAVEL_TURN_SPEED * Time::Delta()));
    }
    const float line = std::abs(mTravelYaw) > BACKPEDAL_ANGLE ? DeltaAngle(180, mTravelYaw) : mTravelYaw;
    mHipYaw = Lerp(mHipYaw, std::max(line * HIP_SHARE, -MAX_HIP_TURN_LEFT), HIP_TURN_RATE * Time::Delta());
}

// The target's parent is where the foot stands; its own offset is the stride, which is what gets swung.
void SoldierRig::PlaceLeg(const Limb& leg, float hipYaw, float strideYaw) const {
    const Object& stance = *leg.target->Parent();
    Vector3 stride = Quaternion::Euler(0, strideYaw, 0) * leg.target->LocalPosition();
    stride.x *= SIDE_STEP_SCALE;

    const Quaternion hips = Quaternion::Euler(0, hipYaw, 0) * stance.Parent()->LocalRotation();
    const Vector3 goal = Owner().TransformPoint(hips * (stance.LocalPosition() + stride));
    const Quaternion sole = Owner().Rotation() * hips * stance.LocalRotation() * leg.target->LocalRotation();
    // The knee points square to the leg, whether that hangs, kicks or lies.
    const Vector3 right = leg.upper->Parent()->Right();
    const Vector3 bend = Cross(goal - leg.upper->Position(), right).Normalized() + right * (leg.side * KNEE_SPLAY);
    Reach(*leg.upper, *leg.lower, *leg.end, goal, bend, 1);
    leg.end->SetRotation(sole);
}

void SoldierRig::PlaceArm(const Limb& arm, Vector3 fist, Quaternion rotation) const {
    const Vector3 wrist = fist - rotation * Vector3::FORWARD * (WRIST_TO_FIST * Owner().WorldScale().x);
    const Vector3 bend = mChest->TransformDirection(RIGHT_ELBOW_BEND.WithX(RIGHT_ELBOW_BEND.x * arm.side));
    Reach(*arm.upper, *arm.lower, *arm.end, wrist, bend, -1);
    arm.end->SetRotation(rotation);
}

}  // namespace zy

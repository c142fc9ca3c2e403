#pragma once

#include <array>

#include "engine/math/quaternion.h"
#include "engine/render/decoration.h"

namespace zy {

// Bends the soldier's limbs. His clips move the trunk and a target for each hand and foot; after every posing the
// arms and legs reach for those, so that hands stay on the gun and feet on the floor through any blend. It also swings
// the stride into the direction in which he really moves, which lets one run clip serve for strafing and backing off.
// content/character/skeleton.xml describes the targets.
class SoldierRig : public Decoration {
public:
    // Before anything that reads or adjusts the finished pose.
    static constexpr int UPDATE_ORDER = -3000;
    // The parent of the feet's targets, which a clip for the legs alone must also move.
    static constexpr const char* FEET = "Feet";

    void OnCreate() override;
    void LateUpdate() override;

private:
    struct Limb {
        Ref<Object> upper;
        Ref<Object> lower;
        Ref<Object> end;
        Ref<Object> target;
        float side = 1;  // -1 on the left
    };

    void FollowTravel();
    void PlaceLeg(const Limb& leg, float hipYaw, float strideYaw) const;
    void PlaceArm(const Limb& arm, Vector3 fist, Quaternion rotation) const;

    std::array<Limb, 2> mArms;  // left, right
    std::array<Limb, 2> mLegs;
    Ref<Object> mHips;
    Ref<Object> mChest;
    Ref<Object> mForeGrip;
    Ref<Object> mForeGripWeight;
    Ref<Object> mRunWeight;

    Vector3 mLastPosition;
    float mTravelYaw = 0;  // of his movement, from straight ahead
    float mHipYaw = 0;
};

}  // namespace zy

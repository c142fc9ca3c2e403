/*
 * Tilts its target, or its own object, a little away from a resting rotation, by drag or on iOS by
 * the device's rotation rate. Input sets an aim, Approach moves mRot towards it, and Update turns
 * mRot into degrees on top of mStart. FollowPage takes a new mStart whenever the hub's page
 * changes.
 */
#include "game/menus/loadout/span_by_drag.h"

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/host/host.h"
#include "game/menus/loadout/equipment_support.h"
#include "game/profile/user_state.h"
#include "gui/gui.h"

namespace zy {
namespace {

// Units of offset for a radian a second, of turn and of tilt.
constexpr Vector2 GYRO_GAIN{40, 15};

}  // namespace

ZY_COMPONENT(SpanByDrag);

void SpanByDrag::Describe(Fields& f) {
    f("target", target);
    f("degrees", degrees);
    f("rangeX", rangeX);
    f("rangeY", rangeY);
    f("GyroScope_RangeX", GyroScope_RangeX);
    f("GyroScope_RangeY", GyroScope_RangeY);
    f("StaticTolerenceX", StaticTolerenceX);
    f("StaticTolerenceY", StaticTolerenceY);
}

void SpanByDrag::Start() {
    mStart = Owner().LocalRotation();
    mEnableGravity = Equipment::Profile().GetGravity();
}

void SpanByDrag::OnDrag(Vector2 screenDelta) {
    // With the profile setting off, mDelta stays zero and the object rests.
    if (!mEnableGravity || UsesGyroscope()) return;
    mDelta = screenDelta;
    Approach(mDelta, rangeX, rangeY);
}

void SpanByDrag::Update() {
    FollowPage();
    // For 0.7 seconds after a page change the rotation is left alone.
    if (Time::Now() - mChangePageTime <= mWaitForChangePageTime) return;
    if (!mIsDragging) mDelta = Vector2::ZERO;

    if (UsesGyroscope()) {
        const Vector3 rate = Host::Get().GyroRotationRate();
        // Movement about either axis lets both rates through.
        const bool moves = std::abs(rate.y) > StaticTolerenceX || std::abs(rate.x) > StaticTolerenceY;
        Approach(moves ? Vector2{rate.y * GYRO_GAIN.x, rate.x * GYRO_GAIN.y} : Vector2::ZERO, GyroScope_RangeX,
                 GyroScope_RangeY);
    } else {
        Approach(mDelta, rangeX, rangeY);
    }
    Object& turned = target ? *target : Owner();
    // Computed from the resting rotation each time, so offsets do not add up. An mRot.x of 1 at
    // the default 2 degrees turns it by 2 degrees.
    turned.SetLocalRotation(mStart * Quaternion::Euler(-mRot.y * degrees.y, mRot.x * degrees.x, 0));
}

void SpanByDrag::FollowPage() {
    const Ref<InterMissionScript> hub = InterMissionScript::GetInstance();
    if (!hub || hub->CurrentPage == mLastPage) return;
    mChangePageTime = Time::Now();
    mLastPage = hub->CurrentPage;
    if (const Ref<Object> pose = hub->CameraPositionOf(mLastPage)) mStart = pose->LocalRotation();
    Owner().SetLocalRotation(mStart);
}

bool SpanByDrag::UsesGyroscope() const { return mEnableGravity && Host::Get().GetPlatform() == Platform::IOS; }

void SpanByDrag::Approach(Vector2 aim, float limitX, float limitY) {
    // With an aim of 30 and a frame of 0.02 s, mRot goes from 0 to 0.6, then to 1.188, which a
    // limit of 1 cuts to 1.
    mRot = Lerp(mRot, aim, Time::RealDelta());
    mRot = {Clamp(mRot.x, -limitX, limitX), Clamp(mRot.y, -limitY, limitY)};
}

}  // namespace zy

/*
 * Works out a camera shake's angular offset frame by frame. Vibrate starts a process from the
 * present CameraRotation, so a replaced shake goes on without a jump, and each Process call
 * overwrites CameraRotation with the next value. A finished process stays in place and keeps
 * giving zero until Init or another Vibrate.
 */
#include "game/player/camera_vibrate_controller.h"

#include "base/random.h"
#include "engine/core/time.h"

namespace zy {
namespace {

// A phase of no length counts as finished.
float Progress(float elapsed, float length) { return length > 0 ? elapsed / length : 1; }

}  // namespace

VibrateProcess::VibrateProcess(const CameraVibrateConfig& config, const Vector3& startOffset)
    : mConfig(config), mStartOffset(startOffset), mStartTime(Time::Now()) {}

Vector3 VibrateProcess::NextTarget() {
    const Vector3& offset = mConfig.TargetOffset;
    switch (mConfig.Type) {
        // The sign flips before use, so the first target of a swing is the negated offset.
        case CameraVibrateType::SWING: mSwingFactor = -mSwingFactor; return offset * mSwingFactor;
        case CameraVibrateType::RANDOM:
            return {Random::Range(-offset.x, offset.x), Random::Range(-offset.y, offset.y),
                    Random::Range(-offset.z, offset.z)};
        default: return offset;
    }
}

Vector3 VibrateProcess::Update() {
    const float elapsed = Time::Now() - mStartTime;
    const float outTime = mConfig.TotalTime * mConfig.OutRatio;
    const float inTime = mConfig.TotalTime * (1 - mConfig.OutRatio);
    if (elapsed > outTime + inTime) return {};

    Vector3 target = NextTarget();
    if (mConfig.ChangeOffsetTime > 0 && mConfig.ChangeOffsetFactor > 0 && elapsed > mConfig.ChangeOffsetTime) {
        target *= mConfig.ChangeOffsetFactor;
    }
    if (elapsed <= outTime) return Lerp(mStartOffset, target, Progress(elapsed, outTime));
    // With TotalTime 1 and OutRatio 0.25, 0.625 s gives 0.375 / 0.75, so half the target is left.
    return target * (1 - Progress(elapsed - outTime, inTime));
}

void CameraVibrateController::Init() {
    mVibrateProcess.reset();
    CameraRotation = {};
}

void CameraVibrateController::Vibrate(const CameraVibrateConfig& config) {
    mVibrateProcess.emplace(config, CameraRotation);
}

void CameraVibrateController::Process() {
    if (mVibrateProcess) CameraRotation = mVibrateProcess->Update();
}

}  // namespace zy

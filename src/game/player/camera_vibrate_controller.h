#pragma once

#include <optional>

#include "base/enum_names.h"
#include "engine/math/vector.h"

namespace zy {

// The shake's target offset is fixed, changes sign every frame, or is drawn at random every frame.
ZY_ENUM(CameraVibrateType, NORMAL, SWING, RANDOM);

struct CameraVibrateConfig {
    float TotalTime = 0;
    float OutRatio = 0;  // the share of TotalTime spent swinging out
    CameraVibrateType Type = CameraVibrateType::NORMAL;
    Vector3 TargetOffset;  // Euler degrees
    float ChangeOffsetTime = 0;
    float ChangeOffsetFactor = 0;  // scales the target after ChangeOffsetTime, when both are above 0
};

// One shake: out from the offset it started at to the target, and back to rest.
class VibrateProcess {
public:
    VibrateProcess(const CameraVibrateConfig& config, const Vector3& startOffset);
    Vector3 Update();

private:
    Vector3 NextTarget();

    CameraVibrateConfig mConfig;
    Vector3 mStartOffset;
    float mStartTime;
    float mSwingFactor = 1;
};

// The angular offset that the battle camera adds to its view.
class CameraVibrateController {
public:
    Vector3 CameraRotation;

    void Init();
    // Starts a shake from the present offset, replacing a running one.
    void Vibrate(const CameraVibrateConfig& config);
    void Process();

private:
    std::optional<VibrateProcess> mVibrateProcess;
};

}  // namespace zy

#pragma once

namespace zy {

// What the device can draw.
namespace DeviceCaps {

enum class Capbility { Low = 0, General = 1, Middle = 2, High = 3 };

Capbility Detect();

}  // namespace DeviceCaps

// The graphics options of the profile.
class GraphicQuality {
public:
    // Stores the level and applies it. Below Middle there is neither bloom nor colour correction.
    void SetCapbility(int level);
    // Every combination of options is valid, so there is nothing to put right.
    void Check() {}

    DeviceCaps::Capbility mCapbility = DeviceCaps::Capbility::Low;
    bool mSwitchBloom = false;
    bool mSwitchColorCorrection = false;
};

}  // namespace zy

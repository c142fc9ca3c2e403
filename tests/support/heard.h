// What the loopback device plays: the loudest sample of the left and of the right channel.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/core/engine.h"

namespace zy {

// The left and right peaks over `seconds` of what plays now, once the device has settled on the sources' new places.
inline Vector2 HeardPeaks(float seconds) {
    Engine::Step();
    AudioDevice::Listen(0.1f);
    const std::vector<float> samples = AudioDevice::Listen(seconds);
    Vector2 peak;
    for (size_t i = 0; i + 1 < samples.size(); i += 2)
        peak = {std::max(peak.x, std::abs(samples[i])), std::max(peak.y, std::abs(samples[i + 1]))};
    return peak;
}

}  // namespace zy

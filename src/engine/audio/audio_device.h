// The sound card. While none is open every call does nothing, and the game runs in silence.
#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace zy {

class AudioClip;

class AudioDevice {
public:
    // 0 is none.
    using Channel = unsigned;

    // False when there is no device.
    static bool Open();
    // A device that plays into memory, for Listen.
    static bool OpenLoopback();
    static void Close();
    // What the loopback device plays next: left and right samples in turn.
    static std::vector<float> Listen(float seconds);

    // None when all the channels are taken.
    static Channel Start(AudioClip& clip, float fromSeconds);
    // `direction` is in the listener's axes; zero is the middle.
    static void Steer(Channel channel, float gain, float pitch, Vector3 direction, bool loop);
    static void Release(Channel channel);
    // Frees what the device holds of a clip.
    static void Forget(AudioClip& clip);
};

}  // namespace zy

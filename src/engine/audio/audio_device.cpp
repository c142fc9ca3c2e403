/*
 * Plays clips through OpenAL, with one device and one context for the whole program. Start takes a
 * channel, Steer places it and sets it going, and Release gives it back. Without a context these
 * calls do nothing, and Start returns 0, which Steer and Release accept.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdlib>

#include "engine/audio/audio_clip.h"
#include "engine/audio/recipe.h"

namespace zy {
namespace {

constexpr int CHANNEL_COUNT = 48;

ALCdevice* gDevice = nullptr;
ALCcontext* gContext = nullptr;
int gChannelsInUse = 0;

bool Attach(ALCdevice* device, const ALCint* attributes) {
    gDevice = device;
    gContext = device ? alcCreateContext(device, attributes) : nullptr;
    if (!gContext) {
        // Also closes a device that opened but got no context.
        AudioDevice::Close();
        return false;
    }
    alcMakeContextCurrent(gContext);
    // The engine works out loudness by distance itself, the same with or without a device.
    alDistanceModel(AL_NONE);
    return true;
}

}  // namespace

bool AudioDevice::Open() {
    // The false keeps a level that the user has already set.
    setenv("ALSOFT_LOGLEVEL", "0", false);
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    return Attach(alcOpenDevice(nullptr), attributes);
}

bool AudioDevice::OpenLoopback() {
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, SAMPLE_RATE, 0};
    return Attach(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

void AudioDevice::Close() {
    // The order matters: a context is released before it is destroyed, and destroyed before its
    // device closes.
    if (gContext) alcMakeContextCurrent(nullptr);
    if (gContext) alcDestroyContext(std::exchange(gContext, nullptr));
    if (gDevice) alcCloseDevice(std::exchange(gDevice, nullptr));
}

std::vector<float> AudioDevice::Listen(float seconds) {
    const int frames = RoundToInt(seconds * SAMPLE_RATE);
    // Two floats per frame, as OpenLoopback asks for stereo. Without a context they stay zero.
    std::vector<float> samples(2 * frames);
    if (gContext) alcRenderSamplesSOFT(gDevice, samples.data(), frames);
    return samples;
}

AudioDevice::Channel AudioDevice::Start(AudioClip& clip, float fromSeconds) {
    if (!gContext || gChannelsInUse >= CHANNEL_COUNT) return 0;
    // Synthesised and uploaded at the first start only; later channels share the buffer.
    if (!clip.mDeviceBuffer) {
        const std::vector<float> samples = clip.Synthesize();
        alGenBuffers(1, &clip.mDeviceBuffer);
        alBufferData(clip.mDeviceBuffer, AL_FORMAT_MONO_FLOAT32, samples.data(),
                     Count(samples) * static_cast<int>(sizeof(float)), SAMPLE_RATE);
    }
    ALuint channel = 0;
    alGenSources(1, &channel);
    // OpenAL may refuse another source, and then nothing is counted.
    if (!channel) return 0;
    ++gChannelsInUse;
    alSourcei(channel, AL_BUFFER, static_cast<ALint>(clip.mDeviceBuffer));
    // The position is taken relative to the listener, so Steer passes a direction from it.
    alSourcei(channel, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(channel, AL_SEC_OFFSET, fromSeconds);
    return channel;
}

void AudioDevice::Steer(Channel channel, float gain, float pitch, Vector3 direction, bool loop) {
    if (!gContext || !channel) return;
    alSourcef(channel, AL_GAIN, gain);
    alSourcef(channel, AL_PITCH, pitch);
    alSourcei(channel, AL_LOOPING, loop);
    // OpenAL's listener looks along -z by default, so (0, 0, 1) becomes (0, 0, -1), straight
    // ahead.
    alSource3f(channel, AL_POSITION, direction.x, direction.y, -direction.z);
    // A channel sounds only once it has been placed.
    ALint state = 0;
    alGetSourcei(channel, AL_SOURCE_STATE, &state);
    // A sound that has ended is in the stopped state, not the initial one, so steering it does not
    // start it again.
    if (state == AL_INITIAL) alSourcePlay(channel);
}

void AudioDevice::Release(Channel channel) {
    if (!gContext || !channel) return;
    alDeleteSources(1, &channel);
    --gChannelsInUse;
}

void AudioDevice::Forget(AudioClip& clip) {
    if (gContext && clip.mDeviceBuffer) alDeleteBuffers(1, &clip.mDeviceBuffer);
}

}  // namespace zy

// Sound in the scene. Whether a source is playing comes from the engine's real-time clock, so it is the same with or
// without a sound device: true straight after Play, true while muted, false at the end.
#pragma once

#include <memory>

#include "base/enum_names.h"
#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace zy {

class AudioClip;

ZY_ENUM(Rolloff, Logarithmic, Linear);

// Follows its object, and stops when it is disabled.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> Clip;
    bool Loop = false;
    bool Mute = false;
    bool PlayOnEnable = false;
    float Volume = 1;
    float Pitch = 1;
    Rolloff RolloffMode = Rolloff::Logarithmic;
    float MinDistance = 1;
    float MaxDistance = 500;

    AudioSource();
    ~AudioSource() override;
    void Describe(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;

    // From the start, or from where it was paused.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const;
    // Seconds into the clip.
    float Position() const;
    // On top of whatever it is playing.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volume = 1);
    // How strongly the ears heard it when the sound was last mixed, 0 to 1: its volume, by its distance from them for a
    // positional clip. 0 while it is silent or not playing.
    float Loudness() const;
    // Where the ears heard it from, in their own frame (x to their right, z ahead), as a unit direction; zero for a
    // sound that is heard from everywhere.
    Vector3 HeardFrom() const;

private:
    friend class AudioMixer;
    struct Voices;
    std::unique_ptr<Voices> mVoices;
};

// The ears. The one enabled last is used.
class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

namespace Audio {

float MasterVolume();
void SetMasterVolume(float volume);
// Plays once from a source that removes itself.
void PlayAt(std::shared_ptr<AudioClip> clip, Vector3 position, float volume = 1);

}  // namespace Audio
}  // namespace zy

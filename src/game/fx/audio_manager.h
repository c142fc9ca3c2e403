// Plays a scene's sound effects, from a pool of sources per clip, and its battle music. It sits on the main camera.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "game/fx/audio_name.h"

namespace zy {

// Sounds are named by resource path. An owner only tags a play, so that it can be asked about and stopped; the
// Single forms do nothing while the clip already plays (for that owner, where one is given).
class AudioManager : public Component {
public:
    static constexpr float PLACED_RANGE = 300;
    static constexpr float LOOP_RANGE = 200;

    // None when the scene's main camera carries no manager.
    static Ref<AudioManager> GetInstance();

    void PlaySound(const std::string& name, Ref<Object> owner = {});
    void PlaySoundSingle(const std::string& name);
    void PlaySoundSingle(const std::string& name, Ref<Object> owner);

    void PlaySoundAt(const std::string& name, const Vector3& pos, Rolloff mode = Rolloff::Linear,
                     float maxDistance = PLACED_RANGE);
    void PlaySoundAt(const std::string& name, Ref<Object> owner, const Vector3& pos, Rolloff mode = Rolloff::Linear,
                     float maxDistance = PLACED_RANGE);
    void PlaySoundSingleAt(const std::string& name, const Vector3& pos, Rolloff mode = Rolloff::Linear,
                           float maxDistance = PLACED_RANGE);
    void PlaySoundSingleAt(const std::string& name, Ref<Object> owner, const Vector3& pos,
                           Rolloff mode = Rolloff::Linear, float maxDistance = PLACED_RANGE);

    // A loop follows its parent, or the manager when it has none.
    void PlaySoundLoop(const std::string& name, Ref<Object> owner = {}, Ref<Object> parent = {},
                       float maxDistance = LOOP_RANGE);
    void PlaySoundSingleLoop(const std::string& name);
    void PlaySoundSingleLoop(const std::string& name, Ref<Object> owner, Ref<Object> parent = {});

    bool IsPlayingSound(const std::string& name) const;
    bool IsPlayingSound(const std::string& name, Ref<Object> owner) const;
    void StopSound(const std::string& name);
    void StopSound(const std::string& name, Ref<Object> owner);
    void StopAllSound();
    int LastSoundFrame() const { return mLastSoundFrame; }

    // Every call starts another copy, also while music is muted.
    void PlayMusic(const std::string& name);
    bool IsPlayingMusic(const std::string& name) const;
    void StopAllMusic();

    void SetSoundMute(bool bMute);
    void SetMusicMute(bool bMute);
    void SetSoundVolume(float volume);
    void SetMusicVolume(float volume);

    void OnCreate() override;
    void OnDestroy() override;

private:
    // A pooled sound object, held by its one source.
    struct AudioObject {
        Ref<AudioSource> clipObject;
        Ref<Object> owner;

        bool IsPlaying() const;
        void Stop();
    };

    // An idle source of that clip, put in place; none while nothing can be heard.
    Ref<AudioSource> PrepareSound(const std::string& name, Ref<Object> owner, Object& parent, const Vector3& pos);
    Ref<AudioSource> GetAudioObject(const std::string& name, Ref<Object> owner);
    std::shared_ptr<AudioClip> LoadSound(const std::string& name);  // cached, failures too
    std::shared_ptr<AudioClip> LoadMusic(const std::string& name);  // loaded each time
    AudioObject& AddSound(const std::string& name, AudioObject obj);
    void AddMusic(const std::string& name, Ref<AudioSource> obj);
    void ApplySoundSettings();
    void ApplyMusicSettings();

    bool bMuteSound = true;
    bool bMuteMusic = true;
    float soundVolume = 1;
    float musicVolume = 1;
    int mLastSoundFrame = -1;
    std::unordered_map<std::string, std::vector<AudioObject>> m_soundClips;
    std::unordered_map<std::string, std::vector<Ref<AudioSource>>> m_musicClips;
    std::unordered_map<std::string, std::shared_ptr<AudioClip>> cachedSoundClips;  // failed loads too
};

}  // namespace zy

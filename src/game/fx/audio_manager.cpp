/*
 * Plays sounds and music through audio sources on objects created for them. A sound call passes
 * through PrepareSound, which takes an idle source of that name from its pool or adds one, and the
 * caller then sets loop or range and plays it. Music gets a new looping source per call. Mute and
 * volume are read from the profile on creation, and the setters later push changes to the existing
 * sources. The manager is found on the main camera's object, so GetInstance gives null without a
 * camera.
 */
#include "game/fx/audio_manager.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "game/frame/game_app.h"
#include "game/profile/user_state.h"

namespace zy {
namespace {

Ref<AudioSource> CreateSource(const std::string& namePrefix, std::shared_ptr<AudioClip> clip, Object& parent) {
    const Ref<AudioSource> source = Object::Create(namePrefix + clip->Name(), parent)->AddComponent<AudioSource>();
    source->Clip = std::move(clip);
    return source;
}

void PlayWithRange(AudioSource& source, Rolloff mode, float maxDistance) {
    source.RolloffMode = mode;
    source.MaxDistance = maxDistance;
    source.Play();
}

}  // namespace

ZY_COMPONENT(AudioManager);

bool AudioManager::AudioObject::IsPlaying() const { return clipObject && clipObject->IsPlaying(); }

// The source stays in its pool for the next sound of this name. Clearing the owner ends the link
// to whoever played it.
void AudioManager::AudioObject::Stop() {
    if (clipObject) clipObject->Stop();
    owner = nullptr;
}

Ref<AudioManager> AudioManager::GetInstance() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->Owner().GetComponent<AudioManager>() : nullptr;
}

void AudioManager::OnCreate() {
    Owner().SetPose({}, {});
    const UserState& profile = GameApp::GetInstance().GetUserState();
    bMuteSound = !profile.GetPlaySound();
    bMuteMusic = !profile.GetPlayMusic();
    soundVolume = profile.GetSoundVolume();
    musicVolume = profile.GetMusicVolume();
}

void AudioManager::OnDestroy() {
    cachedSoundClips.clear();
    StopAllMusic();
    StopAllSound();
}

// One lookup both finds and reserves the entry. A null from the loader is kept too, so a missing
// sound is not loaded again on every call.
std::shared_ptr<AudioClip> AudioManager::LoadSound(const std::string& name) {
    const auto [entry, isNew] = cachedSoundClips.try_emplace(name);
    if (isNew) entry->second = Resources::Load<AudioClip>(name);
    return entry->second;
}

// With three sources of a name and two of them playing, the third is reused and gets the new
// owner. If all are busy, another is added, so the same sound can overlap itself.
Ref<AudioSource> AudioManager::GetAudioObject(const std::string& name, Ref<Object> owner) {
    std::vector<AudioObject>& pool = m_soundClips[name];
    // A loop's object goes when the thing it followed is destroyed.
    std::erase_if(pool, [](const AudioObject& entry) { return !entry.clipObject; });
    for (AudioObject& entry : pool) {
        if (entry.IsPlaying()) continue;
        entry.owner = owner;
        return entry.clipObject;
    }

    const std::shared_ptr<AudioClip> clip = LoadSound(name);
    if (!clip) return nullptr;
    return AddSound(name, {CreateSource("AudioSound::", clip, Owner()), owner}).clipObject;
}

std::shared_ptr<AudioClip> AudioManager::LoadMusic(const std::string& name) { return Resources::Load<AudioClip>(name); }

// The reference points into a vector and holds only until that pool changes, so copy what you need
// at once.
AudioManager::AudioObject& AudioManager::AddSound(const std::string& name, AudioObject obj) {
    return m_soundClips[name].emplace_back(std::move(obj));
}

void AudioManager::AddMusic(const std::string& name, Ref<AudioSource> obj) {
    m_musicClips[name].push_back(std::move(obj));
}

Ref<AudioSource> AudioManager::PrepareSound(const std::string& name, Ref<Object> owner, Object& parent,
                                            const Vector3& pos) {
    // While muted or at volume 0 no source is prepared, so a loop requested then does not begin
    // when sound comes back. Callers take null as nothing to play.
    if (soundVolume == 0 || bMuteSound || name.empty()) return nullptr;
    const Ref<AudioSource> source = GetAudioObject(name, owner);
    if (!source) return nullptr;
    // A reused source still has the parent, place, volume and loop flag of its last use, so each
    // is set anew.
    source->Owner().SetParent(parent);
    source->Owner().SetPosition(pos);
    source->Volume = soundVolume;
    source->Loop = false;
    mLastSoundFrame = Time::FrameCount();
    return source;
}

void AudioManager::PlaySound(const std::string& name, Ref<Object> owner) {
    if (const Ref<AudioSource> source = PrepareSound(name, owner, Owner(), Owner().Position())) source->Play();
}

// Anyone's playing copy blocks this one. The overload with an owner is blocked only by a copy of
// the same owner, so two owners can sound together.
void AudioManager::PlaySoundSingle(const std::string& name) {
    if (!IsPlayingSound(name)) PlaySound(name);
}

void AudioManager::PlaySoundSingle(const std::string& name, Ref<Object> owner) {
    if (!IsPlayingSound(name, owner)) PlaySound(name, owner);
}

void AudioManager::PlaySoundAt(const std::string& name, const Vector3& pos, Rolloff mode, float maxDistance) {
    PlaySoundAt(name, nullptr, pos, mode, maxDistance);
}

void AudioManager::PlaySoundAt(const std::string& name, Ref<Object> owner, const Vector3& pos, Rolloff mode,
                               float maxDistance) {
    if (const Ref<AudioSource> source = PrepareSound(name, owner, Owner(), pos))
        PlayWithRange(*source, mode, maxDistance);
}

void AudioManager::PlaySoundSingleAt(const std::string& name, const Vector3& pos, Rolloff mode, float maxDistance) {
    if (!IsPlayingSound(name)) PlaySoundAt(name, pos, mode, maxDistance);
}

void AudioManager::PlaySoundSingleAt(const std::string& name, Ref<Object> owner, const Vector3& pos, Rolloff mode,
                                     float maxDistance) {
    if (!IsPlayingSound(name, owner)) PlaySoundAt(name, owner, pos, mode, maxDistance);
}

// Hangs the source under the parent, so that the sound moves with it; without a parent it stays
// with the manager. It sounds until it is stopped or its object goes.
void AudioManager::PlaySoundLoop(const std::string& name, Ref<Object> owner, Ref<Object> parent, float maxDistance) {
    Object& followed = parent ? *parent : Owner();
    const Ref<AudioSource> source = PrepareSound(name, owner, followed, followed.Position());
    if (!source) return;
    // Must come after PrepareSound, which clears the flag.
    source->Loop = true;
    PlayWithRange(*source, Rolloff::Linear, maxDistance);
}

void AudioManager::PlaySoundSingleLoop(const std::string& name) {
    if (!IsPlayingSound(name)) PlaySoundLoop(name);
}

void AudioManager::PlaySoundSingleLoop(const std::string& name, Ref<Object> owner, Ref<Object> parent) {
    if (!IsPlayingSound(name, owner)) PlaySoundLoop(name, owner, parent);
}

// Looks up with find, so asking about an unknown name adds no pool.
bool AudioManager::IsPlayingSound(const std::string& name) const {
    const auto pool = m_soundClips.find(name);
    if (pool == m_soundClips.end()) return false;
    return std::any_of(pool->second.begin(), pool->second.end(),
                       [](const AudioObject& entry) { return entry.IsPlaying(); });
}

bool AudioManager::IsPlayingSound(const std::string& name, Ref<Object> owner) const {
    const auto pool = m_soundClips.find(name);
    if (pool == m_soundClips.end()) return false;
    return std::any_of(pool->second.begin(), pool->second.end(),
                       [&](const AudioObject& entry) { return entry.owner == owner && entry.IsPlaying(); });
}

void AudioManager::StopSound(const std::string& name) {
    for (AudioObject& entry : m_soundClips[name]) entry.Stop();
}

// A null owner matches the entries that have none; copies of other owners play on.
void AudioManager::StopSound(const std::string& name, Ref<Object> owner) {
    for (AudioObject& entry : m_soundClips[name]) {
        if (entry.owner == owner) entry.Stop();
    }
}

// Destroys the source objects instead of keeping them for reuse. Loaded clips stay cached, so the
// next play needs a new source but no new load.
void AudioManager::StopAllSound() {
    for (const auto& [name, pool] : m_soundClips) {
        for (const AudioObject& entry : pool) {
            if (entry.clipObject) Destroy(entry.clipObject->Owner());
        }
    }
    m_soundClips.clear();
}

// Earlier music is not stopped: two calls give two sources playing at once, even with the same
// name. Call StopAllMusic first to replace it.
void AudioManager::PlayMusic(const std::string& name) {
    const std::shared_ptr<AudioClip> clip = LoadMusic(name);
    if (!clip) return;
    const Ref<AudioSource> source = CreateSource("AudioMusic::", clip, Owner());
    source->Loop = true;
    AddMusic(name, source);
    // Comes before Play, so the new source starts with the right volume. Muted music starts too,
    // silently, and is heard once unmuted.
    ApplyMusicSettings();
    source->Play();
}

// Tells whether the music was started and not yet cleared by StopAllMusic. The source is not
// asked, so muted music counts as well.
bool AudioManager::IsPlayingMusic(const std::string& name) const { return m_musicClips.contains(name); }

void AudioManager::StopAllMusic() {
    for (const auto& [name, sources] : m_musicClips) {
        for (const Ref<AudioSource>& source : sources) {
            if (source) Destroy(source->Owner());
        }
    }
    m_musicClips.clear();
}

void AudioManager::SetSoundMute(bool bMute) {
    bMuteSound = bMute;
    ApplySoundSettings();
}

void AudioManager::SetSoundVolume(float volume) {
    soundVolume = volume;
    ApplySoundSettings();
}

void AudioManager::SetMusicMute(bool bMute) {
    bMuteMusic = bMute;
    ApplyMusicSettings();
}

void AudioManager::SetMusicVolume(float volume) {
    musicVolume = volume;
    ApplyMusicSettings();
}

// Sources already playing are silenced, not stopped, so a running loop is heard again after
// unmuting. Entries whose source is gone are skipped.
void AudioManager::ApplySoundSettings() {
    for (const auto& [name, pool] : m_soundClips) {
        for (const AudioObject& entry : pool) {
            if (!entry.clipObject) continue;
            entry.clipObject->Mute = bMuteSound;
            entry.clipObject->Volume = soundVolume;
        }
    }
}

// Covers the sources of every piece started since the last StopAllMusic, so pieces that play
// together share one volume.
void AudioManager::ApplyMusicSettings() {
    for (const auto& [name, sources] : m_musicClips) {
        for (const Ref<AudioSource>& source : sources) {
            if (!source) continue;
            source->Mute = bMuteMusic;
            source->Volume = musicVolume;
        }
    }
}

}  // namespace zy

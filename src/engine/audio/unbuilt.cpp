// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/math/vector.h"

namespace zy {

// The type is spelled out because it can't be deduced from the text argument. Here it is the
// reference itself, matching what Name returns.
auto AudioClip::Name() const -> const std::string& { return Unbuilt<const std::string&>("AudioClip::Name"); }
// AudioMixer compares a voice's position with this in every step to find its end.
auto AudioClip::Length() const -> float { return Unbuilt<float>("AudioClip::Length"); }
// False makes AudioMixer leave out distance and direction.
auto AudioClip::IsPositional() const -> bool { return Unbuilt<bool>("AudioClip::IsPositional"); }
void AudioSource::Describe(Fields&) { Unbuilt("AudioSource::Describe"); }
void AudioSource::OnEnable() { Unbuilt("AudioSource::OnEnable"); }
void AudioSource::OnDisable() { Unbuilt("AudioSource::OnDisable"); }
void AudioSource::Play() { Unbuilt("AudioSource::Play"); }
void AudioSource::Pause() { Unbuilt("AudioSource::Pause"); }
void AudioSource::Stop() { Unbuilt("AudioSource::Stop"); }
auto AudioSource::IsPlaying() const -> bool { return Unbuilt<bool>("AudioSource::IsPlaying"); }
auto AudioSource::Position() const -> float { return Unbuilt<float>("AudioSource::Position"); }
// The default volume stands in the class declaration, and C++ does not let the definition repeat
// it. Parameters stay unnamed because the body does not use them.
void AudioSource::PlayOneShot(std::shared_ptr<AudioClip>, float) { Unbuilt("AudioSource::PlayOneShot"); }
void AudioListener::OnEnable() { Unbuilt("AudioListener::OnEnable"); }
void AudioListener::OnDisable() { Unbuilt("AudioListener::OnDisable"); }
auto Audio::MasterVolume() -> float { return Unbuilt<float>("Audio::MasterVolume"); }
void Audio::SetMasterVolume(float) { Unbuilt("Audio::SetMasterVolume"); }
// As with PlayOneShot, the default volume belongs to the header alone.
void Audio::PlayAt(std::shared_ptr<AudioClip>, Vector3, float) { Unbuilt("Audio::PlayAt"); }

}  // namespace zy

/*
 * Keeps sounds playing by the clock and mirrors the audible ones onto device channels. Play and
 * PlayOneShot put a voice into the source and list that source with the mixer. MixSound then steps
 * the listed sources: it works out each running voice's gain and direction, starts, steers or
 * releases its channel, and moves its position on. That position decides when a voice ends, so the
 * outcome doesn't depend on the device. The listeners, the master volume and the mixer's list are
 * shared by all sources.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <list>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"

namespace zy {
namespace {

// Compared with the final gain, after all volumes and distance. With the default distances and
// Volume 0.5, a positional sound drops below it beyond 250 units, as 0.5 * 1 / 250 = 0.002.
constexpr float INAUDIBLE = 0.002f;

// One playing of a clip. It has a channel of the device only while it can be heard.
struct Voice {
    Voice(std::shared_ptr<AudioClip> clip, float volume) : clip(std::move(clip)), volume(volume) {}
    Voice(const Voice&) = delete;
    ~Voice() { Silence(); }

    // The channel is zeroed as it is released, so a repeated call, or the destructor after it,
    // can't release a channel that another voice has since been given.
    void Silence() { AudioDevice::Release(std::exchange(channel, 0)); }

    std::shared_ptr<AudioClip> clip;
    float volume;
    float position = 0;
    float gain = 0;  // as last mixed
    Vector3 from;    // as last mixed, in the ears' frame
    bool paused = false;
    AudioDevice::Channel channel = 0;
};

float gMasterVolume = 1;

std::vector<Ref<AudioListener>>& Listeners() {
    static auto& listeners = *new std::vector<Ref<AudioListener>>;
    return listeners;
}

// The first test also keeps a distance of zero out of the division. Logarithmic with MinDistance 2
// gives 2 / 8 = 0.25 at distance 8; past MaxDistance it stays at MinDistance / MaxDistance and
// does not reach zero.
float Attenuation(const AudioSource& source, float distance) {
    if (distance <= source.MinDistance) return 1;
    if (source.RolloffMode == Rolloff::Linear) return 1 - InverseLerp(source.MinDistance, source.MaxDistance, distance);
    return source.MinDistance / std::min(distance, source.MaxDistance);
}

}  // namespace

// A Voice can be neither copied nor moved, so both containers build it in place and leave it
// there.
struct AudioSource::Voices {
    std::optional<Voice> main;
    std::list<Voice> oneShots;
};

// Moves every voice on by the real-time clock, and keeps the device in step with them.
class AudioMixer {
public:
    static void Add(AudioSource& source) {
        // A source listed twice would have its voices moved on twice in each step, and so play
        // through too fast.
        if (!Contains(Sounding(), &source)) Sounding().emplace_back(source);
    }

    static void Step() {
        std::erase_if(Sounding(), [](const Ref<AudioSource>& source) { return !source || !Advance(*source); });
    }

private:
    static std::vector<Ref<AudioSource>>& Sounding() {
        static auto& sounding = *new std::vector<Ref<AudioSource>>;
        return sounding;
    }

    // These answer whether anything is left to play.
    static bool Advance(AudioSource& source) {
        AudioSource::Voices& voices = *source.mVoices;
        // A paused main voice is not advanced but still counts as something left to play, so the
        // source stays listed. One-shots go on meanwhile.
        if (voices.main && !voices.main->paused && !Advance(*voices.main, source, source.Loop)) voices.main.reset();
        voices.oneShots.remove_if([&](Voice& voice) { return !Advance(voice, source, false); });
        return voices.main || !voices.oneShots.empty();
    }

    static bool Advance(Voice& voice, const AudioSource& source, bool loop) {
        // Wrapping comes before the end test, so a loop never meets it: position 2.5 in a 2 second
        // clip becomes 0.5.
        if (loop) voice.position = std::fmod(voice.position, voice.clip->Length());
        if (voice.position >= voice.clip->Length()) return false;

        Vector3 offset;
        if (voice.clip->IsPositional() && !Listeners().empty()) {
            const Object& ears = Listeners().back()->Owner();
            offset = ears.InverseTransformDirection(source.Owner().Position() - ears.Position());
        }
        const float gain =
            source.Mute ? 0 : gMasterVolume * source.Volume * voice.volume * Attenuation(source, offset.Length());
        voice.gain = gain < INAUDIBLE ? 0 : gain;
        voice.from = offset.Normalized();
        // An unheard voice gives its channel back but its position runs on, so it comes back at
        // the right place. If Start finds no channel, the next step tries again.
        if (gain < INAUDIBLE) {
            voice.Silence();
        } else if (!voice.channel) {
            voice.channel = AudioDevice::Start(*voice.clip, voice.position);
        }
        AudioDevice::Steer(voice.channel, gain, source.Pitch, voice.from, loop);
        // Moved on after mixing, so a new voice is first heard from its beginning. A negative
        // pitch holds the position still.
        voice.position += Time::RealDelta() * std::max(source.Pitch, 0.0f);
        return true;
    }
};

namespace {

void MixSound() { AudioMixer::Step(); }

// Takes its object away when the sound has ended, also while game time stands still.
class PassingSound : public AudioSource {
public:
    // Play has to be called before the first Update, or the object goes at once. That also clears
    // up after a PlayAt without a clip.
    void Update() override {
        if (!IsPlaying()) Destroy(Owner());
    }
};

}  // namespace

ZY_COMPONENT(AudioSource);
ZY_COMPONENT(AudioListener);
ZY_SYSTEM(AfterLateUpdate, MixSound);

AudioSource::AudioSource() : mVoices(std::make_unique<Voices>()) {}
// Defined here because the unique_ptr can only delete Voices where that type is complete.
AudioSource::~AudioSource() = default;

void AudioSource::Describe(Fields& f) {
    f("Clip", Clip);
    f("Loop", Loop);
    f("Mute", Mute);
    f("PlayOnEnable", PlayOnEnable);
    f("Volume", Volume);
    f("Pitch", Pitch);
    f("Rolloff", RolloffMode);
    f("MinDistance", MinDistance);
    f("MaxDistance", MaxDistance);
}

void AudioSource::OnEnable() {
    if (PlayOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
    mVoices->oneShots.clear();
}

void AudioSource::Play() {
    if (!Clip || !Enabled() || !Owner().ActiveInHierarchy()) return;
    std::optional<Voice>& voice = mVoices->main;
    // Only a paused voice with the same clip is resumed. Calling Play on a sound that is already
    // playing starts it again from zero.
    if (!voice || !voice->paused || voice->clip != Clip) voice.emplace(Clip, 1);
    voice->paused = false;
    AudioMixer::Add(*this);
}

void AudioSource::Pause() {
    if (!mVoices->main) return;
    mVoices->main->paused = true;
    mVoices->main->Silence();
}

void AudioSource::Stop() { mVoices->main.reset(); }
bool AudioSource::IsPlaying() const { return mVoices->main && !mVoices->main->paused; }
float AudioSource::Position() const { return mVoices->main ? mVoices->main->position : 0; }
float AudioSource::Loudness() const { return IsPlaying() ? mVoices->main->gain : 0; }
Vector3 AudioSource::HeardFrom() const { return IsPlaying() ? mVoices->main->from : Vector3::ZERO; }

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volume) {
    if (!clip || !Enabled() || !Owner().ActiveInHierarchy()) return;
    mVoices->oneShots.emplace_back(std::move(clip), volume);
    AudioMixer::Add(*this);
}

void AudioListener::OnEnable() { Listeners().emplace_back(this); }
void AudioListener::OnDisable() { std::erase(Listeners(), this); }

float Audio::MasterVolume() { return gMasterVolume; }
void Audio::SetMasterVolume(float volume) { gMasterVolume = Clamp01(volume); }

void Audio::PlayAt(std::shared_ptr<AudioClip> clip, Vector3 position, float volume) {
    const Ref<Object> object = Object::Create("Sound");
    object->SetPosition(position);
    const Ref<PassingSound> source = object->AddComponent<PassingSound>();
    source->Clip = std::move(clip);
    source->Volume = volume;
    source->Play();
}

}  // namespace zy

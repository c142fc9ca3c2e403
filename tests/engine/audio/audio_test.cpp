/*
 * Checks sound at three levels: what reaches the left and right ear through a loopback device, how
 * long a source counts as playing by game time, and the raw samples of the defined sounds. The
 * first two share a source with a one-second tone and a listener left at the origin.
 */
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "support/heard.h"

namespace zy {
namespace {

Ref<AudioSource> MakeSource() {
    Resources::Define(R"(<Resources><Sound path="Beep" length="1"><Tone pitch="440" decay="0"/></Sound></Resources>)");
    Object::Create("ears")->AddComponent<AudioListener>();
    const Ref<AudioSource> source = Object::Create("source")->AddComponent<AudioSource>();
    source->Clip = Resources::Load<AudioClip>("Beep");
    return source;
}

// The left and right peaks, once the device has settled on the source's new place.
Vector2 Heard() { return HeardPeaks(0.05f); }

TEST(Audio, APositionalSoundComesFromItsSideAndFadesWithDistance) {
    ASSERT_TRUE(AudioDevice::OpenLoopback());
    const Ref<AudioSource> source = MakeSource();
    source->RolloffMode = Rolloff::Linear;
    source->MaxDistance = 50;
    source->Owner().SetPosition({5, 0, 0});
    source->Play();
    const Vector2 near = Heard();
    EXPECT_GT(near.y, 0.3f);
    EXPECT_LT(near.x, near.y / 2);
    // Loudness falls in a straight line from 1 at a distance of 1 to 0 at 50, so at 5 it is 1 - (5
    // - 1) / (50 - 1) = 0.92.
    EXPECT_NEAR(source->Loudness(), 1 - 4.0f / 49, 1e-4f);
    EXPECT_NEAR(source->HeardFrom().x, 1, 1e-4f);
    source->Owner().SetPosition({-40, 0, 0});
    const Vector2 far = Heard();
    EXPECT_GT(far.x, far.y * 2);
    EXPECT_LT(far.x, near.y / 3);
    EXPECT_NEAR(source->Loudness(), 1 - 39.0f / 49, 1e-4f);
    EXPECT_NEAR(source->HeardFrom().x, -1, 1e-4f);
    // Past the greatest distance the source falls silent but must go on playing.
    source->Owner().SetPosition({0, 0, 60});
    EXPECT_LT(Heard().x, 1e-3f);
    EXPECT_EQ(source->Loudness(), 0);
    EXPECT_TRUE(source->IsPlaying());
}

TEST(Audio, PlayingGoesByTheClockWithNoDevice) {
    const Ref<AudioSource> source = MakeSource();
    source->Mute = true;
    source->Play();
    Engine::StepFor(0.9f);
    EXPECT_TRUE(source->IsPlaying());
    Engine::StepFor(0.2f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST(Audio, NoSoundOfTheGameClipsOrClicksAtItsEnds) {
    for (const std::string& path : Resources::Paths("Sound")) {
        const std::vector<float> samples = Resources::Load<AudioClip>(path)->Synthesize();
        float peak = 0, steepest = 0;
        for (size_t i = 1; i < samples.size(); ++i) {
            // std::max passes over a NaN, so without this check a broken sample would not show in
            // the peak.
            ASSERT_TRUE(std::isfinite(samples[i])) << path;
            peak = std::max(peak, std::abs(samples[i]));
            steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
        }
        EXPECT_TRUE(peak > 0.05f && peak < 0.95f) << path;
        // A sound that loops steps from its last sample to its first; where the steepest step
        // inside is 0.1, that jump may be 0.08 at most.
        EXPECT_LE(std::abs(samples.front() - samples.back()), steepest * 0.8f) << path;
    }
}

}  // namespace
}  // namespace zy

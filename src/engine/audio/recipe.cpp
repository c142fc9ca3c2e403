/*
 * Renders a recipe into one buffer of samples. Synthesize takes the tones in turn: Play renders a
 * tone, or one note of its pattern, and Mix adds the result to the buffer at its time. Echo,
 * reverb and the final level follow over the whole buffer, in that order. Random waveforms are
 * seeded by counting, not from a clock. Synthesis relies on what Check establishes, such as pitch
 * lists that are not empty and a length that gives at least some samples.
 */
#include "engine/audio/recipe.h"

#include <algorithm>
#include <map>

#include "base/random.h"
#include "base/text.h"
#include "engine/core/fields.h"

namespace zy {
namespace {

using Samples = std::vector<float>;

constexpr float LONGEST_SECONDS = 120;
constexpr float EDGE_FADE_SECONDS = 0.008f;
// Slow things (glides, envelopes) are worked out once for this many samples.
constexpr int CONTROL_BLOCK = 16;

int SampleCount(float seconds) { return RoundToInt(seconds * SAMPLE_RATE); }

// Moves by equal ratios, as the ear hears pitch: {100, 400} at fraction 0.5 gives 100 * 4^0.5 =
// 200, not 250. The list must not be empty and its values must be above zero, because they are
// divided. At fraction 1 both indices are the last point.
float Glide(const std::vector<float>& points, float fraction) {
    const float place = fraction * static_cast<float>(points.size() - 1);
    const size_t from = std::min(static_cast<size_t>(place), points.size() - 1),
                 to = std::min(from + 1, points.size() - 1);
    return points[from] * std::pow(points[to] / points[from], place - static_cast<float>(from));
}

// A state-variable filter that stays stable while its cut-off sweeps.
class Filter {
public:
    void Tune(float cutoff, float resonance) {
        // The cap holds the tangent's argument below a quarter turn, where it would run off to
        // infinity. At 32,000 samples a second it limits the cut-off to 14,400 Hz.
        mGain = std::tan(PI * std::min(cutoff / SAMPLE_RATE, 0.45f));
        // Runs from 1.4 without resonance down to 0.1 at full resonance. It stays above zero, so
        // the filter's ringing still dies away.
        mDamping = 1.4f - 1.3f * Clamp01(resonance);
    }

    float Low(float input) {
        // Solves for the new band value directly, with the feedback of this same sample included.
        // mBand and mLow carry the state to the next sample, so the order of these lines matters.
        mBandOut = (mBand + mGain * (input - mLow)) / (1 + mGain * (mGain + mDamping));
        const float low = mLow + mGain * mBandOut;
        mBand = 2 * mBandOut - mBand;
        mLow = 2 * low - mLow;
        return low;
    }

    float High(float input) {
        // Low moves the state on, so a filter must serve either Low or High for a sample, not
        // both. Play keeps two filters for that reason.
        const float low = Low(input);
        return input - mDamping * mBandOut - low;
    }

private:
    float mGain = 0, mDamping = 1, mLow = 0, mBand = 0, mBandOut = 0;
};

class Oscillator {
public:
    // Play passes three consecutive seeds, the first a multiple of 3, so its oscillators start at
    // phases 0, 0.37 and 0.74 rather than in step. The tone is held by reference and must outlive
    // the oscillator.
    Oscillator(const Tone& tone, uint64_t seed) : mTone(tone), mRandom(seed), mPhase(seed % 3 * 0.37f) {}

    // `advance` is the share of a cycle that one sample takes.
    float Next(float advance) {
        if (mTone.wave == Waveform::noise) return mRandom.Range(-1.0f, 1.0f);
        // For crackle the pitch is the average number of sparks a second: at 20 Hz each sample has
        // a chance of 20 / 32,000. Between sparks the value flips its sign and loses 7 percent
        // with each sample.
        if (mTone.wave == Waveform::crackle)
            return mSpark = mRandom.Value() < advance ? mRandom.Range(-2.0f, 2.0f) : mSpark * -0.93f;
        mPhase = Wrapped(mPhase + advance);
        float phase = mPhase;
        if (mTone.fm.y != 0) {
            // The modulator runs at fm.x times the pitch and shifts the phase by up to fm.y
            // radians. Only the local phase is shifted, so mPhase keeps its steady pace.
            mModulator = Wrapped(mModulator + advance * mTone.fm.x);
            phase = Wrapped(phase + mTone.fm.y * std::sin(2 * PI * mModulator) / (2 * PI));
        }
        switch (mTone.wave) {
            case Waveform::triangle: return 4 * std::abs(phase - 0.5f) - 1;
            case Waveform::saw: return Saw(phase, advance);
            // Two saws half a cycle apart leave a square: at phase 0.25 it is -0.5 - 0.5 = -1, at
            // 0.75 it is 0.5 + 0.5 = 1.
            case Waveform::square: return Saw(phase, advance) - Saw(Wrapped(phase + 0.5f), advance);
            default: return std::sin(2 * PI * phase);
        }
    }

private:
    static float Wrapped(float phase) { return phase - std::floor(phase); }

    // With its jump rounded over two samples, which keeps high notes from aliasing.
    static float Saw(float phase, float advance) {
        const float ramp = 2 * phase - 1;
        // The correction is 1 right at the jump and fades to nothing one sample away. Both sides
        // therefore meet at 0 instead of leaping from 1 to -1.
        if (phase < advance) return ramp + Square(1 - phase / advance);
        if (phase > 1 - advance) return ramp - Square(1 - (1 - phase) / advance);
        return ramp;
    }

    const Tone& mTone;
    RandomGenerator mRandom;
    float mPhase;
    float mModulator = 0;
    float mSpark = 0;
};

float Envelope(const Tone& tone, float time, float length) {
    // The lower bounds keep an attack or release of 0 from dividing by zero.
    const float edges =
        Clamp01(time / std::max(tone.attack, 1e-4f)) * Clamp01((length - time) / std::max(tone.release, 1e-4f));
    // With attack 0, length 1 and decay 2, the level halfway is 0.5^2 = 0.25. Decay 0 makes the
    // power 1 throughout, which holds the level.
    const float fall = std::pow(1 - InverseLerp(tone.attack, length, time), tone.decay);
    const float flutter = 1 - tone.tremolo.y * (0.5f + 0.5f * std::sin(2 * PI * tone.tremolo.x * time));
    return tone.gain * edges * fall * flutter;
}

Samples Play(const Tone& tone, float length, float baseFrequency, uint64_t seed) {
    // A length that is negative or rounds to no samples gives an empty result, and the loop that
    // divides by the length is not entered.
    Samples samples(std::max(SampleCount(length), 0));
    Oscillator middle(tone, seed * 3), above(tone, seed * 3 + 1), below(tone, seed * 3 + 2);
    Filter low, high;
    for (int start = 0; start < Count(samples); start += CONTROL_BLOCK) {
        const float time = static_cast<float>(start) / SAMPLE_RATE, fraction = time / length;
        const float wobble = 1 + tone.vibrato.y * std::sin(2 * PI * tone.vibrato.x * time);
        // The base frequency is 1 for a tone without notes, so its pitch list is in Hz; for a
        // note, the list multiplies the note's frequency.
        const float advance = Clamp(baseFrequency * Glide(tone.pitch, fraction) * wobble / SAMPLE_RATE, 1e-6f, 0.45f);
        if (!tone.lowpass.empty()) low.Tune(Glide(tone.lowpass, fraction), tone.resonance);
        if (!tone.highpass.empty()) high.Tune(Glide(tone.highpass, fraction), tone.resonance);
        // The envelope is taken at both ends of the block and blended between them. One value for
        // all 16 samples would make the level climb in audible steps.
        const float from = Envelope(tone, time, length),
                    to = Envelope(tone, time + float{CONTROL_BLOCK} / SAMPLE_RATE, length);

        for (int i = start; i < std::min(start + CONTROL_BLOCK, Count(samples)); ++i) {
            float sample = middle.Next(advance);
            if (tone.detune != 0)
                sample =
                    (sample + above.Next(advance * (1 + tone.detune)) + below.Next(advance * (1 - tone.detune))) / 2;
            if (!tone.lowpass.empty()) sample = low.Low(sample);
            if (!tone.highpass.empty()) sample = high.High(sample);
            // Drive comes before the envelope, so the distortion keeps its character while the
            // tone fades.
            if (tone.drive > 0) sample = std::tanh(sample * (1 + tone.drive));
            samples[i] = sample * Lerp(from, to, static_cast<float>(i - start) / CONTROL_BLOCK);
        }
    }
    return samples;
}

void Mix(Samples& into, const Samples& part, float atSeconds, bool loop) {
    // In a 1 second loop, a half-second part placed at 0.75 puts its second half at the start.
    // Without a loop that half is dropped. The wrap needs a buffer that is not empty.
    size_t at = std::max(SampleCount(atSeconds), 0);
    for (const float sample : part) {
        if (at >= into.size() && !loop) return;
        if (at >= into.size()) at %= into.size();
        into[at++] += sample;
    }
}

// "A4" is 440 Hz; "x" plays the tone's own pitch, for drums.
float FrequencyOf(std::string_view note, int transpose) {
    if (note == "x") return 1;
    // The position in the string is the semitone above C, with spaces for the black keys: C is 0,
    // F is 5, A is 9. "C#5" gives (0 + 1 - 9) / 12 + 1 = 1/3 of an octave above 440, about 554 Hz.
    const size_t letter = note.empty() ? std::string_view::npos : std::string_view("C D EF G A B").find(note[0]);
    const int accidental = note.size() > 2 ? (note[1] == '#') - (note[1] == 'b') : 0;
    const std::optional<int> octave = note.size() > 1 ? ParseInt(note.substr(accidental ? 2 : 1)) : std::nullopt;
    if (letter == std::string_view::npos || !octave)
        throw std::invalid_argument("there is no note \"" + std::string(note) + "\"");
    return 440 * std::exp2(static_cast<float>(static_cast<int>(letter) + accidental + transpose - 9) / 12 +
                           static_cast<float>(*octave - 4));
}

struct Note {
    int firstStep, steps;
    float frequency;
};

struct Pattern {
    std::vector<Note> notes;
    int steps = 0;

    // In "C4 - E4+G4 ." the dash makes C4 two steps long, the chord starts two notes at step 2,
    // and the dot is a rest, four steps in all. Bar lines take no step.
    explicit Pattern(const Tone& tone) {
        for (const std::string& word : SplitWords(Replace(tone.notes, "|", " "))) {
            // Adds 1 to the notes that end exactly here, so a dash lengthens a whole chord but
            // does not revive a note after a rest.
            for (Note& note : notes) note.steps += word == "-" && note.firstStep + note.steps == steps;
            if (word != "-" && word != ".") {
                for (const std::string& name : Split(word, '+'))
                    notes.push_back({steps, 1, FrequencyOf(name, tone.transpose)});
            }
            ++steps;
        }
    }
};

void MixNotes(Samples& into, const Tone& tone, bool loop) {
    const Pattern pattern(tone);
    const float every = tone.every > 0 ? tone.every : static_cast<float>(pattern.steps) * tone.step;
    // Equal notes of equal duration are rendered once and mixed in wherever they occur. The entry
    // is inserted before played.size() is read, so seeds start at 1.
    std::map<std::pair<float, int>, Samples> played;
    for (const Note& note : pattern.notes) {
        Samples& samples = played[{note.frequency, note.steps}];
        // The release is added after the held steps, so the closing fade does not cut into them:
        // two steps of 0.25 with release 0.01 last 0.51 seconds.
        const float length = tone.length > 0 ? tone.length : static_cast<float>(note.steps) * tone.step + tone.release;
        if (samples.empty()) samples = Play(tone, length, note.frequency, played.size());
        for (int round = 0; round < tone.repeat; ++round) {
            Mix(into, samples,
                tone.at + static_cast<float>(round) * every + static_cast<float>(note.firstStep) * tone.step, loop);
        }
    }
}

// Each sample comes back after the delay, weaker and duller. A loop runs twice, so that its end rings into its start.
Samples Reflections(const Samples& dry, float delaySeconds, float feedback, bool loop) {
    // The line's size is the delay: a slot is read just before it is overwritten, so its value is
    // that many samples old. At least one slot is needed for head to be valid.
    Samples wet(dry.size()), line(std::max(SampleCount(delaySeconds), 1));
    float dulled = 0;
    size_t head = 0;
    for (int pass = 0; pass < (loop ? 2 : 1); ++pass) {
        for (size_t i = 0; i < dry.size(); ++i) {
            // The second pass of a loop overwrites wet but starts with the line still full from
            // the first.
            wet[i] = dulled = Lerp(dulled, line[head], 0.55f);
            line[head] = (dry[i] + dulled) * feedback;
            if (++head == line.size()) head = 0;
        }
    }
    return wet;
}

void AddReverb(Samples& samples, float amount, bool loop) {
    constexpr float ROOM_DELAYS[] = {0.0371f, 0.0497f, 0.0613f, 0.0773f, 0.0971f};
    constexpr float ROOM_FEEDBACK = 0.72f;
    // Each delay reads this copy; reading samples would feed one delay's output into the next.
    const Samples dry = samples;
    for (const float delay : ROOM_DELAYS) {
        const Samples wet = Reflections(dry, delay, ROOM_FEEDBACK, loop);
        for (size_t i = 0; i < samples.size(); ++i) samples[i] += wet[i] * amount / Count(ROOM_DELAYS);
    }
}

void Master(Samples& samples, float level, bool loop) {
    const int fade = std::min(SampleCount(EDGE_FADE_SECONDS), Count(samples));
    // The last sample becomes 0, so the sound does not end in a click. A loop is left alone, since
    // a fade would be heard as a gap at every turn.
    for (int i = 0; i < fade && !loop; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    // Measured after the fade, which may have lowered the loudest sample. The small starting value
    // keeps silence from dividing by zero.
    float peak = 1e-6f;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    for (float& sample : samples) sample *= level / peak;
}

}  // namespace

void Tone::Describe(Fields& f) {
    f("wave", wave);
    f("pitch", pitch);
    f("lowpass", lowpass);
    f("highpass", highpass);
    f("resonance", resonance);
    f("at", at);
    f("length", length);
    f("attack", attack);
    f("decay", decay);
    f("release", release);
    f("gain", gain);
    f("drive", drive);
    f("detune", detune);
    f("vibrato", vibrato);
    f("tremolo", tremolo);
    f("fm", fm);
    f("repeat", repeat);
    f("every", every);
    f("notes", notes);
    f("step", step);
    f("transpose", transpose);
}

void Recipe::Describe(Fields& f) {
    f("length", length);
    f("level", level);
    f("loop", loop);
    f("positional", positional);
    f("reverb", reverb);
    f("echo", echo);
    f("Tone", tones);
}

void Recipe::Check() const {
    // Written as a negated range so that NaN, which fails every comparison, is refused too.
    if (!(length >= EDGE_FADE_SECONDS && length <= LONGEST_SECONDS))
        throw std::invalid_argument("the length is out of range");
    if (!(level > 0 && level <= 1)) throw std::invalid_argument("the level must be above 0 and at most 1");
    if (tones.empty()) throw std::invalid_argument("a sound needs a <Tone>");
    for (const Tone& tone : tones) {
        if (tone.pitch.empty()) throw std::invalid_argument("a tone needs a pitch");
        for (const std::vector<float>* list : {&tone.pitch, &tone.lowpass, &tone.highpass}) {
            if (std::any_of(list->begin(), list->end(), [](float hertz) { return !(hertz > 0); })) {
                throw std::invalid_argument("frequencies must be above 0");
            }
        }
        // Built only to be thrown away: reading the notes throws on a name that FrequencyOf does
        // not know.
        Pattern{tone};
    }
}

std::vector<float> Recipe::Synthesize() const {
    Samples samples(SampleCount(length));
    uint64_t seed = 0;
    for (const Tone& tone : tones) {
        if (!tone.notes.empty()) {
            MixNotes(samples, tone, loop);
            continue;
        }
        // In a loop, a tone without a length overlaps its own start by its release.
        const float toEnd = length - tone.at + (loop ? tone.release : 0);
        for (int round = 0; round < tone.repeat; ++round) {
            // Every round gets a new seed, so repeated noise differs each time, unlike repeated
            // notes.
            Mix(samples, Play(tone, tone.length > 0 ? tone.length : toEnd, 1, ++seed),
                tone.at + static_cast<float>(round) * tone.every, loop);
        }
    }
    // The reflections are complete before Mix changes samples. Reverb comes afterwards, so it also
    // acts on the echoes.
    if (echo.y > 0) Mix(samples, Reflections(samples, echo.x, echo.y, loop), 0, false);
    if (reverb > 0) AddReverb(samples, reverb, loop);
    Master(samples, level, loop);
    return samples;
}

}  // namespace zy

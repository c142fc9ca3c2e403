// What a sound is made of, and its synthesis. docs/sounds.md describes the form.
#pragma once

#include <string>
#include <vector>

#include "base/enum_names.h"
#include "engine/math/vector.h"

namespace zy {

class Fields;

inline constexpr int SAMPLE_RATE = 32'000;

ZY_ENUM(Waveform, sine, triangle, saw, square, noise, crackle);

// One oscillator through its filters and envelope. Lists of frequencies glide from one to the next over its length.
struct Tone {
    Waveform wave = Waveform::sine;
    std::vector<float> pitch{1};  // in Hz; for notes, a multiple of the note's frequency
    std::vector<float> lowpass, highpass;
    float resonance = 0;
    float at = 0;
    float length = 0;  // 0: to the end of the sound, or of the note
    float attack = 0.003f;
    float decay = 2;  // how steeply it dies away over its length; 0 holds
    float release = 0.01f;
    float gain = 1;
    float drive = 0;
    float detune = 0;          // adds two more oscillators, that share of the pitch above and below
    Vector2 vibrato, tremolo;  // rate and depth
    Vector2 fm;                // the modulator's ratio and depth
    int repeat = 1;
    float every = 0;
    std::string notes;
    float step = 0.25f;
    int transpose = 0;

    void Describe(Fields& f);
};

struct Recipe {
    float length = 0;
    float level = 0.7f;  // of the loudest sample
    bool loop = false;   // what rings past the end comes round to the start
    bool positional = true;
    float reverb = 0;
    Vector2 echo;  // delay and feedback
    std::vector<Tone> tones;

    void Describe(Fields& f);
    // Throws std::invalid_argument on what could not be played.
    void Check() const;
    std::vector<float> Synthesize() const;
};

}  // namespace zy

// Keyed motion of named bones, relative to their rest pose. docs/content.md describes <Clip> and <Pose>.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/wrap_mode.h"
#include "engine/math/quaternion.h"

namespace zy {

struct Node;

// How a key is approached. Spline runs through the keys without pausing at them.
ZY_ENUM(Ease, Spline, Smooth, Linear, In, Out, Step);

// A bone's difference from its rest pose, in its parent's axes. Offsets add up and blend as plain numbers.
struct BoneOffset {
    Vector3 move;
    Vector3 turn;  // Euler degrees; a key may ask for several whole turns
    Vector3 grow;  // the scale, less one

    BoneOffset operator+(const BoneOffset& other) const {
        return {move + other.move, turn + other.turn, grow + other.grow};
    }
    BoneOffset operator*(float weight) const { return {move * weight, turn * weight, grow * weight}; }
    bool operator==(const BoneOffset&) const = default;
};

class AnimationClip {
public:
    struct Key {
        float at;  // a fraction of the length
        BoneOffset offset;
        Ease ease = Ease::Spline;
        BoneOffset slope;
    };
    // Keys, or a sine wave whose one key is its reach.
    struct Curve {
        std::vector<Key> keys;
        float weight = 1;
        float repeat = 1;
        float phase = 0;
        float waveCycles = 0;
        float wavePhase = 0;
        bool halfWave = false;
    };
    // All that moves one bone.
    struct Track {
        std::string bone;  // a name at any depth, a path, or "." for the animated object itself
        bool moves = false, turns = false, grows = false;
        std::vector<Curve> curves;

        BoneOffset Evaluate(float fraction) const;
    };

    explicit AnimationClip(const Node& definition);

    const std::string& Name() const { return mName; }
    float Length() const { return mLength; }
    WrapMode Wrap() const { return mWrap; }
    // Whether it may name bones that a model lacks.
    bool IsOptional() const { return mOptional; }
    const std::vector<Track>& Tracks() const { return mTracks; }

private:
    static std::string NameOf(const Node& definition);

    std::string mName;
    float mLength;
    WrapMode mWrap;
    bool mOptional;
    std::vector<Track> mTracks;
};

}  // namespace zy

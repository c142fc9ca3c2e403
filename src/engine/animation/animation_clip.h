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

// A bone's difference from its rest pose, in its parent's axes.
struct BoneOffset {
    Vector3 move;
    Vector3 turn;  // Euler degrees, blended as numbers, so that a key may ask for several whole turns
    Vector3 scale = Vector3::ONE;
};

class AnimationClip {
public:
    struct Key {
        float time;
        BoneOffset offset;
        Ease ease;
    };
    struct Track {
        std::string bone;  // a name at any depth, a path, or "." for the animated object itself
        bool optional = false;
        bool moves = false, turns = false, scales = false;
        std::vector<Key> keys;
    };

    explicit AnimationClip(const Node& definition);

    const std::string& Name() const { return mName; }
    float Length() const { return mLength; }
    WrapMode Wrap() const { return mWrap; }
    const std::vector<Track>& Tracks() const { return mTracks; }
    // At a time within 0..Length.
    BoneOffset Evaluate(const Track& track, float time) const;

private:
    std::string mName;
    float mLength;
    WrapMode mWrap;
    bool mCyclic;
    std::vector<Track> mTracks;
};

}  // namespace zy

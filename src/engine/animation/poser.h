// Blends the clips that an Animation plays and writes the result into its bones.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/core/object.h"

namespace zy {

class Poser {
public:
    struct Playing {
        AnimationState* state;
        float fraction;  // of the clip, within 0..1
    };

    // Takes the present pose of the objects under `root` as their rest pose.
    explicit Poser(Object& root);

    // A bone that any clip has moved returns to rest while no playing clip keys it.
    void Pose(std::vector<Playing>& playing);

private:
    // Where a bone stands at rest. Bodies built alike share one list of these.
    struct Rest {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    using Rests = std::vector<Rest>;
    // What a bone keeps between poses. A big crowd poses thousands of bones a step, so this is a single word: the
    // bone's address, whose lowest bits are always clear (an object starts a cache line), and in them what the clips
    // do to it. The animated object itself is written only where a clip moves it; a bone is written whole.
    class Channel {
    public:
        explicit Channel(Object* bone) { SetBone(bone); }
        // None once gone; taken again from its Ref whenever anything referenced has gone.
        Object* Bone() const { return reinterpret_cast<Object*>(mWord & ~ALL); }
        void SetBone(Object* bone) { mWord = reinterpret_cast<uintptr_t>(bone) | (mWord & ALL); }
        bool Moves() const { return mWord & MOVES; }
        bool Turns() const { return mWord & TURNS; }
        bool Grows() const { return mWord & GROWS; }
        bool Keyed() const { return mWord & ALL; }
        void Add(bool moves, bool turns, bool grows) {
            mWord |= (moves ? MOVES : 0) | (turns ? TURNS : 0) | (grows ? GROWS : 0);
        }

    private:
        static constexpr uintptr_t MOVES = 1, TURNS = 2, GROWS = 4, ALL = MOVES | TURNS | GROWS;
        static_assert(alignof(Object) > ALL);
        uintptr_t mWord = 0;
    };
    // What one pose adds up for a bone. It lives only while the pose is made, in a buffer that every poser shares.
    struct Sum {
        float remaining = 1;  // the share that higher layers have left
        float layerWeight = 0;
        Vector3 move, grow;
        Quaternion turn{0, 0, 0, 0};
        Quaternion addedTurn = Quaternion::IDENTITY;
    };

    void RememberRestPoses(Object& object);
    void Bind(AnimationState& state);
    int ChannelOf(Object& bone);
    void BlendLayer(std::span<const Playing> layer, bool isLowest, std::span<Sum> sums) const;
    void AddOnTop(const Playing& playing, std::span<Sum> sums) const;
    const Rest& RestOf(size_t channel) const;
    static void Write(const Channel& channel, const Rest& rest, const Sum& sum);
    static std::shared_ptr<const Rests> Shared(Rests rests);
    static std::shared_ptr<const std::vector<int>> Shared(std::vector<int> channels);

    // What a pose reads comes first.
    std::vector<Channel> mChannels;
    uint64_t mBonesCheckedAt = UINT64_MAX;
    // The rests of the objects that were under the root when it was first posed, and of those found later.
    std::shared_ptr<const Rests> mSharedRests;
    Rests mLaterRests;
    std::vector<Ref<Object>> mBones;  // of each channel
    Object& mRoot;
};

}  // namespace zy

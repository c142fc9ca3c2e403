// Blends the clips that an Animation plays and writes the result into its bones.
#pragma once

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
    struct Channel {
        Ref<Object> bone;
        Vector3 restPosition;
        Quaternion restRotation;
        Vector3 restScale;
        // The animated object itself is written only where a clip moves it; a bone is written whole.
        bool moves = false, turns = false, grows = false;

        float remaining = 1;  // the share that higher layers have left
        float layerWeight = 0;
        Vector3 move, grow;
        Quaternion turn;
        Quaternion addedTurn;
    };

    void RememberRestPoses(Object& object);
    void Bind(AnimationState& state);
    int ChannelOf(Object& bone);
    void BlendLayer(std::span<const Playing> layer, bool isLowest);
    void AddOnTop(const Playing& playing);
    static void Write(Channel& channel);

    Object& mRoot;
    std::vector<Channel> mChannels;
};

}  // namespace zy

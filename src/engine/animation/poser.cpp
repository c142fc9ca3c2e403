#include "engine/animation/poser.h"

#include <algorithm>

#include "base/log.h"

namespace zy {
namespace {

Quaternion Accumulated(Quaternion sum, Quaternion turn, float weight) {
    weight *= Sign(Dot(sum, turn));
    return {sum.x + turn.x * weight, sum.y + turn.y * weight, sum.z + turn.z * weight, sum.w + turn.w * weight};
}

Quaternion TurnOf(const AnimationClip::Track& track, const BoneOffset& offset) {
    return track.turns ? Quaternion::Euler(offset.turn) : Quaternion::IDENTITY;
}

}  // namespace

Poser::Poser(Object& root) : mRoot(root) {
    for (const Ref<Object>& child : root.Children()) RememberRestPoses(*child);
}

void Poser::RememberRestPoses(Object& object) {
    ChannelOf(object);
    for (const Ref<Object>& child : object.Children()) RememberRestPoses(*child);
}

int Poser::ChannelOf(Object& bone) {
    for (int i = 0; i < Count(mChannels); ++i) {
        if (mChannels[i].bone == &bone) return i;
    }
    mChannels.push_back({bone, bone.LocalPosition(), bone.LocalRotation(), bone.LocalScale()});
    return Count(mChannels) - 1;
}

void Poser::Bind(AnimationState& state) {
    state.mBound = true;
    state.mChannels.clear();
    for (const AnimationClip::Track& track : state.Clip()->Tracks()) {
        Ref<Object> bone = mRoot.Find(track.bone);
        for (int i = 0; !bone && i < mRoot.ChildCount(); ++i) bone = mRoot.Child(i).FindDescendant(track.bone);
        if (!bone && !state.Clip()->IsOptional())
            LogError("clip \"{}\" finds no bone \"{}\" in {}", state.Name(), track.bone, mRoot.Path());

        const auto covers = [&](const AnimationState::Mask& mask) {
            return mask.bone && (mask.withSubtree ? bone->IsInside(*mask.bone) : bone == mask.bone);
        };
        const bool moved =
            bone && (state.mMasks.empty() || std::any_of(state.mMasks.begin(), state.mMasks.end(), covers));
        state.mChannels.push_back(moved ? ChannelOf(*bone) : -1);
        if (!moved) continue;
        Channel& channel = mChannels[state.mChannels.back()];
        const bool whole = bone != &mRoot;
        channel.moves = channel.moves || track.moves || whole;
        channel.turns = channel.turns || track.turns || whole;
        channel.grows = channel.grows || track.grows;
    }
}

// A layer takes its weight of the bones that it keys. The lowest takes all that is left, however faint it is.
void Poser::BlendLayer(std::span<const Playing> layer, bool isLowest) {
    float total = 0;
    for (const Playing& playing : layer) total += playing.state->weight;
    const float norm = isLowest ? 1 / total : 1 / std::max(total, 1.0f);
    for (const Playing& playing : layer) {
        const std::vector<AnimationClip::Track>& tracks = playing.state->Clip()->Tracks();
        for (size_t i = 0; i < tracks.size(); ++i) {
            if (playing.state->mChannels[i] < 0) continue;
            Channel& channel = mChannels[playing.state->mChannels[i]];
            const float share = playing.state->weight * norm * channel.remaining;
            if (share <= 0) continue;
            const BoneOffset offset = tracks[i].Evaluate(playing.fraction);
            channel.move += offset.move * share;
            channel.grow += offset.grow * share;
            channel.turn = Accumulated(channel.turn, TurnOf(tracks[i], offset), share);
            channel.layerWeight += share;
        }
    }
    for (Channel& channel : mChannels) channel.remaining -= std::exchange(channel.layerWeight, 0);
}

void Poser::AddOnTop(const Playing& playing) {
    const std::vector<AnimationClip::Track>& tracks = playing.state->Clip()->Tracks();
    for (size_t i = 0; i < tracks.size(); ++i) {
        if (playing.state->mChannels[i] < 0) continue;
        Channel& channel = mChannels[playing.state->mChannels[i]];
        const BoneOffset change =
            (tracks[i].Evaluate(playing.fraction) + tracks[i].Evaluate(0) * -1) * playing.state->weight;
        channel.move += change.move;
        channel.grow += change.grow;
        channel.addedTurn = TurnOf(tracks[i], change) * channel.addedTurn;
    }
}

void Poser::Write(Channel& channel) {
    Object* bone = channel.bone.Get();
    if (!bone) return;
    if (channel.moves) bone->SetLocalPosition(channel.restPosition + channel.move);
    if (channel.grows) bone->SetLocalScale(Scale(channel.restScale, Vector3::ONE + channel.grow));
    if (!channel.turns) return;
    const Quaternion turn = Accumulated(channel.turn, Quaternion::IDENTITY, std::max(channel.remaining, 0.0f));
    bone->SetLocalRotation(channel.addedTurn * turn * channel.restRotation);
}

void Poser::Pose(std::vector<Playing>& playing) {
    for (const Playing& entry : playing) {
        if (!entry.state->mBound) Bind(*entry.state);
    }
    for (Channel& channel : mChannels) {
        channel.remaining = 1;
        channel.move = channel.grow = Vector3::ZERO;
        channel.turn = {0, 0, 0, 0};
        channel.addedTurn = Quaternion::IDENTITY;
    }
    for (const Playing& entry : playing) {
        if (entry.state->additive) AddOnTop(entry);
    }
    std::erase_if(playing, [](const Playing& entry) { return entry.state->additive; });
    std::stable_sort(playing.begin(), playing.end(),
                     [](const Playing& a, const Playing& b) { return a.state->layer > b.state->layer; });
    for (auto first = playing.begin(); first != playing.end();) {
        const auto last = std::find_if(first, playing.end(),
                                       [&](const Playing& entry) { return entry.state->layer != first->state->layer; });
        BlendLayer({first, last}, last == playing.end());
        first = last;
    }
    for (Channel& channel : mChannels) Write(channel);
}

}  // namespace zy

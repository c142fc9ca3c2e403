/*
 * Blends the playing clips into one pose and writes it to the objects below a root. Each object
 * has a channel, a fixed index shared by its rest pose, its sum and the channel lists of bound
 * states. A pose binds new states, sums additive clips, blends the rest from the highest layer
 * down, and then writes every keyed channel once. Rest poses are taken when an object first gets
 * its channel, so that has to happen before it is animated.
 */
#include "engine/animation/poser.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "base/log.h"

namespace zy {
namespace {

Quaternion Accumulated(Quaternion sum, Quaternion turn, float weight) {
    // A quaternion and its negative are the same rotation. Matching signs makes the terms add up
    // instead of cancelling; the sum is generally not of unit length.
    weight *= Sign(Dot(sum, turn));
    return {sum.x + turn.x * weight, sum.y + turn.y * weight, sum.z + turn.z * weight, sum.w + turn.w * weight};
}

Quaternion TurnOf(const AnimationClip::Track& track, const BoneOffset& offset) {
    return track.turns ? Quaternion::Euler(offset.turn) : Quaternion::IDENTITY;
}

// The same list, to the bit, is kept once while anything holds it: a crowd of one kind reads a single one.
template <class T>
std::shared_ptr<const std::vector<T>> Interned(std::vector<T> items) {
    // Never freed, so it can still be used while static objects are destroyed.
    static std::unordered_map<std::string, std::weak_ptr<const std::vector<T>>>& known =
        *new std::unordered_map<std::string, std::weak_ptr<const std::vector<T>>>;
    // Equality is that of the bytes, so 0 and -0 make different lists.
    std::string bytes(reinterpret_cast<const char*>(items.data()), items.size() * sizeof(T));
    if (std::shared_ptr<const std::vector<T>> same = known[bytes].lock()) return same;
    // The look-up above left an empty entry on a miss. This sweeps it out along with lists that
    // nobody holds any more, so only a miss pays for the sweep.
    std::erase_if(known, [](const auto& entry) { return entry.second.expired(); });
    auto shared = std::make_shared<const std::vector<T>>(std::move(items));
    known[std::move(bytes)] = shared;
    return shared;
}

}  // namespace

Poser::Poser(Object& root) : mRoot(root) {
    // The root itself gets no channel here, only when a clip keys it.
    for (const Ref<Object>& child : root.Children()) RememberRestPoses(*child);
    // Emptying the later rests matters: RestOf counts them from the end of the shared ones. With
    // 20 shared, channel 22 is the later rest at index 2.
    mSharedRests = Shared(std::exchange(mLaterRests, {}));
}

void Poser::RememberRestPoses(Object& object) {
    ChannelOf(object);
    for (const Ref<Object>& child : object.Children()) RememberRestPoses(*child);
}

int Poser::ChannelOf(Object& bone) {
    for (int i = 0; i < Count(mBones); ++i) {
        if (mBones[i] == &bone) return i;
    }
    mBones.emplace_back(bone);
    mChannels.emplace_back(&bone);
    // Makes the next pose fetch the object pointers again, the new one included.
    mBonesCheckedAt = UINT64_MAX;
    mLaterRests.push_back({bone.LocalPosition(), bone.LocalRotation(), bone.LocalScale()});
    return Count(mChannels) - 1;
}

std::shared_ptr<const Poser::Rests> Poser::Shared(Rests rests) {
    static_assert(sizeof(Rest) == 10 * sizeof(float), "rests are told apart by their bytes");
    return Interned(std::move(rests));
}

std::shared_ptr<const std::vector<int>> Poser::Shared(std::vector<int> channels) {
    return Interned(std::move(channels));
}

const Poser::Rest& Poser::RestOf(size_t channel) const {
    const size_t shared = mSharedRests->size();
    return channel < shared ? (*mSharedRests)[channel] : mLaterRests[channel - shared];
}

void Poser::Bind(AnimationState& state) {
    state.mBound = true;
    std::vector<int> channels;
    for (const AnimationClip::Track& track : state.Clip()->Tracks()) {
        Ref<Object> bone = mRoot.Find(track.bone);
        // A path from the root is tried first, then a name at any depth.
        for (int i = 0; !bone && i < mRoot.ChildCount(); ++i) bone = mRoot.Child(i).FindDescendant(track.bone);
        if (!bone && !state.Clip()->IsOptional())
            LogError("clip \"{}\" finds no bone \"{}\" in {}", state.Name(), track.bone, mRoot.Path());

        const auto covers = [&](const AnimationState::Mask& mask) {
            return mask.bone && (mask.withSubtree ? bone->IsInside(*mask.bone) : bone == mask.bone);
        };
        // The test for a bone must come first, as covers dereferences it.
        const bool moved =
            bone && (state.mMasks.empty() || std::any_of(state.mMasks.begin(), state.mMasks.end(), covers));
        channels.push_back(moved ? ChannelOf(*bone) : -1);
        if (!moved) continue;
        Channel& channel = mChannels[channels.back()];
        // Bones below the root are written with both position and rotation. The root only gets
        // what the clip keys, so that its place otherwise stays the game's.
        const bool whole = bone != &mRoot;
        channel.Add(track.moves || whole, track.turns || whole, track.grows);
    }
    state.mChannels = Shared(std::move(channels));
    // Points into the shared list, which the state keeps alive.
    state.mChannelOf = state.mChannels->data();
}

// A layer takes its weight of the bones that it keys. The lowest takes all that is left, however faint it is.
void Poser::BlendLayer(std::span<const Playing> layer, bool isLowest, std::span<Sum> sums) const {
    float total = 0;
    for (const Playing& playing : layer) total += playing.state->weight;
    // Two clips of weight 0.2 get half each in the lowest layer. In a higher one they keep 0.2
    // each and leave 0.6 to the layers below; only a total above 1 is scaled down.
    const float norm = isLowest ? 1 / total : 1 / std::max(total, 1.0f);
    for (const Playing& playing : layer) {
        const std::vector<AnimationClip::Track>& tracks = playing.state->Clip()->Tracks();
        for (size_t i = 0; i < tracks.size(); ++i) {
            const int channel = playing.state->mChannelOf[i];
            if (channel < 0) continue;
            Sum& sum = sums[channel];
            const float share = playing.state->weight * norm * sum.remaining;
            if (share <= 0) continue;
            const BoneOffset offset = tracks[i].Evaluate(playing.fraction);
            sum.move += offset.move * share;
            sum.grow += offset.grow * share;
            sum.turn = Accumulated(sum.turn, TurnOf(tracks[i], offset), share);
            sum.layerWeight += share;
        }
    }
    // Taken off after the whole layer, so that its clips all share the same remainder.
    for (Sum& sum : sums) sum.remaining -= std::exchange(sum.layerWeight, 0);
}

void Poser::AddOnTop(const Playing& playing, std::span<Sum> sums) const {
    const std::vector<AnimationClip::Track>& tracks = playing.state->Clip()->Tracks();
    for (size_t i = 0; i < tracks.size(); ++i) {
        const int channel = playing.state->mChannelOf[i];
        if (channel < 0) continue;
        Sum& sum = sums[channel];
        // Measured from the clip's own start, so at fraction 0 it adds nothing. It takes no share
        // from the layers.
        const BoneOffset change =
            (tracks[i].Evaluate(playing.fraction) + tracks[i].Evaluate(0) * -1) * playing.state->weight;
        sum.move += change.move;
        sum.grow += change.grow;
        sum.addedTurn = TurnOf(tracks[i], change) * sum.addedTurn;
    }
}

// An object that no clip keys is left alone without a look at it. A bone, which is written whole, is set in one go.
void Poser::Write(const Channel& channel, const Rest& rest, const Sum& sum) {
    if (!channel.Keyed()) return;
    Object* bone = channel.Bone();
    if (!bone) return;
    const auto turned = [&] {
        // Weight that no layer took goes to the rest pose. The floor catches a remainder that
        // rounding pushed below 0.
        const Quaternion turn = Accumulated(sum.turn, Quaternion::IDENTITY, std::max(sum.remaining, 0.0f));
        // Applied from right to left: rest, blended turn, then additive turns.
        return sum.addedTurn * turn * rest.rotation;
    };
    const auto grown = [&] { return Scale(rest.scale, Vector3::ONE + sum.grow); };
    if (channel.Moves() && channel.Turns()) {
        // Scale that no clip keys is passed back as it stands.
        bone->SetLocalPose(rest.position + sum.move, turned(), channel.Grows() ? grown() : bone->LocalScale());
        return;
    }
    if (channel.Moves()) bone->SetLocalPosition(rest.position + sum.move);
    if (channel.Grows()) bone->SetLocalScale(grown());
    if (channel.Turns()) bone->SetLocalRotation(turned());
}

void Poser::Pose(std::vector<Playing>& playing) {
    // Binding can add channels, so it comes before the buffer is sized.
    for (const Playing& entry : playing) {
        if (!entry.state->mBound) Bind(*entry.state);
    }
    if (mBonesCheckedAt != ExpiredSoFar()) {
        for (size_t i = 0; i < mChannels.size(); ++i) mChannels[i].SetBone(mBones[i].Get());
        mBonesCheckedAt = ExpiredSoFar();
    }
    // Every poser sums into the same buffer, so that it stays in the nearest cache however many bodies are posed.
    // Posing never reaches game code, so no other pose can begin before this one is written.
    static thread_local std::vector<Sum> buffer;
    buffer.assign(mChannels.size(), Sum{});
    const std::span<Sum> sums(buffer);
    for (const Playing& entry : playing) {
        if (entry.state->additive) AddOnTop(entry, sums);
    }
    // The caller's list is changed: additive entries leave it and the others are reordered.
    std::erase_if(playing, [](const Playing& entry) { return entry.state->additive; });
    // The highest layer first, each layer in the order given. A body plays a few clips at a time, and a sort that
    // takes memory of its own would cost more than the sorting.
    for (size_t i = 1; i < playing.size(); ++i) {
        // The strict comparison keeps clips of one layer in their given order.
        for (size_t j = i; j > 0 && playing[j - 1].state->layer < playing[j].state->layer; --j)
            std::swap(playing[j - 1], playing[j]);
    }
    for (auto first = playing.begin(); first != playing.end();) {
        const auto last = std::find_if(first, playing.end(),
                                       [&](const Playing& entry) { return entry.state->layer != first->state->layer; });
        BlendLayer({first, last}, last == playing.end(), sums);
        first = last;
    }
    // A keyed bone that no playing clip moves is written too, and so returns to rest.
    for (size_t i = 0; i < mChannels.size(); ++i) Write(mChannels[i], RestOf(i), sums[i]);
}

}  // namespace zy

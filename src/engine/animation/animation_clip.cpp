/*
 * Turns clip and pose definitions into curves of bone offsets and evaluates those curves at a
 * fraction of the clip's length. The reader gathers everything that an element says about a bone,
 * as keys, waves or layers of other clips, and adds it as curves to that bone's one track. Keyed
 * curves are sorted, closed and given slopes once, while reading, so evaluation only has to look
 * up a pair of keys. A track's value is the plain sum of its curves, which is why every part is
 * stored as a difference from rest.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "base/ordered_map.h"
#include "base/text.h"
#include "engine/assets/resources.h"

namespace zy {
namespace {

using Key = AnimationClip::Key;
using Curve = AnimationClip::Curve;
using Track = AnimationClip::Track;

// The offsets of some bones, by name.
struct Pose {
    // A bone that is absent here has nothing to add.
    OrderedMap<std::string, BoneOffset> bones;

    // Naming a bone twice adds up: turns of 10 and 5 degrees give 15.
    void Add(const std::string& bone, const BoneOffset& offset) { bones[bone] = bones[bone] + offset; }
};

// Swaps the words L and R, and Left and Right: "Bip01 L Hand", "wing_R", "LeftClaw".
std::string OtherSide(const std::string& bone) {
    // A name with the whole word is settled here and its single letters are not looked at, so
    // "LeftClaw" becomes "RightClaw" and nothing else in it changes.
    if (HasText(bone, "Left")) return Replace(bone, "Left", "Right");
    if (HasText(bone, "Right")) return Replace(bone, "Right", "Left");
    // Either end of the name counts as a break, and so does anything but a letter. The L of "Bip01
    // L Hand" is swapped, that of "Leg" is not.
    const auto isBreak = [&](int at) {
        return !HasIndex(bone, at) || !std::isalpha(static_cast<unsigned char>(bone[at]));
    };
    std::string other = bone;
    for (int i = 0; i < Count(bone); ++i) {
        // The position found in "LRlr" picks the opposite letter from "RLrl", keeping its case:
        // "r" is at 3, which gives "l".
        const size_t side = std::string_view("LRlr").find(bone[i]);
        if (side != std::string_view::npos && isBreak(i - 1) && isBreak(i + 1)) other[i] = "RLrl"[side];
    }
    return other;
}

BoneOffset Mirrored(const BoneOffset& offset) {
    // A reflection in x: a move of (1, 2, 3) becomes (-1, 2, 3), while a turn of (10, 20, 30)
    // becomes (10, -20, -30), because turning about the mirrored axis itself looks the same from
    // both sides. Scale has no side.
    return {Scale(offset.move, {-1, 1, 1}), Scale(offset.turn, {1, -1, -1}), offset.grow};
}

BoneOffset ReadOffset(const Node& node) {
    // Scale is kept less one so that zero means no change for all three parts: 1.5 is stored as
    // 0.5, and a missing scale as 0.
    return {node.Get("move", Vector3::ZERO), node.Get("turn", Vector3::ZERO),
            node.Get("scale", Vector3::ONE) - Vector3::ONE};
}

std::string MirrorBone(const Node& node, const std::string& bone) {
    // Only "true" derives the other bone's name; other text is itself taken as the name.
    const std::string named = node.Get("mirror");
    return named == "true" ? OtherSide(bone) : named;
}

// An entry of a `pose` list: "path", "path*0.5" or "!path".
void AddNamedPose(Pose& pose, const Node& node, std::string_view entry) {
    // The flag also serves as the number of characters to skip, 1 for the "!" and 0 without it.
    const bool mirrored = entry.starts_with('!');
    const std::vector<std::string> parts = Split(entry.substr(mirrored), '*');
    // No "*" means full weight. Text that is not a number leaves this empty and fails below.
    const std::optional<float> weight = parts.size() > 1 ? ParseFloat(parts[1]) : 1.0f;
    const std::shared_ptr<Pose> named = Resources::TryLoad<Pose>(Trim(parts[0]));
    // Both are dereferenced in the loop, so this check has to come first.
    if (!named || !weight) node.FailAttribute("pose", "names no pose: " + std::string(entry));
    // Bone name and offset are mirrored together. "!hit*0.5" turns a move of (2, 0, 0) on "L Arm"
    // into (-1, 0, 0) on "R Arm".
    for (const auto& [bone, offset] : named->bones)
        pose.Add(mirrored ? OtherSide(bone) : bone, (mirrored ? Mirrored(offset) : offset) * *weight);
}

// What an element's `pose` list and <Bone> children add up to.
Pose ReadPose(const Node& node) {
    Pose pose;
    // Blank entries, such as the one after a closing ";", are skipped.
    for (const std::string& entry : Split(node.Get("pose", ""), ';')) {
        if (!Trim(entry).empty()) AddNamedPose(pose, node, Trim(entry));
    }
    for (const Node& bone : node.children) {
        // A clip has other children too, which ClipReader checks; any other element may hold only
        // bones.
        if (bone.name != "Bone" && node.name != "Clip") bone.Fail("expected <Bone>");
        if (bone.name != "Bone") continue;
        bone.AllowOnly({"name", "move", "turn", "scale", "mirror"});
        pose.Add(bone.Get("name"), ReadOffset(bone));
        // The mirrored offset is added, not set. A bone without a side in its name is its own
        // mirror under "true", so its sideways move cancels out and its upward one doubles.
        if (bone.Has("mirror")) pose.Add(MirrorBone(bone, bone.Get("name")), Mirrored(ReadOffset(bone)));
    }
    return pose;
}

// Maps progress from 0 to 1 between two keys onto a blend. Halfway, Smooth gives 0.5, In 0.25 and
// Out 0.75.
float Eased(Ease ease, float t) {
    switch (ease) {
        case Ease::Smooth: return t * t * (3 - 2 * t);
        case Ease::In: return t * t;
        case Ease::Out: return t * (2 - t);
        // Holds the earlier key all the way; the new value appears when its own time is reached.
        case Ease::Step: return t < 1 ? 0 : 1;
        default: return t;
    }
}

// Flat at a peak or a hold, so that a spline never swings past its keys.
Vector3 Slope(Vector3 before, Vector3 after) {
    Vector3 slope;
    for (int axis = 0; axis < 3; ++axis) {
        // The harmonic mean, which leans to the slower side: rates of 2 and 6 give 3, not 4. The
        // test for equal signs also keeps the divisor from being 0.
        if (before[axis] * after[axis] > 0) slope[axis] = 2 * before[axis] * after[axis] / (before[axis] + after[axis]);
    }
    return slope;
}

// Sorts the keys, closes a loop, and works out the slopes.
void Finish(std::vector<Key>& keys, bool cyclic) {
    // Stable, so two keys at one time stay in the order written and make a jump from the first to
    // the second.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.at < b.at; });
    // Copies, because the insertions below may move the keys. The list must not be empty.
    const Key first = keys.front(), last = keys.back();
    // A loop needs keys on both sides of 0 and 1. Keys at 0.2 and 0.7 gain a copy of the first at
    // 1.2 and of the last at -0.3. Keys at 0 and 1 already close it and gain none.
    if (cyclic && last.at < 1 + first.at) keys.push_back({first.at + 1, first.offset, first.ease});
    if (cyclic && first.at > 0) keys.insert(keys.begin(), {last.at - 1, last.offset, last.ease});

    const int count = Count(keys);
    // The change per clip length on the way into a key, which therefore must not be the first. The
    // floor keeps keys that share a time from dividing by 0.
    const auto rate = [&](int to) {
        return (keys[to].offset + keys[to - 1].offset * -1) * (1 / std::max(keys[to].at - keys[to - 1].at, 1e-4f));
    };
    for (int i = 0; i < count && count > 1; ++i) {
        const bool isEnd = i == 0 || i == count - 1;
        // Without a loop both ends keep a slope of 0, so the motion eases out of its first key and
        // into its last.
        if (isEnd && !cyclic) continue;
        // The ends look across the seam. With keys at 0, 0.5 and 1, the first and the last both
        // use the rates of 0.5 to 1 and of 0 to 0.5, get the same slope, and the loop passes
        // without a kink.
        const BoneOffset before = rate(i == 0 ? count - 1 : i), after = rate(i == count - 1 ? 1 : i + 1);
        keys[i].slope = {Slope(before.move, after.move), Slope(before.turn, after.turn),
                         Slope(before.grow, after.grow)};
    }
}

// Expects sorted keys and at least one. Outside their range the nearest end is held.
BoneOffset EvaluateKeys(const std::vector<Key>& keys, float at) {
    if (at <= keys.front().at) return keys.front().offset;
    // Finds the first key strictly later than the time. The time lies after the first key, so
    // there is always one before it, and the span between the two is above 0.
    const auto to =
        std::upper_bound(keys.begin(), keys.end(), at, [](float time, const Key& key) { return time < key.at; });
    if (to == keys.end()) return keys.back().offset;
    const Key& from = *(to - 1);
    const float span = to->at - from.at, t = (at - from.at) / span;
    // The key being approached decides the ease. A spline starts from the smooth blend, which is
    // flat at both ends.
    const float blend = Eased(to->ease == Ease::Spline ? Ease::Smooth : to->ease, t);
    const BoneOffset blended = from.offset * (1 - blend) + to->offset * blend;
    if (to->ease != Ease::Spline) return blended;
    // Two terms that vanish at both keys give the curve its slopes there; the span turns a rate
    // per clip length into one per interval. From 0 to 1 over a span of 0.5 with slopes of 2, t =
    // 0.25 gives 0.15625 + 0.140625 - 0.046875 = 0.25, a straight line.
    return blended + from.slope * (span * t * Square(1 - t)) + to->slope * (span * t * t * (t - 1));
}

BoneOffset EvaluateCurve(const Curve& curve, float fraction) {
    float at = fraction * curve.repeat + curve.phase;
    // Exactly 1 is not wrapped, so a clip at its end shows its last key and not its first. With a
    // repeat of 2, a fraction of 0.75 gives 1.5 and reads 0.5.
    if (at > 1 || at < 0) at = Repeat(at, 1);
    // No cycles marks a curve of keys.
    if (curve.waveCycles == 0) return EvaluateKeys(curve.keys, at) * curve.weight;
    // The wave's phase counts in cycles: 0.25 starts it at full reach.
    const float swing = std::sin((at * curve.waveCycles + curve.wavePhase) * 2 * PI);
    // A half wave stays at 0 during the second half of each cycle.
    return curve.keys.front().offset * (curve.weight * (curve.halfWave ? std::max(swing, 0.0f) : swing));
}

class ClipReader {
public:
    ClipReader(const Node& clip, float length, bool cyclic)
        : mLength(length), mCyclic(cyclic), mEase(clip.Get("ease", Ease::Spline)) {
        // The clip's own pose becomes a curve with one key, a constant offset beneath all other
        // motion of that bone.
        for (const auto& [bone, offset] : ReadPose(clip).bones) Add(bone, {{{0, offset}}});
        ReadPoseKeys(clip);
        for (const Node& child : clip.children) {
            if (child.name == "Track") {
                ReadTrack(child);
            } else if (child.name == "Wave") {
                ReadWave(child);
            } else if (child.name == "Layer") {
                ReadLayer(child);
            } else if (child.name != "Key" && child.name != "Bone") {
                // <Key> and <Bone> pass silently, having been read before this loop.
                child.Fail("a clip holds <Key>, <Bone>, <Track>, <Wave> and <Layer>");
            }
        }
    }

    std::vector<Track> Tracks() const { return mTracks.Values(); }

private:
    // Seconds become a fraction: 0.5 in a clip of length 2 is 0.25. If both are given, "time"
    // wins.
    float KeyTime(const Node& key) const {
        return key.Has("time") ? key.Get<float>("time") / mLength : key.Get<float>("at");
    }

    void Add(const std::string& bone, Curve curve) {
        Track& track = mTracks[bone];
        track.bone = bone;
        // Keys that are all equal need no search or blend when evaluated, so one is kept. Their
        // slopes are 0, so the value stays the same.
        const bool still = std::all_of(curve.keys.begin(), curve.keys.end(),
                                       [&](const Key& key) { return key.offset == curve.keys[0].offset; });
        if (still) curve.keys.resize(1);
        // The flags gather over all curves of the bone and tell the poser which parts the clip
        // really changes.
        for (const Key& key : curve.keys) {
            track.moves = track.moves || key.offset.move != Vector3::ZERO;
            track.turns = track.turns || key.offset.turn != Vector3::ZERO;
            track.grows = track.grows || key.offset.grow != Vector3::ZERO;
        }
        track.curves.push_back(std::move(curve));
    }

    void AddWithMirror(const Node& node, Curve curve) {
        const std::string bone = node.Get("bone");
        Add(bone, curve);
        if (!node.Has("mirror")) return;
        // Slopes are mirrored with the offsets, or the spline would leave its keys the wrong way.
        // The phase added next is a fraction of a round for keys but counts cycles for a wave, so
        // 0.5 puts the other leg of a walk half a step cycle out of time in either case.
        for (Key& key : curve.keys) key = {key.at, Mirrored(key.offset), key.ease, Mirrored(key.slope)};
        (curve.waveCycles == 0 ? curve.phase : curve.wavePhase) += node.Get("mirrorPhase", 0.0f);
        Add(MirrorBone(node, bone), std::move(curve));
    }

    void ReadPoseKeys(const Node& clip) {
        std::vector<std::pair<const Node*, Pose>> poses;
        OrderedMap<std::string, Curve> curves;
        for (const Node& key : clip.children) {
            if (key.name != "Key") continue;
            key.AllowOnly({"at", "time", "pose", "ease"});
            // Only lists the bone; its keys follow once all poses are known.
            for (const auto& entry : poses.emplace_back(&key, ReadPose(key)).second.bones) curves[entry.first];
        }
        for (auto& [bone, curve] : curves) {
            // Every bone gets a key at each <Key>, including those whose pose does not name it.
            for (const auto& [key, pose] : poses)
                curve.keys.push_back({KeyTime(*key), pose.bones.Get(bone), key->Get("ease", mEase)});
            Finish(curve.keys, mCyclic);
            Add(bone, curve);
        }
    }

    void ReadTrack(const Node& track) {
        track.AllowOnly({"bone", "ease", "phase", "repeat", "mirror", "mirrorPhase"});
        Curve curve{.repeat = track.Get("repeat", 1.0f), .phase = track.Get("phase", 0.0f)};
        for (const Node& key : track.children) {
            key.AllowOnly({"at", "time", "move", "turn", "scale", "ease"});
            // The key's own ease comes first, then the track's, then the clip's.
            curve.keys.push_back({KeyTime(key), ReadOffset(key), key.Get("ease", track.Get("ease", mEase))});
        }
        // Must precede Finish, which reads the first key.
        if (curve.keys.empty()) track.Fail("a track needs a key");
        Finish(curve.keys, mCyclic);
        AddWithMirror(track, std::move(curve));
    }

    void ReadWave(const Node& wave) {
        wave.AllowOnly({"bone", "move", "turn", "scale", "cycles", "phase", "half", "mirror", "mirrorPhase"});
        // Evaluation would take a wave without cycles for a curve of keys.
        if (wave.Get("cycles", 1.0f) == 0) wave.FailAttribute("cycles", "must not be 0");
        AddWithMirror(wave, {.keys = {{0, ReadOffset(wave)}},
                             .waveCycles = wave.Get("cycles", 1.0f),
                             .wavePhase = wave.Get("phase", 0.0f),
                             .halfWave = wave.Get("half", false)});
    }

    void ReadLayer(const Node& layer) {
        layer.AllowOnly({"clip", "repeat", "weight", "phase"});
        // The other clip is complete when it arrives, its own layers already folded into its
        // tracks. Only fractions are carried over, so it is stretched to this clip's length, and
        // its keys stay closed or open by its own wrap mode.
        const std::shared_ptr<AnimationClip> clip = Resources::TryLoad<AnimationClip>(layer.Get("clip"));
        if (!clip) layer.FailAttribute("clip", "names no clip: " + layer.Get("clip"));
        for (const Track& track : clip->Tracks()) {
            for (Curve curve : track.curves) {
                // The phase must be worked out with the curve's old repeat, before the next line
                // changes it. A curve of repeat 2 in a layer of phase 0.25 and repeat 3 gets phase
                // 0.5 and repeat 6.
                curve.phase += layer.Get("phase", 0.0f) * curve.repeat;
                curve.repeat *= layer.Get("repeat", 1.0f);
                curve.weight *= layer.Get("weight", 1.0f);
                Add(track.bone, std::move(curve));
            }
        }
    }

    const float mLength;
    const bool mCyclic;
    const Ease mEase;
    OrderedMap<std::string, Track> mTracks;
};

std::shared_ptr<Pose> BuildPose(const Node& definition) {
    definition.AllowOnly({"path", "pose"});
    return std::make_shared<Pose>(ReadPose(definition));
}

std::shared_ptr<AnimationClip> BuildClip(const Node& definition) { return std::make_shared<AnimationClip>(definition); }

}  // namespace

ZY_ASSET(Pose, Pose, BuildPose);
ZY_ASSET(Clip, AnimationClip, BuildClip);

AnimationClip::AnimationClip(const Node& definition)
    : mName(NameOf(definition)),
      mLength(definition.Get<float>("length")),
      mWrap(definition.Get("wrap", WrapMode::Default)),
      mOptional(definition.Get("optional", false)) {
    definition.AllowOnly({"path", "name", "length", "wrap", "pose", "ease", "optional"});
    // Written so that a NaN fails too. Key times are divided by the length.
    if (!(mLength > 0)) definition.FailAttribute("length", "must be above 0");
    // Only the clip's own Loop closes its keys; a loop chosen by a state or an Animation does not.
    mTracks = ClipReader(definition, mLength, mWrap == WrapMode::Loop).Tracks();
}

std::string AnimationClip::NameOf(const Node& definition) {
    const std::string path = definition.Get("path");
    // "Enemy/Drone/idle" gives "idle". Without a slash, rfind's npos plus one is 0 and the whole
    // path is used.
    return definition.Get("name", path.substr(path.rfind('/') + 1));
}

// Expects a fraction of the length, not seconds. Turns add up as degrees, so whole turns survive.
BoneOffset AnimationClip::Track::Evaluate(float fraction) const {
    BoneOffset sum;
    for (const Curve& curve : curves) sum = sum + EvaluateCurve(curve, fraction);
    return sum;
}

}  // namespace zy

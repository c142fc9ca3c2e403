// Plays clips on the objects below its own. Game rules read clip times directly, so their behaviour is exact:
// time is never wrapped or clamped; a clip that stops or fades out rewinds to 0; playing a clip that is already
// playing neither restarts nor stalls it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/wrap_mode.h"
#include "engine/core/component.h"

namespace zy {

class AnimationClip;
class Poser;

// What one Animation knows about one of its clips. It lasts until the clip is removed.
// Everything that a step reads of it lies in its first cache line.
class alignas(64) AnimationState : public Referable {
public:
    float time = 0;
    float speed = 1;  // may be negative; outlives a stop
    float weight = 0;
    int layer = 0;  // the higher layer wins, bone by bone
    bool enabled = false;
    bool additive = false;              // adds its change since its first frame to the pose below
    WrapMode wrap = WrapMode::Default;  // Default: the Animation's, else the clip's, else Once

private:
    bool mBound = false;
    bool mStopAtZero = false;
    bool mListed = false;  // among its Animation's enabled states
    float mTargetWeight = 0;
    float mFadeRate = 0;  // weight a second; 0 when not fading
    std::shared_ptr<const AnimationClip> mClip;

public:
    AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip);
    ~AnimationState() override;

    const std::string& Name() const { return mName; }
    const std::shared_ptr<const AnimationClip>& Clip() const { return mClip; }
    float Length() const;
    float NormalizedTime() const { return time / Length(); }
    void SetNormalizedTime(float fraction) { time = fraction * Length(); }

    // Once any mask is added, the clip moves only the masked bones.
    void AddMask(Object& bone, bool withSubtree = true);
    void RemoveMask(Object& bone);
    void ClearMasks();

private:
    friend class Animation;
    friend class Poser;

    struct Mask {
        Ref<Object> bone;
        bool withSubtree;
    };

    void Stop();
    void FadeTo(float target, float seconds, bool stopAtZero);
    void Advance(float seconds);

    std::string mName;
    std::vector<Mask> mMasks;
    // The poser's channel for each track, -1 where masked or missing. Bodies built alike share one list.
    std::shared_ptr<const std::vector<int>> mChannels;
    const int* mChannelOf = nullptr;  // the list's first
};

enum class PlayMode { StopSameLayer, StopAll };

// In a template: <Animation Clips="Enemy/Drone/idle; Enemy/Drone/run" Play="idle"/>. A clip is added under its own
// name. "Enemy/Drone/*" adds every clip whose path starts so.
class Animation : public Component {
public:
    WrapMode wrap = WrapMode::Default;  // for the states that have none of their own

    Animation();
    ~Animation() override;
    void Describe(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;

    // Replaces a state of that name. Without a name the clip's own is used.
    void AddClip(std::shared_ptr<const AnimationClip> clip, std::string_view name = {});
    void RemoveClip(std::string_view name);
    // None for a clip that it does not have.
    Ref<AnimationState> State(std::string_view name);
    std::vector<Ref<AnimationState>> States();

    // Naming a clip that it does not have is logged as an error. Without a name, plays the template's Play clip.
    bool Play(std::string_view name = {}, PlayMode mode = PlayMode::StopSameLayer);
    // 0 seconds is a cut.
    void CrossFade(std::string_view name, float seconds = 0.3f, PlayMode mode = PlayMode::StopSameLayer);
    // Fades one clip's weight and leaves the others alone.
    void Blend(std::string_view name, float targetWeight = 1, float seconds = 0.3f);
    void Stop();
    void Stop(std::string_view name);
    void Rewind(std::string_view name);
    bool IsPlaying();
    bool IsPlaying(std::string_view name);

    // Poses the bones now, without advancing time.
    void Sample();
    // Looks the bones up again after the hierarchy was rebuilt.
    void Rebind();
    // The frame calls this.
    void Advance(float seconds);

private:
    void AddAuthoredClips();
    AnimationState* Required(std::string_view name);
    std::vector<std::pair<std::string, AnimationState*>>::iterator NamedAt(std::string_view name);
    WrapMode ModeOf(const AnimationState& state) const;
    void Enlist(AnimationState& state);

    // What a step reads comes first, side by side.
    bool mAuthoredClipsAdded = false;
    bool mPlayOnEnable = true;
    // Every enabled state, and those that stopped since the last step, in the order of mStates: a step reads these
    // and not the others.
    std::vector<AnimationState*> mEnabled;
    std::unique_ptr<Poser> mPoser;
    // Game rules ask for the same clip several times in a row, so the last one found is tried first.
    AnimationState* mLastFound = nullptr;
    std::string mLastFoundName;
    std::vector<std::pair<std::string, AnimationState*>> mByName;  // sorted by name, for a look-up in a few lines
    std::vector<std::unique_ptr<AnimationState>> mStates;
    std::vector<std::string> mClipPaths;
    std::string mDefaultClip;
};

}  // namespace zy

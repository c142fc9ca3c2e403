/*
 * Plays named clips on an object by advancing, fading and blending them. Each step the system
 * calls Advance on the running animations, which moves the enabled states on, hands their weights
 * and positions to the Poser and then drops the states that have stopped. mStates owns the states
 * in the order they were added, mByName is a sorted index into it, and mEnabled lists those to
 * advance; adding and removing must keep the three in step. Play, CrossFade and Blend only set up
 * weights, and the pose follows at the next Advance or Sample.
 */
#include "engine/animation/animation.h"

#include <algorithm>

#include "base/log.h"
#include "engine/animation/poser.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/ref_list.h"
#include "engine/core/time.h"

namespace zy {
namespace {

RefList<Animation>& RunningAnimations() {
    static RefList<Animation>& running = *new RefList<Animation>;
    return running;
}

void AdvanceAnimations() {
    RefList<Animation>& running = RunningAnimations();
    running.TakePointers();
    for (size_t i = 0; i < running.Size(); ++i) {
        if (Animation* animation = running.At(i)) animation->Advance(Time::Delta());
    }
}

float FractionOf(const AnimationState& state, WrapMode mode) {
    if (mode == WrapMode::Loop) return Repeat(state.NormalizedTime(), 1);
    if (mode == WrapMode::PingPong) return PingPong(state.NormalizedTime(), 1);
    return Clamp01(state.NormalizedTime());
}

bool IsDisplacedBy(const AnimationState& state, const AnimationState& played, PlayMode mode) {
    return &state != &played && state.enabled && (mode == PlayMode::StopAll || state.layer == played.layer);
}

}  // namespace

ZY_COMPONENT(Animation);
ZY_SYSTEM(Animation, AdvanceAnimations);

AnimationState::AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip)
    : mClip(std::move(clip)), mName(std::move(name)) {}
AnimationState::~AnimationState() = default;

float AnimationState::Length() const { return mClip->Length(); }

void AnimationState::AddMask(Object& bone, bool withSubtree) {
    for (const Mask& mask : mMasks) {
        // One bone may be listed twice, once with its subtree and once without. An exact repeat
        // changes nothing and leaves mBound alone.
        if (mask.bone == &bone && mask.withSubtree == withSubtree) return;
    }
    mMasks.push_back({bone, withSubtree});
    mBound = false;
}

void AnimationState::RemoveMask(Object& bone) {
    if (std::erase_if(mMasks, [&](const Mask& mask) { return mask.bone == &bone; })) mBound = false;
}

void AnimationState::ClearMasks() {
    // Has to come before the clear, because it asks whether there were masks to lose.
    mBound = mBound && mMasks.empty();
    mMasks.clear();
}

// Leaves the state in its owner's mEnabled list until the next Advance sweeps it out, so this may
// be called while that list is being walked.
void AnimationState::Stop() {
    enabled = false;
    time = weight = mFadeRate = 0;
}

// Asking again for the fade that is under way keeps its pace.
void AnimationState::FadeTo(float target, float seconds, bool stopAtZero) {
    // A state that was off fades in from zero, whatever weight it was left with.
    if (!enabled) weight = 0;
    enabled = true;
    mStopAtZero = stopAtZero;
    if (seconds <= 0) {
        weight = target;
        mFadeRate = 0;
        if (stopAtZero && target <= 0) Stop();
    } else if (mFadeRate == 0 || target != mTargetWeight) {
        // Covers the gap in the given time: from 0.25 to 1 in 0.5 seconds is 1.5 per second. A
        // rate of zero means no fade, so the floor keeps a fade with no gap alive until Advance
        // can finish it and honour mStopAtZero.
        mFadeRate = std::max(std::abs(target - weight), 1e-3f) / seconds;
    }
    mTargetWeight = target;
}

void AnimationState::Advance(float seconds) {
    time += seconds * speed;
    if (mFadeRate == 0) return;
    weight = MoveTowards(weight, mTargetWeight, mFadeRate * seconds);
    if (weight != mTargetWeight) return;
    mFadeRate = 0;
    if (mStopAtZero && weight <= 0) Stop();
}

Animation::Animation() = default;
Animation::~Animation() = default;

void Animation::Describe(Fields& f) {
    f("Clips", mClipPaths);
    f("Play", mDefaultClip);
    f("PlayOnEnable", mPlayOnEnable);
    f("Wrap", wrap);
}

void Animation::OnEnable() {
    RunningAnimations().Add(this);
    if (!mPoser) mPoser = std::make_unique<Poser>(Owner());
    // States left playing when only the component was switched off go on, instead of giving way to
    // the default clip.
    if (mPlayOnEnable && !mDefaultClip.empty() && !IsPlaying()) Play();
}

void Animation::OnDisable() {
    RunningAnimations().EraseIf([this](const Ref<Animation>& each) { return each == this; });
    // While the owner is still active the states keep their time and weight for the next OnEnable.
    if (!Owner().ActiveInHierarchy()) Stop();
}

void Animation::AddAuthoredClips() {
    // The flag is set before any clip loads, because AddClip comes back here through RemoveClip
    // and State and would otherwise recurse without end.
    if (std::exchange(mAuthoredClipsAdded, true)) return;
    for (const std::string& entry : mClipPaths) {
        // A trailing star is cut off and the rest is looked up as a prefix, so one entry can bring
        // in several clips.
        const std::vector<std::string> paths =
            entry.ends_with('*') ? Resources::Paths("Clip", entry.substr(0, entry.size() - 1)) : std::vector{entry};
        if (paths.empty()) LogError("{} finds no clips at \"{}\"", Owner().Path(), entry);
        for (const std::string& path : paths) AddClip(Resources::Load<AnimationClip>(path));
    }
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string_view name) {
    if (!clip) return;
    // Copied first, since the name may point into the very state that RemoveClip frees.
    const std::string key(name.empty() ? clip->Name() : name);
    // The lookup inside also loads the authored clips, so a clip added by code replaces an
    // authored one of the same name even when it comes first.
    RemoveClip(key);
    AnimationState* state = mStates.emplace_back(std::make_unique<AnimationState>(key, std::move(clip))).get();
    mByName.emplace(NamedAt(key), key, state);
}

void Animation::RemoveClip(std::string_view name) {
    const AnimationState* state = State(name).Get();
    if (!state) return;
    // The remembered lookup and the two lists of plain pointers let go of the state before mStates
    // frees it.
    mLastFound = nullptr;
    mByName.erase(NamedAt(name));
    std::erase(mEnabled, state);
    std::erase_if(mStates, [&](const auto& owned) { return owned.get() == state; });
}

// Where that name stands in the sorted list, or would stand.
std::vector<std::pair<std::string, AnimationState*>>::iterator Animation::NamedAt(std::string_view name) {
    return std::lower_bound(mByName.begin(), mByName.end(), name,
                            [](const auto& entry, std::string_view key) { return entry.first < key; });
}

Ref<AnimationState> Animation::State(std::string_view name) {
    AddAuthoredClips();
    // Repeated requests for one clip skip the search. Only hits are remembered, so a name that was
    // missing is found once its clip is added.
    if (mLastFound && mLastFoundName == name) return mLastFound;
    const auto found = NamedAt(name);
    // For an unknown name the search gives the place where it would be inserted, so the name
    // itself must be compared.
    if (found == mByName.end() || found->first != name) return nullptr;
    mLastFound = found->second;
    mLastFoundName = found->first;
    return found->second;
}

std::vector<Ref<AnimationState>> Animation::States() {
    AddAuthoredClips();
    std::vector<Ref<AnimationState>> states;
    for (const auto& state : mStates) states.emplace_back(*state);
    return states;
}

AnimationState* Animation::Required(std::string_view name) {
    AnimationState* state = State(name).Get();
    if (!state) LogError("{} has no clip \"{}\"", Owner().Path(), name);
    return state;
}

WrapMode Animation::ModeOf(const AnimationState& state) const {
    // The first mode that is not Default wins: the state's own, then this component's, then the
    // clip's.
    for (const WrapMode mode : {state.wrap, wrap, state.Clip()->Wrap()}) {
        if (mode != WrapMode::Default) return mode;
    }
    return WrapMode::Once;
}

bool Animation::Play(std::string_view name, PlayMode mode) {
    if (name.empty() && mDefaultClip.empty()) return false;
    if (name.empty()) name = mDefaultClip;
    CrossFade(name, 0, mode);
    // False for an unknown clip, which CrossFade has already logged.
    return IsPlaying(name);
}

void Animation::CrossFade(std::string_view name, float seconds, PlayMode mode) {
    AnimationState* played = Required(name);
    if (!played) return;
    for (AnimationState* state : mEnabled) {
        if (IsDisplacedBy(*state, *played, mode)) state->FadeTo(0, seconds, true);
    }
    // The time is not touched: a clip that is already playing goes on from where it is, and Stop
    // has put a stopped one back to 0.
    played->FadeTo(1, seconds, false);
    Enlist(*played);
}

void Animation::Blend(std::string_view name, float targetWeight, float seconds) {
    AnimationState* state = Required(name);
    if (!state) return;
    // Other states keep their weights. Fading to 0 this way leaves the clip enabled and its time
    // running, though Sample passes over it.
    state->FadeTo(targetWeight, seconds, false);
    Enlist(*state);
}

// Keeps mEnabled in the order of mStates, whatever order the clips were started in. With A, B and
// C owned and A and C listed, the walk steps past A and puts B at 1. A state stopped and started
// again before the sweep is still listed, and is not added twice.
void Animation::Enlist(AnimationState& state) {
    if (state.mListed || !state.enabled) return;
    state.mListed = true;
    auto at = mEnabled.begin();
    for (const auto& owned : mStates) {
        if (owned.get() == &state) break;
        if (at != mEnabled.end() && *at == owned.get()) ++at;
    }
    mEnabled.insert(at, &state);
}

void Animation::Stop() {
    for (const auto& state : mStates) state->Stop();
}

void Animation::Stop(std::string_view name) {
    if (const Ref<AnimationState> state = State(name)) state->Stop();
}

void Animation::Rewind(std::string_view name) {
    if (const Ref<AnimationState> state = State(name)) state->time = 0;
}

bool Animation::IsPlaying() {
    // The list may still hold states stopped since the last sweep, so the flag decides.
    return std::any_of(mEnabled.begin(), mEnabled.end(), [](const AnimationState* state) { return state->enabled; });
}

bool Animation::IsPlaying(std::string_view name) {
    const Ref<AnimationState> state = State(name);
    return state && state->enabled;
}

void Animation::Rebind() {
    for (const auto& state : mStates) state->mBound = false;
}

void Animation::Sample() {
    // One list serves every body: posing never reaches game code, so no other pose begins while one is made.
    static thread_local std::vector<Poser::Playing> playing;
    playing.clear();
    for (AnimationState* state : mEnabled) {
        if (state->enabled && state->weight > 0) playing.push_back({state, FractionOf(*state, ModeOf(*state))});
    }
    // With nothing to blend, the Poser is not called and the bones are left as they are.
    if (playing.empty()) return;
    // Sample may be called before OnEnable has made the Poser.
    if (!mPoser) mPoser = std::make_unique<Poser>(Owner());
    mPoser->Pose(playing);
}

// A play-once clip is posed at its very end before it stops.
void Animation::Advance(float seconds) {
    for (AnimationState* state : mEnabled) {
        if (state->enabled) state->Advance(seconds);
    }
    Sample();
    for (AnimationState* state : mEnabled) {
        if (!state->enabled || ModeOf(*state) != WrapMode::Once) continue;
        // A clip 2 seconds long that steps from 1.9 to 2.1 was posed at its end above and stops
        // here. A backward one ends at 0, so it has to be given a later time to start from.
        if (state->speed >= 0 ? state->time >= state->Length() : state->time <= 0) state->Stop();
    }
    std::erase_if(mEnabled, [](AnimationState* state) {
        if (state->enabled) return false;
        // Must fall together with the entry, or Enlist would turn the state away when it is next
        // played.
        state->mListed = false;
        return true;
    });
}

}  // namespace zy

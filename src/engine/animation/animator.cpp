/*
 * Turns an integer into cross-fades between the clips of the Animation on the same object. Setting
 * the integer only stores it; Update starts the fade, and the target becomes the current state
 * once the fade time has passed.
 */
#include "engine/animation/animator.h"

#include "base/log.h"
#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"

namespace zy {

ZY_COMPONENT(Animator);

void Animator::Describe(Fields& f) {
    f("Parameter", mParameter).Required();
    f("States", mStates).Required();
    f("FadeSeconds", mFadeSeconds);
}

void Animator::OnEnable() {
    mCurrent = 0;
    mNext = -1;
    const Ref<Animation> animation = Owner().GetComponent<Animation>();
    // A state never ends by itself: its time runs on until another is chosen.
    for (const std::string& name : mStates) {
        const Ref<AnimationState> state = animation->State(name);
        if (state && state->Clip()->Wrap() != WrapMode::Loop) state->wrap = WrapMode::ClampForever;
    }
    animation->Play(At(mStates, 0));
}

void Animator::Update() {
    // A finished fade is settled first, so the next can start in the same update. Values set
    // during a fade wait, and only the latest counts.
    if (InTransition() && Time::Now() >= mFadeEnd) mCurrent = std::exchange(mNext, -1);
    if (InTransition() || !HasIndex(mStates, mValue) || mValue == mCurrent) return;
    mNext = mValue;
    mFadeEnd = Time::Now() + mFadeSeconds;
    const Ref<Animation> animation = Owner().GetComponent<Animation>();
    // Fading to a clip that still plays would carry on from its old time, hence the rewind.
    animation->Rewind(mStates[mNext]);
    animation->CrossFade(mStates[mNext], mFadeSeconds);
}

void Animator::SetInteger(std::string_view parameter, int value) {
    if (parameter == mParameter) {
        mValue = value;
    } else {
        LogError("{} has no animator parameter \"{}\"", Owner().Path(), parameter);
    }
}

int Animator::GetInteger(std::string_view parameter) const { return parameter == mParameter ? mValue : 0; }

AnimatorState Animator::Snapshot(int index) const {
    // Outside a transition the next index is -1 and gives an empty state.
    if (!HasIndex(mStates, index)) return {};
    const Ref<AnimationState> state = Owner().GetComponent<Animation>()->State(mStates[index]);
    return {state->Name(), state->NormalizedTime(), state->Length()};
}

}  // namespace zy

/*
 * Runs values of an object from one end to the other over time. Update waits out the delay, lets
 * Advance move a linear factor, and SetFactor clamps it, eases it and hands the share to the Apply
 * of the concrete tween. Each Begin finds or adds its component and calls Run, which ends in
 * Restart and so shows the start value at once. Tweens that were just enabled are also queued, and
 * posed at the end of the frame.
 */
#include "gui/tween.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "gui/panel.h"
#include "gui/widget.h"

namespace zy::gui {
namespace {

constexpr float BACK_OVERSHOOT = 1.7f;

float Eased(Ease ease, float t) {
    switch (ease) {
        case Ease::In: return t * t;
        case Ease::Out: return 1 - Square(1 - t);
        case Ease::InOut: return t * t * (3 - 2 * t);
        // Passes 1 and comes back: t = 0.5 already gives 1 + 0.25 * 0.35 = 1.0875. Apply must
        // therefore cope with shares above 1.
        case Ease::Back: return t <= 0 ? 0 : 1 + Square(t - 1) * ((BACK_OVERSHOOT + 1) * (t - 1) + BACK_OVERSHOOT);
        default: return t;
    }
}

// Exact at both ends.
template <class T>
T Mix(T from, T to, float share) {
    return from * (1 - share) + to * share;
}

int MixPixels(int from, int to, float share) {
    // Rounded to whole pixels: from 10 to 20, a share of 0.26 gives 12.6 and so 13.
    return RoundToInt(Mix(static_cast<float>(from), static_cast<float>(to), share));
}

float& AlphaOf(Object& object) {
    const Ref<Widget> widget = object.GetComponent<Widget>();
    // A panel goes before a widget on the same object. With neither, a panel is added, so even
    // reading the alpha can change the object.
    return widget && !object.GetComponent<Panel>() ? widget->color.a : object.GetOrAddComponent<Panel>()->alpha;
}

std::vector<Ref<Tween>>& JustEnabled() {
    static std::vector<Ref<Tween>> tweens;
    return tweens;
}

// A tween switched on late in a step has had no Update, and its object would be drawn once in the wrong pose.
void PoseNewTweens() {
    // The list is emptied before the loop, so a tween enabled by one of these calls waits for the
    // next round instead of growing the list being walked.
    for (const Ref<Tween>& tween : std::exchange(JustEnabled(), {})) {
        // Setting the factor to itself applies the pose without moving time on. A tween may have
        // gone or stopped since it was queued.
        if (tween && tween->IsRunning()) tween->SetFactor(tween->Factor());
    }
}

}  // namespace

ZY_SYSTEM(EndOfFrame, PoseNewTweens);
ZY_COMPONENT(TweenPosition);
ZY_COMPONENT(TweenRotation);
ZY_COMPONENT(TweenScale);
ZY_COMPONENT(TweenAlpha);
ZY_COMPONENT(TweenColor);
ZY_COMPONENT(TweenWidth);
ZY_COMPONENT(TweenHeight);
ZY_COMPONENT(TweenTransform);

void Tween::Describe(Fields& f) {
    f("style", style);
    f("ease", ease);
    f("duration", duration);
    f("delay", delay);
    f("group", group);
    f("gameTime", gameTime);
    f("onFinished", mFinishCallback);
}

void Tween::OnEnable() { JustEnabled().emplace_back(this); }

void Tween::Update() {
    float seconds = gameTime ? Time::Delta() : Time::RealDelta();
    if (mWaited < delay) {
        mWaited += seconds;
        if (mWaited < delay) return;
        // Time beyond the delay counts towards the motion: with a delay of 0.5, 0.4 waited and a
        // step of 0.2, the tween advances by 0.1.
        seconds = mWaited - delay;
    }

    const bool finished = Advance(seconds);
    // Advance may leave the factor outside 0..1; it is clamped here before anything is drawn from
    // it.
    SetFactor(mFactor);
    if (!finished) return;
    // Off first: a handler may play it again.
    SetEnabled(false);
    // The next play waits for the delay again.
    mWaited = 0;
    onFinished();
    if (mFinishCallback) mFinishCallback();
}

// True at the end of a tween that plays once.
bool Tween::Advance(float seconds) {
    // Without a positive duration, one step covers the whole way.
    const float step = duration > 0 ? seconds / duration : 1;
    mFactor += mForward ? step : -step;
    if (mForward ? mFactor < 1 : mFactor > 0) return false;

    if (style == TweenStyle::Loop) {
        // The overshoot carries into the next round: 1.25 becomes 0.25.
        mFactor = Repeat(mFactor, 1);
    } else if (style == TweenStyle::PingPong) {
        // Reflects the overshoot at the end it passed: 1.2 forward becomes 0.8 in reverse, and
        // -0.2 in reverse becomes 0.2 forward.
        mFactor = mForward ? 2 - mFactor : -mFactor;
        mForward = !mForward;
    }
    // Loop and PingPong never report an end, so they do not reach onFinished.
    return style == TweenStyle::Once;
}

void Tween::Play(bool forward) {
    mForward = forward;
    SetEnabled(true);
}

void Tween::Reset() {
    mWaited = 0;
    // Comes before SetFactor, whose Apply may capture a new start: TweenTransform forgets its old
    // one here.
    OnRewind();
    SetFactor(mForward ? 0 : 1);
}

void Tween::Replay() {
    // The direction must be set first, since Reset goes to the start of whichever direction is
    // current.
    PlayForward();
    Reset();
}

void Tween::SetFactor(float factor) {
    mFactor = Clamp01(factor);
    // The stored factor stays linear. If the eased share were kept, each step would ease it again.
    Apply(Eased(ease, mFactor));
}

// The ease, the group and the choice of clock are kept from the earlier use. Handlers have to be
// added after Begin, because this clears them.
void Tween::Restart(float seconds) {
    style = TweenStyle::Once;
    duration = seconds;
    delay = 0;
    onFinished.Clear();
    mFinishCallback = {};
    Replay();
    // Shows the end value at once, but the tween stays enabled: its next Update finishes it and
    // calls the handlers added in the meantime.
    if (seconds <= 0) SetFactor(1);
}

TweenPosition& TweenPosition::Begin(Object& object, float seconds, Vector3 to) {
    TweenPosition& tween = *object.GetOrAddComponent<TweenPosition>();
    tween.Run(seconds, object.LocalPosition(), to);
    return tween;
}

void TweenPosition::Apply(float share) { Owner().SetLocalPosition(Mix(from, to, share)); }

TweenRotation& TweenRotation::Begin(Object& object, float seconds, Vector3 to) {
    const Vector3 now = object.LocalEulerAngles();
    const Vector3 shortestTurn{DeltaAngle(now.x, to.x), DeltaAngle(now.y, to.y), DeltaAngle(now.z, to.z)};
    TweenRotation& tween = *object.GetOrAddComponent<TweenRotation>();
    // Starts from an angle equal to the present one but on the near side of the target: from 350
    // to 10 the turn is 20, so it runs from -10 to 10.
    tween.Run(seconds, to - shortestTurn, to);
    return tween;
}

void TweenRotation::Apply(float share) { Owner().SetLocalEulerAngles(Mix(from, to, share)); }

TweenScale& TweenScale::Begin(Object& object, float seconds, Vector3 to) {
    TweenScale& tween = *object.GetOrAddComponent<TweenScale>();
    tween.Run(seconds, object.LocalScale(), to);
    return tween;
}

void TweenScale::Apply(float share) { Owner().SetLocalScale(Mix(from, to, share)); }

TweenAlpha& TweenAlpha::Begin(Object& object, float seconds, float to) {
    TweenAlpha& tween = *object.GetOrAddComponent<TweenAlpha>();
    tween.Run(seconds, AlphaOf(object), to);
    return tween;
}

// The Back ease can carry the mix out of 0..1, which an alpha must not leave.
void TweenAlpha::Apply(float share) { AlphaOf(Owner()) = Clamp01(Mix(from, to, share)); }

TweenColor& TweenColor::Begin(Object& object, float seconds, Color to) {
    TweenColor& tween = *object.GetOrAddComponent<TweenColor>();
    // The object must already have a widget; unlike the tween itself, none is added.
    tween.Run(seconds, object.GetComponent<Widget>()->color, to);
    return tween;
}

void TweenColor::Apply(float share) { Owner().GetComponent<Widget>()->color = Lerp(from, to, share); }

TweenWidth& TweenWidth::Begin(Object& object, float seconds, int to) {
    TweenWidth& tween = *object.GetOrAddComponent<TweenWidth>();
    tween.Run(seconds, object.GetComponent<Widget>()->Width(), to);
    return tween;
}

void TweenWidth::Apply(float share) { Owner().GetComponent<Widget>()->SetWidth(MixPixels(from, to, share)); }

TweenHeight& TweenHeight::Begin(Object& object, float seconds, int to) {
    TweenHeight& tween = *object.GetOrAddComponent<TweenHeight>();
    tween.Run(seconds, object.GetComponent<Widget>()->Height(), to);
    return tween;
}

void TweenHeight::Apply(float share) { Owner().GetComponent<Widget>()->SetHeight(MixPixels(from, to, share)); }

TweenTransform& TweenTransform::Begin(Object& object, float seconds, Ref<Object> from, Ref<Object> to) {
    TweenTransform& tween = *object.GetOrAddComponent<TweenTransform>();
    tween.Run(seconds, from, to);
    return tween;
}

void TweenTransform::Apply(float share) {
    if (!to) return;
    const auto poseOf = [](const Object& object) {
        return Pose{object.Position(), object.Rotation(), object.LocalScale()};
    };
    // Taken at the first Apply after a rewind and then kept. Reading the pose anew each time would
    // start from a place the tween had already moved to.
    if (!mStart) mStart = poseOf(Owner());
    // Both end objects are read at each step, so the path follows them if they move.
    const Pose start = from ? poseOf(*from) : *mStart;
    // Position and rotation are in world space, so the two ends may have different parents; the
    // scale below is local.
    Owner().SetPose(Mix(start.position, to->Position(), share), Slerp(start.rotation, to->Rotation(), share));
    Owner().SetLocalScale(Mix(start.scale, endScale.value_or(to->LocalScale()), share));
}

}  // namespace zy::gui

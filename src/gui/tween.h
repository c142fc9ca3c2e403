// Components that move a value of their object between `from` and `to`. A tween runs for as long as it is enabled.
#pragma once

#include <optional>

#include "engine/core/fields.h"
#include "gui/event.h"

namespace zy::gui {

ZY_ENUM(TweenStyle, Once, Loop, PingPong);
// Back overshoots a little before it settles.
ZY_ENUM(Ease, Linear, In, Out, InOut, Back);

class Tween : public Component {
public:
    static constexpr int UPDATE_ORDER = 100;

    TweenStyle style = TweenStyle::Once;
    Ease ease = Ease::Linear;
    float duration = 1;
    float delay = 0;
    int group = 0;
    bool gameTime = false;
    // In both directions. A template binds it by name: onFinished="..:UnlockButtons".
    Event<> onFinished;

    void Describe(Fields& f) override;
    void OnEnable() override;
    void Update() override;

    // These go on from the present factor, and never activate the object.
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Toggle() { Play(!mForward); }
    // Rewinds to the start of the present direction, and neither starts nor stops it.
    void Reset();
    // Forward, from the start.
    void Replay();

    // 0 is `from` and 1 is `to`.
    float Factor() const { return mFactor; }
    void SetFactor(float factor);
    // 1 forward or -1 reverse: the way it runs, or last ran.
    int Direction() const { return mForward ? 1 : -1; }

protected:
    // The share may leave 0..1 a little.
    virtual void Apply(float share) = 0;
    virtual void OnRewind() {}
    // Makes a used tween run once, forward, with no delay and no handlers.
    void Restart(float seconds);

private:
    bool Advance(float seconds);

    Callback mFinishCallback;
    float mFactor = 0;
    float mWaited = 0;
    bool mForward = true;
};

template <class Value>
class TweenOf : public Tween {
public:
    Value from{};
    Value to{};

    void Describe(Fields& f) override {
        Tween::Describe(f);
        f("from", from);
        f("to", to);
    }

protected:
    void Run(float seconds, Value start, Value end) {
        from = start;
        to = end;
        Restart(seconds);
    }
};

// Each Begin runs from the present value, with the object's tween of that kind or a new one.

// Local.
class TweenPosition : public TweenOf<Vector3> {
public:
    static TweenPosition& Begin(Object& object, float seconds, Vector3 to);

private:
    void Apply(float share) override;
};

// Local Euler degrees: 0 to 360 is a whole turn.
class TweenRotation : public TweenOf<Vector3> {
public:
    static TweenRotation& Begin(Object& object, float seconds, Vector3 to);

private:
    void Apply(float share) override;
};

class TweenScale : public TweenOf<Vector3> {
public:
    TweenScale() { from = to = Vector3::ONE; }
    static TweenScale& Begin(Object& object, float seconds, Vector3 to);

private:
    void Apply(float share) override;
};

// Fades the object's panel, else its widget. An object with neither gets a panel.
class TweenAlpha : public TweenOf<float> {
public:
    TweenAlpha() { from = to = 1; }
    static TweenAlpha& Begin(Object& object, float seconds, float to);

private:
    void Apply(float share) override;
};

class TweenColor : public TweenOf<Color> {
public:
    static TweenColor& Begin(Object& object, float seconds, Color to);

private:
    void Apply(float share) override;
};

class TweenWidth : public TweenOf<int> {
public:
    static TweenWidth& Begin(Object& object, float seconds, int to);

private:
    void Apply(float share) override;
};

class TweenHeight : public TweenOf<int> {
public:
    static TweenHeight& Begin(Object& object, float seconds, int to);

private:
    void Apply(float share) override;
};

// Between the world poses and local scales of two live objects. With no `from` it starts where the object is.
class TweenTransform : public TweenOf<Ref<Object>> {
public:
    static TweenTransform& Begin(Object& object, float seconds, Ref<Object> from, Ref<Object> to);

    // Ends at this local scale instead of `to`'s: for a widget that lands on one of another size.
    std::optional<Vector3> endScale;

private:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };

    void Apply(float share) override;
    void OnRewind() override { mStart.reset(); }

    std::optional<Pose> mStart;
};

}  // namespace zy::gui

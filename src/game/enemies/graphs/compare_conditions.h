/*
 * Defines the tests that graph edges are built from, each a wrapper that turns a plain function
 * and its fixed arguments into one IsTriggered call. The simple ones just forward to the function.
 * The cool-down family routes IsTriggered through a time check, an optional timer and then the
 * Holds hook, while two subclasses replace IsTriggered and keep their own kind of progress.
 * Progress goes into records derived from BaseCompareData, one for each pair of unit and test.
 */
#pragma once

#include <optional>

#include "game/enemies/graphs/compare_data.h"
#include "game/frame/timer.h"

namespace zy {

class GameUnit;
class GameUnitState;

using ConditionDelegate = bool (*)(GameUnit&);
using FloatConditionDelegate = bool (*)(GameUnit&, float);
using Float2ConditionDelegate = bool (*)(GameUnit&, float, float);
using Int2ConditionDelegate = bool (*)(GameUnit&, int, int);

// One test of a graph edge. It is shared by every unit of a kind, so it keeps nothing of a single unit.
class BaseCompareCondition {
public:
    virtual ~BaseCompareCondition() = default;
    // May change the unit's record when it passes, so call it once per decision and not as a
    // harmless query.
    virtual bool IsTriggered(GameUnit& unit) = 0;
};

class VoidCompareCondition : public BaseCompareCondition {
public:
    explicit VoidCompareCondition(ConditionDelegate test) : mDelegate(test) {}
    bool IsTriggered(GameUnit& unit) override { return mDelegate(unit); }

private:
    ConditionDelegate mDelegate;
};

class FloatCompareCondition : public BaseCompareCondition {
public:
    FloatCompareCondition(FloatConditionDelegate test, float value) : mDelegate(test), mValue(value) {}
    bool IsTriggered(GameUnit& unit) override { return mDelegate(unit, mValue); }

private:
    FloatConditionDelegate mDelegate;
    float mValue;
};

class Float2CompareCondition : public BaseCompareCondition {
public:
    Float2CompareCondition(Float2ConditionDelegate test, float value1, float value2)
        : mDelegate(test), mValue1(value1), mValue2(value2) {}
    bool IsTriggered(GameUnit& unit) override { return mDelegate(unit, mValue1, mValue2); }

private:
    Float2ConditionDelegate mDelegate;
    float mValue1;
    float mValue2;
};

// Holds a reference, so the state object must outlive the test.
class StateFinishCondition : public BaseCompareCondition {
public:
    explicit StateFinishCondition(GameUnitState& state) : mGameUnitState(state) {}
    bool IsTriggered(GameUnit& unit) override;

private:
    GameUnitState& mGameUnitState;
};

class SkillFinishCondition : public BaseCompareCondition {
public:
    bool IsTriggered(GameUnit&) override { return false; }
};

struct CDCompareDate : BaseCompareData {
    // Far enough in the past that a unit's first check passes: at time 5 the elapsed time is
    // 1000005, above any ordinary cool-down.
    float LastTriggerTime = -1000000;
};

struct PerKillCompareDate : BaseCompareData {
    // The multiple waited for next, so it starts at 1 and not 0.
    int Times = 1;
};

// A test with a cool-down for each unit, and optionally a timer, shared by the kind, that limits how often the
// predicate is looked at.
class CDCompareCondition : public BaseCompareCondition {
public:
    bool IsTriggered(GameUnit& unit) override;
    void SetTimerInterval(float interval);
    float GetLastTime(GameUnit& unit);
    // Creates the record if the unit has none, in which case StartNow no longer matters for that
    // unit.
    void SetLastTime(GameUnit& unit, float time);

    // In the unit of Time::Now. At 0 the cool-down never blocks.
    float mCD = 0;
    bool StartNow = true;  // false: the first cool-down runs from the unit's first evaluation

protected:
    // The extra predicate of a subclass, asked after the cool-down and timer. By default the
    // cool-down alone decides.
    virtual bool Holds(GameUnit&) { return true; }
    bool TimerAllows();

private:
    // Empty until SetTimerInterval is called, and then TimerAllows always agrees.
    std::optional<Timer> mTimer;
};

class CDVoidCompareCondition : public CDCompareCondition {
public:
    explicit CDVoidCompareCondition(ConditionDelegate test) : mDelegate(test) {}

private:
    bool Holds(GameUnit& unit) override { return mDelegate(unit); }

    ConditionDelegate mDelegate;
};

class CDFloatCompareCondition : public CDCompareCondition {
public:
    CDFloatCompareCondition(FloatConditionDelegate test, float value) : mDelegate(test), mValue(value) {}

private:
    bool Holds(GameUnit& unit) override { return mDelegate(unit, mValue); }

    FloatConditionDelegate mDelegate;
    float mValue;
};

class CDFloat2CompareCondition : public CDCompareCondition {
public:
    CDFloat2CompareCondition(Float2ConditionDelegate test, float value1, float value2)
        : mDelegate(test), mValue1(value1), mValue2(value2) {}

private:
    bool Holds(GameUnit& unit) override { return mDelegate(unit, mValue1, mValue2); }

    Float2ConditionDelegate mDelegate;
    float mValue1;
    float mValue2;
};

// Fires after a random wait, drawn anew each time.
class DynamicCDFloat2CompareCondition : public CDCompareCondition {
public:
    // Extends the cool-down record with the wait drawn for this unit, so units of one kind do not
    // fire in step.
    struct MyData : CDCompareDate {
        float DynamicCD = 0;
    };

    DynamicCDFloat2CompareCondition(float shortest, float longest) : mValue1(shortest), mValue2(longest) {}
    // Replaces the base check, so mCD, StartNow and the timer have no effect here.
    bool IsTriggered(GameUnit& unit) override;

private:
    float mValue1;
    float mValue2;
};

// Fires once for each multiple of a step.
class PerKillCompareCondition : public CDCompareCondition {
public:
    PerKillCompareCondition(Int2ConditionDelegate test, int step) : mDelegate(test), mValue1(step) {}
    // Ignores mCD and StartNow but still obeys the timer.
    bool IsTriggered(GameUnit& unit) override;

private:
    Int2ConditionDelegate mDelegate;
    int mValue1;
};

}  // namespace zy

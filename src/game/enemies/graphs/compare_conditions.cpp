/*
 * Decides when graph tests pass and keeps what each unit has used up of them. Since a test object
 * serves many units, times and counts live in the unit's CompareData under the test's address,
 * created on first access.
 */
#include "game/enemies/graphs/compare_conditions.h"

#include "base/random.h"
#include "engine/core/time.h"
#include "game/frame/game_unit_state.h"

namespace zy {
namespace {

// The unit's record for a test; `first` is stored when it has none yet.
template <class Data>
Data& DataOf(GameUnit& unit, const BaseCompareCondition& test, const Data& first = {}) {
    std::unique_ptr<BaseCompareData>& data = unit.CompareData[&test];
    // The cast below is unchecked, so every access to one test's record must name the type that
    // created it.
    if (!data) data = std::make_unique<Data>(first);
    return static_cast<Data&>(*data);
}

}  // namespace

bool StateFinishCondition::IsTriggered(GameUnit& unit) { return mGameUnitState.IsFinish(unit); }

void CDCompareCondition::SetTimerInterval(float interval) { mTimer.emplace(interval, false); }

float CDCompareCondition::GetLastTime(GameUnit& unit) {
    CDCompareDate first;
    if (!StartNow) first.LastTriggerTime = Time::Now();
    return DataOf(unit, *this, first).LastTriggerTime;
}

void CDCompareCondition::SetLastTime(GameUnit& unit, float time) {
    DataOf<CDCompareDate>(unit, *this).LastTriggerTime = time;
}

bool CDCompareCondition::TimerAllows() { return !mTimer || mTimer->Ready2(); }

bool CDCompareCondition::IsTriggered(GameUnit& unit) {
    // The predicate comes last and the cool-down restarts only on a full pass, so a failed
    // predicate costs the unit nothing.
    if (Time::Now() - GetLastTime(unit) < mCD || !TimerAllows() || !Holds(unit)) return false;
    SetLastTime(unit, Time::Now());
    return true;
}

bool DynamicCDFloat2CompareCondition::IsTriggered(GameUnit& unit) {
    // Must be read before DataOf, which creates the record. The first call only draws a wait and
    // returns false.
    const bool first = !unit.CompareData.contains(this);
    MyData& data = DataOf<MyData>(unit, *this);
    if (!first && Time::Now() - data.LastTriggerTime < data.DynamicCD) return false;
    data.LastTriggerTime = Time::Now();
    data.DynamicCD = Random::Range(mValue1, mValue2);
    return !first;
}

bool PerKillCompareCondition::IsTriggered(GameUnit& unit) {
    int& times = DataOf<PerKillCompareDate>(unit, *this).Times;
    if (!TimerAllows() || !mDelegate(unit, mValue1, times)) return false;
    // Raised only on a pass: step 5 asks with (5, 1) until that holds, then with (5, 2).
    ++times;
    return true;
}

}  // namespace zy

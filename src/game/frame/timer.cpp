/*
 * Stores only the moment of the last start and compares it with game time on each query, so a
 * timer needs no update of its own.
 */
#include "game/frame/timer.h"

#include <algorithm>
#include "engine/core/time.h"

namespace zy {

namespace {

// Far enough back that intervals below 9999 seconds are over even at time 0: with an interval of
// 5, 0 + 9999 > 5.
constexpr float LONG_AGO = -9999;

}

Timer::Timer(float interval, bool readyAtStart) { SetTimer(interval, readyAtStart); }

void Timer::SetTimer(float interval, bool readyAtStart) {
    mInterval = interval;
    mLastTime = readyAtStart ? LONG_AGO : Time::Now();
    mStarted = true;
}

void Timer::Do() {
    mLastTime = Time::Now();
    mStarted = true;
}

void Timer::Pause() { mStarted = false; }

// The comparison is strict, so an interval of 0 is not ready in the same instant as Do.
bool Timer::Ready() const { return mStarted && Time::Now() - mLastTime > mInterval; }

bool Timer::Ready2() {
    if (!Ready()) return false;
    Do();
    return true;
}

float Timer::GetTimeSpan() const { return mStarted ? std::min(Time::Now() - mLastTime, mInterval) : 0; }

}  // namespace zy

#pragma once

namespace zy {

// An interval on game time. One made without an interval is never ready until it is set.
class Timer {
public:
    Timer() = default;
    explicit Timer(float interval, bool readyAtStart = false);

    void SetTimer(float interval, bool readyAtStart);
    void Do();     // counts from now
    void Pause();  // not ready until the next Do

    bool Ready() const;
    bool Ready2();  // Ready, and counts again when it is

    float GetInterval() const { return mInterval; }
    float GetTimeSpan() const;  // seconds counted so far, at most the interval

private:
    float mInterval = 0;
    float mLastTime = 0;
    bool mStarted = false;
};

}  // namespace zy

/*
 * Adds frame time while running and holds the result at the set length.
 */
#include "game/modes/vs_clock.h"

#include "base/numbers.h"
#include "engine/core/time.h"

namespace zy {

void VSClock::Restart() {
    currentTime = 0;
    clockRunning = true;
    sentTimeUpRequest = false;
}

void VSClock::Update() {
    if (clockRunning) currentTime += Time::Delta();
    // Applies to a stopped clock too, for instance after SetCurrentTime went past the end.
    if (currentTime > totalGameSeconds) currentTime = totalGameSeconds;
}

void VSClock::StopAtEnd() {
    clockRunning = false;
    currentTime = totalGameSeconds;
}

float VSClock::GetTimeLeft() const { return totalGameSeconds - currentTime; }

// More time than the total gives a negative current time: 1600 of 1500 becomes -100.
void VSClock::SetTimeLeft(int seconds) { currentTime = static_cast<int64_t>(totalGameSeconds) - seconds; }

int VSClock::GetCurrentTimeSeconds() const { return currentTime < 0.5f ? 0 : ToInt(currentTime) + 1; }

bool VSClock::IsGameOver() const { return currentTime >= totalGameSeconds; }

}  // namespace zy

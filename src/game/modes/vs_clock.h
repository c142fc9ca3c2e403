#pragma once

namespace zy {

// Counts game time up to a fixed length: the clock of a match, of a carried flag or of a timed mission.
class VSClock {
public:
    void Restart();
    void Reset() { currentTime = 0; }
    void Update();

    void StopTime() { clockRunning = false; }
    void ResumeTime() { clockRunning = true; }
    void StopAtEnd();
    bool GetClockRunning() const { return clockRunning; }

    void SetTotalGameSeconds(int seconds) { totalGameSeconds = seconds; }
    float GetTimeLeft() const;
    void SetTimeLeft(int seconds);
    float GetCurrentTime() const { return currentTime; }
    void SetCurrentTime(float seconds) { currentTime = seconds; }
    // The second that is running, counted from 1; 0 for the first half second.
    int GetCurrentTimeSeconds() const;
    bool IsGameOver() const;

    bool sentTimeUpRequest = false;  // the master has asked the server to score the held flag

private:
    float currentTime = 0;
    bool clockRunning = false;
    int totalGameSeconds = 1500;
};

}  // namespace zy

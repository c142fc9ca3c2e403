// The estimate of the game server's clock and of the round trip to it, kept by pinging.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "base/date_time.h"
#include "game/frame/timer.h"

namespace zy {

class NetworkManager;

class TimeManager {
public:
    enum class EPingType { LOOP, ONCE };

    // The player's clock; each load-test bot makes another.
    static TimeManager& GetInstance();
    // Milliseconds since 1970, UTC.
    static std::int64_t GetCurrentTimeLong();

    void Init();
    // One step of the player's clock: pings when due, and closes a connection that has gone silent.
    bool Loop();
    // Takes the server's answer to a ping.
    void Synchronize(int timeValue, int id, std::int64_t timeAtSend);
    // On the master: asks the server to end a match, round or flag hold whose goal is reached.
    void CheckVSBattleEnds();

    int NetworkTime() const;  // ms
    bool NetworkTimeSynchronized() const { return quickSynTimeDone; }

    // Bots ping by these and RobotLoop; the player's clock has its own period.
    void setMaxLoopTimes(int times);
    void setPeriod(float seconds) { mPeriod = seconds; }
    void InitTimeBeforeSyncArray();
    bool RobotLoop(NetworkManager& network);

    std::int16_t Ping = 0;             // ms
    float LastSynTime = 0;             // game time of the last answer, or of the login
    int InterplolationBackTime = 450;  // ms behind the server at which remote players are shown

private:
    static constexpr int QUICK_SAMPLE_COUNT = 5;
    static constexpr int averagePingCount = 10;  // pings in the rolling mean, and ping ids of a bot

    void TakeBattleSample(int serverTime, float ping);
    float TrimmedQuickPing() const;
    void AdoptServerTime(int serverTime, float ping);
    void CalculateAveragePing(float ping);

    float lastServerTime = 0;  // ms, at lastLocalTime
    float lastLocalTime = 0;
    Timer pingSendTimer;
    std::optional<Timer> synNetworkTimeTimer;  // spaces the samples of a battle
    int synTimeCount = 0;
    bool quickSynTimeDone = false;
    std::array<float, QUICK_SAMPLE_COUNT> fivePings{};

    float averagePing = 0;
    std::array<float, averagePingCount> pingValues{};
    int pingCount = 0;
    int pingValueIndex = 0;

    EPingType mType = EPingType::LOOP;
    int mSendTimes = 0;
    int mMaxSendTimes = 0;
    float mPeriod = 0;
    float lastRequestTime = 0;
    std::array<std::int64_t, averagePingCount> timeBeforeSyncArray{};
    int currentPingId = 0;
    int nextPingId = 0;
};

namespace TimeUtil {

// A server time stamp (ms since 1970) as a date in the server's zone, UTC+8.
DateTime ConvertServerTicksToLocalTime(std::int64_t serverTicks);

}  // namespace TimeUtil

}  // namespace zy

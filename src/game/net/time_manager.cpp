/*
 * Estimates the server's clock and the round trip from pings and their answers. Loop sends a ping
 * stamped with local UTC time, and Synchronize subtracts the echoed stamp to get the round trip,
 * which feeds a rolling mean and, during a battle, the clock samples. The clock is kept as a pair,
 * a server time and the game time at which it was adopted, and NetworkTime extrapolates from that
 * pair. The same ping beat drives the master's checks for the end of a match. Bots go through
 * RobotLoop instead, which keeps its own period, count and send times.
 */
#include "game/net/time_manager.h"

#include <algorithm>
#include <numeric>

#include "base/numbers.h"
#include "engine/core/time.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/in_game_ui_script.h"
#include "game/modes/giant_betrayal_mode_logic.h"
#include "game/net/battle/player_boss_requests.h"
#include "game/net/battle/versus_requests.h"
#include "game/net/lobby.h"
#include "game/net/network_manager.h"
#include "game/net/session_requests.h"

namespace zy {
namespace {

// Seconds.
constexpr float QUICK_PING_PERIOD = 0.3f;
constexpr float SETTLED_PING_PERIOD = 1;
constexpr float RESYNC_PERIOD = 20;
constexpr float SILENCE_LIMIT = 30;
constexpr int FLAG_HOLD_TIME = 40;

// Milliseconds.
constexpr float MS_PER_SECOND = 1000;
constexpr int MIN_BACK_TIME = 300;
constexpr int BACK_TIME_MARGIN = 200;

constexpr int HILL_WINNING_SCORE = 1500;
constexpr int DOMINATION_WINNING_SCORE = 4000;
constexpr int SERVER_ZONE_HOURS = 8;

DateTime Epoch() { return DateTime::From(1970, 1, 1); }

// Either side reaching the score is enough, hence the larger of the two. Null rules send nothing.
void EndMatchAtScore(VsModeLogic* rules, int winningScore) {
    if (rules && std::max(rules->GetScore(0), rules->GetScore(1)) >= winningScore) Send(VSGameEndRequest());
}

// The cast gives null both for null rules and for the rules of another mode, so one test covers
// both.
void EndRoundIfBossSurvived(VsModeLogic* rules) {
    auto* mutantRules = dynamic_cast<GiantBetrayalModeLogic*>(rules);
    if (!mutantRules || mutantRules->State != EGiantBetrayalState::FIGHTING_BOSS) return;
    if (mutantRules->GetPlayerBossWinTime() >= Time::Now()) return;
    // Leaving FIGHTING_BOSS is what keeps the next ping from sending the request again.
    mutantRules->State = EGiantBetrayalState::WAIT_CHOOSE_BOSS;
    Send(PlayerBossWinRequest());
}

// An id of -1 ends the check early, so no score is requested while nobody holds the flag. The
// sentTimeUpRequest latch limits a hold to one request, although this runs again at each ping.
void ScoreFlagIfHeldLongEnough(GameWorld& world) {
    VSClock* clock = world.FlagClock();
    if (!clock || clock->sentTimeUpRequest || world.FlagInPlayerID == -1) return;
    if (clock->GetCurrentTimeSeconds() < FLAG_HOLD_TIME) return;
    clock->StopAtEnd();
    clock->sentTimeUpRequest = true;
    Send(GetTheFlagScoreRequest(world.FlagInPlayerID));
}

}  // namespace

TimeManager& TimeManager::GetInstance() {
    static TimeManager instance;
    return instance;
}

std::int64_t TimeManager::GetCurrentTimeLong() {
    return (DateTime::UtcNow() - Epoch()).Ticks / TimeSpan::TICKS_PER_MILLISECOND;
}

void TimeManager::Init() {
    pingValues = {};
    fivePings = {};
    pingCount = 0;
    pingValueIndex = 0;
    mSendTimes = 0;
    // With no timer, the next answer during a battle starts a fresh series of quick samples. The
    // adopted clock pair is left alone, so NetworkTime keeps running from its last value.
    synNetworkTimeTimer.reset();
    pingSendTimer.SetTimer(QUICK_PING_PERIOD, false);
}

bool TimeManager::Loop() {
    if (pingSendTimer.Ready()) {
        Send(TimeSynchronizeRequest(0, GetCurrentTimeLong()));
        // Tied to the ping timer, so a goal that stays reached repeats its request at the ping
        // rate and not on each step.
        CheckVSBattleEnds();
        pingSendTimer.Do();
    }
    if (Time::Now() - LastSynTime > SILENCE_LIMIT) {
        if (const auto network = GameApp::GetInstance().GetNetworkManager()) network->CloseConnection();
    }
    return true;
}

// With 50000 ms adopted at game time 12.0, a call at 12.5 gives 50500.
int TimeManager::NetworkTime() const { return ToInt(lastServerTime + (Time::Now() - lastLocalTime) * MS_PER_SECOND); }

void TimeManager::Synchronize(int timeValue, int /*id*/, std::int64_t timeAtSend) {
    // The echoed time comes from outside, so the difference wraps and cannot overflow.
    const auto ping = static_cast<std::int64_t>(static_cast<std::uint64_t>(GetCurrentTimeLong()) - timeAtSend);
    // Only this public copy is narrowed to 16 bits. The samples and the mean below use the full
    // value.
    Ping = static_cast<std::int16_t>(ping);
    if (InGameUIScript::bInited) {
        TakeBattleSample(timeValue, static_cast<float>(ping));
    } else {
        synNetworkTimeTimer.reset();
    }
    // Comes after the battle sample, so a settled correction uses the mean of the earlier pings,
    // without this one.
    CalculateAveragePing(static_cast<float>(ping));
    LastSynTime = Time::Now();
}

// A battle begins with five quick samples. From then on the clock is corrected now and then.
void TimeManager::TakeBattleSample(int serverTime, float ping) {
    // The first answer of a battle falls through and counts as a sample at once. Later ones are
    // dropped until the timer is ready.
    if (!synNetworkTimeTimer) {
        synNetworkTimeTimer.emplace(QUICK_PING_PERIOD, true);
        quickSynTimeDone = false;
        synTimeCount = 0;
    } else if (!synNetworkTimeTimer->Ready()) {
        return;
    }

    if (quickSynTimeDone) {
        AdoptServerTime(serverTime, static_cast<float>(ToInt(averagePing)));
    } else {
        // The index stays within 0 to 4, because the fifth sample sets quickSynTimeDone and closes
        // this branch until the count restarts.
        fivePings.at(synTimeCount++) = ping;
        if (synTimeCount == QUICK_SAMPLE_COUNT) {
            quickSynTimeDone = true;
            synNetworkTimeTimer->SetTimer(RESYNC_PERIOD, false);
            pingSendTimer.SetTimer(SETTLED_PING_PERIOD, false);
            AdoptServerTime(serverTime, TrimmedQuickPing());
        }
    }
    synNetworkTimeTimer->Do();
}

// The mean of the quick samples without the slowest and the fastest.
float TimeManager::TrimmedQuickPing() const {
    auto sorted = fivePings;
    std::sort(sorted.begin(), sorted.end());
    // Samples of 80, 90, 100, 110 and 400 give (90 + 100 + 110) / 3 = 100, so one stalled ping
    // does not shift the clock.
    return std::accumulate(sorted.begin() + 1, sorted.end() - 1, 0.0f) / (QUICK_SAMPLE_COUNT - 2);
}

// The answer is taken to have travelled for half the round trip. A server time of 50000 with a
// ping of 120 is adopted as 50060, and the back time becomes 320. A ping of 60 would give 260,
// which the minimum raises to 300.
void TimeManager::AdoptServerTime(int serverTime, float ping) {
    lastServerTime = static_cast<float>(serverTime) + ping / 2;
    lastLocalTime = Time::Now();
    InterplolationBackTime = std::max(MIN_BACK_TIME, ToInt(ping + BACK_TIME_MARGIN));
}

// The values form a ring filled from index 0, so the first pingCount entries are the valid ones.
// After pings of 100 and 200 the mean is 150, not a tenth of the sum.
void TimeManager::CalculateAveragePing(float ping) {
    pingValues.at(pingValueIndex) = ping;
    pingValueIndex = (pingValueIndex + 1) % averagePingCount;
    pingCount = std::min(pingCount + 1, averagePingCount);
    averagePing =
        std::accumulate(pingValues.begin(), pingValues.begin() + pingCount, 0.0f) / static_cast<float>(pingCount);
}

void TimeManager::CheckVSBattleEnds() {
    Lobby& lobby = Lobby::GetInstance();
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    if (!lobby.GetVSClock().GetClockRunning() || !lobby.IsMasterPlayer || !world) return;

    const GameMode& mode = GameApp::GetInstance().GetGameMode();
    if (mode.ModePlay == Mode::VS_KOTH) EndMatchAtScore(world->VsBattleLogic(), HILL_WINNING_SCORE);
    if (mode.ModePlay == Mode::Domination) EndMatchAtScore(world->VsBattleLogic(), DOMINATION_WINNING_SCORE);
    if (mode.ModePlay == Mode::GIANT_BETRAYAL) EndRoundIfBossSurvived(world->VsBattleLogic());
    if (mode.IsCatchTheFlagMode()) ScoreFlagIfHeldLongEnough(*world);
}

// A negative count means no limit. Zero selects ONCE with nothing left to send.
void TimeManager::setMaxLoopTimes(int times) {
    mMaxSendTimes = times;
    mType = times >= 0 ? EPingType::ONCE : EPingType::LOOP;
}

void TimeManager::InitTimeBeforeSyncArray() { timeBeforeSyncArray = {}; }

bool TimeManager::RobotLoop(NetworkManager& network) {
    if (mType == EPingType::ONCE && mSendTimes >= mMaxSendTimes) return false;
    const std::int64_t now = GetCurrentTimeLong();
    if (lastRequestTime < mPeriod) {
        // The call that finds the period over only records it, and the next call sends. With a
        // period of 1, a call at 1.2 s stores 1.2 and returns. A zeroed send time counts as 1970,
        // so the first wait ends at once.
        lastRequestTime = static_cast<float>(now - timeBeforeSyncArray.at(currentPingId)) / MS_PER_SECOND;
        return false;
    }
    lastRequestTime = 0;
    currentPingId = nextPingId;
    nextPingId = (currentPingId + 1) % averagePingCount;
    timeBeforeSyncArray.at(currentPingId) = now;
    network.SendRequest(std::make_unique<TimeSynchronizeRequest>(currentPingId, 0));
    ++mSendTimes;
    return false;
}

DateTime TimeUtil::ConvertServerTicksToLocalTime(std::int64_t serverTicks) {
    // Unsigned multiplication wraps for an extreme stamp, where signed overflow would be
    // undefined. A stamp of 3,600,000 gives 09:00 on 1 January 1970.
    const auto ticks =
        static_cast<std::int64_t>(static_cast<std::uint64_t>(serverTicks) * TimeSpan::TICKS_PER_MILLISECOND);
    return Epoch() + TimeSpan::FromHours(SERVER_ZONE_HOURS) + TimeSpan{ticks};
}

}  // namespace zy

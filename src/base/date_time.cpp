/*
 * Converts between ticks, calendar dates and text, and reads the wall clock. The standard calendar
 * counts its days from 1970, so conversions shift by a fixed number of days. One atomic holds the
 * moment at which the clock is stopped, or a mark that it runs; Now and UtcNow both look there
 * before they ask the system.
 */
#include "base/date_time.h"

#include <fmt/core.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "base/numbers.h"
#include "base/text.h"

namespace zy {
namespace {

namespace chrono = std::chrono;

// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t DAYS_BEFORE_1970 = 719'162;
// Dates from year 1 on have no negative ticks, so this cannot be mistaken for one of them.
constexpr int64_t CLOCK_RUNS = -1;

std::atomic<int64_t> gStoppedTicks = CLOCK_RUNS;

chrono::year_month_day CalendarDay(DateTime date) {
    // The whole division drops the time of day: day 719'163 becomes 1 in the standard count,
    // 1970-01-02.
    return chrono::sys_days(chrono::days(date.Ticks / TimeSpan::TICKS_PER_DAY - DAYS_BEFORE_1970));
}

int64_t WrappingDifference(int64_t a, int64_t b) {
    // Unsigned subtraction wraps by definition, while signed overflow is undefined.
    return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) { return {ToInt64(seconds * TICKS_PER_SECOND)}; }

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    const int64_t days = chrono::sys_days(chrono::year(year) / month / day).time_since_epoch().count();
    return {(days + DAYS_BEFORE_1970) * TimeSpan::TICKS_PER_DAY + hour * TimeSpan::TICKS_PER_HOUR +
            minute * TimeSpan::TICKS_PER_MINUTE + second * TimeSpan::TICKS_PER_SECOND};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    const std::string copy(text);
    const int read = std::sscanf(copy.c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &year, &month, &day, &hour, &minute, &second);
    // Three fields are a date alone, six a date with its time; a time cut short is refused, and so
    // is a day that the calendar lacks, such as 2023-02-30.
    if ((read != 3 && read != 6) || !(chrono::year(year) / month / day).ok()) return std::nullopt;
    return From(year, month, day, hour, minute, second);
}

DateTime DateTime::UtcNow() {
    // Loaded once, so the value tested is the value returned even if another thread calls SetNow
    // in between.
    if (const int64_t stopped = gStoppedTicks; stopped != CLOCK_RUNS) return {stopped};
    const chrono::nanoseconds since1970 = chrono::system_clock::now().time_since_epoch();
    // A tick is 100 ns.
    return {DAYS_BEFORE_1970 * TimeSpan::TICKS_PER_DAY + since1970.count() / 100};
}

DateTime DateTime::Now() {
    if (gStoppedTicks != CLOCK_RUNS) return UtcNow();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The offset is in seconds east of UTC and includes daylight saving at this moment: 7200 for
    // two hours ahead.
    return UtcNow() + TimeSpan{local.tm_gmtoff * TimeSpan::TICKS_PER_SECOND};
}

void DateTime::SetNow(std::optional<DateTime> now) { gStoppedTicks = now ? now->Ticks : CLOCK_RUNS; }

int DateTime::Year() const { return static_cast<int>(CalendarDay(*this).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).day())); }
// 1 February is 31 days after 1 January, so it gives 32.
int DateTime::DayOfYear() const { return (*this - From(Year(), 1, 1)).Days() + 1; }

std::string DateTime::Text(std::string_view pattern) const {
    const std::pair<std::string_view, int> parts[] = {{"yyyy", Year()}, {"MM", Month()},  {"dd", Day()},
                                                      {"HH", Hour()},   {"mm", Minute()}, {"ss", Second()}};
    std::string text(pattern);
    // The mark's length is the width to pad to with zeros: month 3 under MM gives 03.
    for (const auto& [mark, value] : parts) text = Replace(text, mark, fmt::format("{:0{}}", value, mark.size()));
    return text;
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Adds by subtracting the negated span, so both steps wrap: 5 + 3 is 5 - (0 - 3) = 8.
    return {WrappingDifference(Ticks, WrappingDifference(0, span.Ticks))};
}
DateTime DateTime::operator-(TimeSpan span) const { return {WrappingDifference(Ticks, span.Ticks)}; }
TimeSpan DateTime::operator-(DateTime other) const { return {WrappingDifference(Ticks, other.Ticks)}; }

}  // namespace zy

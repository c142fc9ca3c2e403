// Dates and spans of time, in 100 ns ticks since the start of year 1, and the wall clock.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zy {

struct TimeSpan {
    static constexpr int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr int64_t TICKS_PER_SECOND = 1000 * TICKS_PER_MILLISECOND;
    static constexpr int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    int64_t Ticks = 0;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    int Days() const { return static_cast<int>(Ticks / TICKS_PER_DAY); }
    int Hours() const { return static_cast<int>(Ticks / TICKS_PER_HOUR % 24); }
    int Minutes() const { return static_cast<int>(Ticks / TICKS_PER_MINUTE % 60); }
    int Seconds() const { return static_cast<int>(Ticks / TICKS_PER_SECOND % 60); }
    double TotalMilliseconds() const { return static_cast<double>(Ticks) / TICKS_PER_MILLISECOND; }
    double TotalSeconds() const { return static_cast<double>(Ticks) / TICKS_PER_SECOND; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalMinutes() / 60; }
    double TotalDays() const { return TotalHours() / 24; }

    auto operator<=>(const TimeSpan&) const = default;
};

struct DateTime {
    int64_t Ticks = 0;

    static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // Reads what Text() writes by default; the time of day may be left out.
    static std::optional<DateTime> Parse(std::string_view text);

    static DateTime Now();  // local time
    static DateTime UtcNow();
    // Stops the wall clock at a moment (local time is then UTC), or lets it run again.
    static void SetNow(std::optional<DateTime> now);

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    int Hour() const { return TimeSpan{Ticks}.Hours(); }
    int Minute() const { return TimeSpan{Ticks}.Minutes(); }
    int Second() const { return TimeSpan{Ticks}.Seconds(); }
    DateTime Date() const { return {Ticks - Ticks % TimeSpan::TICKS_PER_DAY}; }

    // The pattern's yyyy, MM, dd, HH, mm and ss are replaced.
    std::string Text(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    // These wrap round rather than overflow: ticks can come from a damaged file.
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(DateTime other) const;
    auto operator<=>(const DateTime&) const = default;
};

}  // namespace zy

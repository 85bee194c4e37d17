#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A duration in ticks of 100 ns. Arithmetic stops at the limits of the type.
struct TimeSpan {
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = TicksPerSecond * 86400;

    int64_t ticks = 0;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    // The components, all negative in a negative span.
    int days() const { return int(ticks / TicksPerDay); }
    int hours() const { return int(ticks / TicksPerSecond / 3600 % 24); }
    int minutes() const { return int(ticks / TicksPerSecond / 60 % 60); }
    int seconds() const { return int(ticks / TicksPerSecond % 60); }

    double totalSeconds() const { return double(ticks) / TicksPerSecond; }
    double totalMinutes() const { return totalSeconds() / 60; }
    double totalHours() const { return totalSeconds() / 3600; }
    double totalDays() const { return totalSeconds() / 86400; }

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    auto operator<=>(const TimeSpan&) const = default;
};

/// A moment without a time zone, in ticks since the year 1 began. It stays within the years 1 to 9999.
class DateTime {
public:
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromTicks(int64_t ticks);
    static DateTime FromUnixSeconds(double seconds);
    /// Reads "MM/dd/yyyy HH:mm:ss" and ISO 8601, with or without the time.
    static std::optional<DateTime> Parse(std::string_view text);

    /// The device's clock.
    static DateTime UtcNow();
    static DateTime LocalNow();

    int64_t ticks() const { return ticks_; }
    double unixSeconds() const;
    /// The midnight at which this day began.
    DateTime date() const { return FromTicks(ticks_ - timeOfDay().ticks); }
    TimeSpan timeOfDay() const { return {ticks_ % TimeSpan::TicksPerDay}; }
    int year() const;
    int month() const;
    int day() const;
    int dayOfYear() const { return (*this - DateTime(year(), 1, 1)).days() + 1; }

    /// Fills in yyyy, MM, dd, HH, mm and ss; the rest of the pattern stands as it is.
    std::string ToString(std::string_view pattern = "MM/dd/yyyy HH:mm:ss") const;

    DateTime operator+(TimeSpan span) const { return FromTicks((TimeSpan{ticks_} + span).ticks); }
    DateTime operator-(TimeSpan span) const { return FromTicks((TimeSpan{ticks_} - span).ticks); }
    TimeSpan operator-(DateTime other) const { return {ticks_ - other.ticks_}; }
    auto operator<=>(const DateTime&) const = default;

private:
    int64_t ticks_ = 0;
};

/// Where the date and time come from. This one asks the operating system; tests bring their own.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual DateTime UtcNow() const;
    virtual TimeSpan UtcOffset() const;

    /// For the engine: the clock behind DateTime::UtcNow for this run.
    static void Use(const WallClock* clock);
};

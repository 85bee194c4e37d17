/*
 * Converts between ticks, calendar fields, Unix seconds and text, and reads the clock. Moments
 * built from fields go through FromTicks, which clamps them to the years 1 to 9999, while chrono
 * does the calendar work. Parse runs a Scanner over the text and checks for failure once, at the
 * end.
 */
#include "engine/core/DateTime.h"

#include <fmt/core.h>

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/core/Math.h"
#include "engine/core/RunStatic.h"

namespace chrono = std::chrono;

namespace {
// Ticks count from the start of year 1 and chrono's days from 1970; this is the number of days
// between.
constexpr int64_t UnixEpochDay = 719'162;
constexpr int64_t LastTick = 3'652'059 * TimeSpan::TicksPerDay - 1;

RunStatic<const WallClock*> chosenClock;

// Use stores just the pointer, so a chosen clock must outlive its use; null selects the system
// clock.
const WallClock& CurrentClock() {
    static const WallClock system;
    return *chosenClock ? **chosenClock : system;
}

// 128 bits hold the sum of any two tick counts, so it can be clamped before it overflows.
TimeSpan Saturated(__int128 ticks) { return {int64_t(Clamp(ticks, INT64_MIN, INT64_MAX))}; }

chrono::year_month_day Civil(int year, int month, int day) { return chrono::year(year) / month / day; }

chrono::year_month_day Civil(int64_t ticks) {
    return chrono::sys_days(chrono::days(ticks / TimeSpan::TicksPerDay - UnixEpochDay));
}

/// Reads a text from left to right; after one thing that does not fit, `ok` stays false.
struct Scanner {
    std::string_view rest;
    bool ok = true;

    // A miss leaves ok alone, so this can test for optional parts; Number is for parts that must
    // be there.
    bool Skip(std::string_view word) {
        if (!rest.starts_with(word)) return false;
        rest.remove_prefix(word.size());
        return true;
    }
    bool AtDigit() const { return !rest.empty() && rest[0] >= '0' && rest[0] <= '9'; }
    int Number(int most, std::string_view followedBy = "") {
        int value = 0;
        ok = ok && AtDigit();
        // Stopping once value passes most keeps a long run of digits from overflowing: with most
        // 23, 245 stops at 24 and fails.
        for (; AtDigit() && value <= most; rest.remove_prefix(1)) value = value * 10 + (rest[0] - '0');
        ok = ok && value <= most && Skip(followedBy);
        return value;
    }
};

/// The seconds since midnight, less the zone's offset if one is given.
int ScanTime(Scanner& text) {
    int hour = text.Number(23, ":");
    int seconds = text.Number(59) * 60;
    if (text.Skip(":")) seconds += text.Number(59);
    if (text.Skip("."))
        while (text.AtDigit()) text.rest.remove_prefix(1);

    // 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13.
    if (text.Skip(" AM")) hour %= 12;
    if (text.Skip(" PM")) hour = hour % 12 + 12;
    if (const int sign = text.Skip("+") ? 1 : text.Skip("-") ? -1 : 0) {
        // The offset is taken away to reach UTC: 10:00+02:00 gives 28800 seconds, and 01:00+02:00
        // gives -3600.
        hour -= sign * text.Number(14, ":");
        seconds -= sign * text.Number(59) * 60;
    }
    text.Skip("Z");
    return hour * 3600 + seconds;
}
} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    if (std::isnan(seconds)) return {};
    // The inner clamp keeps the product within 128 bits, since casting a double that does not fit
    // is undefined; NaN is turned away first for the same reason.
    return Saturated(__int128(std::round(Clamp(seconds, -1e15, 1e15) * TicksPerSecond)));
}

TimeSpan TimeSpan::operator+(TimeSpan other) const { return Saturated(__int128(ticks) + other.ticks); }
TimeSpan TimeSpan::operator-(TimeSpan other) const { return Saturated(__int128(ticks) - other.ticks); }

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const int64_t days = chrono::sys_days(Civil(year, month, day)).time_since_epoch().count() + UnixEpochDay;
    *this = FromTicks((((days * 24 + hour) * 60 + minute) * 60 + second) * TimeSpan::TicksPerSecond);
}

DateTime DateTime::FromTicks(int64_t ticks) {
    DateTime moment;
    moment.ticks_ = Clamp(ticks, 0, LastTick);
    return moment;
}

DateTime DateTime::FromUnixSeconds(double seconds) { return DateTime(1970, 1, 1) + TimeSpan::FromSeconds(seconds); }

std::optional<DateTime> DateTime::Parse(std::string_view source) {
    Scanner text{source};
    int year, month, day;
    while (text.Skip(" ")) continue;
    if (source.find('/') != source.npos)
        month = text.Number(12, "/"), day = text.Number(31, "/"), year = text.Number(9999);
    else
        year = text.Number(9999, "-"), month = text.Number(12, "-"), day = text.Number(31);
    const int seconds = (text.Skip(" ") || text.Skip("T")) && text.AtDigit() ? ScanTime(text) : 0;
    while (text.Skip(" ")) continue;

    // Number lets day 31 through for any month, so ok() has to refuse a 30 February.
    if (!text.ok || !text.rest.empty() || year < 1 || !Civil(year, month, day).ok()) return {};
    // After a zone offset the seconds may be negative or exceed a day; the constructor's sum
    // carries them into the day before or after.
    return DateTime(year, month, day, 0, 0, seconds);
}

DateTime DateTime::UtcNow() { return CurrentClock().UtcNow(); }
DateTime DateTime::LocalNow() { return UtcNow() + CurrentClock().UtcOffset(); }

double DateTime::unixSeconds() const { return (*this - DateTime(1970, 1, 1)).totalSeconds(); }
int DateTime::year() const { return int(Civil(ticks_).year()); }
int DateTime::month() const { return int(unsigned(Civil(ticks_).month())); }
int DateTime::day() const { return int(unsigned(Civil(ticks_).day())); }

std::string DateTime::ToString(std::string_view pattern) const {
    const TimeSpan time = timeOfDay();
    const std::pair<std::string_view, int> fields[] = {{"yyyy", year()},       {"MM", month()},
                                                       {"dd", day()},          {"HH", time.hours()},
                                                       {"mm", time.minutes()}, {"ss", time.seconds()}};
    std::string text(pattern);
    // Each name is replaced once, where it first occurs, and padded with zeros to its own width:
    // month 7 becomes 07. Case tells MM, the month, from mm, the minutes.
    for (auto [name, value] : fields)
        if (const size_t at = text.find(name); at != text.npos)
            text.replace(at, name.size(), fmt::format("{:0{}}", value, name.size()));
    return text;
}

DateTime WallClock::UtcNow() const {
    return DateTime::FromUnixSeconds(chrono::duration<double>(chrono::system_clock::now().time_since_epoch()).count());
}

TimeSpan WallClock::UtcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The offset is positive east of Greenwich and includes summer time, so LocalNow can simply
    // add it.
    return TimeSpan::FromSeconds(double(local.tm_gmtoff));
}

void WallClock::Use(const WallClock* clock) { *chosenClock = clock; }

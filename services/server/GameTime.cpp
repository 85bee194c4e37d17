/*
 * Keeps a clock as a pair: a date and the real-time reading at which it was true. The current time
 * is the date plus the real seconds since then, so the two must be replaced together, as
 * UpdateTime does. ResetTime and ObserveServerDate both go through it.
 */
#include "services/server/GameTime.h"

#include "engine/core/RunStatic.h"
#include "engine/core/Time.h"

#include <array>
#include <charconv>

namespace {
RunStatic<DateTime> gameTimeCountStart;
RunStatic<double> countStartTimestamp;
} // namespace

DateTime GameTime::CurrentGameTime() {
    return *gameTimeCountStart + TimeSpan::FromSeconds(Time::RealNow() - *countStartTimestamp);
}

void GameTime::ResetTime() { UpdateTime(DateTime::UtcNow(), Time::RealNow()); }

void GameTime::UpdateTime(DateTime time, double secondsSinceStart) {
    *gameTimeCountStart = time;
    *countStartTimestamp = secondsSinceStart;
}

// The server read its clock somewhere between request and answer and cut off the fraction, so the
// true time now lies between date and date + 1 + travel. Asked at 10.0 and answered at 10.4, the
// window is 1.4 seconds wide. A clock outside it is set to the middle, date + 0.7, which is at
// most 0.7 seconds out.
bool GameTime::ObserveServerDate(DateTime date, double askedAt, double answeredAt) {
    const double travel = std::max(answeredAt - askedAt, 0.0);
    const DateTime latest = date + TimeSpan::FromSeconds(1 + travel);
    const DateTime now = *gameTimeCountStart + TimeSpan::FromSeconds(answeredAt - *countStartTimestamp);
    if (now >= date && now <= latest) return false;
    UpdateTime(date + TimeSpan::FromSeconds(0.5 + travel / 2), answeredAt);
    return true;
}

std::optional<DateTime> GameTime::ParseHttpDate(std::string_view text) {
    // "Tue, 29 Dec 2026 13:44:13 GMT": the only form that servers send today.
    static constexpr std::array<std::string_view, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (text.size() != 29 || text.substr(3, 2) != ", " || !text.ends_with(" GMT")) return {};
    // Gives -1 unless the whole field is a number; the range checks below then turn the date down.
    const auto number = [&](size_t at, size_t length) {
        int value = -1;
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + at + length, value);
        return error == std::errc() && end == text.data() + at + length ? value : -1;
    };
    const auto month = std::ranges::find(months, text.substr(8, 3));
    const int day = number(5, 2), year = number(12, 4), hour = number(17, 2), minute = number(20, 2),
              second = number(23, 2);
    if (month == months.end() || day < 1 || day > 31 || year < 1970 || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || second < 0 || second > 60 || text[16] != ' ' || text[19] != ':' || text[22] != ':')
        return {};
    // A leap second, 60, is taken as 59.
    return DateTime(year, int(month - months.begin()) + 1, day, hour, minute, std::min(second, 59));
}

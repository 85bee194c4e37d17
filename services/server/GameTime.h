#pragma once

#include "engine/core/DateTime.h"

/// The clock that sessions expire by: the server's once it is known, until then the device's, and in either case
/// unmoved by later changes to the device's.
class GameTime {
public:
    static DateTime UnixEpoch() { return {1970, 1, 1}; }

    static DateTime CurrentGameTime();
    static int64_t CurrentGameTimeTimestamp() { return GetUnixTimestampSeconds(CurrentGameTime()); }
    static int64_t GetUnixTimestampSeconds(DateTime time) {
        return (time - UnixEpoch()).ticks / TimeSpan::TicksPerSecond;
    }

    /// Starts again from the device's clock.
    static void ResetTime();
    /// Says what time it was so many real seconds after the launch.
    static void UpdateTime(DateTime time, double secondsSinceStart);
    /// Takes the server's clock from a reply's `Date`, which is whole seconds read at some moment between the request
    /// and its answer. A clock that already agrees with it is left alone, so that a finer reading is kept. Says whether
    /// the clock moved.
    static bool ObserveServerDate(DateTime date, double askedAt, double answeredAt);
    /// An HTTP date ("Tue, 29 Dec 2026 13:44:13 GMT"), or nothing.
    static std::optional<DateTime> ParseHttpDate(std::string_view text);
};

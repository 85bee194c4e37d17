/*
 * Writes moments as text, reads them back, and answers a timer's questions from that text. All the
 * questions go through one parser, so an empty or unreadable timestamp gives each of them the same
 * "no moment".
 */
#include "foundation/utilities/TimeUtils.h"

#include <set>

#include "engine/Core.h"

namespace ZrkCollectionMeta::TimeUtils {
namespace {
/// Timers read their timestamp every frame.
RunStatic<std::set<std::string>> reported;
} // namespace

std::string GetFormattedTimestamp(DateTime moment) { return moment.ToString("MM/dd/yyyy HH:mm:ss"); }

std::string GetFormattedNow() { return GetFormattedTimestamp(Now()); }

std::optional<DateTime> GetDateFromFormattedTimestamp(const std::string& timestamp) {
    if (timestamp.empty()) return {};
    const std::optional<DateTime> moment = DateTime::Parse(timestamp);
    // The insertion succeeds only for a text not seen before, which keeps a timer that asks every
    // frame from flooding the log.
    if (!moment && reported->insert(timestamp).second) Log::Error("Can't read the timestamp \"{}\"", timestamp);
    return moment;
}

bool IsSet(const std::string& timestamp) { return GetDateFromFormattedTimestamp(timestamp).has_value(); }

TimeSpan GetElapsedTime(const std::string& timestamp) {
    const std::optional<DateTime> moment = GetDateFromFormattedTimestamp(timestamp);
    return moment ? Now() - *moment : TimeSpan();
}

bool IsAhead(const std::string& timestamp) { return GetElapsedTime(timestamp).ticks < 0; }

std::string GetTimeString(TimeSpan span) {
    // 3725 seconds become "1:02:05" and 65 seconds "01:05".
    if (span.hours() > 0) return Format("{0:0}:{1:00}:{2:00}", span.hours(), span.minutes(), span.seconds());
    return Format("{0:00}:{1:00}", span.minutes(), span.seconds());
}

} // namespace ZrkCollectionMeta::TimeUtils

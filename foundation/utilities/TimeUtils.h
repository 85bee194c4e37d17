#pragma once

#include "engine/core/DateTime.h"

/// The wall clock, the form in which saves hold a moment (UTC, "07/04/2024 18:05:09"), and countdown texts.
namespace ZrkCollectionMeta::TimeUtils {
inline DateTime Now() { return DateTime::UtcNow(); }
inline DateTime DeviceNow() { return DateTime::LocalNow(); }

std::string GetFormattedTimestamp(DateTime moment);
std::string GetFormattedNow();
/// Nothing for a timestamp that is not set. One that cannot be read counts as not set, and is logged once.
std::optional<DateTime> GetDateFromFormattedTimestamp(const std::string& timestamp);
/// Ask this rather than whether the text is empty, or a damaged timestamp would stop its timer for good.
bool IsSet(const std::string& timestamp);
/// Zero for a timestamp that is not set; negative for one that lies ahead.
TimeSpan GetElapsedTime(const std::string& timestamp);
/// Whether the timestamp lies ahead of now, as it does after the clock was set back. Such a moment counts as now, or
/// its timer would wait for as long as the clock was moved.
bool IsAhead(const std::string& timestamp);

/// "1:02:03", or "59:59" below an hour. Days are dropped.
std::string GetTimeString(TimeSpan span);
} // namespace ZrkCollectionMeta::TimeUtils

namespace TimeUtils = ZrkCollectionMeta::TimeUtils;

#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

/// The game's log, for the main thread: `Log::Info("Bought: {}", productId)`.
namespace Log {
/// `Exception` is for faults that the engine caught.
enum class Level { Info, Warning, Error, Exception };
using Sink = std::function<void(Level, std::string_view)>;

/// Replaces the standard error stream as the place where lines go; an empty sink brings it back.
void SetSink(Sink sink);
void Write(Level level, std::string_view line);

inline void Info(std::string_view line) { Write(Level::Info, line); }
inline void Warning(std::string_view line) { Write(Level::Warning, line); }
inline void Error(std::string_view line) { Write(Level::Error, line); }

template <class First, class... Rest>
void Info(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    Info(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}
template <class First, class... Rest>
void Warning(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    Warning(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}
template <class First, class... Rest>
void Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    Error(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}
} // namespace Log

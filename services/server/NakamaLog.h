#pragma once

#include "engine/core/Log.h"
#include "engine/core/RunStatic.h"

/// The game-server layer's lines in the log, with a prefix and a level of their own. Tokens, the server key and the
/// device id never go here.
class NakamaLog {
public:
    enum class LogLevel { Info, Warning, Error, None };

    static inline RunStatic<LogLevel> logLevel;

    static void LogInfo(std::string_view message) { Write(LogLevel::Info, Log::Level::Info, message); }
    static void LogWarning(std::string_view message) { Write(LogLevel::Warning, Log::Level::Warning, message); }
    static void LogError(std::string_view message) { Write(LogLevel::Error, Log::Level::Error, message); }

private:
    static void Write(LogLevel level, Log::Level as, std::string_view message) {
        if (*logLevel <= level) Log::Write(as, fmt::format("Nakama: {}", message));
    }
};

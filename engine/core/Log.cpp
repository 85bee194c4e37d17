/*
 * Each line goes to the installed sink, or to stderr while none is set.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace {
Log::Sink currentSink;
}

void Log::SetSink(Sink sink) { currentSink = std::move(sink); }

void Log::Write(Level level, std::string_view line) {
    if (currentSink) return currentSink(level, line);
    // Indexed by the value of `Level`, so both must keep the same order.
    constexpr const char* prefixes[] = {"", "warning: ", "error: ", "exception: "};
    std::fprintf(stderr, "%s%.*s\n", prefixes[int(level)], int(line.size()), line.data());
}

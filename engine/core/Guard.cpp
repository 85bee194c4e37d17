/*
 * Rethrows the exception in flight to learn its message, then logs and counts it, so
 * ReportException may only run inside a catch handler.
 */
#include "engine/core/Guard.h"

#include "engine/core/Log.h"
#include "engine/core/RunStatic.h"

namespace {
RunStatic<int> caught;
}

void ReportException(const Owner& who) {
    ++*caught;
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& error) {
        what = error.what();
    } catch (...) {
    }
    Log::Write(Log::Level::Exception, who ? who->DebugName() + ": " + what : what);
}

int CaughtExceptionCount() { return *caught; }

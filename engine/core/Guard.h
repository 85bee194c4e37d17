#pragma once

#include "engine/core/Ref.h"

/// Logs the exception in flight under the name of whoever was running, and counts it.
void ReportException(const Owner& who);
/// How many exceptions this run has reported.
int CaughtExceptionCount();

/// Calls game code so that an exception ends only that call.
template <class Call>
void Guarded(const Owner& who, Call&& call) {
    try {
        call();
    } catch (...) {
        ReportException(who);
    }
}

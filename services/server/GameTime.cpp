#include "services/server/GameTime.h"

#include "engine/core/RunStatic.h"
#include "engine/core/Time.h"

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

/*
 * Keeps the clocks of the frame loop, the timers that wait on real time, and a queue of calls
 * handed over from other threads. `Advance` moves the clocks, `TakeFixedStep` then lets fixed time
 * catch up with game time, and `RunDue` compares timers with the real clock. Only the queue has a
 * lock; clocks and timers must stay on one thread.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/RunStatic.h"

struct Timer::State {
    // Doubles as the cancel mark: a timer with an empty owner no longer runs, and `RunDue` erases
    // it.
    Owner owner;
    double due, interval;
    bool repeats;
    std::function<void()> call;
};

namespace {
struct Clocks {
    float scale = 1, delta = 0, unscaledDelta = 0;
    double now = 0, unscaledNow = 0, realNow = 0, fixedNow = 0;
    int64_t frame = 0;
};

RunStatic<Clocks> clocks;
RunStatic<std::vector<std::shared_ptr<Timer::State>>> timers;

// Unlike the clocks and timers, the queue is not cleared by `RunSlot::ClearAll`, so it outlasts a
// run unless `DropPosted` empties it.
std::mutex postLock;
std::vector<std::function<void()>> posted;

std::vector<std::function<void()>> TakePosted() {
    const std::lock_guard lock(postLock);
    // Taking the whole queue lets the calls run without the lock; one that posts again does not
    // deadlock, and its new call waits for the next round.
    return std::exchange(posted, {});
}
} // namespace

float Time::Delta() { return clocks->delta; }
float Time::UnscaledDelta() { return clocks->unscaledDelta; }
double Time::Now() { return clocks->now; }
double Time::UnscaledNow() { return clocks->unscaledNow; }
double Time::RealNow() { return clocks->realNow; }
int64_t Time::FrameCount() { return clocks->frame; }
float Time::Scale() { return clocks->scale; }
// The comparison also turns NaN into 0.
void Time::SetScale(float scale) { clocks->scale = scale > 0 ? std::min(scale, 100.f) : 0; }

void Time::Advance(double realSeconds) {
    Clocks& time = *clocks;
    ++time.frame;
    time.realNow += realSeconds;
    // A frame of 1 second at scale 2 adds 1 to real time, 1/3 to unscaled time and 2/3 to game
    // time.
    time.unscaledDelta = std::min(float(realSeconds), MaxDelta);
    time.unscaledNow += time.unscaledDelta;
    time.delta = time.unscaledDelta * time.scale;
    time.now += time.delta;
}

bool Time::TakeFixedStep() {
    // Meant to be asked repeatedly: 0.05 seconds of game time yield two steps, and the remaining
    // 0.01 carries over.
    if (clocks->fixedNow + FixedDelta > clocks->now) return false;
    clocks->fixedNow += FixedDelta;
    return true;
}

Timer Timer::After(const Owner& owner, double seconds, std::function<void()> call) {
    Timer timer;
    timer.state_ = timers->emplace_back(new State{owner, Time::RealNow() + seconds, seconds, false, std::move(call)});
    return timer;
}

Timer Timer::Every(const Owner& owner, double seconds, std::function<void()> call) {
    Timer timer = After(owner, seconds, std::move(call));
    // `After` has just appended this timer, so it is the last one.
    timers->back()->repeats = true;
    return timer;
}

void Timer::CancelAll(const Owner& owner) {
    for (const auto& timer : *timers)
        if (timer->owner == owner) timer->owner = nullptr;
}

bool Timer::pending() const {
    const auto state = state_.lock();
    return state && state->owner;
}

void Timer::Cancel() {
    if (const auto state = state_.lock()) state->owner = nullptr;
}

void Timer::RunDue() {
    // Calls may add timers and so move the vector's storage, hence the index. Those new timers lie
    // beyond `count` and wait for the next round.
    for (size_t i = 0, count = timers->size(); i < count; ++i) {
        State& timer = *(*timers)[i];
        // A copy, because a single timer loses its owner before its call runs.
        const Owner owner = timer.owner;
        if (!owner || timer.due > Time::RealNow()) continue;
        // After a long stall a repeating timer comes once, not once for every beat it missed.
        timer.due += timer.interval;
        // With an interval of 1, a timer due at 5 but reached at 8.5 comes next at 9.5.
        if (timer.due <= Time::RealNow()) timer.due = Time::RealNow() + timer.interval;
        if (!timer.repeats) timer.owner = nullptr;
        Guarded(owner, timer.call);
    }
    // Erasing waits until here so that cancelling inside a call neither shifts the indices nor
    // destroys the function that is running.
    std::erase_if(*timers, [](const auto& timer) { return !timer->owner; });
}

void MainThread::Post(std::function<void()> call) {
    const std::lock_guard lock(postLock);
    posted.push_back(std::move(call));
}

void MainThread::RunPosted() {
    for (auto& call : TakePosted()) Guarded({}, call);
}

void MainThread::DropPosted() { TakePosted(); }

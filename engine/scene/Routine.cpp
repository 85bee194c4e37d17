/*
 * Runs coroutines a step at a time on behalf of components. Start wraps a routine in a shared
 * record, runs it at once up to its first wait and leaves the record with the scheduler. ResumeDue
 * and ResumeAtEndOfFrame walk those records and continue the ones whose wait is over. While a
 * routine runs, the scheduler's current points at its record, which is how a Wait finds where to
 * store itself. Records that have ended stay in the list until Sweep.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Guard.h"
#include "engine/core/RunStatic.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

struct RunningRoutine {
    RunningRoutine(Component& component, Routine started)
        : owner(component), epoch(component.routineEpoch_), routine(std::move(started)), next(routine.frame_) {}

    // A change of the owner's epoch ends everything it started before, without a search through
    // the list.
    bool Alive() const { return !stopped && owner && owner->routineEpoch_ == epoch; }
    bool Due() const;
    void Resume();

    Ref<Component> owner;
    uint32_t epoch;
    Routine routine;
    /// The innermost of the routines that await one another.
    std::coroutine_handle<> next;
    Wait wait;
    int64_t waitingSince = 0;
    bool stopped = false;
};

namespace {
struct Scheduler {
    std::vector<std::shared_ptr<RunningRoutine>> routines;
    RunningRoutine* current = nullptr;
};

RunStatic<Scheduler> scheduler;

void ResumeEach(auto&& isDue) {
    auto& routines = scheduler->routines;
    // The count is taken first, so a routine started during the walk is not resumed by it. The
    // index and the shared records keep this valid when the list grows.
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& routine = *routines[i];
        if (!routine.Alive()) continue;
        try {
            // Asking a condition runs foreign code, which may stop this very routine, hence the
            // second look. One that throws ends its routine.
            if (isDue(routine) && routine.Alive()) routine.Resume();
        } catch (...) {
            routine.stopped = true;
            ReportException(routine.owner);
        }
    }
}
} // namespace

bool RunningRoutine::Due() const {
    // Frame times are floats, so sixty of them may fall a hair short of a second.
    constexpr double slack = 1e-6;
    // A wait begun in frame 10 can end in frame 11 at the earliest, even one of zero seconds.
    const bool later = Time::FrameCount() > waitingSince;
    switch (wait.what) {
    case Wait::For::GameTime: return later && Time::Now() + slack >= wait.until;
    case Wait::For::UnscaledTime: return later && Time::UnscaledNow() + slack >= wait.until;
    case Wait::For::Condition: return wait.condition();
    case Wait::For::EndOfFrame: return false;
    }
    return false;
}

void RunningRoutine::Resume() {
    // A running routine may start another, which runs inside this call, so the outer one is put
    // back afterwards.
    RunningRoutine* outer = std::exchange(scheduler->current, this);
    next.resume();
    scheduler->current = outer;
    // An awaited routine that ends hands control to its caller within the same resume, so only the
    // outermost frame tells whether all is over.
    if (!routine.frame_.done()) return;
    stopped = true;
    Guarded(owner, [this] { routine.await_resume(); });
}

void Wait::await_suspend(std::coroutine_handle<> waiting) {
    RunningRoutine& routine = *scheduler->current;
    routine.next = waiting;
    routine.wait = std::move(*this);
    routine.waitingSince = Time::FrameCount();
}

Wait Seconds(double seconds) { return {Wait::For::GameTime, Time::Now() + (seconds > 0 ? seconds : 0), {}}; }
Wait RealSeconds(double seconds) {
    return {Wait::For::UnscaledTime, Time::UnscaledNow() + (seconds > 0 ? seconds : 0), {}};
}
Wait NextFrame() { return Seconds(0); }
Wait EndOfFrame() { return {Wait::For::EndOfFrame, 0, {}}; }
Wait Until(std::function<bool()> condition) { return {Wait::For::Condition, 0, std::move(condition)}; }

RoutineHandle::operator bool() const {
    const auto routine = routine_.lock();
    return routine && routine->Alive();
}

void RoutineHandle::Stop() {
    if (const auto routine = routine_.lock()) routine->stopped = true;
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
    // The copy of the pointer keeps the record reachable while the first step adds others to the
    // list.
    const auto running = scheduler->routines.emplace_back(std::make_shared<RunningRoutine>(owner, std::move(routine)));
    running->Resume();
    return RoutineHandle(running);
}

void Routines::ResumeDue() {
    ResumeEach([](const RunningRoutine& routine) { return routine.Due(); });
}

void Routines::ResumeAtEndOfFrame() {
    ResumeEach([](const RunningRoutine& routine) { return routine.wait.what == Wait::For::EndOfFrame; });
}

void Routines::Sweep() {
    std::erase_if(scheduler->routines, [](const auto& routine) { return !routine->Alive(); });
}

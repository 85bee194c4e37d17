#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

class Component;
struct RunningRoutine;

/// Steps that take time, written as a coroutine and started with Component::StartRoutine. A routine may `co_await`
/// another routine, a RoutineHandle or any of the waits below.
///
/// Write routines as member or free functions with parameters passed by value, never as lambdas that capture: neither
/// references nor captures outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> ended) noexcept {
                return ended.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        frame_.promise().caller = caller;
        return frame_;
    }
    void await_resume() const {
        if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
    }

private:
    friend RunningRoutine;
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

/// What a routine is waiting for.
struct [[nodiscard]] Wait {
    enum class For { GameTime, UnscaledTime, EndOfFrame, Condition };

    For what = For::GameTime;
    double until = 0;
    std::function<bool()> condition;

    bool await_ready() const { return what == For::Condition && condition(); }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const {}
};

// A wait for time never ends in the frame in which it began.
Wait Seconds(double seconds);
/// Goes on while the game is paused.
Wait RealSeconds(double seconds);
Wait NextFrame();
/// Ends after drawing.
Wait EndOfFrame();
/// Asks at once, and then once a frame.
Wait Until(std::function<bool()> condition);

/// Lets whoever started a routine stop it or wait for it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine_(std::move(routine)) {}

    /// Whether it is still running.
    explicit operator bool() const;
    void Stop();
    Wait operator co_await() const {
        return Until([handle = *this] { return !handle; });
    }

private:
    std::weak_ptr<RunningRoutine> routine_;
};

/// The scheduler, for the engine.
namespace Routines {
RoutineHandle Start(Component& owner, Routine routine);
void ResumeDue();
void ResumeAtEndOfFrame();
/// Frees the routines that have ended or were stopped.
void Sweep();
} // namespace Routines

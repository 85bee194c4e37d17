#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"

/// The clocks of the frame loop, in seconds. Game time follows the time scale; unscaled time does not.
namespace Time {
inline constexpr float FixedDelta = 0.02f;
/// A longer frame counts as this long, except in real time.
inline constexpr float MaxDelta = 1.f / 3;

float Delta();
float UnscaledDelta();
double Now();
double UnscaledNow();
/// The true time since the engine started.
double RealNow();
int64_t FrameCount();

float Scale();
/// 0 pauses the game, from the next frame on.
void SetScale(float scale);

/// For the engine: begins a frame.
void Advance(double realSeconds);
/// For the engine: uses up one fixed step of game time, if a whole one has passed.
bool TakeFixedStep();
} // namespace Time

/// A call that waits in real time, whatever the time scale. It never comes once its owner is gone.
class Timer {
public:
    static Timer After(const Owner& owner, double seconds, std::function<void()> call);
    static Timer Every(const Owner& owner, double seconds, std::function<void()> call);
    static void CancelAll(const Owner& owner);

    bool pending() const;
    void Cancel();

    /// For the engine.
    static void RunDue();

    struct State;

private:
    std::weak_ptr<State> state_;
};

namespace MainThread {
/// Hands a result over from any thread; it runs early in the next frame.
void Post(std::function<void()> call);

/// For the engine.
void RunPosted();
void DropPosted();
} // namespace MainThread

/*
 * Times a frame in which many objects each run a small update.
 */
#include <benchmark/benchmark.h>

#include "tests/support/Harness.h"

namespace {
struct Spinner : Component {
    // Scaled by the frame's time, so the turn is 90 degrees a second at any frame rate.
    void OnUpdate() override { object().Rotate({0, 90 * Time::Delta(), 0}); }
};

void FrameWithSpinningObjects(benchmark::State& state) {
    Sandbox game;
    for (int i = 0; i < state.range(0); ++i) Object::Create("Spinner").Add<Spinner>();
    for (auto _ : state) game.Step();
}
BENCHMARK(FrameWithSpinningObjects)->Arg(1000)->Unit(benchmark::kMicrosecond);
} // namespace

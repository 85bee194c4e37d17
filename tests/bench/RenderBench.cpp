/*
 * Times whole drawn frames of a showcase scene, with and without its figures and shadows.
 */
#include <benchmark/benchmark.h>

#include "engine/render/Light.h"
#include "tests/support/Harness.h"
#include "tests/support/Showcase.h"

namespace {
void DrawnFrame(benchmark::State& state) {
    Sandbox game;
    BuildShowcase(int(state.range(0)), false);
    FindInScene<Light>()->shadows = state.range(1);
    // Two frames are drawn ahead of the timing, so that the work of a first frame is not counted.
    game.Step(2, true);
    for (auto _ : state) game.Step(1, true);
    state.counters["drawCalls"] = gl::Stats().drawCalls;
    state.counters["triangles"] = gl::Stats().triangles;
}
BENCHMARK(DrawnFrame)
    ->ArgNames({"figures", "shadows"})
    ->ArgsProduct({{0, 300}, {0, 1}})
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
} // namespace

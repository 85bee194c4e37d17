#include <benchmark/benchmark.h>

#include "engine/render/Gl.h"
#include "tests/support/CrowdedBoard.h"

namespace {
/// Whole frames of the real game at 540 by 960, with shadows and HUD. The aim is 30 a second with 300 units.
void DrawnMatch(benchmark::State& state) {
    CrowdedBoard game(int(state.range(0)), int(state.range(1)));
    game.Step(2, true);
    for (auto _ : state) game.Step(1, true);
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["units"] = game.UnitCount();
    state.counters["drawCalls"] = gl::Stats().drawCalls;
    state.counters["triangles"] = gl::Stats().triangles;
}
BENCHMARK(DrawnMatch)
    ->ArgNames({"units", "region"})
    ->Args({30, 0})
    ->ArgsProduct({{300}, {0, 1, 2, 3, 4}})
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
} // namespace

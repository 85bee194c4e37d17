/*
 * Measures how many seconds of play the match simulation gets through in one second, for a whole
 * match and for a standing crowd.
 */
#include <benchmark/benchmark.h>

#include "tests/support/BusyBoard.h"

namespace {
void ReportSpeed(benchmark::State& state, double secondsPerIteration) {
    // Multiplied by the iterations and divided by the time taken: 60 simulated seconds in 0.5
    // measured ones show as 120.
    state.counters["timesRealTime"] = {secondsPerIteration, benchmark::Counter::kIsIterationInvariantRate};
}

void FourTeamMatch(benchmark::State& state) {
    constexpr auto Length = 60s;
    for (auto _ : state) {
        // Setting up the match and taking it down stay out of the figure.
        state.PauseTiming();
        auto game = std::make_unique<MatchPlaytest>(Board::Campaign(15));
        auto player = std::make_unique<Autoplayer>(*game, Autoplayer::Style::Random);
        state.ResumeTiming();
        game->Run(Length);
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    ReportSpeed(state, Length.count());
}

void Crowd(benchmark::State& state) {
    BusyBoard game(int(state.range()));
    for (auto _ : state) game.Run(1s);
    ReportSpeed(state, 1);
    // One board serves the whole loop, so this counts the units after its last iteration.
    state.counters["units"] = double(game.units().size());
}
} // namespace

// Wanted: 100 times real time.
BENCHMARK(FourTeamMatch)->Unit(benchmark::kMillisecond);
// Wanted: 30 times real time with 300 units, at no more than ten times the cost of 30.
BENCHMARK(Crowd)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond);

#include <benchmark/benchmark.h>

#include "tests/support/MatchPlaytest.h"

using enum BuildingTeam;

namespace {
void ReportSpeed(benchmark::State& state, double secondsPerIteration) {
    state.counters["timesRealTime"] = {secondsPerIteration, benchmark::Counter::kIsIterationInvariantRate};
}

/// Eight tall buildings of four teams, each sending to two others, of which one sends back. Nobody ever falls.
class BusyBoard : public MatchPlaytest {
public:
    explicit BusyBoard(int unitCount) : MatchPlaytest(Ring()), unitCount_(unitCount) {
        for (int id = 0; id < Count; ++id)
            for (const int step : {3, 4}) building(id).AttemptConnectTo(building((id + step) % Count));
        beforeFrame.Add(this, &BusyBoard::KeepBusy);
        // The pools warm up while the rate of sending is tuned to the crowd that is wanted.
        for (int round = 0; round < 8; ++round) {
            Run(4s);
            rate_ *= float(unitCount_) / float(std::max<size_t>(units().size(), 1));
        }
    }

private:
    static constexpr int Count = 8;

    static Board Ring() {
        Board board;
        for (int id = 0; id < Count; ++id) {
            const float angle = (float(id) + 0.5f) * 2 * Pi / Count;
            board.Add(BuildingTeam(1 + id / 2), 50)
                .At(6 * std::sin(angle), 9 * std::cos(angle))
                .Kind(BuildingType(id % 4));
        }
        return board.Still();
    }

    void KeepBusy() {
        for (const auto& building : referee().buildings)
            if (building->Score < 48) building->IncreaseScore(50 - building->Score);
        for (due_ += rate_ * float(FrameTime); due_ >= 1; --due_) building(next_++ % Count).SpawnAvatar();
    }

    int unitCount_, next_ = 0;
    float rate_ = float(unitCount_) / 2, due_ = 0;
};

void FourTeamMatch(benchmark::State& state) {
    constexpr auto Length = 60s;
    for (auto _ : state) {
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
    state.counters["units"] = double(game.units().size());
}
} // namespace

// Wanted: 100 times real time.
BENCHMARK(FourTeamMatch)->Unit(benchmark::kMillisecond);
// Wanted: 30 times real time with 300 units, at no more than twelve times the cost of 30.
BENCHMARK(Crowd)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond);

#include <benchmark/benchmark.h>

#include "tests/support/ShippedLevels.h"

namespace {
constexpr int Goes = 5;

/// The seconds that each win took, shortest first.
std::vector<double> Wins(const Board& board, Attempt attempt) {
    std::vector<double> times;
    for (attempt.seed = 1; attempt.seed <= Goes; ++attempt.seed)
        if (const auto seconds = attempt.Play(board)) times.push_back(*seconds);
    std::ranges::sort(times);
    return times;
}

/// How three players fare on a level, within its time if it is timed: a quick one, an unhurried one, and one who
/// connects at random. Wanted: the last wins the first few levels and loses most hard ones.
void Difficulty(benchmark::State& state, const ShippedLevel& level) {
    const auto row = level.Timing();
    const std::chrono::seconds limit(row && row->IsTimed ? row->Rank3Time : 180);
    const char* badge = !row || row->Difficulty == 0 ? "" : row->Difficulty == 1 ? "  hard" : "  extra hard";
    const Board board = level.ToBoard();

    for (auto _ : state) {
        const auto quick = Wins(board, {.limit = limit});
        const auto unhurried = Wins(board, {.pace = 4, .limit = limit});
        const auto random = Wins(board, {.style = Autoplayer::Style::Random, .pace = 2, .limit = limit});
        const std::string time = quick.empty() ? "  -" : fmt::format("{:3.0f}", quick[quick.size() / 2]);
        state.SetLabel(fmt::format("won in {} s of {:3}; wins of {}: quick {}, unhurried {}, random {}{}", time,
                                   limit.count(), Goes, quick.size(), unhurried.size(), random.size(), badge));
    }
}

[[maybe_unused]] const bool registered = [] {
    for (const ShippedLevel& level : ShippedLevel::All())
        benchmark::RegisterBenchmark(("Difficulty/" + level.file.name()).c_str(), Difficulty, level)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    return true;
}();
} // namespace

#include <benchmark/benchmark.h>

#include "match/levels/LevelSets.h"
#include "tests/support/MatchPlaytest.h"

namespace {
/// The autoplayer, at an unhurried pace, plays every battle board against the bots of one difficulty.
void BattleDifficulty(benchmark::State& state) {
    constexpr int Rounds = 6;
    double played = 0, won = 0, secondsToWin = 0;
    for (auto _ : state) {
        MatchPlaytest game(Board::Campaign(12).Mode(EGameMode::BATTLE), MatchPlaytest::Start::InTheMenu);
        const std::vector<LevelFile> boards = game.hub().LevelJsonCategory()->_battleModeLevelDatas;
        for (int round = 0; round < Rounds; ++round) {
            for (const LevelFile& board : boards) {
                // Every result moves the difficulty, so each battle has a launch of its own.
                game.Quit();
                game.Preference("BattleModeValue", double(state.range()) / 100).Boot();
                *LevelFile::Substitute = board.Load();
                game.BeginMatch();
                Random::Seed(round);

                Autoplayer player(game);
                player.pace = 3;
                const DateTime start = game.clock.now;
                ++played;
                if (!game.RunToTheEnd(300s) || !game.referee().CheckVictory()) continue;
                ++won;
                secondsToWin += game.clock.now.unixSeconds() - start.unixSeconds();
            }
        }
    }
    state.counters["played"] = played;
    state.counters["won"] = won;
    state.counters["secondsToWin"] = won > 0 ? secondsToWin / won : 0;
}
} // namespace

// Wanted: fewer wins at each step, from the gentlest bots to the sharpest. The argument is in hundredths.
BENCHMARK(BattleDifficulty)->Arg(0)->Arg(40)->Arg(60)->Arg(100)->Iterations(1)->Unit(benchmark::kSecond);

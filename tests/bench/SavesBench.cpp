// How long the game takes to start when what it keeps has grown large. The aim is 500 ms for each.

#include <benchmark/benchmark.h>

#include "flow/GameManager.h"
#include "tests/support/Playtest.h"

namespace {
using Clock = std::chrono::steady_clock;

/// Launches and runs up to the first scene after the hub's.
void Start(Playtest& game) {
    game.Launch();
    if (!game.RunUntil([] { return Scenes::ActiveName() != "Main" && GameManager::Instance(); }))
        throw std::runtime_error("the game did not start");
}

/// Times starts, once the models are baked.
void TimeStarts(benchmark::State& state, Playtest& game) {
    game.Preference("GDPR", 1);
    Start(game);
    for (auto _ : state) {
        game.Quit();
        const auto start = Clock::now();
        Start(game);
        state.SetIterationTime(Harness::Duration(Clock::now() - start).count());
    }
}

/// A player save of about 20 MB: a long list of seen lessons.
void StartWithALargeSave(benchmark::State& state) {
    std::vector<std::string> seen;
    for (int i = 0; i < 800'000; ++i) seen.push_back(fmt::format("LESSON_{:07}_OF_MANY", i));
    Playtest game;
    game.Player("currentLevel", 12).Player("highestLevelProgress", 12).Player("_tutorials", ToJson(seen));
    state.counters["megabytes"] = double(game.ReadFile("player_save.json")->size()) / 1e6;
    TimeStarts(state, game);
}
BENCHMARK(StartWithALargeSave)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The same save with sixteen numbers too large to hold at its end, which are read in the same one pass.
void StartWithALargeSaveOfNumbersTooLarge(benchmark::State& state) {
    std::vector<std::string> seen;
    for (int i = 0; i < 800'000; ++i) seen.push_back(fmt::format("LESSON_{:07}_OF_MANY", i));
    Playtest game;
    game.Player("currentLevel", 12).Player("highestLevelProgress", 12).Player("_tutorials", ToJson(seen));
    std::string text = *game.ReadFile("player_save.json");
    text.erase(text.rfind('}'));
    for (int i = 0; i < 16; ++i) text += fmt::format(",\"unknown{}\": 1e400", i);
    text += "}";
    state.counters["megabytes"] = double(text.size()) / 1e6;
    // The text is planted again for each start: the game writes the record back without what it does not know.
    game.Preference("GDPR", 1);
    game.WriteFile("player_save.json", text);
    Start(game);
    for (auto _ : state) {
        game.Quit();
        game.WriteFile("player_save.json", text);
        const auto start = Clock::now();
        Start(game);
        state.SetIterationTime(Harness::Duration(Clock::now() - start).count());
    }
}
BENCHMARK(StartWithALargeSaveOfNumbersTooLarge)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

/// A hundred thousand keys in the preferences.
void StartWithManyPreferences(benchmark::State& state) {
    Playtest game;
    game.Player("currentLevel", 12).Player("highestLevelProgress", 12).Preference("GDPR", 1);
    std::string text = game.ReadFile("preferences.json").value_or("{}");
    text.erase(text.rfind('}'));
    for (int i = 0; i < 100'000; ++i) text += fmt::format(",\"Key{:06}\": {}", i, i);
    game.WriteFile("preferences.json", text + "}");
    state.counters["keys"] = 100'000;
    TimeStarts(state, game);
}
BENCHMARK(StartWithManyPreferences)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
} // namespace

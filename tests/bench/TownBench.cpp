#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "tests/support/TownPlaytest.h"
#include "town/view/ZoomPanController.h"

namespace {

/// Loading the scene with 300 buildings saved where they stand, up to its first frame.
void TownOpen(benchmark::State& state) {
    TownPlaytest game;
    game.PlantTown(CrowdedTown(300, 20));
    // Only the first time are the models baked; this figure also holds the whole boot before the town.
    const auto start = std::chrono::steady_clock::now();
    game.OpenTown();
    state.counters["launchToTownMs"] = Harness::Duration(std::chrono::steady_clock::now() - start).count() * 1000;
    for (const auto& building : FindAllInScene<ZrkTown::Building>())
        if (building->Achievement()) game.town().SaveBuilding(*building);

    for (auto _ : state) game.Revisit();

    game.camera().orthographicSize = game.town().CamController()->maxZoom;
    game.Step(120);
    const DrawStats withShadows = Graphics::Draw();
    state.counters["buildings"] = double(game.Layout().size());
    state.counters["drawCalls"] = withShadows.drawCalls;
    state.counters["triangles"] = double(withShadows.triangles);
}
BENCHMARK(TownOpen)->Iterations(20)->Unit(benchmark::kMillisecond);

/// Launching into a town whose save lists one unlocked building that many times, up to its first frame drawn.
void TownOpenWithRepeats(benchmark::State& state) {
    TownSave_0_1 save;
    save.level = 2;
    save.radius = 5;
    save.unlockedBuildings.assign(size_t(state.range(0)), {.achievementId = "Well_1", .data = {}});
    TownPlaytest game;
    for (auto _ : state) {
        game.PlantTown(save);
        game.OpenTown();
        game.Step(1, true);
    }
    state.counters["linesOfWell"] = game.Logged("Well_1");
    state.counters["popUpElements"] = double(game.town().PendingBuildings().size());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peakMB"] = double(usage.ru_maxrss) / 1024;
}
BENCHMARK(TownOpenWithRepeats)->Arg(0)->Arg(1)->Arg(16000)->Arg(160000)->Iterations(1)->Unit(benchmark::kMillisecond);

/// One frame's work for a drag of three by three cells over a grid that has no such room: the whole spiral is searched.
void TownDragOverAFullGrid(benchmark::State& state) {
    TownSave_0_1 save;
    save.radius = 25;
    for (int x = 0; x < 50; ++x)
        for (int z = 0; z < 50; ++z)
            if (std::abs(x - 25) > 1 || std::abs(z - 25) > 1)
                save.placedBuildings.push_back({Format("{0}_{1}", x, z), "Cottage", x, z, 1});
    TownPlaytest game;
    game.PlantTown(save);
    game.OpenTown();

    TownManager& town = game.town();
    town.SelectBuilding(town.TownCenter(), true);
    town.EnterMoveMode(town.TownCenter());
    game.Pointer(PointerEvent::Phase::Down, game.OnScreen(town.TownCenter()->VisualCenter()));
    if (town.Grid().GetBuilding(25, 25)) return state.SkipWithError("the drag did not begin");
    // Far enough off for the spiral never to reach the hole that it has left.
    game.Pointer(PointerEvent::Phase::Move, game.camera().WorldToScreenPoint({-12, 0, 25}));
    for (auto _ : state) {
        town.OnUpdate();
        game.ClearLog();
    }
}
BENCHMARK(TownDragOverAFullGrid)->Unit(benchmark::kMillisecond);

} // namespace

/*
 * Times the building of the largest planet and the search for a route across it. Both take their
 * planet from one helper and run in a sandbox without the rest of the game.
 */
#include <benchmark/benchmark.h>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "tests/support/Harness.h"
#include "world/hexsphere/Hexsphere.h"
#include "world/hexsphere/NavigationManager.h"
#include "world/hexsphere/Tile.h"
#include "world/templates/Planet.h"

namespace {
/// The shipped planet, terrain and all, with 10,242 tiles.
Ref<Hexsphere> LargestPlanet() {
    // A copy, so the new detail level stays out of the shared asset. Level 5 gives 10 * 4^5 + 2 =
    // 10,242 tiles.
    PlanetData data = Asset<PlanetData>("tables/Planet");
    data.detailLevel = 5;
    return BuildPlanet(Object::Create("Planet"), data);
}

void PlanetBuild(benchmark::State& state) {
    Sandbox game;
    for (auto _ : state) {
        LargestPlanet();
        state.PauseTiming();
        // Untimed, so that each planet is built in a fresh sandbox.
        game.Relaunch();
        state.ResumeTiming();
    }
    // One more planet, built after the timing, to be drawn for the count.
    LargestPlanet();
    Object::Create("Camera").SetPosition({0, 0, -60}).Add<Camera>();
    game.Step(1, true);
    state.counters["drawCalls"] = Graphics::Draw().drawCalls;
}
BENCHMARK(PlanetBuild)->Unit(benchmark::kMillisecond);

void PlanetRouteToTheFarSide(benchmark::State& state) {
    Sandbox game;
    const auto planet = LargestPlanet();
    // The tiles with the least and the greatest z lie on opposite sides.
    const auto [near, far] = std::ranges::minmax(planet->tiles, {}, [](const auto& tile) { return tile->center().z; });
    TilePath path;
    for (auto _ : state) planet->navManager->findPath(*near, *far, path);
    state.counters["tiles"] = double(path.size());
}
BENCHMARK(PlanetRouteToTheFarSide)->Unit(benchmark::kMillisecond);
} // namespace

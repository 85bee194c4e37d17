#include <benchmark/benchmark.h>

#include "engine/motion/Tween.h"
#include "engine/physics/Physics.h"
#include "tests/support/Harness.h"

namespace {

/// Each one moves and then asks who is near. The crowd keeps its density, so the time should grow as its size does.
void CrowdMovesAndLooksAround(benchmark::State& state) {
    Sandbox game;
    std::vector<Ref<Object>> crowd;
    const float radius = std::sqrt(float(state.range(0))) / 2;
    for (int i = 0; i < state.range(0); ++i) {
        crowd.push_back(Object::Create("Unit").SetPosition(WithY(Random::InsideUnitSphere() * radius, 0)));
        crowd.back()->Add<SphereCollider>()->SetRadius(0.25f);
    }
    float step = 0.5f;
    for (auto _ : state) {
        step = -step;
        for (const auto& unit : crowd) {
            unit->SetPosition(unit->position() + Axis::Right * step);
            benchmark::DoNotOptimize(Physics::OverlapSphere(unit->position(), 0.6f).size());
        }
    }
}
BENCHMARK(CrowdMovesAndLooksAround)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

void FrameWithTweens(benchmark::State& state) {
    Sandbox game;
    for (int i = 0; i < state.range(0); ++i) Tweens::Move(Object::Create("Mover"), {1, 2, 3}, 1).Yoyo();
    for (auto _ : state) game.Step();
}
BENCHMARK(FrameWithTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

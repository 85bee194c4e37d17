// The budgets of the game as a whole. Models, sprites and glyphs are made once in a process, so the figures are those
// of a first launch only when nothing has run before: CMakeLists.txt links this file first, which runs it first.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <csignal>

#include "engine/scene/World.h"
#include "flow/GameManager.h"
#include "match/levels/LevelSets.h"
#include "tests/support/Board.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/SteadyPlayer.h"

namespace {
using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return Harness::Duration(Clock::now() - start).count(); }

/// A figure from what the kernel says of a process.
uint64_t Status(int process, const std::string& field, int base = 10) {
    const std::string status = Files::Read(fmt::format("/proc/{}/status", process)).value_or("");
    const size_t at = status.find(field + ":");
    return at == status.npos ? 0 : std::stoull(status.substr(at + field.size() + 1), nullptr, base);
}

double Megabytes(int process, const std::string& field) { return double(Status(process, field)) / 1024; }

/// The real program, from its start to its end after a single frame. The aim is 500 ms.
void FirstFrame(benchmark::State& state) {
    const TemporaryFolder home;
    for (auto _ : state) {
        auto game = ChildProcess::Game(home.path(), {"SDL_VIDEODRIVER=offscreen"});
        // Once the signal is caught it waits for the first frame, which is then also the last.
        game.Await([&] { return Status(game.id(), "SigCgt", 16) >> (SIGTERM - 1) & 1; });
        game.Signal(SIGTERM);
        if (game.ExitCode() != 0) return state.SkipWithError(game.Output().c_str());
    }
}
BENCHMARK(FirstFrame)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Draws the first two frames of each scene and keeps the longest that they took together. Later frames are drawn once
/// in a period, so that what they show is loaded.
class SceneTimer : public Tracked {
public:
    SceneTimer(Harness& game, int period) : period_(period) { game.beforeFrame.Add(this, &SceneTimer::BeforeFrame); }

    std::map<std::string, double> longest;

private:
    void BeforeFrame() {
        if (++age_ <= 2 || age_ % period_ == 0) {
            Graphics::Draw();
            Graphics::Finish();
        }
        if (age_ <= 2) longest[Scenes::ActiveName()] = std::max(longest[Scenes::ActiveName()], SecondsSince(start_));
        if (Scenes::IsLoadPending()) age_ = 0, start_ = Clock::now();
    }

    int period_, age_ = 2;
    Clock::time_point start_;
};

/// A new player's first levels under each kind of menu. The aims are 200 ms for a scene and 300 MB resident.
void SceneChangesAndMemory(benchmark::State& state) {
    for (auto _ : state)
        for (const char* cohort : {"default", "planet", "classic_menu"}) {
            Playtest game(Edition::Release);
            game.Preference("Pelloq.Cohort", cohort).Launch();
            // The graphics driver's start belongs to the first frame.
            Graphics::Draw();
            SceneTimer timer(game, 50);
            SteadyPlayer player(game);
            player.ReachTheMenu();
            while (game.hub().LevelProgress < 8) player.PlayAMatch();
            for (const auto& [scene, seconds] : timer.longest)
                state.counters[scene + "Ms"] = std::max<double>(state.counters[scene + "Ms"], seconds * 1000);
        }
    state.counters["peakResidentMB"] = Megabytes(getpid(), "VmHWM");
}
BENCHMARK(SceneChangesAndMemory)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// What there is after 200 matches, as a share of what there was after 20. The aim is 1.05 at most. The menu is the
/// plain one, since a town is meant to grow.
void GrowthOver200Matches(benchmark::State& state) {
    Playtest game(Edition::Release);
    game.Preference("Pelloq.Cohort", "classic_menu").Player("currentLevel", 30).Boot();
    // The player wins each match by sending, so the towers grow as usual.
    *LevelFile::Substitute = Board().Blue(40).Red(5).Neutral(2).Text();
    SceneTimer drawing(game, 500);
    SteadyPlayer player(game);
    player.ReachTheMenu();

    const auto after = [&](int matches) {
        for (int match = 0; match < matches; ++match) {
            player.PlayAMatch();
            game.ClearLog();
        }
        return std::array{Megabytes(getpid(), "VmRSS"), double(mallinfo2().uordblks),
                          double(World::Current().CountObjects())};
    };
    for (auto _ : state) {
        const auto early = after(20), late = after(180);
        state.counters["resident"] = late[0] / early[0];
        state.counters["heap"] = late[1] / early[1];
        state.counters["objects"] = late[2] / early[2];
    }
}
BENCHMARK(GrowthOver200Matches)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
} // namespace

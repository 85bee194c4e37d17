// One game at a time on a data folder: a second start on it, of the game or of a tool, says so in one line and ends
// without touching it; a game that was killed keeps none out.

#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "flow/GameManager.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Playtest.h"
#include "tests/support/Shopper.h"

namespace {
ChildProcess Driver(const std::string& folder) {
    return ChildProcess([&] {
        const std::string program = Files::ExecutableFolder() + "/burgovia-drive";
        // Started, it would play until its input ends.
        if (!std::freopen("/dev/null", "r", stdin)) _exit(126);
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        execl(program.c_str(), program.c_str(), "--data", folder.c_str(), nullptr);
        throw std::runtime_error("could not run " + program);
    });
}
} // namespace

TEST(OneGameAFolder, ASecondStartSaysTheGameIsRunningAndLeavesTheFirstOneAlone) {
    const TemporaryFolder home;
    Playtest game;
    game.setup.dataFolder = home.path() + "/Ferrowind/Burgovia";
    std::filesystem::create_directories(game.setup.dataFolder);
    game.Remote("puShopFeedback", true).StartAtMenu();
    game.Press("_OnShopPressed");
    Shopper::Buy(game, "coinpack1");
    const auto saved = game.ReadFile("player_save.json");

    const std::string line = fmt::format("Burgovia is already running, with the saves in {}.\n", game.setup.dataFolder);
    for (const bool tool : {false, true}) {
        SCOPED_TRACE(tool ? "the driver" : "the game");
        ChildProcess second =
            tool ? Driver(game.setup.dataFolder) : ChildProcess::Game(home.path(), {"SDL_VIDEODRIVER=offscreen"});
        EXPECT_EQ(second.ExitCode(), 1);
        EXPECT_EQ(second.Output(), line);
        EXPECT_EQ(game.ReadFile("player_save.json"), saved);
    }

    // The first goes on, and the next launch has all that it bought.
    Shopper::Buy(game, "coinpack2");
    const int coins = game.hub().Coins();
    EXPECT_GT(coins, Json::Parse(*saved)["coins"].AsInt());
    game.Boot();
    EXPECT_EQ(game.hub().Coins(), coins);
}

TEST(OneGameAFolder, AGameThatWasKilledKeepsNoneOut) {
    Playtest game;
    ChildProcess killed([&] {
        game.StartAtMenu();
        raise(SIGKILL);
    });
    ASSERT_EQ(killed.ExitCode(), 128 + SIGKILL) << killed.Output();
    game.Boot();
    EXPECT_EQ(game.hub().LevelProgress, 5);
}

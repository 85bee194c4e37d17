// What only a whole process can show: the real program starting and ending, and being killed.

#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include "flow/GameManager.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Playtest.h"

using testing::HasSubstr;

TEST(RealProgram, StartsSavesAndClosesCleanlyWithoutASoundCard) {
    const TemporaryFolder home;
    const std::string data = home.path() + "/Ferrowind/Burgovia";
    std::filesystem::create_directories(data);
    Files::Write(data + "/preferences.json", R"({"GDPR": 1})");
    // Whatever this machine has, the sound library is only offered a card that is not there.
    Files::Write(home.path() + "/.alsoftrc", "drivers = alsa\n[alsa]\ndevice = hw:31\n");

    auto game = ChildProcess::Game(home.path(), {"SDL_VIDEODRIVER=offscreen"});
    ASSERT_TRUE(game.Await([&] { return Files::Exists(data + "/player_save.json"); })) << game.Output();
    game.Signal(SIGTERM);

    EXPECT_EQ(game.ExitCode(), 0);
    EXPECT_THAT(game.Output(), HasSubstr("No sound device"));
    // Without deployment.json the game is offline, and says nothing of its server.
    for (const char* noise : {"ALSA", "AL lib", "error:", "exception:", "Nakama"})
        EXPECT_THAT(game.Output(), testing::Not(HasSubstr(noise)));
    EXPECT_EQ(Json::Parse(*Files::Read(data + "/player_save.json"))["lives"].AsInt(), 5);
}

TEST(RealProgram, SaysInOneLineWhyItCannotShowItself) {
    struct Case {
        std::vector<std::string> environment;
        const char* reason;
    };
    std::vector<Case> cases{{{"SDL_VIDEODRIVER=dummy"}, "needs OpenGL ES 3.0"},
                            {{"SDL_VIDEODRIVER=x11"}, "no display"}};
    // With a graphics card, SDL can take the whole screen of a machine that has no desktop.
    if (!Files::Exists("/dev/dri")) cases.push_back({{}, "no display"});

    for (const auto& [environment, reason] : cases) {
        const TemporaryFolder home;
        auto game = ChildProcess::Game(home.path(), environment);
        EXPECT_EQ(game.ExitCode(), 1) << reason;
        EXPECT_THAT(game.Output(), HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(game.Output(), '\n'), 1) << game.Output();
        EXPECT_FALSE(Files::Exists(home.path() + "/Ferrowind")) << reason;
    }
}

namespace {
/// Saves one numbered state after another, and writes a dot for each that is done.
[[noreturn]] void KeepSaving(Playtest& game, int state) {
    for (;;) {
        game.hub().ChangeCoinBalance(++state - game.hub().Coins());
        game.hub().ChangeCrownsBalance(state - game.hub().Crowns());
        Preferences::SetInt("State", state);
        game.Send(FocusEvent{false});
        game.Send(FocusEvent{true});
        if (write(STDOUT_FILENO, ".", 1) != 1) _exit(1);
    }
}
} // namespace

TEST(KilledWhileSaving, EveryFileHoldsItsOldOrItsNewState) {
    Playtest game;
    // Long files take long enough to write for many of the kills to land in the middle.
    const std::string padding(200'000, 'x');
    game.Player("_tutorials", ToJson(std::vector{padding})).Preference("Padding", padding).StartAtMenu();
    game.Run(2s);

    RandomGenerator dice(1);
    for (int round = 1; round <= 25; ++round) {
        const int first = round * 100'000;
        ChildProcess child([&] { KeepSaving(game, first); });
        ASSERT_TRUE(child.Await([&] { return !child.Output().empty(); }));
        std::this_thread::sleep_for(std::chrono::microseconds(dice.Range(0, 30'000)));
        child.Signal(SIGKILL);
        ASSERT_EQ(child.ExitCode(), 128 + SIGKILL) << child.Output();

        const int done = first + int(child.Output().size());
        const Json player = game.ReadJson("player_save.json");
        EXPECT_THAT(player["coins"].AsInt(), testing::AnyOf(done, done + 1));
        EXPECT_EQ(player["crowns"].AsInt(), player["coins"].AsInt());
        EXPECT_THAT(game.ReadJson("preferences.json")["State"].AsInt(), testing::AnyOf(done, done + 1));
    }

    // What the kills left lying about does not trouble the next launch, which clears it away.
    const int coins = game.ReadJson("player_save.json")["coins"].AsInt();
    game.Boot();
    EXPECT_EQ(game.hub().Coins(), coins);
    EXPECT_EQ(game.Logged("damaged"), 0);
    for (const auto& entry : std::filesystem::directory_iterator(game.setup.dataFolder))
        EXPECT_FALSE(entry.path().string().ends_with(".tmp")) << entry.path();
}

TEST(KilledWhileSaving, TheVeryFirstSaveIsAlreadyWhole) {
    Playtest game;
    game.Preference("GDPR", 1).Preference("CurrentLevel", 12).Launch();
    ASSERT_TRUE(game.RunUntil([&] { return game.ReadFile("player_save.json").has_value(); }));
    EXPECT_EQ(game.ReadJson("player_save.json")["currentLevel"].AsInt(), 12);
    EXPECT_EQ(game.ReadJson("player_save.json")["lives"].AsInt(), 5);
}

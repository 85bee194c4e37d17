// A change from one copy of the progress to another is one step: a kill at any moment of it, at any file that takes a
// new name, leaves the old copy or the new one, each whole, and the next launch goes on from there.

#include <gmock/gmock.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>

#include "engine/platform/Files.h"
#include "tests/services/CloudCopies.h"

using namespace CloudCopies;

namespace {
/// Has the child killed as the nth file after this takes its new name. Says nothing of a child that got that far.
void KillAtRename(int nth) {
    auto renames = std::make_shared<int>(0);
    Files::BeforeRenaming() = [renames, nth](const std::string&) {
        if (++*renames == nth) kill(getpid(), SIGKILL);
    };
}

constexpr int MostRenames = 80;

/// In a child: meets the cloud's copy, chooses with that button and confirms, and is killed at the nth rename, unless
/// `then` has ended it first. How the child ended: 0 when it got through, or killed.
std::optional<int> ChooseAndDieAtRename(TestServer& server, Playtest& game, int nth, const char* button,
                                        const std::function<void()>& then) {
    ChildProcess child([&] {
        MeetTheCloudsCopy(server, game);
        KillAtRename(nth);
        game.Press(button);
        game.Press("confirmWarningButton");
        then();
        _exit(0);
    });
    const auto code = child.ExitCode();
    EXPECT_THAT(code, testing::AnyOf(0, 128 + SIGKILL)) << child.Output();
    return code;
}
} // namespace

TEST(KilledWhileChangingCopy, AfterTheCloudChoiceTheNextLaunchHasOneCopyWhole) {
    int killed = 0, keptTheDevices = 0;
    for (int nth = 1;; ++nth) {
        SCOPED_TRACE(fmt::format("killed at the {}th rename", nth));
        TestServer server;
        const std::string user = StoreCloudsCopy(server);
        Playtest game;
        const auto code = ChooseAndDieAtRename(server, game, nth, "onlineButton", [&] {
            const auto restarted = [&] {
                return GameManager::Instance() && GameManager::Instance()->LevelProgress == 12 &&
                       game.IsOpen("MainMenuUi");
            };
            if (!game.RunPacedUntil(restarted)) _exit(3);
            game.Run(1s);
        });
        ASSERT_THAT(code, testing::AnyOf(0, 128 + SIGKILL));

        game.Boot();
        const bool cloud = game.hub().LevelProgress == 12;
        ExpectCopy(game, cloud ? Cloud : ThisDevice);
        EXPECT_EQ(game.RunPacedUntil([&] { return game.IsOpen("UIAccountMergeView"); }, 2s), !cloud)
            << "asked again only while the device's copy is kept";
        if (cloud) EXPECT_TRUE(game.RunPacedUntil([&] { return IsCopy(server, user, Cloud); }));
        if (code == 0) break;
        ++killed;
        keptTheDevices += !cloud;
        ASSERT_LT(nth, MostRenames);
    }
    RecordProperty("kills", killed);
    RecordProperty("keptTheDevices", keptTheDevices);
    EXPECT_GT(killed, 5);
    EXPECT_GT(keptTheDevices, 0);
    EXPECT_LT(keptTheDevices, killed);
}

// The server's copy came too late at a first start; the launch after takes it, and is killed as it does.
TEST(KilledWhileChangingCopy, WhileTakingALateCopyTheNextLaunchStillTakesItWhole) {
    TestServer server;
    const std::string user = StoreCloudsCopy(server);
    Playtest game;
    StartWhileTheServerIsSlow(server, game);
    ASSERT_TRUE(game.RunPacedUntil([&] { return game.ReadFile("save_copy.json").has_value(); }, 15s));
    game.Quit();
    server.Recover();
    const TemporaryFolder before;
    std::filesystem::copy(game.setup.dataFolder, before.path(), std::filesystem::copy_options::recursive);

    int killed = 0;
    for (int nth = 1;; ++nth) {
        SCOPED_TRACE(fmt::format("killed at the {}th rename", nth));
        std::filesystem::remove_all(game.setup.dataFolder);
        std::filesystem::copy(before.path(), game.setup.dataFolder, std::filesystem::copy_options::recursive);
        ChildProcess child([&] {
            KillAtRename(nth);
            game.Boot();
            game.Run(1s);
            _exit(0);
        });
        const auto code = child.ExitCode();
        ASSERT_THAT(code, testing::AnyOf(0, 128 + SIGKILL)) << child.Output();

        game.Boot();
        ExpectCopy(game, Cloud);
        EXPECT_FALSE(game.RunPacedUntil([&] { return game.IsOpen("UIAccountMergeView"); }, 1s));
        game.Quit();
        if (code == 0) break;
        ++killed;
        ASSERT_LT(nth, MostRenames);
    }
    RecordProperty("kills", killed);
    EXPECT_GT(killed, 5);
}

// This device's progress never changes on the device; the choice is on the disk in one step, and is carried out, across
// launches, until the server holds all six records.
TEST(KilledWhileChangingCopy, AfterTheDeviceChoiceTheCloudEndsUpWithTheDevicesCopyWhole) {
    int killed = 0;
    for (int nth = 1;; ++nth) {
        SCOPED_TRACE(fmt::format("killed at the {}th rename", nth));
        TestServer server;
        const std::string user = StoreCloudsCopy(server);
        Playtest game;
        // The server's state is the parent's: the child only gives it the time to take the writes.
        const auto code = ChooseAndDieAtRename(server, game, nth, "localButton",
                                               [&] { game.RunPacedUntil([] { return false; }, 4s); });
        ASSERT_THAT(code, testing::AnyOf(0, 128 + SIGKILL));

        game.Boot();
        ExpectCopy(game, ThisDevice);
        if (!game.RunPacedUntil([&] { return game.IsOpen("UIAccountMergeView"); }, 2s))
            EXPECT_TRUE(game.RunPacedUntil([&] { return IsCopy(server, user, ThisDevice); }));
        else
            EXPECT_TRUE(IsCopy(server, user, Cloud)) << "the question is open only while nothing is chosen";
        if (code == 0) break;
        ++killed;
        ASSERT_LT(nth, MostRenames);
    }
    RecordProperty("kills", killed);
    EXPECT_GT(killed, 0);
}

// A disk with room for the small files but not for the player's record. What the game would grant then waits, with
// the notice, rather than being kept in part; and once there is room it is granted whole.

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "foundation/localisation/LocManager.h"
#include "tests/meta/RewardsPlaytest.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Shopper.h"

namespace {
constexpr int Coins = 1000;

/// In the copy of the game: ends it, saying why, unless the condition holds.
void Require(bool condition, std::string_view what) {
    if (condition) return;
    const std::string line = fmt::format("not so: {}\n", what);
    if (write(STDERR_FILENO, line.data(), line.size()) < 0) _exit(4);
    _exit(3);
}

/// Leaves room for every file of the data folder but the player's record, as a disk that is all but full does. A
/// file-size limit stands in for it.
void FillAllButTheLast(const Playtest& game) {
    signal(SIGXFSZ, SIG_IGN);
    const auto size = [&](const char* name) { return std::filesystem::file_size(game.setup.dataFolder + "/" + name); };
    const rlim_t room = size("player_save.json") - 1;
    Require(size("preferences.json") < room, "the preferences are smaller than the player's record");
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = room;
    setrlimit(RLIMIT_FSIZE, &limit);
}

void OpenChest(RewardsPlaytest& game, std::string_view chain) {
    game.WriteFile("levelchest_save.json", chain);
    game.Open();
    game.Run(2s);
    game.Press("chestButton");
    game.RunUntil([&] { return game.CanPress("claimButton"); });
}

/// Opens the chest that the chain offers, which must be the one named, and takes what it pays.
void TakeChest(RewardsPlaytest& game, std::string_view title, bool video, int pays) {
    game.Press("chestButton");
    EXPECT_TRUE(game.RunUntil([&] { return game.Shows(title); }));
    game.PressWhenThere("claimButton");
    if (video) game.PressWhenThere("finishAd");
    game.PressWhenThere("skipButton");
    EXPECT_EQ(game.player().Coins(), Coins + pays);
}

void OpenShop(RewardsPlaytest& game) {
    game.Open();
    game.Press("_OnShopPressed");
    game.Run(0.5s);
}

void OpenSkinShop(RewardsPlaytest& game) {
    game.Open();
    game.Press("_OnCustomizationClicked");
    game.Run(0.5s);
}

struct Grant {
    const char* name;
    /// Launches, and gets the player as far as the press that would grant it.
    std::function<void(RewardsPlaytest&)> open;
    std::function<void(RewardsPlaytest&)> take;
    /// At the next launch, on a disk with room again: offered as before, and then granted.
    std::function<void(RewardsPlaytest&)> expect;
};

std::vector<Grant> Grants() {
    return {
        {"a coin pack", [](RewardsPlaytest& game) { game.Remote("puShopFeedback", true), OpenShop(game); },
         [](RewardsPlaytest& game) { Shopper::Order(game, "coinpack1"); },
         [](RewardsPlaytest& game) {
             game.Press("_OnShopPressed");
             Shopper::Buy(game, "coinpack1");
             EXPECT_EQ(game.player().Coins(), Coins + 500);
         }},
        {"the daily coins' claim",
         [](RewardsPlaytest& game) { game.Preference("DAILY_COINS_Owned", 1), OpenShop(game); },
         [](RewardsPlaytest& game) { game.Press("_OnClaimFreeCoinsPressed"); },
         [](RewardsPlaytest& game) {
             game.Press("_OnShopPressed");
             game.Press("_OnClaimFreeCoinsPressed");
             game.Run(1s);
             EXPECT_EQ(game.player().Coins(), Coins + 200);
         }},
        {"the free chest", [](RewardsPlaytest& game) { OpenChest(game, R"({"currentProgress": 3})"); },
         [](RewardsPlaytest& game) { game.Press("claimButton"); },
         [](RewardsPlaytest& game) { TakeChest(game, "Common chest", false, 40); }},
        {"the Rare chest's video",
         [](RewardsPlaytest& game) { OpenChest(game, R"({"currentProgress": 3, "nextChest": 1})"); },
         [](RewardsPlaytest& game) { game.Press("claimButton"); },
         [](RewardsPlaytest& game) { TakeChest(game, "Rare chest", true, 100); }},
        {"coins for a video", OpenSkinShop, [](RewardsPlaytest& game) { game.Press("_OnFreeCoinsPressed"); },
         [](RewardsPlaytest& game) {
             game.Press("_OnCustomizationClicked");
             game.Press("_OnFreeCoinsPressed");
             game.PressWhenThere("finishAd");
             game.Run(1s);
             EXPECT_EQ(game.player().Coins(), Coins + 50);
         }},
    };
}
} // namespace

TEST(NearlyFullDisk, WhatWouldBeGrantedWaitsWithTheNoticeAndIsGrantedWholeOnceThereIsRoom) {
    for (const Grant& grant : Grants()) {
        SCOPED_TRACE(grant.name);
        RewardsPlaytest game;
        game.Player("coins", Coins);
        ChildProcess child([&] {
            grant.open(game);
            FillAllButTheLast(game);
            grant.take(game);
            const std::string notice = LocManager::Get("Generic.CannotSave");
            Require(game.RunUntil([&] { return game.Shows(notice); }, 2s), "the player is told");
            Require(!game.CanPress("finishAd") && !game.CanPress("confirmPurchase"),
                    "no video is played, and nothing is sold, that could not be kept");
            game.Press("OnOkButtonClicked");
            game.Run(1.5s);
            Require(!game.Shows(notice), "the player is told once");
            Require(game.player().Coins() == Coins, "nothing is granted");
            raise(SIGKILL);
        });
        if (child.ExitCode() != 128 + SIGKILL) {
            ADD_FAILURE() << child.Output();
            continue;
        }

        game.Restart();
        EXPECT_EQ(game.player().Coins(), Coins);
        grant.expect(game);
        // And kept.
        const int coins = game.player().Coins();
        game.Run(1.5s);
        game.Restart();
        EXPECT_EQ(game.player().Coins(), coins);
    }
}

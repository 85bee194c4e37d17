// What is bought or given for money, a video or coins survives a kill that comes inside the autosave's second.

#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>

#include "economy/piggybank/PiggyBankRegistry.h"
#include "flow/GameManager.h"
#include "match/powerups/PowerUpData.h"
#include "meta/customization/CustomizationManager.h"
#include "services/publisher/Pelloq.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Playtest.h"
#include "tests/support/Shopper.h"

namespace {
using Shopper::Order, Shopper::Product;

/// Has the player's record written, so that the autosave waits a second before it writes again.
void StartTheAutosavesSecond(Playtest& game) {
    // The crown is also a mark: the test looks for it after the next launch, to know that this
    // write reached the disk.
    game.hub().ChangeCrownsBalance(1);
    game.Step();
}

/// The last press of each purchase comes inside the autosave's second.
void Buy(Playtest& game, std::string_view name) {
    // Ordering comes before the second starts, so that the time it takes to bring up the
    // confirmation is not taken out of that second.
    Order(game, name);
    StartTheAutosavesSecond(game);
    game.Press("confirmPurchase");
}

void OpenShop(Playtest& game) {
    game.Remote("puShopFeedback", true).StartAtMenu();
    game.Press("_OnShopPressed");
}

void OpenSkinShop(Playtest& game, int coins) {
    game.Player("coins", coins).StartAtMenu();
    game.Press("_OnCustomizationClicked");
    game.Run(0.5s);
}

Customization& Heads() { return *CustomizationManager::Instance()->HeadCustomization; }

// One case of the test. The first two steps run in the child process that gets killed, the last
// one in the parent, on a game booted from what the child left on disk.
struct Purchase {
    const char* name;
    /// Gets the player to the offer.
    std::function<void(Playtest&)> open;
    // Ends with the press that grants the purchase, with the autosave's second started just before
    // it, as the frames until the kill are counted from its return.
    std::function<void(Playtest&)> buy;
    /// After the next launch.
    std::function<void(Playtest&)> expect;
};

// The sums are chosen so that a lost purchase shows: the first coin pack leaves 500 coins and the
// second makes them 3500, so 500 after the launch would mean that only the second was lost.
std::vector<Purchase> Purchases() {
    return {
        {"a second coin pack", [](Playtest& game) { OpenShop(game), Buy(game, "coinpack1"); },
         [](Playtest& game) { Buy(game, "coinpack2"); }, [](Playtest& game) { EXPECT_EQ(game.hub().Coins(), 3500); }},
        {"the starter pack", OpenShop, [](Playtest& game) { Buy(game, "starterpack"); },
         [](Playtest& game) {
             // The pack gives coins and power-ups together, and both have to survive.
             EXPECT_EQ(game.hub().Coins(), 1000);
             EXPECT_EQ(PowerUpData::Find("Freeze")->Quantity(), 6);
         }},
        {"no ads", OpenShop, [](Playtest& game) { Buy(game, "noads"); },
         [](Playtest&) { EXPECT_TRUE(Pelloq::IsPremium()); }},
        {"the daily coins", OpenShop, [](Playtest& game) { Buy(game, "dailycoins"); },
         [](Playtest& game) {
             // The purchase itself is what is kept here, so the sign of it is that the shop no
             // longer offers the product.
             game.Press("_OnShopPressed");
             game.Run(0.5s);
             EXPECT_FALSE(game.CanPress(Product("dailycoins")));
         }},
        {"the daily coins' claim", [](Playtest& game) { OpenShop(game), Buy(game, "dailycoins"), game.Run(1s); },
         [](Playtest& game) {
             game.Press("_OnClaimFreeCoinsPressed");
             StartTheAutosavesSecond(game);
             game.Press("_OnClaimFreeCoinsPressed");
         },
         [](Playtest& game) { EXPECT_EQ(game.hub().Coins(), 200); }},
        {"the piggy bank",
         [](Playtest& game) {
             // The file and the player's values are planted before the start, so that the launch
             // finds them.
             game.WriteFile("piggy_bank_save.json", R"({"currentCoinAmount": 2000})");
             game.Remote("MetaMode", 0).Remote("piggyBankEnabled", true).Player("coins", 300).StartAtMenu(12);
             game.Press("_OnPiggyBankPressed");
             game.Run(1s);
         },
         [](Playtest& game) { Buy(game, "piggybank"); },
         [](Playtest& game) {
             // The player's own 300 coins and the bank's 2000. The bank has to be empty as well,
             // or the same coins could be bought twice.
             EXPECT_EQ(game.hub().Coins(), 2300);
             EXPECT_EQ(game.hub().PiggyBankRegistry()->CoinAmount(), 0);
         }},
        {"coins for a video", [](Playtest& game) { OpenSkinShop(game, 1000); },
         [](Playtest& game) {
             game.Press("_OnFreeCoinsPressed");
             // This runs in the child, where the exit code carries the failure: 2 is not the code
             // of a kill, so the parent's assertion stops the test.
             if (!game.RunUntil([&] { return game.CanPress("finishAd"); })) _exit(2);
             // Started only once the video can be finished, as waiting for that could outlast the
             // second.
             StartTheAutosavesSecond(game);
             game.Press("finishAd");
         },
         [](Playtest& game) { EXPECT_EQ(game.hub().Coins(), 1050); }},
        {"a skin for coins", [](Playtest& game) { OpenSkinShop(game, 600); },
         [](Playtest& game) {
             StartTheAutosavesSecond(game);
             game.Press("head_cat");
         },
         [](Playtest& game) {
             // The skin costs 500 of the 600 coins. Payment and skin are checked together, so that
             // neither is kept without the other.
             EXPECT_EQ(game.hub().Coins(), 100);
             EXPECT_TRUE(Heads().Owns("head_cat"));
         }},
    };
}
} // namespace

TEST(KilledAfterBuying, KeepsWhatWasBoughtThoughTheAutosaveHadJustWritten) {
    RandomGenerator dice(23);
    for (const Purchase& purchase : Purchases()) {
        // Anywhere from the end of the frame that granted it to three quarters of a second later.
        const int frames = dice.Range(0, 46);
        SCOPED_TRACE(fmt::format("{}, killed {} frames after", purchase.name, frames));
        Playtest game;
        ChildProcess child([&] {
            purchase.open(game);
            purchase.buy(game);
            game.Step(frames);
            // SIGKILL cannot be caught, so no handler or destructor gets a chance to save on the
            // way out.
            kill(getpid(), SIGKILL);
        });
        // 137, as SIGKILL is 9: the child got as far as its own kill and did not end earlier.
        ASSERT_EQ(child.ExitCode(), 128 + SIGKILL) << child.Output();
        game.Boot();
        game.Run(1s);
        EXPECT_GT(game.hub().Crowns(), 0) << "the purchase came after the autosave's second";
        purchase.expect(game);
    }
}

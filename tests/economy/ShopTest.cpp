/*
 * Buys things in the game's shops through a store whose dialog the tests answer themselves. Order
 * leaves that dialog open for a press of confirmPurchase or cancelPurchase, while Buy goes through
 * to the grant. Balances, log lines and open screens are checked afterwards, often after a Boot,
 * to show that a purchase is kept and not granted twice. The last tests turn to layout: how the
 * counters write and hold large numbers, and how large the information buttons are.
 */
#include <gmock/gmock.h>

#include "economy/CoinContainerUi.h"
#include "economy/boosters/BoosterPacks.h"
#include "economy/lives/LifeScreens.h"
#include "economy/piggybank/PiggyBankRegistry.h"
#include "economy/piggybank/PiggyBankViews.h"
#include "economy/shop/ShopUi.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiParticles.h"
#include "flow/GameManager.h"
#include "flow/GameUi.h"
#include "foundation/localisation/LocManager.h"
#include "match/powerups/PowerUpData.h"
#include "services/publisher/Pelloq.h"
#include "tests/support/EveryLanguage.h"
#include "tests/support/Playtest.h"
#include "tests/support/ScreenReader.h"
#include "tests/support/Shopper.h"

namespace {
using Shopper::Buy, Shopper::Order, Shopper::Product;

// Leaves the game in the town with the bank's view open and 300 coins in the wallet, which the
// totals of the callers include. The file has to be written before the game starts and reads it.
// The doubled braces are how fmt writes a single one.
void OpenTownWithBank(Playtest& game, int coinsInBank) {
    game.WriteFile("piggy_bank_save.json", fmt::format(R"({{"currentCoinAmount": {}}})", coinsInBank));
    game.Remote("MetaMode", 0).Remote("piggyBankEnabled", true).Player("coins", 300).StartAtMenu(12);
    game.Press("_OnPiggyBankPressed");
    game.Run(1s);
}
} // namespace

TEST(Shop, SellsEveryProductOnceAndACancelledOneNotAtAll) {
    Playtest game;
    game.Remote("puShopFeedback", true).StartAtMenu();
    game.Press("_OnShopPressed");
    for (const char* name :
         {"starterpack", "coinpack1", "coinpack2", "coinpack3", "noadsdailycoins1", "noads", "dailycoins"}) {
        Order(game, name);
        game.Press("cancelPurchase");
        // Exactly one line per product: a cancellation reported by two listeners would count 2.
        EXPECT_EQ(game.Logged("Failed to buy: " + Product(name) + " because UserCancelled"), 1);
    }
    // "noads" was among the cancelled orders, so being premium here would mean it had been granted
    // anyway.
    EXPECT_FALSE(Pelloq::IsPremium());

    game.Boot();
    game.Press("_OnShopPressed");
    int coins = 0;
    for (auto [name, amount] :
         {std::pair{"coinpack1", 500}, {"coinpack2", 3000}, {"coinpack3", 7500}, {"starterpack", 1000}}) {
        Buy(game, name);
        // The expected total grows inside the check, which evaluates it once: 500, 3500, 11000,
        // 12000.
        EXPECT_EQ(game.hub().Coins(), coins += amount) << name;
    }
    EXPECT_EQ(PowerUpData::Find("Freeze")->Quantity(), 6);
    Buy(game, "noads");
    EXPECT_TRUE(Pelloq::IsPremium());

    game.Boot();
    game.Press("_OnShopPressed");
    game.Run(1s);
    // After the restart these must be gone for good. "noadsdailycoins1" was cancelled and never
    // bought, but it has nothing more to offer against ads once "noads" is owned.
    for (const char* sold : {"starterpack", "noads", "noadsdailycoins1"})
        EXPECT_FALSE(game.CanPress(Product(sold))) << sold;
    Buy(game, "dailycoins");
    EXPECT_TRUE(game.CanPress("_OnClaimFreeCoinsPressed"));
}

TEST(Shop, GrantsAPurchaseOnceWhicheverListenersAreShown) {
    Playtest game;
    game.StartAtMenu();
    game.Press("_OnShopPressed");
    Order(game, "coinpack1");
    // The screen that placed the order is hidden before the store answers, and the coins have to
    // arrive all the same.
    game.ui().shopUi()->Show(false);
    game.Press("confirmPurchase");
    EXPECT_EQ(game.hub().Coins(), 500);

    // Now two screens that sell coins are shown at once. The pack adds 3000 to the 500; a grant
    // from both would make 6500.
    GameUi::Show({game.ui().shopUi(), game.ui().notEnoughCurrencyUi()}, true);
    Buy(game, "coinpack2");
    EXPECT_EQ(game.hub().Coins(), 3500);
    EXPECT_FALSE(game.IsOpen("NotEnoughCurrencyUi"));
}

TEST(Shop, APackBoughtOverThePowerShopShowsInItsStock) {
    Playtest game;
    game.Remote("puShopFeedback", true).StartAtMenu();
    game.Press("_OnPlayButtonPressed");
    // Opens the power shop, so the pack is bought while that screen lies beneath and has to
    // refresh its stock.
    game.Press("currentButton");
    Buy(game, "starterpack");
    game.Press("_OnClose");
    game.Run(3s);
    // Matches a whole text, so a 6 inside a longer number does not count.
    EXPECT_THAT(ShownTexts(), testing::Contains(testing::Field(&ShownText::text, "6")));
}

TEST(NotEnoughCoins, RainsConfettiOverTheScreenBelowOnceTheCoinsAreBought) {
    Playtest game;
    game.StartAtMenu();
    game.ui().notEnoughCurrencyUi()->Show(true);
    // Taken before the purchase, since the popup closes with it and the test still has to look at
    // the confetti.
    const Ref<UiParticles> confetti = game.ui().notEnoughCurrencyUi()->confetti;
    Order(game, "coinpack2");
    game.Press("cancelPurchase");
    game.Run(1s);
    EXPECT_FALSE(confetti->IsPlaying());

    // Pressed without opening the popup again: a cancelled order has to leave it in place.
    game.Press(Product("coinpack2"));
    game.Press("confirmPurchase");
    game.Run(1s);
    EXPECT_FALSE(game.IsOpen("NotEnoughCurrencyUi"));
    // The popup is closed by now, so the confetti must not be switched off along with it.
    EXPECT_TRUE(confetti->object().activeInHierarchy());
    EXPECT_TRUE(confetti->IsPlaying());
    EXPECT_TRUE(game.CanPress("_OnShopPressed"));
}

TEST(DailyCoins, CanBeClaimedOnceInEachDayAcrossRestarts) {
    Playtest game;
    // A last claim that cannot be read must not stand in the way of the first one.
    game.Preference("DAILY_COINS_LastClaimed", "soon").StartAtMenu();
    game.Press("_OnShopPressed");
    Buy(game, "noadsdailycoins1");
    // The hours add up. The first claim pays 200, one 23 hours later pays nothing, and one 25
    // hours after the first brings the total to 400.
    for (auto [hoursLater, coins] : {std::pair{0, 200}, {23, 200}, {2, 400}}) {
        game.clock.now = game.clock.now + TimeSpan::FromHours(hoursLater);
        game.Boot();
        game.Press("_OnShopPressed");
        game.Press("_OnClaimFreeCoinsPressed");
        // The second press must not pay again within the same visit.
        game.Press("_OnClaimFreeCoinsPressed");
        EXPECT_EQ(game.hub().Coins(), coins);
    }
}

TEST(PiggyBank, IsSoldOnlyWhenItHoldsEnoughAndOnlyByItsOwnProduct) {
    Playtest game;
    // One coin short of what the bank needs to be sold. The coin added below makes it 1500, which
    // is enough.
    OpenTownWithBank(game, 1499);
    EXPECT_FALSE(game.CanPress(Product("piggybank")));

    game.hub().PiggyBankRegistry()->AddCoinsToPiggyBank(1);
    // Another product is bought while the bank's view is open. It must not break the bank: the
    // first round below still finds all 1500 coins in it.
    Pelloq::Purchase(Product("coinpack1"));
    game.Press("confirmPurchase");
    // The view cannot be closed while the store is asked, and can again once the purchase has failed.
    const Ref<Object> close = FindInScene<ZrkPiggyBank::PiggyBankPurchaseController>()->closeButton;
    Order(game, "piggybank");
    EXPECT_FALSE(close->activeInHierarchy());
    game.Press("cancelPurchase");
    EXPECT_FALSE(game.IsOpen("PiggyBankPurchaseCompletedUi"));
    EXPECT_TRUE(game.CanPress("closeButton"));

    // The first round pays out the 1500 and fills the bank with 2000 for the second. What the
    // second round adds at its end stays in the bank.
    for (int amount : {1500, 2000}) {
        Buy(game, "piggybank");
        game.Press("OnBreakButtonClicked");
        game.Run(2.5s);
        EXPECT_TRUE(game.Shows(LocManager::Count(amount)));
        game.Press("OnClaimButtonClicked");
        game.hub().PiggyBankRegistry()->AddCoinsToPiggyBank(2000);
        game.Press("_OnPiggyBankPressed");
    }
    // The 300 from the start and both payouts make 3800. The bank has been broken twice, which
    // brings it to level 2.
    EXPECT_EQ(game.hub().Coins(), 300 + 1500 + 2000);
    EXPECT_EQ(game.hub().PiggyBankRegistry()->Level(), 2);
}

TEST(PiggyBank, PaysEvenIfTheGameIsClosedBeforeTheClaim) {
    Playtest game;
    OpenTownWithBank(game, 2000);
    Buy(game, "piggybank");
    // Restarts before the bank is broken open or claimed. The 2000 coins must be in the wallet and
    // the bank empty, so the purchase itself has to settle both.
    game.Boot();
    EXPECT_EQ(game.hub().Coins(), 2300);
    EXPECT_EQ(game.hub().PiggyBankRegistry()->CoinAmount(), 0);
}

TEST(BoosterOffer, SaysSoWhenTheStoreFailedToStart) {
    Playtest game;
    game.Remote("puShopFeedback", true).StartAtMenu();
    game.Press("_OnShopPressed");
    // Calls the handler directly, as no store is really failing here. The offer has to report the
    // failure in its own words, once, and without the shop's message.
    game.ui().shopUi()->boosterPackController->OnInitializeFailure(InitializationFailureReason::NoProductsAvailable);
    EXPECT_EQ(game.Logged("failed to initialize: NoProductsAvailable"), 1);
    EXPECT_EQ(game.Logged("Shop failed to initialize"), 0);
}

TEST(TownOffers, AreGrantedOnceThoughTheStoreAnswersAfterTheTownIsGone) {
    // Both start with 300 coins: the bank adds its 2000, the starter pack 1000.
    for (auto [name, coins] : {std::pair{"piggybank", 2300}, {"starterpack", 1300}}) {
        Playtest game;
        // One side is made a std::string so that the characters are compared and not two pointers.
        if (name == std::string("piggybank"))
            OpenTownWithBank(game, 2000);
        else
            game.Player("highestLevelProgress", 18)
                .Player("coins", 300)
                .Remote("MetaMode", 0)
                .Remote("puShopFeedback", true)
                .StartAtMenu(18);
        Order(game, name);
        // Leaves the town with the order still open. The confirmation waits until the level scene
        // is active, when the screen that ordered is gone.
        game.hub().LoadEnvironmentAndLevel();
        ASSERT_TRUE(game.RunUntil([] { return Scenes::ActiveName() == "JSONLevels"; }));
        game.Press("confirmPurchase");
        // The restart would expose a purchase that was lost, or one that is granted a second time.
        game.Boot();
        EXPECT_EQ(game.hub().Coins(), coins) << name;
    }
}

TEST(BoosterReminder, ComesAtItsLevelsWithPowerUpsOnUntilThePackIsBought) {
    struct Case {
        int level;
        bool powerUps, expected;
    };
    Playtest game;
    // Level 9 is not one of the reminder's levels, at 8 the power-ups are off, at 18 it comes and
    // the pack is bought, and at 28 that purchase keeps it away. All cases share one game, so 28
    // has to come after 18.
    for (auto [level, powerUps, expected] :
         {Case{9, true, false}, Case{8, false, false}, Case{18, true, true}, Case{28, true, false}}) {
        // Ends the previous round before its save and settings are written over.
        game.Quit();
        game.Player("highestLevelProgress", level)
            .Remote("MetaMode", 0)
            .Remote("puShopFeedback", powerUps)
            .StartAtMenu(level);
        game.Run(1s);
        ASSERT_EQ(game.IsOpen("BoosterPackReminderController"), expected) << level;
        if (expected) Buy(game, "starterpack");
        EXPECT_FALSE(game.IsOpen("BoosterPackReminderController"));
    }
}

TEST(CoinCounter, GroupsTheDigitsAsThePlayersLanguageDoes) {
    // French groups digits with a narrow no-break space, U+202F, so the font needs a glyph for it
    // as well.
    for (const auto& [language, shown] : {std::pair{SystemLanguage::English, "2,450"},
                                          {SystemLanguage::German, "2.450"},
                                          {SystemLanguage::French, "2\u202F450"}}) {
        Playtest game;
        game.setup.language = language;
        game.Player("coins", 2450).StartAtMenu(20);
        game.Run(1s);
        EXPECT_TRUE(game.Shows(shown)) << EnumName(language);
        // Makes sure that no second counter still writes the number the English way.
        EXPECT_FALSE(language != SystemLanguage::English && game.Shows("2,450")) << EnumName(language);
    }
}

namespace {
// The label's parent is measured, because the pill reaches further than the digits in it.
Rect PillOf(const Ref<Label>& label) { return label->object().parent()->Get<RectTransform>()->screenRect(); }

// Edges that merely touch do not overlap: a rectangle ending at x = 10 is clear of one that begins
// there.
bool Overlap(const Rect& one, const Rect& other) {
    return one.x < other.max().x && other.x < one.max().x && one.y < other.max().y && other.y < one.max().y;
}
} // namespace

// The wallet holds as many coins and crowns as an int does. Their counters show that many in every language's digits,
// on the squarest and the tallest screens, on each screen they stand on, and stay clear of each other and of the
// buttons beside them.
TEST(CoinCounter, HoldsTheLargestBalanceInEveryLanguageAndShape) {
    constexpr int Most = std::numeric_limits<int>::max();
    ForEachLanguageAndShape([&](Playtest& game) {
        game.Cohort("crown_collection").Remote("MetaMode", 0).Player("coins", Most).Player("crowns", Most);
        game.StartAtMenu(20);
        // Fetched once and used on all three screens, so the same two counters have to stay in
        // place when the screen changes.
        const Ref<Label> coins = game.ui().coinContainerUi()->coinText, crowns = game.ui().crownContainerUi()->coinText;
        for (const char* screen : {"the menu", "_OnCustomizationClicked", "_OnShopPressed"}) {
            SCOPED_TRACE(screen);
            // Names with a leading underscore are buttons to press; "the menu" is just a label for
            // the trace. The main menu must be open before the next button can be reached, hence
            // the step back.
            if (screen[0] == '_') {
                if (!game.IsOpen("MainMenuUi")) game.Press("_OnBackButtonPressed");
                game.Press(screen);
            }
            game.Run(1s);
            EXPECT_EQ(coins->text, LocManager::Count(Most));
            EXPECT_EQ(crowns->text, LocManager::Count(Most));
            // Both counters show this very text.
            for (const ShownText& shown : ShownTexts())
                if (shown.text == coins->text) {
                    EXPECT_FALSE(shown.overflows || shown.leavesSafeArea) << shown.text;
                    EXPECT_EQ(shown.missingGlyphs, 0) << shown.text;
                }
            EXPECT_FALSE(Overlap(PillOf(coins), PillOf(crowns)));
            // Buttons are compared by the area that takes the touch, so a press meant for a
            // control cannot land on a counter.
            for (const ReachableControl& control : ReachableControls())
                if (control.name != "currentButton")
                    for (const Rect& pill : {PillOf(coins), PillOf(crowns)})
                        EXPECT_FALSE(Overlap(control.area, pill)) << control.name;
        }
    });

    // Lives stand beside the coins where there are no crowns.
    for (const Vec2i& shape : FitShapes) {
        Playtest game;
        game.setup.screenSize = shape;
        game.Lives("enabled", true).Remote("MetaMode", 0).Player("coins", Most).StartAtMenu(20);
        // The crown_collection cohort is not set here, and the coins share the row with the lives
        // instead.
        EXPECT_FALSE(
            Overlap(PillOf(game.ui().coinContainerUi()->coinText), PillOf(game.ui().lifeContainerUi()->lifeText)))
            << shape.y;
    }
}

// Each offer's information is a thumb's width each way, and it tells what the offer is.
TEST(Shop, TellsWhatEachOfferIsThroughAButtonAThumbCanHit) {
    Playtest game;
    // Half the width of the canvas, so 120 of its units come to 60 on this screen.
    game.setup.screenSize = {540, 960};
    game.StartAtMenu();
    game.Press("_OnShopPressed");
    game.Run(1s);
    int buttons = 0;
    for (const ReachableControl& control : ReachableControls())
        if (control.name == "_OnInfoClicked") {
            ++buttons;
            // 120 units of a canvas 1080 wide.
            EXPECT_GE(control.area.width, 60);
            EXPECT_GE(control.area.height, 60);
        }
    // Also keeps the size checks above from passing because no button was found at all.
    EXPECT_GE(buttons, 2) << "the lower ones may lie beyond the end of the list";
    game.Press("_OnInfoClicked");
    EXPECT_TRUE(game.RunUntil([&] { return game.IsOpen("TutorialUi"); }, 1s));
}

/*
 * Plays scripted routes through the game and stops at the screens worth a look. A leg plants its
 * saves, settings and player values first, starts the game, and from then on moves mostly by
 * pressing controls. A board substitute has to be in place before the match is entered. Legs that
 * need more than one starting state quit the game and start it again with other data. The
 * functions are private to this file, so callers reach them through the table that Legs() returns.
 */
#include "engine/render/Camera.h"
#include "flow/GameManager.h"
#include "flow/GameUi.h"
#include "match/LevelManager.h"
#include "match/board/Building.h"
#include "match/levels/LevelSets.h"
#include "modes/onboarding/TutorialUi.h"
#include "tests/services/SaveRig.h"
#include "tests/support/Autoplayer.h"
#include "tests/support/Board.h"
#include "tests/support/Tour.h"
#include "tests/support/TownPlaytest.h"

namespace {

// Gives blue 40 against a single red, so that the autoplayer in Win gets its victory well inside
// the time limit. Call it before the match is entered.
void UseAnEasyBoard() { *LevelFile::Substitute = Board().Blue(40).Red(1).Neutral(1).Text(); }

// The autoplayer exists only for the length of this call. Unlike Win, it does not mind how the
// match stands at the end.
void PlayFor(Tour& tour, Harness::Duration time) {
    Autoplayer player(tour);
    tour.Run(time);
}

/// A player some way into the game, in a town that has grown.
Tour& Veteran(Tour& tour, const std::string& cohort = "default") {
    // InCohort writes the settings file, so callers make their Remote changes after this call, and
    // start the game last.
    tour.WriteFile("town_save.json", ToJson(CrowdedTown(26, 8)).Dump());
    tour.InCohort(cohort).Player("coins", 2450).Player("crowns", 14);
    return tour;
}

// Plants nothing, because consent and the first popup belong to an empty data folder. The popup's
// button leads straight into a level, without a menu between them.
void FirstLaunch(Tour& tour) {
    tour.Launch();
    tour.See("splash", 1.5s);
    tour.AwaitControl("_OnAcceptClicked");
    tour.See("consent");
    tour.Go("_OnAcceptClicked");
    tour.AwaitControl("OnOkButtonClicked");
    tour.See("first-popup");
    tour.Go("OnOkButtonClicked");
    tour.See("first-level", 0.8s);
}

void Tutorials(Tour& tour) {
    tour.InCohort("regions").Boot();
    tour.See("onboarding", 1.8s);
    // Shows each step directly instead of playing up to it. The count starts at 1 and ends before
    // BATTLE_MODE, whose intro the Battle leg reaches from the menu.
    for (int step = 1; step < int(TutorialStep::BATTLE_MODE); ++step) {
        tour.ui().tutorialUi()->ShowTutorial(TutorialStep(step));
        tour.See(fmt::format("tutorial-{}", EnumName(TutorialStep(step))), 0.5s);
    }
}

void Regions(Tour& tour) {
    // Each pair gives the name of a picture and a level to start from: level 13 ends as
    // "match-forest". The menu is looked at in one round only, at level 24.
    for (const auto& [name, level] :
         {std::pair{"forest", 13}, {"beach", 24}, {"ice", 38}, {"lava", 52}, {"desert", 66}}) {
        tour.InCohort("regions").Player("onboardingEnded", true).StartAtMenu(level);
        if (level == 24) tour.See("menu-regions");
        tour.EnterMatch();
        PlayFor(tour, 17s);
        // No settling time, so the stop shows the match exactly as the autoplayer left it after 17
        // s.
        tour.See(fmt::format("match-{}", name), 0s);
        tour.Quit();
    }
}

void PowerUps(Tour& tour) {
    tour.InCohort("classic_menu")
        .Player("coins", 110)
        .Player("_tutorials", ToJson(std::vector<std::string>{"BATTLE_MODE"}));
    tour.StartAtMenu(20);
    tour.See("menu-plain");
    *LevelFile::Substitute = Board().Blue(20).Red(30).Neutral(8).Red(12).Blue(9).Text();
    // Goes through the shop by hand, since EnterMatch would press the continue button without a
    // stop.
    tour.Go("_OnPlayButtonPressed");
    tour.See("power-shop");
    tour.Go("_ContinueButton");
    tour.Go("OnOkButtonClicked");
    tour.See("power-tutorial", 1.5s);
    // The ids follow the order of the board's calls, from 0. Freeze on 1 hits Red(30) and
    // Meteorite on 3 hits Red(12), while Shield on 0 and LevelUp on 4 go to Blue(20) and Blue(9).
    // Reordering the board means changing the ids as well.
    for (const auto& [power, id] : {std::pair{"Freeze", 1}, {"Shield", 0}, {"LevelUp", 4}, {"Meteorite", 3}})
        tour.DragControl(power, Camera::Main()->WorldToScreenPoint(
                                    LevelManager::Instance()->GetBuildingByID(id)->position() + Axis::Up));
    tour.See("power-ups", 0.55s);
}

/// A player who bought a skin and wears it, which the result screens show.
Tour& InACat(Tour& tour) {
    // The owned heads are one text, separated by spaces, and the worn head is among them.
    tour.Preference("HeadCustomization", "head_cat").Preference("HeadOwnedCustomization", "head_bear head_cat");
    return tour;
}

void WinInTown(Tour& tour) {
    InACat(Veteran(tour)).Remote("WinRewardDatas", "minimumCoinsEarned", 60).StartAtMenu(22);
    tour.See("town");
    UseAnEasyBoard();
    tour.EnterMatch();
    tour.Win();
    tour.See("victory", 1.5s);
    tour.AwaitControl("_OnNoThanksClicked");
    tour.See("result-piggy", 0s);
    // Takes the offer of a video instead of declining it. The finishAd control ends the video and
    // returns to the result, where the piggy bank is then fed.
    tour.Go("_OnRvButtonClicked");
    tour.AwaitControl("finishAd");
    tour.See("video");
    tour.Go("finishAd");
    tour.See("result-piggy-fed", 6s);
    tour.AwaitControl("buildButton");
    tour.See("town-unlock");
    tour.Go("buildButton");
    tour.See("town-placing");
}

void TownChoice(Tour& tour) {
    tour.InCohort("town_choice").Remote("piggyBankEnabled", false).StartAtMenu(2);
    tour.See("town-new");
    UseAnEasyBoard();
    tour.EnterMatch();
    tour.Win();
    // This result is left by the green button, where WinInTown and Leaderboards wait for
    // _OnNoThanksClicked.
    tour.AwaitControl("_OnGreenButtonClicked");
    tour.See("result");
    tour.Go("_OnGreenButtonClicked");
    tour.AwaitControl("chooseButton");
    tour.See("town-choice");
    tour.Go("chooseButton");
    tour.Go("confirmButton");
    tour.See("town-offer");
}

void Leaderboards(Tour& tour) {
    tour.InCohort("leaderboard").Remote("enableStandaloneLeaderboard", true).Remote("crownCollection", true);
    tour.Remote("WinRewardDatas", "minimumCoinsEarned", 60).StartAtMenu(12);
    UseAnEasyBoard();
    tour.EnterMatch();
    tour.Win();
    tour.See("crowns");
    tour.Run(10s);
    tour.AwaitControl("_OnNoThanksClicked");
    tour.See("result-leaderboard");
    tour.Go("_OnNoThanksClicked");
    tour.See("leaderboard", 6s);
    tour.Quit();

    // Starts again with another cohort and a grown town, to show crowns in the town itself.
    Veteran(tour, "crown_collection").StartAtMenu(22);
    tour.See("town-crowns");
}

void Defeat(Tour& tour) {
    InACat(tour)
        .InCohort("lives_and_timer")
        .Lives("timeGlobalMultiplier", 0.03)
        .Player("lives", 1)
        .Player("coins", 320)
        .StartAtMenu(12);
    tour.EnterMatch();
    // Cancelling the first dialog lets the match go on. No autoplayer is at work, and the time
    // multiplier of 0.03 would cut 100 s to 3 s, so the offer of extra time soon follows.
    tour.Go("_OnBackButtonPressed");
    tour.See("give-up");
    tour.Go("cancelButton");
    tour.AwaitControl("giveUpButton");
    tour.See("extra-time");
    tour.Go("giveUpButton");
    tour.See("game-over");
    tour.Go("_OnContinueButtonClicked");
    // The defeat has used up the single life planted above, so Play brings up the lives screen
    // instead of a match. The 320 coins do not cover a refill, which leads on to the coin offer.
    tour.Go("_OnPlayButtonPressed");
    tour.See("lives");
    tour.Go("coinButton");
    tour.See("not-enough-coins");
    tour.Go("com.ferrowind.burgovia.coinpack2");
    tour.Go("confirmPurchase");
    tour.See("not-enough-coins-bought", 0.7s);
    tour.Go("com.ferrowind.burgovia.infinitelives");
    tour.Go("confirmPurchase");
    tour.See("lives-unlimited", 1.5s);
}

void Shops(Tour& tour) {
    // Planted before the start, so that the bank can be bought and broken without winning matches
    // to fill it.
    tour.WriteFile("piggy_bank_save.json", R"({"currentCoinAmount": 3000})");
    Veteran(tour).StartAtMenu(18);
    tour.See("starter-pack");
    tour.Go("shopButton");
    tour.See("shop");
    tour.Go("com.ferrowind.burgovia.noadsdailycoins1");
    tour.See("store-sheet");
    // Every purchase passes through this sheet. It is looked at once, and later purchases confirm
    // it without a stop.
    tour.Go("confirmPurchase");
    tour.Go("_OnClaimFreeCoinsPressed");
    tour.See("shop-daily-coins");
    tour.Go("_OnClose");
    tour.Go("_OnPiggyBankPressed");
    tour.See("piggy-bank");
    tour.Go("com.ferrowind.burgovia.piggybank");
    tour.Go("confirmPurchase");
    tour.See("piggy-bank-break");
    tour.Go("OnBreakButtonClicked");
    tour.See("piggy-bank-broken", 2s);
}

void Unlocks(Tour& tour) {
    tour.InCohort("default").Remote("WinRewardDatas", "minimumCoinsEarned", 60).StartAtMenu(3);
    UseAnEasyBoard();
    tour.EnterMatch();
    tour.Win();
    tour.Go("_OnNoThanksClicked");
    tour.Go("buildButton");
    tour.Go("confirmButton");
    tour.See("unlocked-power-up", 8s);
    tour.Quit();

    // These unlocks show on arriving at the menu, so no match is played: level 6 gives
    // "unlocked-collection" and level 10 "unlocked-piggy-bank".
    for (const auto& [name, level] : {std::pair{"collection", 6}, {"piggy-bank", 10}}) {
        tour.InCohort("default").Player("highestLevelProgress", level).StartAtMenu(level);
        tour.See(fmt::format("unlocked-{}", name));
        tour.Quit();
    }
}

void Rewards(Tour& tour) {
    // The planted progress lets the chest be claimed at once, and the four Pagoda fragments
    // prepare the collection reward at the end of the leg.
    tour.WriteFile("levelchest_save.json", R"({"currentProgress": 3})");
    tour.WriteFile("collection_save.json",
                   R"({"categories": [{"name": "Chest", "items": [{"id": "Pagoda", "fragmentCount": 4}]}]})");
    Veteran(tour).StartAtMenu(22);
    tour.Go("chestButton");
    tour.See("chest");
    tour.Go("claimButton");
    tour.See("chest-open", 2.5s);
    tour.AwaitControl("refuseButton");
    tour.See("chest-rare");
    tour.Go("refuseButton");
    tour.Go("_OnCollectionPressed");
    tour.See("collection", 3s);
    tour.Go("purchaseButton");
    tour.AwaitControl("noThanksButton");
    tour.See("roulette");
    tour.Go("noThanksButton");
    tour.Go("ChestTab");
    tour.Go("Pagoda");
    tour.See("collection-reward");
}

void Planet(Tour& tour) {
    tour.InCohort("planet").StartAtMenu(7);
    tour.See("planet", 24s);
}

void ProgressMap(Tour& tour) {
    tour.InCohort("story").StartAtMenu(7);
    tour.See("progress-map", 4s);
}

void Settings(Tour& tour) {
    // The server is local to this function, so the game has to quit before the function returns.
    TestServer server;
    // The same Facebook token means the same person. Linking this device therefore meets an
    // account that already has progress, at level 112 against 5 here, and the merge view opens.
    const std::string older = server.AddAccount("another-device", TestServer::FacebookToken);
    server.Store(older, "player_save", R"({"currentLevel": 112, "highestLevelProgress": 112, "coins": 12500})");
    Connect(tour, server);
    tour.StartAtMenu(5);
    // Login is a real exchange with the loopback server, hence the paced run here and after the
    // link is pressed.
    tour.RunPacedUntil([] { return FindInScene<NakamaServerInitialization>()->NakamaServer().IsUserAuthenticated(); });
    tour.Go("_OnSettingsPressed");
    tour.See("settings");
    tour.Go("_OnLinkToFacebookPressed");
    tour.RunPacedUntil([&] { return tour.IsOpen("UIAccountMergeView"); });
    tour.See("merge");
    tour.Go("localButton");
    tour.See("merge-warning");
    tour.Quit();
}

void Battle(Tour& tour) {
    // With no tutorial marked as seen, the battle intro comes up. The later starts list
    // BATTLE_MODE as seen to keep it away.
    Veteran(tour).Player("_tutorials", Json::NewArray()).StartAtMenu(10);
    tour.See("battle-intro");
    tour.Quit();

    // The last round leaves the game running, so the lost battle below is played from the
    // classic_menu cohort.
    for (const char* cohort : {"default", "classic_menu"}) {
        Veteran(tour, cohort).Player("_tutorials", ToJson(std::vector<std::string>{"BATTLE_MODE"}));
        tour.Remote("puShopFeedback", false).StartAtMenu(12);
        tour.Go("OnBattleModePressed");
        tour.See(fmt::format("battle-menu-{}", cohort));
    }
    *LevelFile::Substitute = Board().Blue(1).Red(60).Green(9).Yellow(9).Brain(BuildingTeam::RED, 1, 1).Text();
    tour.Go("OnPlayPressed");
    tour.See("battle-search", 2s);
    tour.See("battle-found", 1.3s);
    tour.See("battle", 3s);
    // Nobody plays for blue here, so red's 60 against 1 brings the defeat without further input.
    if (!tour.RunUntil([&] { return tour.CanPress("_revengeButton"); }, 300s))
        throw std::runtime_error("the battle was not lost");
    tour.See("battle-lost", 3s);
    tour.Quit();

    tour.StartAtMenu(12);
    *LevelFile::Substitute = Board().Blue(60).Red(1).Green(1).Yellow(1).Still().Text();
    tour.Go("OnBattleModePressed");
    tour.Go("OnPlayPressed");
    // Win fetches the LevelManager once, as it begins. The search and the found opponent, which
    // take over 3 s in the battle above, must be past by then.
    tour.Run(6s);
    tour.Win();
    tour.See("battle-won", 7s);
}

void SkinShop(Tour& tour) {
    for (const char* cohort : {"default", "classic_menu", "story"}) {
        Veteran(tour, cohort).StartAtMenu(22);
        tour.Go("_OnCustomizationClicked");
        tour.Go("head_cat");
        tour.See(fmt::format("skins-{}", cohort));
        tour.Quit();
    }
}

void DailyChallenge(Tour& tour) {
    Veteran(tour).StartAtMenu(22);
    tour.Go("_OnDailyChallengeButtonpressed");
    tour.See("daily");
    tour.Go("_OnPlayButtonPressed");
    tour.See("daily-boss", 2s);
    PlayFor(tour, 12s);
    tour.See("daily-match", 0s);
    // Leaves the first attempt unfinished, so that the challenge can be entered again and won on
    // an easy board.
    tour.Quit();

    tour.StartAtMenu(22);
    UseAnEasyBoard();
    tour.Go("_OnDailyChallengeButtonpressed");
    tour.Run(1s);
    tour.Go("_OnPlayButtonPressed");
    // There is no EnterMatch here to wait for the match, so this second gives it time to appear
    // before Win looks for its LevelManager.
    tour.Run(1s);
    tour.Win();
    tour.AwaitControl("okButton");
    tour.See("daily-prize");
    tour.Go("okButton");
    tour.See("daily-done", 2s);
}

} // namespace

const std::vector<Tour::Leg>& Tour::Legs() {
    // Built on the first call and shared afterwards, so the returned reference stays valid. A new
    // leg is played only once it is listed here.
    static const std::vector<Leg> legs{
        {"FirstLaunch", FirstLaunch},
        {"Tutorials", Tutorials},
        {"Regions", Regions},
        {"PowerUps", PowerUps},
        {"WinInTown", WinInTown},
        {"TownChoice", TownChoice},
        {"Leaderboards", Leaderboards},
        {"Defeat", Defeat},
        {"Shops", Shops},
        {"Unlocks", Unlocks},
        {"Rewards", Rewards},
        {"Planet", Planet},
        {"ProgressMap", ProgressMap},
        {"Settings", Settings},
        {"Battle", Battle},
        {"SkinShop", SkinShop},
        {"DailyChallenge", DailyChallenge},
    };
    return legs;
}

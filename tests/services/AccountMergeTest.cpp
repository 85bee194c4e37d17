/*
 * Checks which copy of the progress survives when a device and the cloud disagree, and that
 * nothing is uploaded before the player has chosen. The AccountMerge tests work on save records
 * and files through a SaveRig, while the OnlineGame tests play the same conflict through the
 * screens of a Playtest. A TestServer holds the cloud's copy and can refuse, delay or stall
 * requests. Coins identify the copies: small numbers belong to the device and larger ones mostly
 * to the cloud. Several tests boot the game again, since a pending question and a settled choice
 * must both outlast a restart.
 */
#include <gmock/gmock.h>

#include "engine/ui/Ui.h"
#include "flow/GameManager.h"
#include "flow/GameUi.h"
#include "flow/player/PlayerRegistry.h"
#include "foundation/localisation/LocManager.h"
#include "modes/onboarding/TutorialUi.h"
#include "modes/settings/UIAccountMergeView.h"
#include "services/persistence/RebootManager.h"
#include "tests/services/SaveRig.h"
#include "tests/support/EveryLanguage.h"
#include "tests/support/Playtest.h"
#include "tests/support/ScreenReader.h"

namespace {
// Links the Facebook account and reports whether that led to exactly one merge and a successful
// link. Login has to come first; without it the function gives up and returns false.
bool Merge(Harness& game) {
    const auto session = FindInScene<NakamaServerInitialization>();
    if (!game.RunPacedUntil([&] { return session->NakamaServer().IsUserAuthenticated(); })) return false;
    Tracked listener;
    int merges = 0;
    bool linked = false;
    // Listens before the link is started, so a merge that is announced early is still counted.
    session->OnAccountMerged.Add(listener, [&] { ++merges; });
    session->LinkFacebookAccount(listener, [&](bool result) { linked = result; });
    // The wait ends at the first merge. A link result that has not arrived by then, or a second
    // merge already counted, makes the answer false.
    return game.RunPacedUntil([&] { return merges > 0; }) && merges == 1 && linked;
}

/// A device with 7 coins has just linked a Facebook account whose cloud save has 500, and has played on to 8.
struct AccountMerge : testing::Test {
    // Leaves three amounts to tell apart: 500 coins in the cloud, 8 in the device's player save
    // and 3 in its town save. The save made after the merge must not reach the server while the
    // choice is open, which the last check confirms before a test begins.
    void SetUp() override {
        older = server.AddAccount("", TestServer::FacebookToken);
        server.Store(older, SaveRig::Key, R"({"coins": 500})");
        game.ConnectAsKnownDevice(server);
        game.WriteFile(SaveRig::File, R"({"coins": 7})");
        game.WriteFile("town_save.json", R"({"coins": 3})");
        game.Start();
        ASSERT_TRUE(Merge(game));
        game.SaveCoins(8);
        game.Linger();
        ASSERT_EQ(server.Count(WriteRoute), 0);
    }

    TestServer server;
    SaveRig game;
    std::string older;
};
} // namespace

TEST_F(AccountMerge, TheCloudChoiceWritesNothingOfTheOldProgress) {
    // These 9 coins are set but not saved. The file set aside below holds 8, so the restart did
    // not write the last state of the old game on its way out.
    game.SetCoins(9);
    // Forgets the loads of the first start, so the wait below can end only with a load that
    // follows the choice.
    game.loads.clear();
    // Both callbacks stand for a cloud copy that could not be fetched or used, so here a call to
    // either is a failure.
    FindInScene<RebootManager>()->OnAccountMerged([] { ADD_FAILURE() << "unreachable"; },
                                                  [] { ADD_FAILURE() << "unreadable"; });
    ASSERT_TRUE(game.RunPacedUntil([&] { return !game.loads.empty(); }));
    game.Linger();
    EXPECT_EQ(game.record->coins, 500);
    EXPECT_EQ(server.Count(WriteRoute), 0);
    // The cloud's copy is the device's now, and what the cloud has none of is set aside with the rest.
    EXPECT_EQ(game.CoinsOnDisk(), 500);
    EXPECT_EQ(SaveRig::CoinsIn(game.ReadFile("player_save.json.superseded")), 8);
    EXPECT_FALSE(game.ReadFile("town_save.json"));
    EXPECT_EQ(SaveRig::CoinsIn(game.ReadFile("town_save.json.superseded")), 3);

    // Uploads were held back during the choice; this shows that they work again and go to the
    // older account.
    game.SetCoins(501);
    EXPECT_TRUE(game.AwaitCloud(server, older, 501));
}

TEST_F(AccountMerge, TheDeviceChoiceSendsEveryRecord) {
    FindInScene<RebootManager>()->KeepDeviceProgress();
    EXPECT_TRUE(game.AwaitCloud(server, older, 8));
    // The town save was written with a space after the colon and arrives without one, so it was
    // serialised anew and not passed on as raw text.
    EXPECT_TRUE(game.RunPacedUntil([&] { return server.Stored(older, "town_save") == R"({"coins":3})"; }));
    // The older account had no device, so it is given one for this to log in with.
    EXPECT_TRUE(game.RunPacedUntil([&] { return server.UserOf(game.server().LoginState().DeviceID()) == older; }));
}

// A second start must still find the choice pending. The 9 coins saved after it stay on the
// device, as the 8 did before.
TEST_F(AccountMerge, QuittingIsNotAChoice) {
    game.Start();
    EXPECT_TRUE(game.session().IsMergeChoicePending());
    game.SaveCoins(9);
    game.Linger();
    EXPECT_EQ(server.Count(WriteRoute), 0);
}

TEST(OnlineGame, RestartsInPlaceIntoTheCloudsProgress) {
    TestServer server;
    const std::string older = server.AddAccount("another-device", TestServer::FacebookToken);
    server.Store(older, "player_save", R"({"currentLevel": 12, "highestLevelProgress": 12, "coins": 500})");
    Playtest game;
    Connect(game, server);
    game.Player("coins", 7).Remote("MetaMode", 0).StartAtMenu(5);
    ASSERT_TRUE(Merge(game));

    const Ref<GameManager> oldHub = game.hub();
    // Earns a coin while the question is open. The device then has 8, and the final 500 shows that
    // it was not added to the cloud's progress.
    game.hub().ChangeCoinBalance(1);
    ASSERT_TRUE(game.IsOpen("UIAccountMergeView"));
    game.Press("onlineButton");
    game.Press("confirmWarningButton");
    // The old hub must be gone as well, because the menu of the game before the restart would
    // otherwise satisfy the wait.
    ASSERT_TRUE(game.RunPacedUntil([&] { return !oldHub && game.IsOpen("MainMenuUi"); }));
    EXPECT_EQ(Scenes::ActiveName(), "TownScene");
    EXPECT_EQ(game.hub().LevelProgress, 12);
    EXPECT_EQ(game.hub().Coins(), 500);
    // The cloud had no town save, so the restarted game supplies one; the player save stays at
    // 500.
    EXPECT_TRUE(game.RunPacedUntil([&] { return server.Stored(older, "town_save").has_value(); }));
    EXPECT_EQ(SaveRig::CoinsIn(server.Stored(older, "player_save")), 500);
}

namespace {
/// Another copy of the game, on this account, has come further than this one, which has just earned its eighth coin
/// at level 2 and is asked which to keep. Gives the account's user id.
std::string AskAboutAFurtherCopy(TestServer& server, Playtest& game) {
    const std::string user = server.AddAccount(KnownDevice);
    server.Store(user, "player_save", R"({"currentLevel": 12, "highestLevelProgress": 12, "coins": 500})");
    Connect(game, server);
    // The stored login state makes the game log in as the known device, whose account holds the
    // further save. Starting from 7 coins, the one earned below makes 8.
    game.Preference(NakamaServer::LOGIN_STATE_KEY, KnownLoginState()).Player("coins", 7).Remote("MetaMode", 0);
    game.StartAtMenu(2);
    game.hub().ChangeCoinBalance(1);
    EXPECT_TRUE(game.RunPacedUntil([&] { return game.IsOpen("UIAccountMergeView"); }));
    return user;
}
} // namespace

TEST(OnlineGame, AnOlderCopyOfTheGameAsksBeforeItReplacesTheCloud) {
    TestServer server;
    Playtest game;
    const std::string user = AskAboutAFurtherCopy(server, game);
    ASSERT_TRUE(game.IsOpen("UIAccountMergeView"));
    EXPECT_EQ(SaveRig::CoinsIn(server.Stored(user, "player_save")), 500);

    // Asked again at the next launch, the player takes the cloud's progress.
    game.Boot();
    ASSERT_TRUE(game.RunPacedUntil([&] { return game.IsOpen("UIAccountMergeView"); }));
    game.Press("onlineButton");
    game.Press("confirmWarningButton");
    // The menu may be open before the cloud's progress is in place, so the wait also asks for the
    // 500 coins.
    ASSERT_TRUE(game.RunPacedUntil([&] { return game.IsOpen("MainMenuUi") && game.hub().Coins() == 500; }));
    EXPECT_EQ(game.hub().LevelProgress, 12);
    game.hub().ChangeCoinBalance(1);
    // After the choice the device follows the cloud's copy, so the next coin is uploaded as 501
    // without another question.
    EXPECT_TRUE(game.RunPacedUntil([&] { return SaveRig::CoinsIn(server.Stored(user, "player_save")) == 501; }));
    EXPECT_FALSE(game.IsOpen("UIAccountMergeView"));
}

TEST(OnlineGame, ClosingTheQuestionPutsItOffAndChoosesNothing) {
    TestServer server;
    Playtest game;
    const std::string user = AskAboutAFurtherCopy(server, game);
    ASSERT_TRUE(game.IsOpen("UIAccountMergeView"));

    game.Press("closeButton");
    EXPECT_FALSE(game.IsOpen("UIAccountMergeView"));
    EXPECT_FALSE(game.CanPress("confirmWarningButton")) << "no choice waits to be confirmed";
    // A ninth coin after closing must not bring about an upload: the cloud still has 500 three
    // seconds later.
    game.hub().ChangeCoinBalance(1);
    game.Run(3s);
    EXPECT_EQ(SaveRig::CoinsIn(server.Stored(user, "player_save")), 500);

    // The next main menu asks again, and so does the next launch; this time the player keeps the device's progress.
    game.Boot();
    ASSERT_TRUE(game.RunPacedUntil([&] { return game.IsOpen("UIAccountMergeView"); }));
    // The coins count 7 at the start, one before the question and one after it was closed, so
    // putting it off lost nothing.
    EXPECT_EQ(game.hub().Coins(), 9);
    game.Press("localButton");
    game.Press("confirmWarningButton");
    EXPECT_TRUE(game.RunPacedUntil([&] { return SaveRig::CoinsIn(server.Stored(user, "player_save")) == 9; }));
}

// Each copy shows what it holds beside its button: the cloud's as the server gives it back, this device's as the game
// holds it, even what was earned a moment ago.
TEST(OnlineGame, TheQuestionShowsTheLevelAndCoinsOfEachCopy) {
    TestServer server;
    Playtest game;
    const std::string user = AskAboutAFurtherCopy(server, game);
    const UIAccountMergeView& prompt = *game.ui().AccountMergeView();
    // The cloud's summary shows an ellipsis at first, so comparing it at once could fail before
    // its text has come.
    EXPECT_TRUE(game.RunPacedUntil([&] { return prompt.onlineSummaryText->text != "…"; }));
    EXPECT_EQ(prompt.onlineSummaryText->text, LocManager::LevelName(12) + "\n<sprite=0> 500");
    EXPECT_EQ(prompt.localSummaryText->text, LocManager::LevelName(2) + "\n<sprite=0> 8");

    // Looking is not seeing: the device's choice still replaces the cloud's copy.
    game.Press("localButton");
    game.Press("confirmWarningButton");
    EXPECT_TRUE(game.RunPacedUntil([&] { return SaveRig::CoinsIn(server.Stored(user, "player_save")) == 8; }));
}

// The cloud's copy is read before anything of the device's goes: a server that cannot be read leaves the device's
// progress, says so, and asks again later.
TEST(OnlineGame, TheCloudsCopyReplacesTheDevicesOnlyOnceItIsInHand) {
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "reads refused" : "reads too slow");
        TestServer server;
        Playtest game;
        const std::string user = AskAboutAFurtherCopy(server, game);
        // One pass has the server refuse the read, the other answers too slowly; both must end in
        // the same notice and leave level 2 and 8 coins alone.
        refused ? server.Fail(ReadRoute, 500, 13) : server.Delay(ReadRoute, 5);
        game.Press("onlineButton");
        game.Press("confirmWarningButton");
        ASSERT_TRUE(game.RunPacedUntil([&] { return game.Shows(LocManager::Get("AccountMerge.CloudUnreachable")); }));
        EXPECT_EQ(game.hub().LevelProgress, 2);
        EXPECT_EQ(game.hub().Coins(), 8);
        game.Press("OnOkButtonClicked");

        // The restart proves that the device's files were untouched as well, and that the failed
        // attempt did not count as a choice.
        game.Boot();
        EXPECT_EQ(game.hub().LevelProgress, 2) << "not the first lesson";
        EXPECT_EQ(game.hub().Coins(), 8);
        ASSERT_TRUE(game.RunPacedUntil([&] { return game.IsOpen("UIAccountMergeView"); })) << "asked again";
        EXPECT_EQ(SaveRig::CoinsIn(server.Stored(user, "player_save")), 500);

        // With reads working again the same two buttons must succeed, and the restart after that
        // must find 500 coins and no further question.
        server.Recover();
        game.Press("onlineButton");
        game.Press("confirmWarningButton");
        ASSERT_TRUE(game.RunPacedUntil([&] { return game.IsOpen("MainMenuUi") && game.hub().Coins() == 500; }));
        game.Boot();
        EXPECT_EQ(game.hub().LevelProgress, 12);
        EXPECT_EQ(game.hub().Coins(), 500);
        // Here the wait is expected to run out: two seconds without the prompt mean that the
        // choice is settled.
        EXPECT_FALSE(game.RunPacedUntil([&] { return game.IsOpen("UIAccountMergeView"); }, 2s));
        EXPECT_EQ(SaveRig::CoinsIn(server.Stored(user, "player_save")), 500);
    }
}

// At a first start the server answered too late, so the game began afresh; its copy came while the player played.
TEST(OnlineGame, ACopyThatCameLateReplacesOnlyAGameThatHasNotComeAsFar) {
    for (const bool played : {true, false}) {
        SCOPED_TRACE(played ? "played to level 20" : "a fresh start");
        TestServer server;
        const std::string user = server.AddAccount(KnownDevice);
        server.Store(user, "player_save", R"({"currentLevel": 2, "highestLevelProgress": 2, "coins": 100})");
        // Reads take longer than the first start waits, so the game begins without the cloud's
        // copy.
        server.Delay(ReadRoute, 5);
        Playtest game;
        Connect(game, server);
        game.Preference(NakamaServer::LOGIN_STATE_KEY, KnownLoginState()).Remote("MetaMode", 0).Boot();
        if (played) {
            PlayerRegistry& player = *game.hub().PlayerRegistry();
            player.SetHighestLevelProgress(20);
            player.SetLevel(20);
            player.AddCoins(5000);
        }
        // The copy is kept in a file of its own when it finally arrives. The limit of 10 seconds
        // leaves room for the delay of 5, and the progress in play is not replaced until the game
        // starts again.
        ASSERT_TRUE(game.RunPacedUntil([&] { return game.ReadFile("save_copy.json").has_value(); }, 10s));
        game.Quit();
        server.Recover();

        game.Boot();
        if (!played) {
            EXPECT_EQ(game.hub().LevelProgress, 2);
            EXPECT_EQ(game.hub().Coins(), 100);
            EXPECT_FALSE(game.RunPacedUntil([&] { return game.IsOpen("UIAccountMergeView"); }, 2s));
            continue;
        }
        // Nothing may be taken from the copy before the player answers, although it is already on
        // the device.
        EXPECT_EQ(game.hub().LevelProgress, 20);
        EXPECT_EQ(game.hub().Coins(), 5000);
        ASSERT_TRUE(game.RunPacedUntil([&] { return game.IsOpen("UIAccountMergeView"); }));
        const UIAccountMergeView& prompt = *game.ui().AccountMergeView();
        EXPECT_TRUE(game.RunPacedUntil([&] { return prompt.onlineSummaryText->text != "…"; }));
        EXPECT_EQ(prompt.onlineSummaryText->text, LocManager::LevelName(2) + "\n<sprite=0> 100");
        EXPECT_EQ(prompt.localSummaryText->text, LocManager::LevelName(20) + "\n<sprite=0> " + LocManager::Count(5000));
        game.Press("localButton");
        game.Press("confirmWarningButton");
        EXPECT_TRUE(game.RunPacedUntil([&] { return SaveRig::CoinsIn(server.Stored(user, "player_save")) == 5000; }));

        // A start after the answer must not find the late copy again, or the question would return
        // and level 20 would be at stake once more.
        game.Boot();
        EXPECT_EQ(game.hub().LevelProgress, 20);
        EXPECT_EQ(game.hub().Coins(), 5000);
        EXPECT_FALSE(game.RunPacedUntil([&] { return game.IsOpen("UIAccountMergeView"); }, 2s));
    }
}

TEST(OnlineGame, TheQuestionAboutAnotherDeviceFitsInEveryLanguageAndShape) {
    TestServer server;
    const std::string user = server.AddAccount(KnownDevice);
    // A level of four digits and the largest 32-bit signed number of coins make the summaries
    // long, which is the hard case for the layout.
    server.Store(user, "player_save", R"({"currentLevel": 1234, "highestLevelProgress": 1234, "coins": 2147483647})");
    ForEachLanguageAndShape([&](Playtest& game) {
        Connect(game, server);
        game.Preference(NakamaServer::LOGIN_STATE_KEY, KnownLoginState()).Player("coins", 2147483647);
        // The stored preference has the question open with the menu, so no conflict needs to be
        // played through for each language and shape.
        game.Preference(NakamaServer::MERGE_CHOICE_KEY, 2).StartAtMenu(3);
        ASSERT_TRUE(game.IsOpen("UIAccountMergeView"));
        const UIAccountMergeView& prompt = *game.ui().AccountMergeView();
        ASSERT_TRUE(game.RunPacedUntil([&] { return prompt.onlineSummaryText->text != "…"; }));
        const std::string description = LocManager::Get("AccountMerge.OtherDeviceDescription");
        // Counts the labels that belong to the prompt: the description and the two summaries.
        // Without it the loop would also pass on a screen that shows none of them. The summaries
        // cannot be mistaken for one another, since the levels are 1234 and 3.
        int shown = 0;
        for (const ShownText& label : ShownTexts()) {
            shown += label.text == description || label.text == prompt.onlineSummaryText->text ||
                     label.text == prompt.localSummaryText->text;
            EXPECT_FALSE(label.overflows) << label.text;
            EXPECT_FALSE(label.leavesSafeArea) << label.text;
            EXPECT_EQ(label.missingGlyphs, 0) << label.text;
        }
        EXPECT_EQ(shown, 3) << description;

        // And a cloud's copy that cannot be read, in place of its level and coins.
        LocManager::SetText(prompt.onlineSummaryText, LocManager::Get("AccountMerge.CloudCopyUnreadable"));
        game.Run(0.5s);
        bool summarised = false;
        for (const ShownText& label : ShownTexts()) {
            summarised |= label.text == LocManager::Get("AccountMerge.CloudCopyUnreadable");
            EXPECT_FALSE(label.overflows) << label.text;
            EXPECT_FALSE(label.leavesSafeArea) << label.text;
            EXPECT_EQ(label.missingGlyphs, 0) << label.text;
        }
        EXPECT_TRUE(summarised);

        // And the notices of a server that could not be reached, and of a copy that could not be read.
        game.ui().AccountMergeView()->Show(false);
        for (const char* notice : {"AccountMerge.CloudUnreachable", "AccountMerge.CloudUnreadable"}) {
            game.ui().tutorialUi()->ShowTextOnly(LocManager::Get(notice));
            game.Run(1s);
            bool noticed = false;
            for (const ShownText& label : ShownTexts()) {
                noticed |= label.text == LocManager::Get(notice);
                EXPECT_FALSE(label.overflows) << label.text;
                EXPECT_FALSE(label.leavesSafeArea) << label.text;
                EXPECT_EQ(label.missingGlyphs, 0) << label.text;
            }
            EXPECT_TRUE(noticed) << notice;
            game.Press("OnOkButtonClicked");
        }
    });
}

// Reads stay unanswered while the player is already in the menu at level 12 and drags across it
// for four seconds. The flags switch on the features with saves of their own, and any exception
// caught meanwhile fails that meta mode.
TEST(OnlineGame, EveryMenuCopesWithSavesThatArriveLate) {
    for (const int metaMode : {0, 1, 2}) {
        TestServer server;
        server.Stall(ReadRoute);
        Playtest game;
        Connect(game, server);
        game.WriteFile("piggy_bank_save.json", "{}");
        game.Remote("MetaMode", metaMode).Remote("piggyBankEnabled", true).Remote("enableCollectionMeta", true);
        game.Remote("puShopFeedback", true).StartAtMenu(12);
        for (int second = 0; second < 4; ++second) {
            game.Drag({200, 480}, {300, 500});
            game.Run(1s);
        }
        EXPECT_EQ(CaughtExceptionCount(), 0) << "meta mode " << metaMode;
        server.Recover();
    }
}

// The town's first write lands on the device's own account just as the login moves to the older one. The player then
// takes the older account's progress, of which there is none: nothing of the device's reaches it, the town included.
TEST(OnlineGame, AWriteThatLandsOnTheAccountJustLeftNeverReachesTheCloudThatReplacesIt) {
    TestServer server;
    const std::string older = server.AddAccount("another-device", TestServer::FacebookToken);
    Playtest game;
    Connect(game, server);
    game.Player("coins", 7).Remote("MetaMode", 0).StartAtMenu(5);
    // The delay keeps the town's write under way while Merge moves the login from the device's
    // account to the older one.
    server.Delay(WriteRoute, 1);
    ASSERT_TRUE(Merge(game));
    server.Recover();

    FindInScene<RebootManager>()->OnAccountMerged([] { ADD_FAILURE() << "unreachable"; },
                                                  [] { ADD_FAILURE() << "unreadable"; });
    ASSERT_TRUE(game.RunPacedUntil([&] { return server.Stored(older, "player_save").has_value(); }));
    // The condition is never true, so this simply lets three seconds pass in which a late write
    // could still land.
    game.RunPacedUntil([] { return false; }, 3s);
    // A count of 0, not 7, shows that the save on the older account is a new one and not the
    // device's.
    EXPECT_EQ(SaveRig::CoinsIn(server.Stored(older, "player_save")), 0);
    EXPECT_FALSE(server.Stored(older, "town_save").has_value());
}

/*
 * Operates the settings screen and the account merge prompt through their buttons and checks that
 * the choices last. Plain settings are tested with a Playtest alone. The MergePrompt tests add a
 * TestServer that holds a further advanced save, and they begin with the prompt already open. From
 * there the cloud keeps its 500 coins until the device's copy is chosen and confirmed.
 */
#include <gmock/gmock.h>

#include "engine/ui/Ui.h"
#include "flow/GameManager.h"
#include "flow/GameUi.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/localisation/LocManager.h"
#include "modes/onboarding/TutorialManager.h"
#include "modes/onboarding/TutorialUi.h"
#include "modes/settings/SettingsUi.h"
#include "tests/services/SaveRig.h"
#include "tests/support/Playtest.h"

namespace {
// Gives the labels in the order music, sound effects, vibration, so "OFF ON OFF" means that sound
// effects alone are on.
std::string Switches(const Playtest& game) {
    const SettingsUi& screen = *game.ui().settingsUi();
    return screen.musicText->text + " " + screen.sfxText->text + " " + screen.vibrationText->text;
}

/// A device at level 5 has just linked a Facebook account whose cloud save is at level 12.
struct MergePrompt : testing::Test {
    // The account must own the Facebook token and its save before the game links, because linking
    // to an account that already exists is what raises the question. The login has to be complete
    // before the link button is pressed.
    void SetUp() override {
        older = server.AddAccount("another-device", TestServer::FacebookToken);
        server.Store(older, "player_save", R"({"currentLevel": 12, "highestLevelProgress": 12, "coins": 500})");
        Connect(game, server);
        game.Player("coins", 7).StartAtMenu(5);
        ASSERT_TRUE(game.RunPacedUntil(
            [] { return FindInScene<NakamaServerInitialization>()->NakamaServer().IsUserAuthenticated(); }));
        game.Press("_OnSettingsPressed");
        game.Press("_OnLinkToFacebookPressed");
        ASSERT_TRUE(game.RunPacedUntil([this] { return game.IsOpen("UIAccountMergeView"); }));
    }
    int CloudCoins() const { return SaveRig::CoinsIn(server.Stored(older, "player_save")); }

    // Declared before the game, so it is destroyed after it and outlives the game that is
    // connected to it.
    TestServer server;
    Playtest game;
    std::string older;
};
} // namespace

TEST(Settings, TheSwitchesHoldAcrossARestart) {
    Playtest game;
    // A volume of 0.05 already reads as OFF. Switching the music on does not return to it but sets
    // 0.5, as checked after the restart.
    game.Preference("MusicVolume", 0.05).StartAtMenu();
    game.Press("_OnSettingsPressed");
    EXPECT_EQ(Switches(game), "OFF ON OFF");
    for (const char* control : {"_OnMusicToggle", "_OnSFXToggle", "_OnVibrationToggle"}) game.Press(control);
    EXPECT_EQ(Switches(game), "ON OFF ON");
    game.Press("_OnClose");
    EXPECT_TRUE(game.IsOpen("MainMenuUi"));

    game.Boot();
    game.Press("_OnSettingsPressed");
    EXPECT_EQ(Switches(game), "ON OFF ON");
    EXPECT_EQ(AudioManager::GetMusicVolume(), 0.5f);
    EXPECT_EQ(AudioManager::GetSFXVolume(), 0);
}

// The list of seen tutorials holds MYSTERY alone, yet connecting and cutting are shown before it.
TEST(Settings, HowToPlayReplaysTheBasicsAndWhatWasSeen) {
    Playtest game;
    game.Player("_tutorials", Json::Parse(R"(["MYSTERY"])")).StartAtMenu();
    game.Press("_OnSettingsPressed");
    game.Press("_OnHowToPressed");
    for (const auto step : {TutorialStep::CONNECT, TutorialStep::CUT, TutorialStep::MYSTERY}) {
        EXPECT_EQ(game.ui().tutorialUi()->titleText->text, LocManager::Get(TutorialData::Of(step)->Title));
        game.Press("OnOkButtonClicked");
        game.Run(0.5s);
    }
    EXPECT_FALSE(game.IsOpen("TutorialUi"));
}

TEST(Settings, TheStoreAndFacebookBothAnswer) {
    Playtest game;
    game.StartAtMenu();
    game.Press("_OnSettingsPressed");
    game.Run(0.5s);
    EXPECT_FALSE(game.CanPress("_OnRestorePurchasePressed"));
    EXPECT_FALSE(game.Shows(LocManager::Get("Settings.Restore")));
    // The button cannot be pressed on this screen, so its handler is called directly to check the
    // answer.
    game.ui().settingsUi()->_OnRestorePurchasePressed();
    EXPECT_TRUE(game.RunUntil([&] { return game.Shows("Success!"); }, 5s));
    game.Press("OnOkButtonClicked");

    // There is no server to link through.
    game.Press("_OnLinkToFacebookPressed");
    EXPECT_TRUE(game.RunUntil([&] { return game.Shows(LocManager::Get("Settings.LinkFailed")); }, 5s));
    game.Press("OnOkButtonClicked");
    game.Run(0.5s);
    // A failed link must leave the button usable for another try and must not offer to unlink.
    EXPECT_TRUE(game.CanPress("_OnLinkToFacebookPressed"));
    EXPECT_FALSE(game.CanPress("_OnUnLinkToFacebookPressed"));
}

TEST_F(MergePrompt, TakesTheCloudsProgressAfterASecondThought) {
    game.Press("localButton");
    // Cancelling the warning leads back to the two choices, so the other one can still be taken.
    game.Press("cancelWarningButton");
    game.Press("onlineButton");
    // The cloud's progress arrives with a restart that replaces the hub. This reference turns
    // empty when the old hub is gone; waiting for the menu alone could be satisfied by the old
    // one.
    const Ref<GameManager> oldHub = game.hub();
    game.Press("confirmWarningButton");
    ASSERT_TRUE(game.RunPacedUntil([&] { return !oldHub && game.IsOpen("MainMenuUi"); }));
    EXPECT_EQ(game.hub().LevelProgress, 12);
    EXPECT_EQ(game.hub().Coins(), 500);
    EXPECT_FALSE(game.IsOpen("UIAccountMergeView"));

    game.Press("_OnSettingsPressed");
    game.Press("_OnUnLinkToFacebookPressed");
    EXPECT_TRUE(game.CanPress("_OnLinkToFacebookPressed"));
}

TEST_F(MergePrompt, AsksAgainAfterARestartAndClosingPutsItOff) {
    game.Boot();
    game.Press("closeButton");
    EXPECT_FALSE(game.Shows(LocManager::Get("AccountMerge.DeviceSaveWarningDescription")));
    EXPECT_FALSE(game.IsOpen("UIAccountMergeView"));
    // Gives an upload time to happen. The cloud must still have its 500 coins and not the device's
    // 7, because closing the prompt chose nothing.
    game.Run(2s);
    EXPECT_EQ(CloudCoins(), 500);

    game.Boot();
    ASSERT_TRUE(game.RunPacedUntil([this] { return game.IsOpen("UIAccountMergeView"); }));
    game.Press("localButton");
    game.Press("confirmWarningButton");
    EXPECT_FALSE(game.IsOpen("UIAccountMergeView"));
    // Choosing the device replaces the cloud's 500 coins with 7, and the level stays at 5 instead
    // of becoming 12.
    EXPECT_TRUE(game.RunPacedUntil([this] { return CloudCoins() == 7; }));
    EXPECT_EQ(game.hub().LevelProgress, 5);
}

/*
 * Drives the battle mode from the menu's switch through the search, the fight and the results, on
 * a still board with one building for each of four sides. Tests decide the order in which sides
 * fall by calling Capture with a building and its new owner, then compare the places with
 * Positions. BattleModeManager holds the descriptions and the difficulty that are checked, so a
 * test that starts a second battle also sees what is carried over and what is reset. The last test
 * leaves the menus aside and checks the pools of names and flags directly.
 */
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "flow/GameUi.h"
#include "flow/menu/MainScene.h"
#include "match/board/Avatar.h"
#include "modes/battle/BattleModeManager.h"
#include "modes/battle/BattleModeScreens.h"
#include "tests/support/MatchPlaytest.h"

using enum BuildingTeam;
using testing::ElementsAre;

namespace {
BattleModeManager& Battle() { return *BattleModeManager::Instance(); }

/// Buildings 0 to 3 are blue, red, green and yellow.
Board FourSides() { return Board().Blue(20).Red(5).Green(5).Yellow(5).Still(); }

/// Goes from the menu's switch through the search into a battle.
struct BattlePlaytest : MatchPlaytest {
    explicit BattlePlaytest(Board board)
        : MatchPlaytest(board.Level(12).Setting("fakeMultiplayer", true), Start::InTheMenu) {
        Press("OnBattleModePressed");
        Fight();
    }
    // Apart from the constructor so that a test can start another battle once it is back in the
    // menu.
    void Fight() {
        Press("OnPlayPressed");
        AwaitMatch();
    }
};

// Lists the places in the order of the sides, which on these boards is also the order of the
// building ids: blue, red, green, yellow. A side that has no place yet gives 0.
std::vector<int> Positions() {
    std::vector<int> positions;
    for (const PlayerDescription& side : Battle().PlayerDescriptions()) positions.push_back(side.position);
    return positions;
}

/// The rows on screen, from the top.
std::vector<Ref<BattleModePlayerDescription>> Rows() {
    auto rows = FindAllInScene<BattleModePlayerDescription>();
    // The sort is ascending, so the height is negated to bring the topmost row to the front.
    std::ranges::sort(rows, {}, [](const auto& row) { return -row->object().position().y; });
    return rows;
}
} // namespace

// The name looks like a rich text tag and a format placeholder. If either were interpreted, the
// search screen would not show it letter for letter.
TEST(Battle, IsIntroducedOnceAndTheTypedNameIsKeptAsPlainText) {
    Playtest game;
    game.Remote("fakeMultiplayer", true).Player("_tutorials", Json::NewArray()).StartAtMenu(10);
    ASSERT_TRUE(game.RunUntil([&] { return game.IsOpen("BattleModeTutorialUi"); }, 1s));
    game.Type("<size=9%>{0}");
    game.Press("OnOkButtonClicked");
    game.Press("OnBattleModePressed");

    game.Boot();
    game.Run(1s);
    EXPECT_FALSE(game.IsOpen("BattleModeTutorialUi"));
    game.Press("OnBattleModePressed");
    game.Press("OnPlayPressed");
    game.Run(0.1s);
    EXPECT_TRUE(game.Shows("<size=9%>{0}"));
}

// Each pair breaks one condition and meets the other. Level 10 with the flag is enough in the test
// above, so 9 is just below the limit.
TEST(Battle, TheSwitchNeedsItsLevelAndItsFlag) {
    for (const auto& [level, flag] : {std::pair(9, true), {12, false}}) {
        Playtest game;
        game.Remote("fakeMultiplayer", flag).StartAtMenu(level);
        EXPECT_FALSE(game.IsOpen("BattleModeView")) << level;
    }
}

TEST(Battle, SwitchingBackLeavesTheMenuAsItWas) {
    Playtest game;
    game.Remote("fakeMultiplayer", true).StartAtMenu(12);
    game.Run(0.5s);
    // The campaign's avatar is held by reference, so the same object is measured before the switch
    // and after the return.
    const Object& unit = FindInScene<MainScene>()->avatar->object();
    const Vec3 place = unit.position(), scale = unit.localScale();
    game.Press("OnBattleModePressed");
    EXPECT_EQ(FindAllInScene<Avatar>().size(), 2);
    EXPECT_FALSE(game.CanPress("_OnPlayButtonPressed"));

    game.Press("OnCampaignModePressed");
    EXPECT_EQ(FindAllInScene<Avatar>().size(), 1);
    EXPECT_LT(glm::distance(unit.position(), place) + glm::distance(unit.localScale(), scale), 0.001f);
    EXPECT_TRUE(game.CanPress("_OnPlayButtonPressed"));
}

// The player's row is there from the start; the three rivals have joined it by 3.4 seconds, and
// the match scene is active by 4.0.
TEST(Battle, TheSearchRevealsEveryoneBeforeItBegins) {
    MatchPlaytest game(FourSides().Level(12).Setting("fakeMultiplayer", true), MatchPlaytest::Start::InTheMenu);
    game.Press("OnBattleModePressed");
    game.Press("OnPlayPressed");
    EXPECT_EQ(Rows().size(), 1);
    game.Run(3.4s);
    EXPECT_EQ(Rows().size(), 4);
    EXPECT_TRUE(game.Shows("Match found!"));
    game.Run(0.6s);
    EXPECT_EQ(Scenes::ActiveName(), "JSONLevels");
}

TEST(Battle, AWinGivesMedalsAndCoinsAndLeadsToTheMenu) {
    BattlePlaytest game(FourSides());
    // The earlier a side falls, the worse its place: red falls first and gets 4, yellow 3, green
    // 2, and blue is left with 1.
    for (const int id : {1, 3, 2}) game.Capture(id, 0);
    EXPECT_THAT(Positions(), ElementsAre(1, 4, 2, 3));

    game.Run(2s);
    std::vector<std::string> shown;
    // Joins name and medal into one string per row, so a single comparison covers the order, the
    // names and the medals. The fourth row has no medal after its name.
    for (const auto& row : Rows())
        shown.push_back(row->_pseudoTxt->text + " " + row->_medalParent->_medalImage->sprite.name());
    const auto sides = Battle().PlayerDescriptions();
    EXPECT_THAT(shown, ElementsAre("Player battle/medal_gold", sides[2].pseudo + " battle/medal_silver",
                                   sides[3].pseudo + " battle/medal_bronze", sides[1].pseudo + " "));

    game.Run(5s);
    game.Press("_OnNoThanksClicked");
    EXPECT_GT(game.hub().Coins(), 0);
    // A battle won does not advance the campaign.
    EXPECT_EQ(game.hub().LevelProgress, 12);
    game.Fight();
    EXPECT_THAT(Positions(), ElementsAre(0, 0, 0, 0));
}

// Red loses its building while one of its units is still under way, and yellow falls next. The
// unit then takes green's building, so green falls third from the bottom and red, captured last,
// comes second.
TEST(Battle, ASideThatComesBackIsPlacedByItsLastFall) {
    BattlePlaytest game(FourSides());
    const Ref<Avatar> straggler = game.Send(1, 2);
    game.Capture(1, 0);
    game.Capture(3, 0);
    // With the score brought down to zero, the single red unit is enough to take the building.
    game.building(2).IncreaseScore(-game.building(2).Score);
    game.building(2).OnAvatarArrived(*straggler);
    ASSERT_EQ(game.building(2).team, RED);
    game.Capture(2, 0);
    EXPECT_THAT(Positions(), ElementsAre(1, 2, 3, 4));
}

// The meteorite removes green before the captures, so green gets 4, then red 3 and yellow 2.
TEST(Battle, ASideThatFallsToAMeteoriteGetsItsPlace) {
    MatchPlaytest game(FourSides().Level(20).Setting("puShopFeedback", true), MatchPlaytest::Start::InTheMenu);
    game.hub().ChangeGameMode(EGameMode::BATTLE);
    game.BeginMatch();
    game.Run(1s);
    game.DragControl("Meteorite", Camera::Main()->WorldToScreenPoint(game.building(2).position() + Axis::Up));
    game.Run(1s);
    for (const int id : {1, 3}) game.Capture(id, 0);
    EXPECT_THAT(Positions(), ElementsAre(1, 3, 4, 2));
}

TEST(Battle, ARevengeNeedsItsVideoAndStartsThePlacesAfresh) {
    BattlePlaytest game(FourSides());
    const std::string rival = Battle().PlayerDescriptions()[1].pseudo;
    const float difficulty = Battle().CurrentBattleModeValue();
    // Red takes green's building and then the player's only one, which loses the battle.
    game.Capture(2, 1);
    game.Capture(0, 1);
    game.Press("_revengeButton");
    // A skipped video must leave the game over screen open, so the revenge can be asked for again.
    game.Press("skipAd");
    EXPECT_TRUE(game.IsOpen("BattleModeGameOverUi"));

    game.Press("_revengeButton");
    game.RunUntil([&] { return game.CanPress("finishAd"); });
    game.Press("finishAd");
    game.Run(0.5s);
    game.AwaitMatch();
    EXPECT_EQ(Battle().PlayerDescriptions()[1].pseudo, rival);
    EXPECT_EQ(Battle().CurrentBattleModeValue(), difficulty);
    // Had the places of the lost battle been kept, green's earlier fall would show. Counted
    // afresh, red gets 4, green 3 and yellow 2.
    for (const int id : {1, 2, 3}) game.Capture(id, 0);
    EXPECT_THAT(Positions(), ElementsAre(1, 4, 3, 2));
}

// Five wins in a row lead from 0.2 to about 0.26, 0.34, 0.44, 0.56 and 0.68: the step grows by
// 0.02 until it stays at 0.12.
TEST(Battle, StreaksMoveTheDifficultyFurtherAndItIsKept) {
    BattlePlaytest game(FourSides());
    float expected = 0.2f;
    for (const float step : {0.06f, 0.08f, 0.1f, 0.12f, 0.12f}) {
        game.hub().OnLevelCompleted();
        EXPECT_NEAR(Battle().CurrentBattleModeValue(), expected += step, 0.01);
        // Continues from the measured value, so small deviations do not add up over the five wins.
        expected = Battle().CurrentBattleModeValue();
    }
    game.Capture(0, 1);
    game.Press("_OnContinueButtonClicked");
    game.hub().OnLevelCompleted();

    game.Boot();
    // The loss takes off 0.08 and ends the streak, so the next win adds 0.06 again: about 0.68
    // becomes 0.66, and it survives the restart.
    EXPECT_NEAR(Battle().CurrentBattleModeValue(), expected - 0.08f + 0.06f, 0.0001);
}

TEST(BattlePools, RepeatOnlyWhenTooSmall) {
    Sandbox game;
    const PseudoPool names{{"Ann", "Bo", "Cyril"}};
    EXPECT_THAT(RandomizePseudo::GetRandomPseudos(&names, 3, false),
                testing::UnorderedElementsAreArray(names._strings));
    // Four names from a pool of three force a repeat, which is logged once; the request for three
    // above gave each name once.
    EXPECT_EQ(RandomizePseudo::GetRandomPseudos(&names, 4, false).size(), 4);
    EXPECT_EQ(game.Logged("Not enough element in PseudoPool to have no duplicate"), 1);
    EXPECT_EQ(names.GetRandomString(2, 5), "Ann");
    EXPECT_EQ(names.GetRandomString(5, -1), "");

    const FlagPool& flags = Asset<FlagPool>("battle/FlagPool");
    for (const int index : {-1, 1000}) EXPECT_EQ(flags.At(index), flags.At(0));
    // An index out of range gives the first flag. That no other flag equals the first is what
    // makes the comparison above meaningful.
    for (int index = 1; index < int(flags._flags.size()); ++index) EXPECT_NE(flags.At(index), flags.At(0)) << index;
}

/*
 * Checks that the lessons can be won by a player who does nothing but follow the pointing hand,
 * and that the tutorial popups stop the match and let it go on. FollowTheHand plays the part of
 * that player, while Remote flags choose which set of first levels is loaded. Time::Scale tells a
 * paused lesson, at 0, from a running one, at 1.
 */
#include "modes/onboarding/Onboarding.h"

#include <gmock/gmock.h>

#include "engine/render/Model.h"
#include "flow/GameManager.h"
#include "foundation/localisation/LocManager.h"
#include "match/board/Building.h"
#include "modes/onboarding/TutorialHand.h"
#include "modes/onboarding/TutorialManager.h"
#include "tests/support/LessonPupil.h"
#include "tests/support/MatchPlaytest.h"

TEST(Tutorials, EveryStepHasItsTextsAndAPicture) {
    Sandbox game;
    // Starts at 1 because the step with value 0 is not one that needs a text or picture.
    for (int step = 1; step < int(TutorialStep::COUNT); ++step) {
        const TutorialData* data = TutorialData::Of(TutorialStep(step));
        ASSERT_TRUE(data) << EnumName(TutorialStep(step));
        EXPECT_TRUE(LocManager::HasLoc(data->Title) && LocManager::HasLoc(data->Description)) << data->Title;
        EXPECT_TRUE(Model::Exists(data->TutorialImage)) << data->TutorialImage;
    }
}

TEST(FirstLevel, TeachesConnectingThenTheGoalThenRemindsOfCutting) {
    for (const bool variant : {false, true}) {
        Playtest game;
        game.Remote("newLevels100", variant).Boot();
        game.Run(1s);
        ASSERT_EQ(Scenes::ActiveName(), variant ? "Level_0_A" : "Level_0");
        EXPECT_TRUE(game.Shows("Connect"));
        EXPECT_EQ(Time::Scale(), 0);

        FollowTheHand(game, 5s);
        ASSERT_TRUE(game.RunUntil([&] { return game.Shows("Capture every tower to win!"); }));
        // The reminder comes within one second of the goal popup, then within 16 seconds of each
        // dismissal. A third of the way into each wait the game must be running, which shows that
        // the popup really closed and did not just stay up.
        for (const auto pause : {1s, 16s, 16s}) {
            game.Press("OnOkButtonClicked");
            game.Run(pause / 3.0);
            EXPECT_EQ(Time::Scale(), 1);
            ASSERT_TRUE(game.RunUntil([&] { return Time::Scale() == 0 && game.Shows("Cut"); }, pause));
        }

        // The third reminder is still open here; following the hand from this point has to win the
        // level.
        Autoplayer player(game);
        EXPECT_TRUE(FollowTheHand(game));
        EXPECT_EQ(game.hub().LevelProgress, 1);
    }
}

// One flag gives five lessons and the other three. After the last one the game must leave the
// lessons for the scene named "Scene" and report the onboarding as ended.
TEST(Onboarding, EveryLessonOfBothVariantsIsWonByFollowingTheHand) {
    for (const auto& [flag, lessons] : {std::pair{"OnboardingButtonPopup", 5}, {"OnboardingSmall", 3}}) {
        Playtest game;
        game.Remote(flag, true).Remote("MetaMode", 2).Remote("disableFS", true).Boot();
        for (int level = 0; level < lessons; ++level) {
            game.Run(1s);
            // Compares the beginning of the name only, as a scene may carry a suffix after it.
            ASSERT_THAT(Scenes::ActiveName(), testing::StartsWith(fmt::format("Level_{}_Onboarding", level)));
            ASSERT_TRUE(FollowTheHand(game, 70s)) << Scenes::ActiveName();
            // A hand still in the scene after the win means that steps of the lesson were left
            // unplayed.
            EXPECT_FALSE(FindInScene<TutorialHand>()) << "the script of " << Scenes::ActiveName() << " was cut short";
            game.hub().OnContinueButtonPressed();
        }
        game.Run(1s);
        EXPECT_EQ(Scenes::ActiveName(), "Scene");
        EXPECT_TRUE(game.hub().OnboardingEnded());
    }
}

// The shop's flag is on, so its absence between lessons is due to the onboarding and not to the
// configuration.
TEST(Onboarding, TheLessonsRunOnWithoutThePreLevelShop) {
    Playtest game;
    game.Remote("OnboardingButtonPopup", true).Remote("puShopFeedback", true).Remote("MetaMode", 2).Boot();
    for (int level = 0; level < 2; ++level) {
        game.Run(1s);
        ASSERT_THAT(Scenes::ActiveName(), testing::StartsWith(fmt::format("Level_{}_Onboarding", level)));
        ASSERT_TRUE(FollowTheHand(game, 70s));
        game.hub().OnContinueButtonPressed();
        game.Run(0.5s);
        EXPECT_FALSE(game.IsOpen("PowerShopUi"));
    }
}

TEST(Onboarding, HelpPausesTheLessonAndIsCounted) {
    Playtest game;
    game.Remote("OnboardingButtonPopup", true).Boot();
    for (int i = 0; i < 3; ++i) {
        game.Press("helpButton");
        EXPECT_EQ(Time::Scale(), 0);
        game.Press("OnOkButtonClicked");
    }
    EXPECT_EQ(FindInScene<Onboarding>()->OnboardingCount(), 3);
}

// The level has two things to explain, a tower of type 2 and a flying one. A match explains one of
// them, so the first two matches show one title each and the third shows none.
TEST(BuildingTutorials, HoldTheMatchUntilReadAndAreShownOnce) {
    const std::string level = R"({"buildings": [{"team": 1, "type": 2, "id": 0, "startScore": 5, "maxScore": 65},
                                               {"team": 2, "id": 1, "startScore": 5, "maxScore": 65, "isFlying": true}],
                                  "buildings_pos": [[0, 0, -5], [0, 0, 5]]})";
    Playtest game;
    game.Player("_tutorials", Json::NewArray());
    for (const char* title : {"Attack tower", "Winged tower"}) {
        game.StartMatch(5, level);
        game.Run(5s);
        EXPECT_TRUE(game.Shows(title));
        // The score is still at its start value after five seconds, so the popup held the match;
        // once it is read, three seconds are enough for growth.
        EXPECT_EQ(LevelManager::Instance()->buildings[0]->Score, 5);
        game.Press("OnOkButtonClicked");
        game.Run(3s);
        EXPECT_GT(LevelManager::Instance()->buildings[0]->Score, 5);
        game.Quit();
    }
    game.StartMatch(5, level);
    EXPECT_FALSE(game.IsOpen("TutorialUi"));
}

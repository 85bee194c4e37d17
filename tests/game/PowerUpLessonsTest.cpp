#include <gmock/gmock.h>

#include "match/levels/LevelSets.h"
#include "match/powerups/PowerUpData.h"
#include "modes/onboarding/TutorialManager.h"
#include "tests/support/Board.h"
#include "tests/support/SteadyPlayer.h"

// A player who comes to the power-ups late is taught one a match, the last to unlock first, and spends on each lesson
// only the power-up that it teaches. The meteorite that ends the red tower is then no longer used in the freeze
// lesson, which would have had nothing left to practise on.
TEST(PowerUpLessons, ComeOneAMatchAndSpendOnlyWhatEachTeaches) {
    Playtest game(Edition::Release);
    game.Preference("Pelloq.Cohort", "classic_menu").Player("currentLevel", 30).Boot();
    *LevelFile::Substitute = Board().Blue(40).Red(5).Neutral(2).Text();
    SteadyPlayer player(game);
    player.ReachTheMenu();

    const std::vector<std::string> order{"Freeze", "Shield", "Meteorite", "LevelUp"};
    for (size_t match = 1; match <= order.size(); ++match) {
        player.PlayAMatch();
        std::vector<std::string> learnt;
        for (const PowerUpData* power : PowerUpData::Power())
            if (TutorialManager::HasSeenTutorial(power->Tutorial())) learnt.push_back(power->powerId);
        EXPECT_THAT(learnt, testing::UnorderedElementsAreArray(order.begin(), order.begin() + int(match)))
            << "after match " << match;
    }
    for (const PowerUpData* power : PowerUpData::Power()) EXPECT_EQ(power->Quantity(), 2) << power->powerId;
}

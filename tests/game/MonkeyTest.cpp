/*
 * Plays seeded random deeds in each shipped cohort from three starting levels, failing on a logged
 * exception or an unreachable match, then relaunches to check what was kept.
 */
#include "tests/support/Monkey.h"

#include <gtest/gtest.h>

#include <numeric>

#include "flow/GameManager.h"

namespace {
std::vector<std::string> ShippedCohorts() {
    std::vector<std::string> names;
    for (const std::string& file : Content::List("cohorts")) names.push_back(Content::Stem(file));
    return names;
}

bool HasCaughtAnException(const Harness& game) {
    return std::ranges::count(game.log(), Log::Level::Exception, &Harness::LogLine::level) > 0;
}

class MonkeyTest : public testing::TestWithParam<std::string> {};
} // namespace

TEST_P(MonkeyTest, BreaksNothingAndCanAlwaysReachAMatchAgain) {
    // The sum starts at the seed times 10,000 and adds each character of the cohort's name: seed 1
    // with "ab" gives 10,195. The same seed and cohort therefore draw the same levels again.
    RandomGenerator dice(std::accumulate(GetParam().begin(), GetParam().end(), Monkey::Seed() * 10'000));
    // A newcomer, one for whom things are unlocking, and a rich old hand.
    for (const int level : {0, dice.Range(3, 15), dice.Range(15, 130)}) {
        SCOPED_TRACE(fmt::format("seed {}, from level {}", Monkey::Seed(), level));
        Playtest game(Edition::Release);
        game.setup.randomSeed = dice.Next();
        game.Preference("Pelloq.Cohort", GetParam());
        // Level 0 plants no progress at all; level 20 would start with 4,000 coins.
        if (level > 0)
            game.Player("currentLevel", level)
                .Player("highestLevelProgress", level)
                .Player("lives", 3)
                .Player("coins", level * level * 10);
        game.Launch();

        Monkey monkey(game, dice.Next());
        for (int deed = 1; deed <= 200; ++deed) {
            monkey.Act();
            // Checked after deeds 100 and 200; a failure ends the whole test, skipping the
            // remaining levels.
            if (deed % 100 == 0) ASSERT_TRUE(monkey.FindAMatch()) << monkey.Report();
            ASSERT_FALSE(HasCaughtAnException(game)) << monkey.Report();
        }
        game.Relaunch();
        game.Run(6s);
        EXPECT_EQ(game.Logged("damaged"), 0);
        EXPECT_GE(game.hub().Coins(), 0);
        EXPECT_GE(game.hub().Lives(), 0);
        EXPECT_GE(game.hub().LevelProgress, level);
    }
}

// The cohort's file stem becomes the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cohorts, MonkeyTest, testing::ValuesIn(ShippedCohorts()),
                         [](const auto& info) { return info.param; });

/*
 * Plays the daily challenge from the menu, and the boss in matches set up directly. DailyPlaytest
 * starts at level 16 with the feature on; a save built by Challenge is dated on the clock's own
 * day, so no new day replaces its hearts or reward at the start. Screens are walked through with
 * Choose, while Saved reads back what has reached the disk. The boss tests run a fixed board for
 * set times and compare tower scores and jump counts.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/WorldGraphics.h"
#include "flow/menu/Peeps.h"
#include "match/board/Avatar.h"
#include "match/board/BossAvatar.h"
#include "match/board/BuildingParts.h"
#include "match/levels/LevelSets.h"
#include "meta/customization/CustomizationManager.h"
#include "meta/daily/DailyChallengesManager.h"
#include "tests/support/MatchPlaytest.h"
#include "world/regions/RegionObject.h"

namespace {

/// The day on which the harness's clock starts.
constexpr int Today = 1801;

DailyChallengesManager& Daily() { return *DailyChallengesManager::Instance(); }

Json Challenge(std::string rewards, int hearts = 3) {
    return Json::NewObject({{"lastDayPlayed", Today}, {"heartsLeft", hearts}, {"rewards", rewards}});
}

/// The menu of a player who has reached the daily challenge.
class DailyPlaytest : public MatchPlaytest {
public:
    explicit DailyPlaytest(Board board)
        : MatchPlaytest(board.Level(16).Setting("dailyChallenge", true), Start::InTheMenu) {}

    // Waits for the control, presses it and lets 0.7 s pass before the next step. A failed ASSERT
    // returns from Choose alone; the test that called it goes on.
    void Choose(std::string_view control) {
        ASSERT_TRUE(RunUntil([&] { return CanPress(control); })) << control;
        Press(control);
        Run(0.7s);
    }
    void Open() { Choose("_OnDailyChallengeButtonpressed"); }
    /// What the next launch finds if the game is killed now.
    Json Saved() {
        Run(10s);
        return ReadJson("player_save.json")["_dailyChallengeSave"];
    }
};

} // namespace

TEST(DailyChallenge, AWinGrantsThePrizeOnceAndLastsUntilLocalMidnight) {
    DailyPlaytest game(Board().Blue(60).Red(1).Saved("_dailyChallengeSave", Challenge("Sword sword_axe")));
    // Local midnight is now 15:00 on the game's clock, so the 14:59:50 set below is 23:59:50 for
    // the player, ten seconds before the next day.
    game.clock.offset = TimeSpan::FromHours(9);
    game.Open();
    game.Choose("_OnPlayButtonPressed");
    EXPECT_EQ(Daily().BossSword, "sword_axe");
    ASSERT_TRUE(game.Autoplay());
    game.Choose("okButton");
    EXPECT_TRUE(PeepManager::HasPeep("Customization"));
    EXPECT_EQ(game.hub().LevelProgress, 16);
    EXPECT_EQ(game.Saved()["completed"], true);

    game.Boot();
    EXPECT_EQ(CustomizationManager::Instance()->SwordCustomization->equippedId, "sword_axe");
    game.clock.now = DateTime(2026, 1, 31, 14, 59, 50);
    game.Open();
    EXPECT_FALSE(game.CanPress("_OnPlayButtonPressed"));
    // The last digit is left out because Choose has already used up part of the ten seconds.
    EXPECT_TRUE(game.Shows("00:00:0"));
    game.Run(11s);
    EXPECT_TRUE(game.CanPress("_OnPlayButtonPressed"));
    EXPECT_TRUE(game.Shows("1,802"));
    EXPECT_EQ(Daily().HeartsLeft, 3);
    EXPECT_NE(Daily().Reward.value, "sword_axe");
    EXPECT_EQ(game.Saved()["lastDayPlayed"], Today + 1);
}

TEST(DailyChallenge, ALossKeepsTheHeartSpentUntilAVideoRefillsThem) {
    DailyPlaytest game(
        Board().Blue(1).Red(60).Brain(BuildingTeam::RED, 1, 1).Saved("_dailyChallengeSave", Challenge("Coins 200", 1)));
    game.Open();
    game.Choose("_OnPlayButtonPressed");
    ASSERT_TRUE(game.RunToTheEnd());
    EXPECT_TRUE(game.IsOpen("DailyChallengeUi"));
    EXPECT_FALSE(Daily().Completed);
    EXPECT_EQ(game.Saved()["heartsLeft"], 0);

    game.Boot();
    game.Open();
    EXPECT_TRUE(game.Shows("Refill"));
    for (const auto& [ending, hearts] : {std::pair{"skipAd", 0}, {"finishAd", 3}}) {
        game.Choose("_OnPlayButtonPressed");
        game.Choose(ending);
        EXPECT_EQ(game.Saved()["heartsLeft"], hearts);
    }

    *LevelFile::Substitute = Board().Blue(60).Red(1).Text();
    // Read before the match, so the 200 coins of the reward show as the difference. Hearts fall
    // from 3 to 2 although this match is won: playing costs the heart, not losing.
    const int coins = game.hub().Coins();
    game.Choose("_OnPlayButtonPressed");
    ASSERT_TRUE(game.Autoplay());
    EXPECT_EQ(game.hub().Coins(), coins + 200);
    EXPECT_EQ(Daily().HeartsLeft, 2);
}

TEST(DailyChallenge, EveryMenuSceneIsKeptOnBackingOutAndLeadsToAMatchWithALandscape) {
    struct Case {
        int metaMode;
        bool story;
    };
    for (const auto [metaMode, story] : {Case{0, false}, Case{1, false}, Case{2, false}, Case{2, true}}) {
        DailyPlaytest game(Board().Blue(9).Red(9).Setting("MetaMode", metaMode).Setting("StoryMode", story));
        SCOPED_TRACE(Scenes::ActiveName());
        // Belongs to the menu scene as it is now. If backing out loaded the scene afresh, the
        // object would be gone and the reference would test false.
        const Ref<Object> witness = Object::Create("Witness");
        game.Open();
        game.Choose("_OnBackButtonPressed");
        EXPECT_TRUE(witness);
        game.Open();
        game.Choose("_OnPlayButtonPressed");
        EXPECT_TRUE(FindInScene<BossAvatar>());
        EXPECT_TRUE(FindInScene<RegionObject>());

        game.Choose("_OnBackButtonPressed");
        game.Choose("_OnBackButtonPressed");
        EXPECT_TRUE(game.RunUntil([&] { return game.CanPress("_OnPlayButtonPressed"); }));
    }
}

TEST(DailyChallenge, DaysCountFromTheFirstAndAnEarlierDateWrapsIntoTheSet) {
    Playtest game;
    // The last minute of day 0. Day 1 takes the first level, so day n takes entry n - 1; for day 0
    // that is -1, which wraps to the last entry.
    game.clock.now = DateTime(2021, 2, 25, 23, 59);
    game.Remote("dailyChallenge", true).StartAtMenu(16);
    const auto& levels = Daily().Levels->LevelDatasReorder();
    EXPECT_EQ(Daily().GetTodaysNumber(), 0);
    EXPECT_EQ(Daily().GetTodaysLevel(), levels.back());

    // No new day has ever begun for this save, and yet the boss is dressed.
    game.hub().LoadMatch(EGameMode::DAILY_CHALLENGE);
    game.Run(1s);
    EXPECT_EQ(LevelManager::Instance()->buildings.size(), LevelLayout::Parse(levels.back().Load()).buildings.size());
    EXPECT_TRUE(FindInScene<BossAvatar>()->avatar->head);

    game.clock.now = DateTime(2021, 2, 26);
    EXPECT_EQ(Daily().GetTodaysLevel(), levels.front());
}

TEST(DailyChallenge, ASavedPrizeThatCannotBeGivenIsDrawnAgain) {
    // Each string fails in its own way: nothing at all, a category without an id, a word too many,
    // an unknown id, an amount that is no number. The save is dated today, so the new reward, and
    // 3 hearts in place of -1, come from checking the save and not from a new day.
    for (const char* rewards : {"", "Head", "Head head_cat x", "Head head_gone", "Coins many"}) {
        DailyPlaytest game(Board().Blue(9).Red(9).Saved("_dailyChallengeSave", Challenge(rewards, -1)));
        ASSERT_TRUE(Daily().RewardCategory()) << rewards;
        EXPECT_TRUE(Daily().RewardCategory()->itemsData.contains(Daily().Reward.value)) << rewards;
        EXPECT_EQ(Daily().HeartsLeft, 3);
    }
}

TEST(DailyChallenge, OffersCoinsToAPlayerWhoOwnsEverySkin) {
    DailyPlaytest game(Board().Blue(9).Red(9));
    for (Customization* category : CustomizationManager::Instance()->AllCustomizations)
        for (const std::string& id : category->GetAllItems()) category->Unlock(id);
    // Today's reward was drawn while there were still skins to win, so it takes a new day to draw
    // again.
    game.clock.now = game.clock.now + TimeSpan::FromDays(1);
    game.Open();
    EXPECT_EQ(game.Saved()["rewards"], "Coins 200");
}

TEST(Boss, BuildsUpItsOwnTowerFirstAndThenSmashesAnotherWithoutDecidingTheMatch) {
    MatchPlaytest game(Board().Blue(4).Red(6).Still().Mode(EGameMode::DAILY_CHALLENGE));
    game.Run(2s);
    const BossAvatar& boss = *FindInScene<BossAvatar>();
    // The boss adds 10 to its own tower on landing: 6 + 10.
    EXPECT_EQ(game.building(1).Score, 16);
    EXPECT_LT(glm::distance(boss.object().position(), game.building(1).GetTopPositionCalculated()), 0.01f);
    // Its tower's score is read over its head, not across its face.
    const auto onScreen = [](Vec3 world) { return Vec2(Camera::Main()->WorldToScreenPoint(world)); };
    const WorldLabel& score = *game.building(1).ui->counter;
    for (const Ref<Renderer>& part : boss.avatar->headParent->GetAllInChildren<Renderer>())
        EXPECT_GT(onScreen(score.object().TransformPoint(Vec3(score.offset, 0))).y,
                  onScreen(part->bounds().center()).y);

    // With 40% of the board the player gets 12.2 s, and then, with 20%, 13.6 s. The second jump finds no other tower.
    game.Run(23s);
    // At 25 s the two waits, 25.8 s together, have not run out, so the count is the landing at the
    // start plus the jump after the first wait. By 28 s the next jump has hit the blue tower for
    // 10: 4 - 10 = -6, which leaves it neutral.
    EXPECT_EQ(boss.jumpCount, 2);
    EXPECT_EQ(game.building(1).Score, 16);
    game.Run(3s);
    EXPECT_EQ(game.building(0).Score, -6);
    EXPECT_EQ(game.building(0).team, BuildingTeam::NONE);
    EXPECT_FALSE(game.referee().GameFinished);
}

TEST(Boss, ThePlayerWhoseLastTowerItRazesLosesWhenABotTakesTheRuin) {
    MatchPlaytest game(Board().Blue(4).Red(6).Still().Brain(BuildingTeam::RED, 1, 1).Mode(EGameMode::DAILY_CHALLENGE));
    ASSERT_TRUE(game.RunUntil([&] { return !game.referee().HasBuildings(BuildingTeam::BLUE); }, 40s));
    ASSERT_EQ(game.building(0).team, BuildingTeam::NONE);

    // The board was held still until now. Once towers update again the bot can take the neutral
    // ruin, and with that the match ends.
    game.referee().SetAllBuildingsCanUpdate(true);
    ASSERT_TRUE(game.RunToTheEnd(30s));
    EXPECT_TRUE(game.RunUntil([&] { return game.CanPress("_OnPlayButtonPressed"); }));
}

TEST(Boss, LeavesACapturedTowerAtOnceAndRestsOnceTheMatchIsDecided) {
    MatchPlaytest game(Board().Blue(20).Red(5).Red(5).Still().Mode(EGameMode::DAILY_CHALLENGE));
    game.Run(2s);
    const BossAvatar& boss = *FindInScene<BossAvatar>();
    // The red towers have ids 1 and 2, so 3 - first is the one the boss is not standing on: 2 for
    // 1, and 1 for 2.
    const int first = boss.building->id, other = 3 - first;
    game.Capture(first, 0);
    game.Run(2s);
    EXPECT_EQ(boss.building->id, other);
    EXPECT_EQ(game.building(other).Score, 15);

    // With the last red tower taken the match is decided, and the count stays at 2 through 20 s in
    // which the boss could have jumped again.
    game.Capture(other, 0);
    game.Run(20s);
    EXPECT_EQ(boss.jumpCount, 2);
}

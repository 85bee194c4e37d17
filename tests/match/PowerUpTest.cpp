/*
 * Takes the power-ups from the shop through their lessons to their effect on the board. Shop and
 * lesson tests set remote values and saved data on a Playtest before it starts, since these decide
 * what is unlocked, what is in stock and which lesson is due. Effect tests use PowerMatch, which
 * starts past all of that, and drop a power-up by dragging its control onto a building. Stock is
 * read back from PowerUpData after a drop to tell a use from a refusal.
 */
#include <gmock/gmock.h>

#include "economy/CoinContainerUi.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "flow/GameManager.h"
#include "flow/GameUi.h"
#include "flow/player/PlayerRegistry.h"
#include "match/board/Building.h"
#include "match/powerups/PowerBar.h"
#include "match/powerups/PowerShopUi.h"
#include "match/powerups/PowerUpData.h"
#include "modes/onboarding/TutorialManager.h"
#include "tests/support/MatchPlaytest.h"

using enum BuildingTeam;

namespace {
/// A match late enough for every power-up.
struct PowerMatch : MatchPlaytest {
    // Freeze is the last of the four to unlock, at level 16, so level 20 has them all.
    explicit PowerMatch(Board board) : MatchPlaytest(board.Setting("puShopFeedback", true).Level(20)) { Run(1s); }

    void Drop(const std::string& power, int id) {
        // Aims one unit above the building's base and projects that through the main camera, so
        // the match must be running and the camera in place.
        DragControl(power, Camera::Main()->WorldToScreenPoint(building(id).position() + Axis::Up));
    }
};

Json Entries(std::vector<std::string> entries) { return ToJson(entries); }
// Find's result is used without a check, so the name must be that of an existing power-up, spelled
// exactly.
int Stock(const char* power) { return PowerUpData::Find(power)->Quantity(); }
} // namespace

TEST(Meteorite, NeutralisesABuildingOnlyWhenItsScoreIsUsedUp) {
    struct Case {
        int score, scoreAfter;
        BuildingTeam teamAfter;
    };
    // The meteorite takes 10 points. 7 stops at 0 and does not go to -3, 10 is used up exactly and
    // also loses its owner, and 11 keeps 1 point and stays red.
    for (auto [score, scoreAfter, teamAfter] : {Case{7, 0, NONE}, Case{10, 0, NONE}, Case{11, 1, RED}}) {
        PowerMatch game(Board().Blue(20).Red(score).Still());
        // Being immortal does not protect a building from the meteorite.
        game.building(1).SetImmortal(true);
        game.Drop("Meteorite", 1);
        game.Run(1s);
        EXPECT_EQ(game.building(1).Score, scoreAfter) << "from " << score;
        EXPECT_EQ(game.building(1).team, teamAfter) << "from " << score;
    }
}

TEST(PowerUps, WorkOnlyOnTheirTargetsAndWearOff) {
    PowerMatch game(Board().Blue(50).Red(5).Neutral(5).Still());
    // Each pair is a wrong target: Freeze on an own and on a neutral building, Shield on an enemy,
    // LevelUp on a neutral one and Meteorite on an own one. A refused drop must leave the starting
    // stock of 3 as it was.
    for (auto [power, id] : {std::pair{"Freeze", 0}, {"Freeze", 2}, {"Shield", 1}, {"LevelUp", 2}, {"Meteorite", 0}}) {
        game.Drop(power, id);
        EXPECT_EQ(Stock(power), 3) << power << " on " << id;
    }
    for (auto [power, id] : {std::pair{"Freeze", 1}, {"Shield", 0}, {"LevelUp", 0}}) game.Drop(power, id);
    game.Run(2s);
    EXPECT_TRUE(game.building(1).Frozen && game.building(0).Immortal);
    EXPECT_EQ(game.building(0).Score, 65);
    // The drag ends on a building, so the board's own cursor could take it for a gesture. No line
    // may come of it.
    EXPECT_EQ(game.building(0).ConnectionCount(), 0) << "the drag fell through to the board";

    // The same drops again while the first ones still hold: 1 is frozen, 0 is shielded and already
    // raised to 65. They can add nothing, so the stock stays at the 2 left by the first round.
    for (auto [power, id] : {std::pair{"Freeze", 1}, {"Shield", 0}, {"LevelUp", 0}}) {
        game.Drop(power, id);
        EXPECT_EQ(Stock(power), 2) << power << " was spent twice";
    }
    game.Run(9s);
    // About 11 seconds after the first drops the shield has worn off and the freeze has not; it
    // ends within the next 5.
    EXPECT_TRUE(game.building(1).Frozen && !game.building(0).Immortal);
    game.Run(5s);
    EXPECT_FALSE(game.building(1).Frozen);
}

TEST(PowerUps, AUseTakesExactlyOneAndNoneIsLeftToUseAtZero) {
    PowerMatch game(Board().Blue(5).Red(60).Still());
    game.hub().PlayerRegistry()->AddPowerUp("Meteorite", 20);
    game.Drop("Meteorite", 1);
    // 3 at the start, 20 added and 1 used make 22.
    EXPECT_EQ(Stock("Meteorite"), 22);

    // A stock below zero must count as none too, which a check for exactly 0 would miss.
    PowerUpData::Find("Shield")->SetQuantity(-1);
    game.Drop("Shield", 0);
    game.Run(1s);
    EXPECT_FALSE(game.building(0).Immortal);
}

TEST(PowerUps, TakeRemoteValuesAndSkipMalformedOnes) {
    Playtest game;
    // For one id the later entry wins, so 300 and then 250 gives 250. The last three must not
    // change that: a value that is no number, an entry without a value, and an id in the wrong
    // case.
    game.Remote("PowerUpShopDatas", "cost", Entries({"Shield=300", "Shield=250", "Shield=lots", "Shield", "shield=1"}));
    // This brings Freeze down from level 16 to 1. At level 3 the other three are still locked, so
    // it is the only one in the list.
    game.Remote("PowerUpShopDatas", "levelRequiredToUnlock", Entries({"Freeze=1"})).StartAtMenu(3);
    EXPECT_EQ(PowerUpData::Find("Shield")->currentShopDatas.cost, 250);
    EXPECT_EQ(game.Logged("was skipped"), 2);
    EXPECT_THAT(PowerUpData::GetUnlockedPowerUps(), testing::ElementsAre(PowerUpData::Find("Freeze")));
}

TEST(PowerUpTable, GivesTheFirstLineOneChanceMoreThanItsWeight) {
    Sandbox game;
    // The weights 0, 5 and 1 add up to 6. Drawing 0 to 5 and taking the first line whose running
    // total (0, 5, 6) reaches the draw gives Freeze one chance in six, Shield five, and LevelUp
    // none.
    const PowerUpTableData table{{{"Freeze", 1, 0}, {"Shield", 1, 5}, {"LevelUp", 1, 1}}};
    std::map<std::string, int> drops;
    for (int i = 0; i < 600; ++i) ++drops[table.Drop()->powerData];
    // One sixth of 600 is 100, with a standard deviation of about 9, so a margin of 35 leaves room
    // for any ordinary seed.
    EXPECT_NEAR(drops["Freeze"], 100, 35);
    EXPECT_EQ(drops["LevelUp"], 0);
    // An empty table gives null, so a caller that can't rule that out has to check before using
    // the result.
    EXPECT_EQ(PowerUpTableData().Drop(), nullptr);
}

TEST(PowerShop, SellsForCoinsThenForAVideoAndLeadsIntoTheLevel) {
    Playtest game;
    game.Remote("PowerUpShopDatas", "rvShopPuQuantity", Entries({"LevelUp=20"}));
    game.Remote("puShopFeedback", true).Player("coins", 100).StartAtMenu(5);
    game.Press("_OnPlayButtonPressed");
    // All 100 coins go on the first LevelUp. From here on the same button offers a video instead.
    game.Press("LevelUp");
    EXPECT_EQ(Stock("LevelUp"), 4);
    EXPECT_EQ(game.hub().Coins(), 0);
    EXPECT_FALSE(game.CanPress("Freeze"));

    game.Press("LevelUp");
    game.Press("skipAd");
    // A skipped video gives nothing; the stock is still the 4 from the purchase.
    EXPECT_EQ(Stock("LevelUp"), 4);
    game.Press("LevelUp");
    ASSERT_TRUE(game.RunUntil([&] { return game.CanPress("finishAd"); }));
    game.Press("finishAd");
    game.Run(0.5s);
    // The video is worth 20 by the remote value, but the shop shows +5 and then Full, so the gift
    // is cut to the room that is left above 4. AddPowerUp has no such limit: another test reaches
    // 23 with it.
    EXPECT_TRUE(game.Shows("+5") && game.Shows("Full"));
    // A full stock has no price, and so no coin beside it.
    for (const Ref<PowerButtonShop>& item : FindAllInScene<PowerButtonShop>())
        EXPECT_EQ(item->_PriceIcon->activeInHierarchy(), item->_Price->text != "Full") << item->_Price->text;

    game.Press("_ContinueButton");
    game.Run(1s);
    EXPECT_EQ(Scenes::ActiveName(), "JSONLevels");
}

TEST(PowerUpTutorial, HoldsTheMatchUntilUsedAndWaitsWhileItCouldNotBe) {
    const std::string level = Board().Blue(10).Red(30).Text()->text;
    Playtest game;
    game.Remote("puShopFeedback", true).Player("_tutorials", Entries({"POWERUP_DOUBLE"}));
    // Level 8 is past the meteorite's level and the lesson before it is marked as seen, so only
    // the empty stock can keep this lesson from opening.
    game.Remote("PowerUpShopDatas", "quantityAtStart", Entries({"Meteorite=0"})).StartMatch(8, level);
    game.Run(1s);
    EXPECT_FALSE(game.IsOpen("TutorialUi"));

    game.hub().PlayerRegistry()->AddPowerUp("Meteorite", 1);
    // The lesson is looked for when a match starts, so the level is left and entered again now
    // that there is something to practise with.
    game.Quit();
    game.StartMatch(8, level);
    game.Press("OnOkButtonClicked");
    game.Run(5s);
    Building& enemy = *LevelManager::Instance()->buildings[1];
    // Five seconds have passed and the enemy has not grown by a point: the match is held. Closing
    // the first window does not count as having seen the lesson either.
    EXPECT_EQ(enemy.Score, 30);
    EXPECT_TRUE(game.IsOpen("PowerUpTutorialView"));
    EXPECT_FALSE(TutorialManager::HasSeenTutorial(TutorialStep::POWERUP_METEOR));

    game.DragControl("Meteorite", Camera::Main()->WorldToScreenPoint(enemy.position() + Axis::Up));
    game.Run(5s);
    // The hit takes 30 down to 20. A score above 20 shows that the enemy is growing again, and one
    // below 30 that the meteorite landed.
    EXPECT_THAT(enemy.Score, testing::AllOf(testing::Gt(20), testing::Lt(30)));
    EXPECT_FALSE(game.IsOpen("PowerUpTutorialView"));
    EXPECT_TRUE(TutorialManager::HasSeenTutorial(TutorialStep::POWERUP_METEOR));
}

TEST(PowerUpTutorial, LetsTheMatchGoOnWhenNothingIsLeftToPractiseOn) {
    Playtest game;
    game.Remote("puShopFeedback", true)
        .Player("_tutorials", Entries({"POWERUP_DOUBLE", "POWERUP_METEOR", "POWERUP_SHIELD"}));
    game.StartMatch(16, Board().Blue(10).Red(5).Text()->text);
    game.Press("OnOkButtonClicked");
    game.Run(2s);
    ASSERT_TRUE(game.IsOpen("PowerUpTutorialView"));

    // Freeze is the lesson here, but the meteorite can be used too. It takes all 5 points of the
    // only enemy, which leaves Freeze no target.
    game.DragControl("Meteorite", Gestures::PointOn(*LevelManager::Instance()->buildings[1]));
    game.Run(5s);
    EXPECT_FALSE(game.IsOpen("PowerUpTutorialView"));
    EXPECT_GT(LevelManager::Instance()->buildings[0]->Score, 10);
    // The lesson closes without being marked as seen, since the player has not used the power-up.
    EXPECT_FALSE(TutorialManager::HasSeenTutorial(TutorialStep::POWERUP_FREEZE));
}

// A narrow window makes the camera back off far to fit the board in. The freeze must still land on the tower at the
// back, or its lesson would hold the match for good.
TEST(PowerUpTutorial, EndsWhenThePowerUpLandsOnTheFarthestTowerOfAnyScreen) {
    for (const Vec2i& size : {Vec2i(540, 960), Vec2i(540, 1800)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        EngineSetup setup = GameSetup(Edition::Development);
        // The size goes in before the game starts, so the camera frames the board for this window
        // from the beginning.
        setup.screenSize = size;
        Playtest game(setup);
        game.Remote("puShopFeedback", true)
            .Player("_tutorials", Entries({"POWERUP_DOUBLE", "POWERUP_METEOR", "POWERUP_SHIELD"}));
        game.StartMatch(16, Board().Blue(10).Red(5).At(0, 9).Text()->text);
        game.Press("OnOkButtonClicked");
        game.Run(2s);
        ASSERT_TRUE(game.IsOpen("PowerUpTutorialView"));

        Building& enemy = *LevelManager::Instance()->buildings[1];
        game.DragControl("Freeze", Gestures::PointOn(enemy));
        game.Run(1s);
        EXPECT_TRUE(enemy.Frozen);
        EXPECT_FALSE(game.IsOpen("PowerUpTutorialView"));
        EXPECT_TRUE(TutorialManager::HasSeenTutorial(TutorialStep::POWERUP_FREEZE));
        // A closed window is not enough: the buildings must be updating again as well.
        EXPECT_TRUE(LevelManager::Instance()->buildings[0]->CanUpdate) << "the board is still held";
    }
}

TEST(PowerUps, AreEachBoughtTaughtAndDroppedAtTheLevelThatUnlocksThem) {
    struct Case {
        const char* id;
        int level;
        BuildingTeam target;
    };
    Playtest game;
    game.Remote("puShopFeedback", true);
    for (auto [id, level, team] :
         {Case{"LevelUp", 4, BLUE}, {"Meteorite", 7, RED}, {"Shield", 11, BLUE}, {"Freeze", 16, RED}}) {
        SCOPED_TRACE(id);
        // Leaving the previous match first lets the new saved data be in place when the game
        // starts at the next level.
        game.Quit();
        game.Player("_tutorials", Entries({})).Player("coins", 150).StartAtMenu(level);
        game.Press("_OnPlayButtonPressed");
        game.Press(id);
        // The starting 3 and the one just bought. The drop below takes it back to 3.
        EXPECT_EQ(Stock(id), 4);
        game.Press("_ContinueButton");
        game.Run(2s);
        // The level may have a new kind of building to introduce first.
        while (game.IsOpen("TutorialUi")) game.Press("OnOkButtonClicked"), game.Run(1s);
        ASSERT_TRUE(game.IsOpen("PowerUpTutorialView"));

        const auto& buildings = LevelManager::Instance()->buildings;
        // These are the game's own levels, where the order of the buildings isn't fixed, so the
        // target is the first one of the right team.
        const auto target = std::ranges::find_if(buildings, [&](const auto& each) { return each->team == team; });
        ASSERT_NE(target, buildings.end());
        game.DragControl(id, Gestures::PointOn(**target));
        game.Run(1s);
        EXPECT_EQ(Stock(id), 3);
        EXPECT_TRUE(TutorialManager::HasSeenTutorial(PowerUpData::Find(id)->Tutorial()));
    }
}

TEST(CoinCounter, CountsUpAsTheCoinsLandAndReusesThem) {
    Playtest game;
    game.Player("coins", 1'200'000).StartAtMenu();
    const auto counter = game.ui().coinContainerUi();
    const int idle = counter->object().childCount();
    counter->AnimateAmound({270, 480, 0}, 1'200'000, 1'201'000);
    game.hub().ChangeCoinBalance(1000);
    game.Run(1s);
    // The wallet has the 1000 coins already, but the counter waits for the flying coins to land
    // before it moves.
    EXPECT_TRUE(game.Shows("1,200,000"));
    // 100 coins fly for the 1000, each as a child of the counter. A second later they must be gone
    // from it again, or each reward would leave 100 more behind.
    EXPECT_EQ(counter->object().childCount(), idle + 100);
    game.Run(1s);
    EXPECT_TRUE(game.Shows("1,201,000"));
    EXPECT_EQ(counter->object().childCount(), idle);
}

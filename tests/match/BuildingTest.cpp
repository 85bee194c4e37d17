/*
 * Buildings are put through growth, connections, arrivals, capture and freezing, and both their
 * state and what they show are checked. Most boards are Still, so that scores change by the test's
 * own doing: SetScore sets one directly, while Send and Capture go through units or a change of
 * owner. Many tests carry one board through several steps, where each expectation rests on what
 * the earlier steps left behind, so their order matters.
 */
#include "engine/effects/Ribbon.h"
#include "engine/physics/Collider.h"
#include "engine/ui/WorldGraphics.h"
#include "match/board/Avatar.h"
#include "match/board/BuildingAttachment.h"
#include "match/board/BuildingConnectionLine.h"
#include "match/board/BuildingParts.h"
#include "match/board/Layers.h"
#include "tests/support/MatchPlaytest.h"

using enum BuildingTeam;
using enum BuildingType;

namespace {
// Goes through IncreaseScore with the difference, which may be negative (from 20 to 5 it is -15),
// rather than writing Score, so that slots, counter and floors follow.
void SetScore(Building& building, int score) {
    building.IncreaseScore(score - building.Score);
    building.RefreshHeight(false);
}

// Needs a building with at least one line; at(0) throws otherwise.
Vec3 EndOfLine(const Building& building) { return building.ConnectionLines().at(0)->lr->positions.back(); }
} // namespace

TEST(Building, GrowsUntilItIsConnectedAndThenSendsInTurn) {
    MatchPlaytest game(Board().Blue(20).Red(60).Neutral(60).Green(20));
    game.building(3).SetFreeze(true);
    game.Run(10s);
    // Ten seconds are worth 7 points: 20 becomes 27, and 60 stops at the limit of 65. Neutral and
    // frozen buildings do not grow.
    EXPECT_EQ(game.building(0).Score, 27);
    EXPECT_EQ(game.building(1).Score, 65);
    EXPECT_EQ(game.building(2).Score, 60);
    EXPECT_EQ(game.building(3).Score, 20);

    game.Connect(0, 2);
    game.Connect(0, 3);
    EXPECT_FLOAT_EQ(game.building(0).GetGrowthTickRate(), 1.77f);
    game.Run(10s);
    // No more units set out from here on, and the 4 s let those under way arrive. The 18 sent
    // split evenly, 9 to each target, while the sender's own score stays at 27.
    game.building(0).CanUpdate = false;
    game.Run(4s);
    EXPECT_EQ(game.building(0).Score, 27);
    EXPECT_EQ(game.building(2).Score, 60 - 9);
    EXPECT_EQ(game.building(3).Score, 20 - 9);
}

TEST(Building, SlotsFollowTheScoreButNoConnectionIsDropped) {
    MatchPlaytest game(Board().Blue(9).Red(9).Neutral(9).Neutral(9).Still());
    Building& blue = game.building(0);
    // The slots step up at 10 and at 30. Every round asks for all three targets again, so this
    // also shows that asking twice for a connection adds none.
    for (const auto& [score, slots] : {std::pair{9, 1}, {10, 2}, {29, 2}, {30, 3}}) {
        SetScore(blue, score);
        for (const int id : {1, 2, 3}) blue.AttemptConnectTo(game.building(id));
        EXPECT_EQ(blue.ConnectionCount(), slots) << "at " << score;
    }

    SetScore(blue, 5);
    EXPECT_EQ(blue.ConnectionCount(), 3);
    EXPECT_EQ(blue.ui->connectionFills[0]->color, blue.ui->color);
    // The markers follow the slots, not the lines: at a score of 5 there is one slot, though three
    // connections still stand.
    EXPECT_FALSE(blue.ui->connectionFills[1]->isLive());
    blue.AttemptDisconnectFrom(game.building(1));
    // Two connections are left for one slot, so the one given up cannot be had back.
    EXPECT_FALSE(blue.AttemptConnectTo(game.building(1)));
}

TEST(Building, AnArrivingUnitCountsByItsKind) {
    struct Case {
        BuildingType kind;
        BuildingTeam owner;
        int score, scoreAfter;
        BuildingTeam ownerAfter;
    };
    MatchPlaytest game(Board().Blue(20).Neutral(5).Red(5).Still());
    Building& target = game.building(1);
    // A friend with a shield adds 2, and an enemy with a sword takes 2. Nothing passes 65 or falls
    // below 0. Reaching 0 does not change the owner (RED at 1 stays RED); the next enemy to arrive
    // at 0 does, and the score remains 0.
    for (const Case& c : {Case{REGULAR, BLUE, 5, 6, BLUE},
                          {DEFENSE, BLUE, 5, 7, BLUE},
                          {ATTACK, BLUE, 5, 6, BLUE},
                          {ATTACK_AND_DEFENSE, BLUE, 64, 65, BLUE},
                          {REGULAR, RED, 1, 0, RED},
                          {DEFENSE, RED, 5, 4, RED},
                          {ATTACK_AND_DEFENSE, NONE, 5, 3, NONE},
                          {REGULAR, NONE, 0, 0, BLUE},
                          {ATTACK, RED, 0, 0, BLUE}}) {
        SCOPED_TRACE(fmt::format("{} at {} {}", EnumName(c.kind), EnumName(c.owner), c.score));
        game.building(0).buildingType = c.kind;
        game.Send(0, 1);
        // It is judged by the owner at its arrival.
        game.Run(1s);
        target.SetTeam(c.owner);
        SetScore(target, c.score);
        game.Run(2s);
        EXPECT_EQ(target.Score, c.scoreAfter);
        EXPECT_EQ(target.team, c.ownerAfter);
    }
}

TEST(Building, FriendsSendOneWayAndEnemiesMeetHalfway) {
    MatchPlaytest game(Board().Blue(5).Red(5).Blue(5).Still());
    Building &blue = game.building(0), &red = game.building(1), &ally = game.building(2);
    ally.AttemptConnectTo(blue);
    blue.AttemptConnectTo(ally);
    // Between friends the later order wins: blue's connection removes the one coming from ally.
    EXPECT_EQ(ally.ConnectionCount(), 0);

    blue.DisconnectAll();
    blue.AttemptConnectTo(red);
    red.AttemptConnectTo(blue);
    // The buildings stand at z = -7 and z = 7, so the lines meet at 0. Once freezing takes blue's
    // line away, red's reaches all the way to -7.
    EXPECT_EQ(EndOfLine(blue).z, 0);
    EXPECT_EQ(EndOfLine(red).z, 0);
    blue.SetFreeze(true);
    EXPECT_EQ(EndOfLine(red).z, -7);
    EXPECT_FALSE(blue.AttemptConnectTo(red));
    // Four connections were made, the refused one not counting. The three cuts are ally's replaced
    // line, DisconnectAll and the freeze.
    EXPECT_EQ(game.referee().ConnectionsCount(), 4);
    EXPECT_EQ(game.referee().CutsCount(), 3);
}

TEST(Building, WallsStopWalkersAndBuildingsStopEveryone) {
    MatchPlaytest game(
        Board().Blue(5).At(-4, -7).Red(5).At(-4, 2).Blue(5).At(4, -7).Flying().Red(5).At(4, 2).Red(5).At(4, 8).Wall(
            0, -2, 12));
    // The wall lies between the buildings at z = -7 and those at z = 2. Reach depends on the
    // sender: the flying 2 gets over to 3, but 3, on foot, cannot get back. Building 4 is hidden
    // from 2 by building 3, which stands in the straight line between them.
    EXPECT_THAT(game.building(0).GetBuildingsInReach(), testing::ElementsAre(&game.building(2)));
    EXPECT_TRUE(game.building(2).CanReachBuilding(game.building(3)));
    EXPECT_FALSE(game.building(3).CanReachBuilding(game.building(2)));
    EXPECT_FALSE(game.building(2).CanReachBuilding(game.building(4)));

    game.Connect(2, 3);
    const auto& arch = game.building(2).ConnectionLines().at(0)->lr->positions;
    ASSERT_EQ(arch.size(), 10u);
    EXPECT_GT(arch[5].y, 1);
}

TEST(Building, OneFloorLingersAfterALoss) {
    MatchPlaytest game(Board().Blue(5).Red(5).Still());
    Building& blue = game.building(0);
    // The numbers fit one floor for every 6 points, plus one that stays after a loss. So 12 shows
    // 2 floors on the way up but 3 coming down from 18, and 0 still shows 1. The order of the
    // pairs is part of the test.
    for (const auto& [score, floors] :
         {std::pair{5, 0}, {12, 2}, {18, 3}, {12, 3}, {11, 2}, {17, 2}, {0, 1}, {65, 10}}) {
        SetScore(blue, score);
        game.Run(0.3s);
        ASSERT_EQ(std::ssize(blue.mids), floors) << "at " << score;
        if (floors == 0) continue;
        EXPECT_NEAR(blue.GetTopPosition().y, blue.mids.back()->GetTopPosition().y, 1e-3);
        EXPECT_NEAR(blue.boxCol->bounds().max.y, blue.GetTopPosition().y, 1e-3);
    }
}

TEST(Building, TheCounterShowsScoreMaximumOrMystery) {
    MatchPlaytest game(Board().Blue(64).Red(5).Neutral(9).Mystery().Still());
    Building &blue = game.building(0), &mystery = game.building(2);
    EXPECT_EQ(blue.ui->counter->text, "64");
    blue.TopUp();
    EXPECT_EQ(blue.ui->counter->text, "<size=65%>MAX");
    EXPECT_TRUE(blue.HasCrownToCollect());
    SetScore(blue, 64);
    game.Run(1s);
    EXPECT_FALSE(blue.HasCrownToCollect());

    EXPECT_EQ(mystery.ui->counter->text, "<size=150%>?");
    EXPECT_FALSE(mystery.ui->connectionsContainer->activeSelf());
    game.Capture(2, 1);
    game.Step();
    EXPECT_EQ(mystery.ui->counter->text, "0");
    EXPECT_TRUE(mystery.ui->connectionsContainer->activeSelf());
    EXPECT_FALSE(mystery.object().GetInChildren<BuildingAttachmentMystery>(true));
}

TEST(Building, ReusesItsIceAndReactsOnlyOnce) {
    MatchPlaytest game(Board().Blue(5).Red(5).Still());
    Building& red = game.building(1);
    // Freezing a second time must bring back the first ice rather than add another.
    for (const bool frozen : {true, false, true}) red.SetFreeze(frozen);
    EXPECT_EQ(red.object().GetAllInChildren<BuildingAttachmentIce>(true).size(), 1u);

    red.ShowReaction("icons/heart");
    EXPECT_TRUE(red._reactionEmojiSprite->isLive());
    // Long enough for the first reaction to be gone, so a live sprite afterwards could only come
    // from the second call.
    game.Run(2s);
    red.ShowReaction("icons/heart");
    EXPECT_FALSE(red._reactionEmojiSprite->isLive());
}

TEST(BuildingCapturedTrigger, FiresOnceAndOpensNewWays) {
    MatchPlaytest game(Board().Blue(5).Red(5).Neutral(5).Wall(0, 0, 2).Still());
    const auto trigger = Object::Create("Gate").Add<BuildingCapturedTrigger>();
    trigger->buildingToBeCaptured = game.building(2);
    int fired = 0;
    trigger->captureEvent.Add(game, [&] {
        ++fired;
        // Switching off the wall's collider is what opens the way from blue to red. Reach goes
        // from 1 building to 2, which shows that it is worked out afresh after the capture.
        for (const auto& box : FindAllInScene<BoxCollider>())
            if (box->object().layer() == Layers::Wall) box->SetEnabled(false);
    });
    game.Step();
    EXPECT_EQ(game.building(0).GetBuildingsInReach().size(), 1u);

    game.Capture(2, 0);
    game.Capture(2, 1);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(game.building(0).GetBuildingsInReach().size(), 2u);
}

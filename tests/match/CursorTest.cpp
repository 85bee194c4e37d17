/*
 * Drags a finger over small boards and checks which lines between buildings come of it, then tests
 * the segment crossing functions by themselves. Connect and Drag play whole gestures, while
 * Pointer sends single phases, so that a test can change the board or add a finger between Down
 * and Up. Buildings are numbered from 0 in the order in which the Board lists them.
 */
#include "engine/effects/Ribbon.h"
#include "match/input/Cursor.h"
#include "match/input/LineHelper.h"
#include "tests/support/MatchPlaytest.h"

using enum PointerEvent::Phase;
using Gestures::OnScreen;
using Gestures::PointOn;

TEST(Cursor, ConnectsOnlyFromThePlayersBuildingsToOthers) {
    MatchPlaytest game(Board().Blue(15).Red(15).Neutral(5).Neutral(5).Still());
    game.Connect(1, 0);
    game.Connect(2, 0);
    game.Connect(0, 0);
    game.Drag(PointOn(game.building(0)), OnScreen({3, 0, -2}));
    EXPECT_EQ(game.referee().ConnectionsCount(), 0);

    // The repeated 1 adds no second line, and building 3 is refused: a score of 15 holds two lines
    // here, while the 30 of the next test allows three.
    for (const int to : {1, 1, 2, 3}) game.Connect(0, to);
    EXPECT_THAT(game.building(0).ConnectedBuildings(), testing::ElementsAre(&game.building(1), &game.building(2)));
}

TEST(Cursor, OneSwipeCutsEveryOwnLineThatItCrosses) {
    MatchPlaytest game(Board().Blue(30).Red(30).Neutral(5).Neutral(5).Still());
    for (const int to : {1, 3, 2}) game.Connect(0, to);
    // The pointer can't give orders to a red building, so its line is made directly. The swipe
    // must leave it standing.
    game.building(1).AttemptConnectTo(game.building(0));
    game.Drag(OnScreen({5, 0, -2}), OnScreen({-1, 0, -2}), 1);
    EXPECT_THAT(game.building(0).ConnectedBuildings(), testing::ElementsAre(&game.building(2)));
    EXPECT_EQ(game.building(1).ConnectionCount(), 1);
}

TEST(Cursor, TheLineTurnsRedWhereNoConnectionCanBeMade) {
    MatchPlaytest game(Board().Blue(5).Red(5).Neutral(5).Wall(0, 0, 3).Still());
    const auto isRedOver = [&](int id) {
        game.Pointer(Move, PointOn(game.building(id)));
        return game.referee().cursor->fromToLine->material().color() == Color{0.8f, 0.2f, 0.2f, 1};
    };
    game.Pointer(Down, PointOn(game.building(0)));
    EXPECT_TRUE(isRedOver(1));
    EXPECT_FALSE(isRedOver(2));
    // Building 2 was a good target a moment ago. Freezing the source in mid-drag must turn the
    // line red on the next Move, so the answer can't be settled at Down.
    game.building(0).SetFreeze(true);
    EXPECT_TRUE(isRedOver(2));
}

TEST(Cursor, ASecondFingerNeitherStartsNorEndsAGesture) {
    MatchPlaytest game(Board().Blue(15).Red(5).Neutral(5).Still());
    game.Pointer(Down, PointOn(game.building(0)));
    game.Pointer(Move, PointOn(game.building(2)));
    game.Pointer(Down, PointOn(game.building(1)), 1);
    game.Pointer(Up, PointOn(game.building(1)), 1);
    EXPECT_EQ(game.building(0).ConnectionCount(), 0);
    game.Pointer(Up, PointOn(game.building(2)));
    EXPECT_THAT(game.building(0).ConnectedBuildings(), testing::ElementsAre(&game.building(2)));
}

TEST(Cursor, ABuildingLostDuringTheDragTakesNoOrder) {
    MatchPlaytest game(Board().Blue(5).Red(5).Blue(5).Still());
    game.Pointer(Down, PointOn(game.building(0)));
    game.Capture(0, 1);
    game.Pointer(Up, PointOn(game.building(2)));
    EXPECT_EQ(game.building(0).ConnectionCount(), 0);
}

// The fixed segment runs from (0, 0) to (4, 0). One that starts on its end at (4, 0) counts, one
// at x = 5 passes beyond it, and one lying along it from 1 to 3 does not count, although they
// share points.
TEST(LineHelper, TouchingCountsAndParallelDoesNot) {
    struct Case {
        Vec2 from, to;
        bool crosses;
    };
    for (const auto& [from, to, crosses] : {Case{{2, -1}, {2, 1}, true},
                                            {{2, 1}, {2, -1}, true},
                                            {{4, 0}, {4, 3}, true},
                                            {{5, -1}, {5, 1}, false},
                                            {{2, 1}, {2, 3}, false},
                                            {{1, 0}, {3, 0}, false}}) {
        Vec2 point;
        EXPECT_EQ(LineHelper::FasterDoesIntersect({0, 0}, {4, 0}, from, to), crosses) << from.x << ", " << from.y;
        EXPECT_EQ(LineHelper::DoesIntersect({0, 0}, {4, 0}, from, to, point), crosses) << from.x << ", " << from.y;
    }
}

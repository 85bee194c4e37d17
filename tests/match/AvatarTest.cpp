/*
 * Units are sent between the buildings of small boards, and the tests check what becomes of them:
 * duels, shields, passing on, pooling and coins. A building's place in the Board is the id that
 * building() and Send(from, to) take. Game time passes in Run, Step and RunUntil, so a test sends
 * first and then runs long enough for the units to meet or arrive. The game's own search for an
 * opponent is held against a plain one written out here, on a busy board and on the mixed one of
 * Melee.
 */
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "match/board/Avatar.h"
#include "match/board/Coin.h"
#include "tests/support/BusyBoard.h"
#include "tests/support/MatchPlaytest.h"

using enum BuildingType;

namespace {
/// Whom the unit would duel, looked for as the rules say: among every unit on the board, of those coming the other way
/// on its connection whose collider is within 0.6 of it, the one sent first.
Ref<Avatar> EldestOncomingInReach(const Avatar& unit, const std::vector<Ref<Avatar>>& everyone) {
    // Goes through every unit in turn and tests its own collider, which makes it slow but simple
    // enough to serve as the measure for FindOpponent. The result is null when nobody qualifies.
    const auto reach = ColliderShape::Sphere(unit.object().position(), 0.6f);
    Ref<Avatar> eldest;
    for (const auto& other : everyone) {
        // The unit itself is among everyone too, and drops out here because it shares its own
        // team.
        if (other->team == unit.team || !other->IsAlive() || !other->isLive()) continue;
        // Head on means that the two ends are swapped: for a unit from 0 to 1, only one from 1 to
        // 0 passes.
        if (other->FromBuilding() != unit.TargetBuilding() || other->TargetBuilding() != unit.FromBuilding()) continue;
        if (!(MaskOf(other->object().layer()) & unit.castMask) || !FindContact(reach, other->col->shape())) continue;
        if (!eldest || other->Serial() < eldest->Serial()) eldest = other;
    }
    return eldest;
}

/// Eight buildings of four teams and every kind, some flying, one shielded, full enough to pass units on, each sending
/// to three others.
class Melee : public MatchPlaytest {
public:
    Melee() : MatchPlaytest(Ring()) {
        // Only the step of 4 is asked for from both ends (1 asks for 5, and 5 for 1), so it is
        // what puts enemies head on along one connection. The score of 40 matters as well: three
        // connections need at least 30.
        for (int id = 0; id < 8; ++id)
            for (const int step : {1, 3, 4}) building(id).AttemptConnectTo(building((id + step) % 8));
        building(2).SetImmortal(true);
    }

private:
    static Board Ring() {
        Board board;
        for (int id = 0; id < 8; ++id) {
            const float angle = (float(id) + 0.5f) * 2 * Pi / 8;
            // Neighbours share a team: ids 0 and 1 are team 1, ids 6 and 7 are team 4. Starting at
            // 40 of 45, a building is full after a gain of five points.
            board.Add(BuildingTeam(1 + id / 2), 40).At(7 * std::sin(angle), 9 * std::cos(angle)).Max(45);
            board.Kind(BuildingType(id % 4));
            if (id % 3 == 0) board.Flying();
        }
        return board;
    }
};
} // namespace

// A duel uses up the sword of whoever survives it, while a shield may be left: ATTACK_AND_DEFENSE
// comes out of a duel with REGULAR as DEFENSE. Duel is called directly and no frame runs, so
// neither positions nor survivors of earlier cases matter.
TEST(Avatar, ADuelGoesByArms) {
    constexpr std::optional<BuildingType> Dead;
    struct Case {
        BuildingType first, second;
        std::optional<BuildingType> firstAfter, secondAfter;
    };
    MatchPlaytest game(Board().Blue(50).Red(50).Still());
    for (const Case& c : {Case{REGULAR, REGULAR, Dead, Dead},
                          {REGULAR, ATTACK, Dead, REGULAR},
                          {DEFENSE, REGULAR, REGULAR, Dead},
                          {ATTACK, ATTACK, Dead, Dead},
                          {ATTACK_AND_DEFENSE, REGULAR, DEFENSE, Dead},
                          {ATTACK_AND_DEFENSE, DEFENSE, DEFENSE, Dead},
                          {ATTACK_AND_DEFENSE, ATTACK_AND_DEFENSE, DEFENSE, DEFENSE}}) {
        SCOPED_TRACE(fmt::format("{} against {}", EnumName(c.first), EnumName(c.second)));
        // The kind has to be set before Send, since a unit gets its arms from the building that
        // sends it.
        game.building(0).buildingType = c.first;
        game.building(1).buildingType = c.second;
        const auto first = game.Send(0, 1), second = game.Send(1, 0);
        first->Duel(*second);
        for (const auto& [unit, after] : {std::pair(first, c.firstAfter), std::pair(second, c.secondAfter)}) {
            EXPECT_EQ(unit->IsAlive() ? unit->type : Dead, after);
            EXPECT_FALSE(unit->HasSword);
            // Holds for the dead as well: an empty after never equals DEFENSE, so a fallen unit
            // must have lost its shield.
            EXPECT_EQ(unit->HasShield, after == DEFENSE);
        }
    }
}

TEST(Avatar, OnlyEnemiesHeadOnAtOneHeightDuel) {
    struct Case {
        const char* what;
        Board board;
        std::array<int, 2> first, second;
        size_t survivors;
    };
    for (const Case& c : {Case{"head on", Board().Blue(9).Red(9), {0, 1}, {1, 0}, 0},
                          {"both flying", Board().Blue(9).Flying().Red(9).Flying(), {0, 1}, {1, 0}, 0},
                          {"one flying", Board().Blue(9).Flying().Red(9), {0, 1}, {1, 0}, 2},
                          {"friends", Board().Blue(9).Blue(9).Red(9), {0, 1}, {1, 0}, 2},
                          {"crossing", Board().Blue(9).Red(9).Red(9).At(-7, 0).Blue(9).At(7, 0), {0, 1}, {2, 3}, 2}}) {
        MatchPlaytest game(Board(c.board).Still());
        game.Send(c.first[0], c.first[1]);
        game.Send(c.second[0], c.second[1]);
        // Two seconds are enough to meet but too few to arrive. A longer run would take survivors
        // into their targets and spoil the count.
        game.Run(2s);
        EXPECT_EQ(game.units().size(), c.survivors) << c.what;
    }
}

// Before each frame, every unit's FindOpponent must name the same opponent as the plain search.
// The handler holds the counters by reference, so no frame may run on a game after compare has
// returned.
TEST(Avatar, InACrowdEachFindsTheOpponentThatTheRulesName) {
    const auto compare = [](MatchPlaytest& game, Harness::Duration length) {
        int looks = 0, opponents = 0;
        game.beforeFrame.Add(&game, [&] {
            const auto everyone = FindAllInScene<Avatar>();
            for (const auto& unit : game.units()) {
                // Serial 0 stands for no opponent, so finding nobody is compared like any other
                // answer.
                const auto serial = [](const Ref<Avatar>& opponent) { return opponent ? opponent->Serial() : 0; };
                const Ref<Avatar> found = unit->FindOpponent();
                ++looks, opponents += bool(found);
                ASSERT_EQ(serial(found), serial(EldestOncomingInReach(*unit, everyone)))
                    << "the opponent of unit " << unit->Serial() << ", after " << looks << " looks";
            }
        });
        game.Run(length);
        // Enough of them meet for the comparison to mean something.
        EXPECT_GT(opponents, 20) << looks << " looks";
    };
    {
        SCOPED_TRACE("busy");
        BusyBoard game(200);
        compare(game, 10s);
    }
    {
        SCOPED_TRACE("flying, shielded and passed on");
        Melee game;
        compare(game, 60s);
    }
}

TEST(Avatar, AShieldKillsEnemiesShortOfTheBuildingAndLetsFriendsIn) {
    MatchPlaytest game(Board().Blue(9).Red(9).Red(9).Still());
    game.building(1).SetImmortal(true);
    const auto enemy = game.Send(0, 1);
    game.Send(2, 1);
    game.Run(3s);
    EXPECT_FALSE(enemy->IsAlive());
    // The red building stands at z = 7, so the enemy fell about 2 short of its centre. The score
    // goes from 9 to 10 for the friend alone.
    EXPECT_NEAR(enemy->object().position().z, 5, 0.1);
    EXPECT_EQ(game.building(1).Score, 10);
}

// The unit finds 1 and 2 full at 65 and is passed on each time. At 3, also full, its two passes
// are spent: it goes in without raising the score, and building 4 keeps its 9.
TEST(Avatar, FullBuildingsPassItOnTwiceAtMost) {
    MatchPlaytest game(Board().Blue(9).Flying().Blue(65).Blue(65).Flying().Blue(65).Red(9).Still());
    for (const int id : {1, 2, 3}) ASSERT_TRUE(game.building(id).AttemptConnectTo(game.building(id + 1)));
    const auto unit = game.Send(0, 1);
    // Each call runs the game forward, so the ids must be asked for in the order of the route. The
    // extra second lets the unit settle at its new height.
    const auto heightOnTheWayTo = [&](int id) {
        EXPECT_TRUE(game.RunUntil([&] { return unit->TargetBuilding() == &game.building(id); }, 5s));
        game.Run(1s);
        return unit->object().position().y;
    };
    // Height follows the building last left, not the one ahead: 3 after the flying 0, 0 after the
    // walking 1, 3 again after the flying 2.
    EXPECT_FLOAT_EQ(heightOnTheWayTo(1), 3);
    EXPECT_FLOAT_EQ(heightOnTheWayTo(2), 0);
    EXPECT_FLOAT_EQ(heightOnTheWayTo(3), 3);
    game.Run(6s);
    EXPECT_EQ(game.building(3).Score, 65);
    EXPECT_EQ(game.building(4).Score, 9);
}

TEST(Avatar, WarmPoolsMakeNoNewObjectsAndGiveBackWholeUnits) {
    MatchPlaytest game(Board().Blue(30).Kind(ATTACK_AND_DEFENSE).Flying().Red(30).Kind(ATTACK).Flying().Still());
    const auto skirmish = [&] {
        const auto unit = game.Send(0, 1);
        // This counts from the second round on, when the unit may be one used before: its sword
        // and shield must be live and back inside it.
        EXPECT_TRUE(unit->swordParent->isLive() && unit->swordParent->object().IsInside(unit->object()));
        EXPECT_TRUE(unit->shieldParent->isLive() && unit->shieldParent->object().IsInside(unit->object()));
        game.Send(1, 0);
        // Dropping from 30 to 6 and climbing back makes the building lose floors and raise them
        // again, so its parts are put to the test along with the units.
        for (const int change : {-24, 24}) {
            game.building(0).IncreaseScore(change);
            game.building(0).RefreshHeight(true);
            game.Run(4s);
        }
    };
    // The first rounds may create what they need. Only after them is the count taken that four
    // more rounds must not change.
    for (int i = 0; i < 3; ++i) skirmish();
    const int objects = World::Current().CountObjects();
    for (int i = 0; i < 4; ++i) skirmish();
    EXPECT_EQ(World::Current().CountObjects(), objects);
}

TEST(Coin, TheLineAndTheNeutralBuildingsPayOnlyThePlayer) {
    // The wall shuts the last building away, so the line can only lie between the first two.
    MatchPlaytest game(
        Board().Blue(9).Red(9).Neutral(0).At(6, 0).Wall(4, 0, 30, 90).Setting("coinsOnLevels", true).Still());
    game.Step(3);
    // Eleven coins lie on the line, and one belongs to the neutral building.
    ASSERT_EQ(FindAllInScene<Coin>().size(), 11u + 1);
    game.Send(1, 0);
    game.Run(4s);
    EXPECT_EQ(game.hub().Coins(), 0);

    // Two units walk the same line, yet it pays 11 and not 22, as each coin is paid once. It also
    // shows that the red unit before them took none away.
    game.Send(0, 1);
    game.Send(0, 1);
    game.Run(4s);
    EXPECT_EQ(game.hub().Coins(), 11);
    game.Send(0, 2);
    game.Run(4s);
    EXPECT_EQ(game.building(2).team, BuildingTeam::BLUE);
    EXPECT_EQ(game.hub().Coins(), 12);
    EXPECT_TRUE(FindAllInScene<Coin>().empty());
}

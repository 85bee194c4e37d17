#pragma once

#include "flow/GameManager.h"
#include "match/LevelManager.h"
#include "match/board/Building.h"
#include "tests/support/Autoplayer.h"
#include "tests/support/Board.h"
#include "tests/support/Playtest.h"

/// The whole real game, taken through its boot and into a match.
///
///     MatchPlaytest game(Board().Blue(20).Red(3));
///     game.Connect(0, 1);
///     EXPECT_TRUE(game.RunToTheEnd());
class MatchPlaytest : public Playtest {
public:
    enum class Start { InTheMatch, InTheMenu };

    /// The match is three frames old: play has begun, the bots are there, and the camera has arrived.
    explicit MatchPlaytest(Board board, Start start = Start::InTheMatch);

    /// From the menu, past any screen that would come before the match.
    void BeginMatch();
    /// After starting a match some other way.
    void AwaitMatch();

    LevelManager& referee() const { return *LevelManager::Instance(); }
    Building& building(int id) const { return *referee().GetBuildingByID(id); }
    /// Those that are alive and on their way.
    std::vector<Ref<Avatar>> units() const;

    // Real gestures, between buildings given by id.
    void Connect(int from, int to);
    void Cut(int from, int to);
    /// Sets one unit of the building's on its way, without a connection.
    Ref<Avatar> Send(int from, int to);
    using Playtest::Send;
    /// Has a unit of `by` arrive at the emptied building, with all that follows from a capture.
    void Capture(int id, int by);

    /// Runs until the match is decided, and says whether it came to that.
    bool RunToTheEnd(Duration limit = 300s);
    /// Lets an autoplayer play until the match is decided, and says whether it won.
    bool Autoplay(Duration limit = 600s, Autoplayer::Style style = Autoplayer::Style::Competent);

private:
    Board board_;
};

/// The units of the running match that are alive and on their way.
std::vector<Ref<Avatar>> UnitsInFlight();

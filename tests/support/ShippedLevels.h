#pragma once

#include "match/levels/LevelSets.h"
#include "tests/support/Autoplayer.h"
#include "tests/support/Board.h"

/// A level file of the game, with the mode that it is made for.
struct ShippedLevel {
    EGameMode mode;
    /// 7 for "campaign/Level_7".
    int number;
    LevelFile file;

    /// The files of that mode's folder, by number.
    static std::vector<ShippedLevel> Of(EGameMode mode);
    /// Campaign, battle and daily.
    static std::vector<ShippedLevel> All();

    LevelText Text() const;
    /// Its row of the timing table. Only campaign levels have one.
    std::optional<LevelTimeProgressionDataElement> Timing() const;
    /// A match on it, in its mode and with no clock running.
    Board ToBoard() const;
};

/// One go at a level by an autoplayer.
struct Attempt {
    Autoplayer::Style style = Autoplayer::Style::Competent;
    /// Seconds between its moves.
    double pace = 1;
    /// For its own dice and the bots'.
    int seed = 1;
    Harness::Duration limit = 300s;

    /// The seconds that it took to win; none if it lost or ran past the limit.
    std::optional<double> Play(const Board& board) const;
};

#pragma once

#include "tests/support/Playtest.h"

/// A running match in which four teams, with a tower of every kind, keep a crowd of units on the board.
class CrowdedBoard : public Playtest {
public:
    /// Returns once that many units are under way.
    CrowdedBoard(int units, int region);

    static int UnitCount();
};

#pragma once

#include "tests/support/Playtest.h"

class Avatar;

/// A running match in which four teams, with a tower of every kind, keep a crowd of units on the board.
class CrowdedBoard : public Playtest {
public:
    /// Returns once that many units are under way.
    CrowdedBoard(int units, int region);

    int UnitCount() const { return int(units_.size()); }

private:
    /// Those under way, and not yet taken in by a tower.
    std::vector<Ref<Avatar>> units_;
};

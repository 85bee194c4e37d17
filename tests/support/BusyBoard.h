#pragma once

#include "tests/support/MatchPlaytest.h"

/// Eight tall buildings of four teams, each sending to two others, of which one sends back, so that half of the crowd
/// dies in duels. Nobody ever falls.
class BusyBoard : public MatchPlaytest {
public:
    /// Returns with about that many units under way, not counting the fallen.
    explicit BusyBoard(int unitCount);

private:
    void KeepBusy();

    int next_ = 0;
    float rate_, due_ = 0;
};

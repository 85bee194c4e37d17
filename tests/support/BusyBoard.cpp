/*
 * Keeps a crowd of a wanted size on a ring of towers by topping up their scores and sending units
 * at a tuned rate.
 */
#include "tests/support/BusyBoard.h"

namespace {
constexpr int Count = 8;

Board Ring() {
    Board board;
    for (int id = 0; id < Count; ++id) {
        const float angle = (float(id) + 0.5f) * 2 * Pi / Count;
        board.Add(BuildingTeam(1 + id / 2), 50).At(6 * std::sin(angle), 9 * std::cos(angle)).Kind(BuildingType(id % 4));
    }
    return board.Still();
}
} // namespace

BusyBoard::BusyBoard(int unitCount) : MatchPlaytest(Ring()), rate_(float(unitCount) / 2) {
    // Building 0 sends to 3 and 4. Of these 4 sends back, to 7 and 0, while 3 sends to 6 and 7.
    for (int id = 0; id < Count; ++id)
        for (const int step : {3, 4}) building(id).AttemptConnectTo(building((id + step) % Count));
    beforeFrame.Add(this, &BusyBoard::KeepBusy);
    // The pools warm up while the rate of sending is tuned to the crowd that is wanted.
    for (int round = 0; round < 8; ++round) {
        Run(4s);
        // Finding 50 units where 100 are wanted doubles the rate; the minimum of 1 avoids a
        // division by zero.
        rate_ *= float(unitCount) / float(std::max<size_t>(units().size(), 1));
    }
}

void BusyBoard::KeepBusy() {
    for (const auto& building : referee().buildings)
        if (building->Score < 48) building->IncreaseScore(50 - building->Score);
    // The fraction left in `due_` carries over to the next frame.
    for (due_ += rate_ * float(FrameTime); due_ >= 1; --due_) building(next_++ % Count).SpawnAvatar();
}

#pragma once

#include "tests/support/Gestures.h"
#include "tests/support/Harness.h"

/// Plays any running match for as long as it lives. It sees only what is on the screen, and acts through real
/// gestures, at most one a second. It uses no power-ups and leaves panels alone.
class Autoplayer : public Tracked {
public:
    enum class Style {
        /// Makes the move with the best forecast.
        Competent,
        /// Drags from any of its buildings to any other, and never cuts: a yardstick for how much a level asks.
        Random
    };

    explicit Autoplayer(Harness& game, Style style = Style::Competent, int64_t seed = 1);

    /// Seconds from one look at the board to the next; more makes a slower player.
    double pace = 1;
    int gestureCount() const { return gestureCount_; }

private:
    void BeforeFrame();
    std::optional<Stroke> BestMove();
    std::optional<Stroke> AnyMove();

    Style style_;
    /// Its own, so that playing does not disturb the bots' dice.
    RandomGenerator dice_;
    double sinceLastLook_ = 0;
    int gestureCount_ = 0;
    /// The connection that the last cut made room for.
    Ref<Building> plannedFrom_, plannedTo_;
};

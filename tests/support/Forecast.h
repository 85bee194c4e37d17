#pragma once

#include <vector>

#include "engine/Core.h"
#include "match/board/BuildingTeam.h"

/// A board as a player sees it, and a rough guess at how it will go if nobody touches it.
struct Forecast {
    struct Site {
        BuildingTeam team;
        BuildingType type;
        Vec2 position;
        bool flying, frozen, shielded;
        float score;
        /// Units a second that it is too full to keep, and passes on.
        float surplus = 0;
    };
    struct Line {
        int from, to;
        /// Seconds until its first unit arrives.
        float delay = 0;
    };

    std::vector<Site> sites;
    std::vector<Line> lines;

    /// The running match, with a site for each of the referee's buildings. A mystery building's score is a guess.
    static Forecast OfTheBoard();

    int LinesFrom(int site) const;
    bool HasLine(int from, int to) const;
    void Connect(int from, int to);
    void Cut(int from, int to);
    /// How good the next half minute looks for the player; only differences mean anything.
    float Outlook() const;

private:
    void Advance(float seconds);
    float Standing() const;
};

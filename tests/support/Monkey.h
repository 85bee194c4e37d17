#pragma once

#include <map>

#include "tests/support/Playtest.h"

struct ReachableControl;

/// Uses the game as nobody would, through real input only. The same seed does the same things.
class Monkey {
public:
    Monkey(Playtest& game, int64_t seed) : game_(game), dice_(seed) {}

    /// 1, unless BURGOVIA_MONKEY_SEED names another, for hunting beyond what the suite covers.
    static int Seed();

    /// Does one thing: presses, drags, waits, looks away, moves the clock, plays well for a while, or starts afresh.
    void Act();
    /// Tries whatever it has tried least until it has drawn a line in a match other than the present one, and says
    /// whether it came to that. It does not start the game afresh, which would hide a dead end.
    bool FindAMatch();
    /// Its last deeds and what is on the screen, for a failure's message.
    std::string Report() const;

private:
    void Note(std::string_view deed);
    Vec2 Anywhere();
    /// A building of the running match, or else anywhere.
    Vec2 Target();
    /// Of the controls in reach, one that has been pressed least.
    std::optional<ReachableControl> LeastTried();
    void TapSomewhere();
    void PressAControl();
    void PressTwoAtOnce();
    void DragAControl();
    void Pinch();
    void LookAway();
    void MoveTheClock();
    void PlayWell();
    void ChooseBoards();
    bool DrawsALine();

    Playtest& game_;
    RandomGenerator dice_;
    std::map<std::string, int> presses_;
    std::vector<std::string> deeds_;
    bool seeking_ = false;
};

#pragma once

#include <set>

#include "tests/support/Autoplayer.h"
#include "tests/support/Playtest.h"

/// Goes through the game as a sensible player does, by real input only: reads each popup, plays each match, takes what
/// is given, builds what is won, and declines what is for sale.
class SteadyPlayer {
public:
    explicit SteadyPlayer(Playtest& game) : game_(game), autoplayer_(game) {}

    /// Carries on until the condition holds. Throws, saying what is on the screen, if it does not come to.
    void CarryOnUntil(const std::function<bool()>& condition);
    /// Until the menu is up with nothing in front of it and nothing more to come.
    void ReachTheMenu();
    /// From the menu through a match that this control starts, and back to the menu.
    void PlayAMatch(std::string_view control = "_OnPlayButtonPressed");

    /// The class names of the panels and views that have been on the screen.
    std::set<std::string> screensSeen;

private:
    Playtest& game_;
    Autoplayer autoplayer_;
};

#pragma once

#include "tests/support/Playtest.h"

/// A play-through that stops at screens worth looking at. `./run shots` takes a picture at each stop, and a test reads
/// the labels there in every language.
class Tour : public Playtest {
public:
    struct Leg {
        std::string name;
        void (*play)(Tour&);
    };
    /// Between them they reach every screen and scene that a player can. Each is played from an empty data folder.
    static const std::vector<Leg>& Legs();

    Tour(SystemLanguage language, Vec2i screenSize, std::function<void(const std::string&)> onStop);

    /// Lets things settle, and then stops to look.
    void See(const std::string& name, Duration settle = 1s);
    /// Presses the control once it has come.
    void Go(std::string_view control);
    void AwaitControl(std::string_view control);
    /// Plants a shipped cohort's settings, to be changed further with Remote.
    Tour& InCohort(const std::string& name);
    /// From the menu, through whatever comes first, into the match.
    void EnterMatch();
    /// Has the autoplayer win the running match.
    void Win();

private:
    std::function<void(const std::string&)> onStop_;
};

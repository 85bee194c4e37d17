/*
 * Turns Playtest's raw waiting and pressing into the steps of a guided play-through: a press waits
 * until its control can be pressed, and a stop runs the game on before handing its name to the
 * callback.
 */
#include "tests/support/Tour.h"

#include "match/LevelManager.h"
#include "tests/support/Autoplayer.h"

Tour::Tour(SystemLanguage language, Vec2i screenSize, std::function<void(const std::string&)> onStop)
    : Playtest(Edition::Release), onStop_(std::move(onStop)) {
    setup.language = language;
    setup.screenSize = screenSize;
}

void Tour::See(const std::string& name, Duration settle) {
    Run(settle);
    onStop_(name);
}

void Tour::AwaitControl(std::string_view control) {
    Await(control, [&] { return CanPress(control); });
}

void Tour::Go(std::string_view control) {
    AwaitControl(control);
    Press(control);
}

Tour& Tour::InCohort(const std::string& name) {
    WriteFile("remote_settings.json", Content::Text("cohorts/" + name + ".json"));
    return *this;
}

void Tour::EnterMatch() {
    Go("_OnPlayButtonPressed");
    Run(0.5s);
    // Looks for the shop just once, half a second after the press.
    if (IsOpen("PowerShopUi")) Go("_ContinueButton");
    Await("The match", [this] { return IsOpen("HudUi"); });
}

void Tour::Win() {
    Autoplayer player(*this);
    const auto referee = LevelManager::Instance();
    // An ending without victory throws just as a match still running after 300 s does.
    if (!RunUntil([&] { return referee->GameFinished; }, 300s) || !referee->CheckVictory())
        throw std::runtime_error("the match was not won");
}

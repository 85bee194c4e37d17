#include "tests/support/SteadyPlayer.h"

#include <fmt/ranges.h>

#include "match/LevelManager.h"
#include "match/board/Building.h"
#include "match/powerups/PowerBar.h"
#include "match/powerups/PowerUpData.h"
#include "tests/support/ScreenReader.h"

namespace {
/// The first of these that is in reach is pressed.
constexpr const char* WaysOnward[] = {
    "_OnAcceptClicked", "OnOkButtonClicked",  "okButton",
    "finishAd",         "_ContinueButton",    "_OnGreenButtonClicked",
    "_OnClaimClicked",  "_OnNoThanksClicked", "_OnContinueButtonClicked",
    "continueButton",   "buildButton",        "confirmButton",
    "claimButton",      "skipButton",         "openCollectionButton",
    "closeCollection",  "backButton",         "OnCloseButtonClicked",
    "closeButton",      "UI_Close",
};

/// Whether the lesson's arrow bobs over this power-up's button.
bool IsTaught(const ReachableControl& control) {
    return std::ranges::any_of(*PowerButton::PuButtons, [&](const Ref<PowerButton>& button) {
        return button && button->Datas() && button->Datas()->powerId == control.name &&
               button->_Arrow->object().activeInHierarchy();
    });
}

/// Tries the power-up that is being taught, and no other, on one building after another until the lesson is over. The
/// others would be spent before their own lessons, and a meteorite could leave nothing to practise on.
void Practise(Playtest& game, const std::vector<ReachableControl>& controls) {
    for (const ReachableControl& control : controls) {
        if (!control.enabled || !PowerUpData::Find(control.name)) continue;
        for (const Ref<Building>& building : std::vector(LevelManager::Instance()->buildings))
            if (IsTaught(control)) game.Drag(control.area.center(), Gestures::PointOn(*building));
    }
}

/// What there is to know of a match that does not end.
std::string DescribeMatch() {
    const auto referee = LevelManager::Instance();
    if (!referee) return "no match";
    std::string towers;
    for (const Ref<Building>& building : referee->buildings)
        towers += fmt::format(" {}:{}{}{}{} with {} lines", EnumName(building->team), building->Score,
                              building->CanUpdate ? "" : " held", building->Frozen ? " frozen" : "",
                              building->Immortal ? " shielded" : "", building->ConnectionCount());
    return fmt::format("time scale {}, input {}{}, finished {}; towers{}", Time::Scale(),
                       Input::HasQueued() ? "queued" : "idle", Input::ButtonHeld() ? " and held" : "",
                       referee->GameFinished, towers);
}

/// The exceptions that the engine caught since the log was last cleared. A step that threw half way through the end of
/// a match leaves it decided with the HUD still up; a benchmark has nobody else to tell of them.
std::string CaughtExceptions(const Harness& game) {
    std::string caught;
    for (const Harness::LogLine& line : game.log())
        if (line.level == Log::Level::Exception && !line.expected) caught += "; caught: " + line.text;
    return caught;
}
} // namespace

void SteadyPlayer::CarryOnUntil(const std::function<bool()>& condition) {
    for (int look = 0; !condition(); ++look) {
        const std::vector<ReachableControl> controls = ReachableControls();
        if (look == 2000) {
            std::string names;
            for (const ReachableControl& control : controls) names += " " + control.name;
            throw std::runtime_error(fmt::format("stuck in {} with {}; in reach:{}; {}{}", Scenes::ActiveName(),
                                                 fmt::join(VisibleScreens(), " "), names, DescribeMatch(),
                                                 CaughtExceptions(game_)));
        }
        for (const std::string& screen : VisibleScreens()) screensSeen.insert(screen);
        for (const char* name : WaysOnward) {
            const auto control = std::ranges::find(controls, name, &ReachableControl::name);
            if (control == controls.end() || !control->enabled) continue;
            if (!Input::HasQueued() && !Input::ButtonHeld()) game_.Tap(control->area.center());
            break;
        }
        if (game_.IsOpen("PowerUpTutorialView")) Practise(game_, controls);
        game_.Run(0.4s);
    }
}

void SteadyPlayer::ReachTheMenu() {
    int calmLooks = 0;
    CarryOnUntil([&] {
        // When battles are introduced, the switch is all that can be pressed.
        if (game_.CanPress("OnBattleModePressed") && !game_.CanPress("_OnPlayButtonPressed")) {
            game_.Press("OnBattleModePressed");
            game_.Press("OnCampaignModePressed");
        }
        if (game_.IsOpen("DailyChallengeUi") && game_.CanPress("_OnBackButtonPressed"))
            game_.Press("_OnBackButtonPressed");
        calmLooks = game_.IsOpen("MainMenuUi") && game_.CanPress("_OnPlayButtonPressed") ? calmLooks + 1 : 0;
        return calmLooks == 4;
    });
}

void SteadyPlayer::PlayAMatch(std::string_view control) {
    game_.Press(control);
    CarryOnUntil([&] { return game_.IsOpen("HudUi"); });
    ReachTheMenu();
}

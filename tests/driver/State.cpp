/*
 * Builds the snapshot that answers both "state" and "step": scene, screens, player, controls,
 * texts and buildings. Positions are rounded and counted from the top of the picture, as pointer
 * commands expect, so a client can send an x and y from here straight back to press something.
 */
#include "flow/GameManager.h"
#include "tests/driver/Driver.h"

#include "tests/support/MatchPlaytest.h"
#include "tests/support/ScreenReader.h"

namespace {
Json Buttons() {
    Json buttons = Json::NewArray();
    for (const ReachableControl& control : ReachableControls()) {
        Json button;
        button.Set("name", control.name);
        button.Set("text", control.text);
        button.Set("x", RoundToInt(control.area.center().x));
        // x and y are the centre of the control, not a corner. On a screen 960 high, a centre 200
        // above the bottom is reported as 760.
        button.Set("y", RoundToInt(Screen::Height() - control.area.center().y));
        button.Set("width", RoundToInt(control.area.width));
        button.Set("height", RoundToInt(control.area.height));
        button.Set("enabled", control.enabled);
        buttons.Append(std::move(button));
    }
    return buttons;
}

Json Buildings() {
    Json buildings = Json::NewArray();
    const auto referee = LevelManager::Instance();
    // Without a level the answer is an empty list, so clients can loop over it in any scene.
    if (!referee) return buildings;
    for (const auto& building : referee->buildings) {
        Json targets = Json::NewArray();
        for (const auto& target : building->ConnectedBuildings()) targets.Append(target->id);
        // The position goes from the world to the screen first and is flipped after that, since
        // FlipY works on screen coordinates.
        const Vec2 foot = FlipY(Gestures::OnScreen(building->position()));
        // Team and type go out as the numbers of their enums, so renumbering either changes what
        // clients read. Targets are given by id, to be looked up in this same list.
        buildings.Append(Json::NewObject({{"id", building->id},
                                          {"team", int(building->team)},
                                          {"type", int(building->buildingType)},
                                          {"score", building->Score},
                                          {"targets", targets},
                                          {"x", RoundToInt(foot.x)},
                                          {"y", RoundToInt(foot.y)}}));
    }
    return buildings;
}

// Passes on the same three layout flags that the text tests check, so a client can spot a bad
// layout without a picture.
Json Labels() {
    Json labels = Json::NewArray();
    for (const ShownText& shown : ShownTexts()) {
        Json label;
        label.Set("text", shown.text);
        label.Set("overflows", shown.overflows);
        label.Set("missingGlyphs", shown.missingGlyphs);
        label.Set("leavesSafeArea", shown.leavesSafeArea);
        labels.Append(std::move(label));
    }
    return labels;
}

Json Player() {
    const Ref<GameManager> hub = GameManager::Instance();
    // The player is null until the hub and its registry exist, and clients have to allow for that.
    // The check also keeps the balances below from being asked for too early.
    if (!hub || !hub->PlayerRegistry()) return nullptr;
    return Json::NewObject(
        {{"level", hub->LevelProgress}, {"coins", hub->Coins()}, {"crowns", hub->Crowns()}, {"lives", hub->Lives()}});
}
} // namespace

Json Driver::State() {
    Json state;
    state.Set("scene", Scenes::ActiveName());
    state.Set("timeScale", Time::Scale());
    state.Set("errors", CaughtExceptionCount());
    state.Set("screens", ToJson(VisibleScreens()));
    state.Set("player", Player());
    state.Set("buttons", Buttons());
    state.Set("labels", Labels());
    // Just the number of units, while buildings are listed one by one.
    state.Set("units", UnitsInFlight().size());
    state.Set("buildings", Buildings());
    return state;
}

#include "tests/driver/Driver.h"

#include "tests/support/ScreenReader.h"

namespace {
Json Buttons() {
    Json buttons = Json::NewArray();
    for (const ReachableControl& control : ReachableControls()) {
        Json button;
        button.Set("name", control.name);
        button.Set("text", control.text);
        button.Set("x", RoundToInt(control.area.center().x));
        button.Set("y", RoundToInt(Screen::Height() - control.area.center().y));
        button.Set("width", RoundToInt(control.area.width));
        button.Set("height", RoundToInt(control.area.height));
        button.Set("enabled", control.enabled);
        buttons.Append(std::move(button));
    }
    return buttons;
}

Json Labels() {
    Json labels = Json::NewArray();
    for (const ShownText& shown : ShownTexts()) {
        Json label;
        label.Set("text", shown.text);
        label.Set("overflows", shown.overflows);
        label.Set("missingGlyphs", shown.missingGlyphs);
        labels.Append(std::move(label));
    }
    return labels;
}
} // namespace

Json Driver::State() {
    Json state;
    state.Set("scene", Scenes::ActiveName());
    state.Set("timeScale", Time::Scale());
    state.Set("errors", CaughtExceptionCount());
    state.Set("buttons", Buttons());
    state.Set("labels", Labels());
    return state;
}

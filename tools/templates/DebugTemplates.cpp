/*
 * Builds the debug bar, the options panel and the debug screen out of kit nodes. The bar and the
 * panel hang on one tools object that outlasts scene changes: it holds a template for either, and
 * their buttons call back into it. The panel is generated from the entries of `DebugOptions`, so
 * another number, flag or action shows up without a change here. The debug screen is laid out by
 * hand, with its handlers on `DebugScreenUi`.
 */
#include "engine/core/Parse.h"
#include "foundation/kit/Kit.h"
#include "foundation/screens/SortOrder.h"
#include "tools/debug/DebugCameraMovement.h"
#include "tools/debug/DebugOptions.h"
#include "tools/debug/DebugScreenUi.h"
#include "tools/debug/DebugTools.h"
#include "tools/templates/ToolTemplates.h"

namespace {

using kit::Node;

// The label is named so that callers can fetch it with `["caption"]`. Leave the caption empty
// where a component keeps the label and fills it later.
Node Cell(Node grid, kit::Hue hue, std::string caption = {}) {
    const Node button = kit::Button(grid, hue).Size(380, 130);
    kit::Text(button, std::move(caption), 36).Stretch(20, 8, 20, 26).Name("caption");
    return button;
}

// The cell size repeats the one in `Cell`, so change both together.
Node Cells(Node card) { return kit::Grid(card, 2, {380, 130}, 16); }

void BuildBar(Object& root, Ref<DebugTools> tools) {
    // The panel's canvas sorts at `Debug + 20`, which puts it over this bar.
    const Node canvas = kit::Canvas(root, SortOrder::Debug + 10);
    const Node column =
        kit::Column(kit::SafeArea(canvas), 8).Width(250).Pin(Anchor::Left, 6, 60).Scale(0.55f).Alpha(0.85f);
    // Narrows the usual cell from 380 to the column's 250. With the column's scale of 0.55 that
    // comes to 137.5 on the canvas.
    const auto button = [&](std::string caption = {}) {
        return Cell(column, kit::Grey, std::move(caption)).Size(250, 130);
    };

    button("OPTIONS").OnClick<&DebugTools::_OnDebugPanelPressed>(tools);
    const Node pauseButton = button();
    const auto pause = pauseButton.Add<DebugPauseGame>();
    // `OnClick` gives the button back, so the index after it picks the button's label, which the
    // component keeps as its text.
    pause->text = pauseButton.OnClick<&DebugPauseGame::_OnPausePressed>(pause)["caption"];
    const Node cameraButton = button().Height(160);
    const auto camera = cameraButton.Add<DebugCameraMovementToggle>();
    camera->text = cameraButton.OnClick<&DebugCameraMovementToggle::_OnCameraMovementPressed>(camera)["caption"];
    kit::Text(column, "F1: hide", 44);
    kit::Box(canvas, "frameTime").Add<Kestrow::FPSDisplayer>();
}

// Puts the name on the left of a row and returns the row, to which the caller adds the control.
Node AddProperty(Node card, const std::string& name) {
    const Node row = kit::Row(card);
    kit::Body(row, name, 40).Size(300, 100).Grow().Align(Anchor::Left);
    return row;
}

// Writes through the pointer on every edit, so the number has to outlive the panel.
void AddNumber(Node card, const std::string& name, int* number) {
    const Ref<TextField> field = kit::TextField(AddProperty(card, name)).Name(name).Width(260);
    field->integersOnly = true;
    // Leaves room for 99999 at most.
    field->characterLimit = 5;
    // Filled in before the listener is added, so showing the number does not write it back.
    field->SetText(std::to_string(*number));
    // Text that does not parse, such as an emptied field, sets the number to 0.
    field->OnValueChanged.Add(field, [number](const std::string& text) { *number = ParseInt(text).value_or(0); });
}

// The flag is written through the pointer too, and has to live as long as the switch.
void AddFlag(Node card, const std::string& name, bool* flag) {
    const Ref<Toggle> toggle = kit::Switch(AddProperty(card, name), *flag).Name(name);
    toggle->OnValueChanged.Add(toggle, [flag](bool on) { *flag = on; });
}

void BuildPanel(Object& root, Ref<DebugTools> tools) {
    const Node card = kit::Popup(kit::Canvas(root, SortOrder::Debug + 20), kit::Mood::Special).Spacing(12);
    kit::Title(card, "Debug options");
    kit::CloseButton(card).OnClick<&DebugTools::_OnDebugPanelPressed>(tools);

    // Actions that follow each other share a grid.
    std::optional<Node> actions;
    for (const auto& [name, target, subHeader] : DebugOptions::Current().Entries()) {
        const Action* action = std::get_if<Action>(&target);
        // A header, a number or a flag ends the current grid. Two actions, a number and another
        // action give a grid of two cells, the number's row, and a grid of one cell.
        if (!action || !subHeader.header.empty()) actions.reset();
        if (!subHeader.header.empty()) kit::Body(card, subHeader.header, 44).Tint(kit::FaceColor(kit::Purple));

        // The target holds one of three types, so at most one of these branches runs. `get_if`
        // points at the stored pointer, hence the two levels.
        if (int* const* number = std::get_if<int*>(&target)) AddNumber(card, name, *number);
        if (bool* const* flag = std::get_if<bool*>(&target)) AddFlag(card, name, *flag);
        if (!action) continue;
        if (!actions) actions = Cells(card);
        Cell(*actions, kit::Blue, name).Name(name).OnClick(tools, *action);
    }
}

// The handler is given no value and has to read the slider itself, so the caller must store the
// returned slider in the screen.
Ref<Slider> AddSlider(Node card, std::string name, Ref<DebugScreenUi> screen, void (DebugScreenUi::*handler)()) {
    const Ref<Slider> slider = kit::Slider(card).Name(std::move(name)).Width(720);
    slider->OnValueChanged.Add(screen, handler);
    kit::Gap(card, 10);
    return slider;
}

Ref<DebugTools> BuildTools(Object& root) {
    root.Add<DebugObject>();
    const auto tools = root.Add<DebugTools>();
    // Nothing is built yet. The function runs when the template is instantiated, and ties the new
    // buttons to these tools.
    tools->barTemplate = {"DebugBar", [tools](Object& bar) { BuildBar(bar, tools); }};
    tools->panelTemplate = {"DebugPanel", [tools](Object& panel) { BuildPanel(panel, tools); }};
    return tools;
}

} // namespace

Ref<DebugScreenUi> BuildDebugScreen(Object& root) {
    using Screen = DebugScreenUi;
    // Added first, because the buttons below need it as the target of their clicks.
    const auto screen = AddScreen<Screen>(root);
    const Node card = kit::Popup(root, kit::Mood::Special);
    kit::Title(card, "Debug");
    kit::CloseButton(card).OnClick<&Screen::_OnBackPressed>(screen);

    // Both slider labels start empty, and the text is left to the screen.
    screen->levelOverrideText = kit::Body(card);
    screen->levelOverrideSlider = AddSlider(card, "levelOverrideSlider", screen, &Screen::_OnLevelSlideValueChanged);
    screen->levelOverrideSlider->wholeNumbers = true;
    screen->avatarScaleText = kit::Body(card);
    screen->avatarScaleSlider = AddSlider(card, "avatarScaleSlider", screen, &Screen::_OnAvatarScaleValueChanged);

    const Node grid = Cells(card);
    // The amount comes from the constant that the screen declares, so the caption follows when the
    // gift changes.
    Cell(grid, kit::Yellow, Format("+{0} <sprite=0>", Screen::CoinGift)).OnClick<&Screen::_GiveCoinsDebug>(screen);
    Cell(grid, kit::Yellow, Format("+{0} <sprite=1>", Screen::CrownGift)).OnClick<&Screen::_GiveCrownsDebug>(screen);
    Cell(grid, kit::Green, "Unlock all skins").OnClick<&Screen::_DebugUnlockAllSkins>(screen);
    // Wrapped in a lambda because `_PlaceBuildings` takes a count, which a plain click does not
    // supply.
    Cell(grid, kit::Green, "Place buildings").Name("_PlaceBuildings").OnClick(screen, [screen] {
        screen->_PlaceBuildings(Screen::BuildingGift);
    });
    // The screen keeps the captions of these two switches, which have no fixed text.
    screen->premiumText = Cell(grid, kit::Blue).OnClick<&Screen::_DebugTogglePremium>(screen)["caption"];
    screen->greenScreenText = Cell(grid, kit::Blue).OnClick<&Screen::_DebugToggleGreenScreen>(screen)["caption"];
    Cell(grid, kit::Purple, "Debug options").OnClick<&Screen::_OnOptionsPressed>(screen);
    Cell(grid, kit::Red, "Delete preferences").OnClick<&Screen::_DeletePrefs>(screen);
    return screen;
}

// Each call makes another set of tools that outlasts scene loads, so call it once in a run.
Ref<DebugTools> InstallDebugTools() {
    const auto tools = Instantiate(Template("DebugTools", BuildTools));
    KeepAcrossScenes(tools->object());
    return tools;
}

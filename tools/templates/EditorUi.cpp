/*
 * Builds two interfaces in code: the level editor's, and the button that leads back to it from a
 * test. BuildEditorUi puts the controller on the root first, because the helpers write the
 * controls they make into its fields or bind clicks to its methods. The helpers take a parent node
 * and add to it, so the order of the calls is the order of the sections in a column. The building
 * panel and the replace question are handed over hidden.
 */
#include "foundation/kit/Kit.h"
#include "foundation/screens/SortOrder.h"
#include "match/templates/TeamMaterials.h"
#include "tools/editor/EditorBuilding.h"
#include "tools/editor/LevelEditorUiController.h"
#include "tools/editor/TestPlay.h"
#include "tools/templates/ToolTemplates.h"

namespace {

using kit::Node;

// On the 3200 wide canvas the two panels and their margins take 1400, which leaves 1800 in the
// middle. The message text in BuildEditorUi is 1740 wide to fit there with 30 to spare on either
// side, so change them together.
constexpr float PanelWidth = 670, PanelMargin = 30;

// Offsets point inwards from the corner, so x changes its sign on the right. A corner other than
// TopLeft is treated as a right one.
Node SideColumn(Node root, Anchor corner) {
    const float x = corner == Anchor::TopLeft ? PanelMargin : -PanelMargin;
    return kit::Column(root, 20).Width(PanelWidth).Pin(corner, x, -PanelMargin);
}

// Returns the stack inside the card and not the card, so that whatever the caller adds comes under
// the title and within the padding.
Node Section(Node column, std::string title) {
    const Node card = kit::Stack(kit::Card(column).Fill(), 14).Padding(36, 26, 36, 46);
    kit::Body(card, std::move(title), 44);
    return card;
}

// The width of 200 is where a button starts from; Grow lets the buttons of a row share the rest of
// it.
Node ToolButton(Node row, std::string name, kit::Hue hue, std::string caption) {
    return kit::Button(row, std::move(name), hue, std::move(caption)).Size(200, 128).Grow().FontSize(42);
}

/// A row with a caption on the left, for a control on the right.
Node Captioned(Node card, std::string caption) {
    const Node row = kit::Row(card);
    kit::Body(row, std::move(caption), 38).Size(200, 100).Grow().Align(Anchor::Left);
    return row;
}

void AddToolbar(Node column, LevelEditorUiController& ui) {
    // This section has no title of its own, and its node is what levelNameText is set from.
    const Node file = Section(column, {});
    ui.levelNameText = file;
    const Node fileRow = kit::Row(file, 14);
    ui.saveButton = ToolButton(fileRow, "saveButton", kit::Yellow, "Save");
    ui.testButton = ToolButton(fileRow, "testButton", kit::Green, "Test");
    ui.variationToggle = kit::Checkbox(Captioned(file, "Owners may swap on later rounds")).Name("variationToggle");

    const Node addRow = kit::Row(Section(column, "Add"), 14);
    ui.addBuildingButton = ToolButton(addRow, "addBuildingButton", kit::Blue, "Building");
    ui.addObstacleButton = ToolButton(addRow, "addObstacleButton", kit::Blue, "Wall");

    const Node board = Section(column, "Whole board");
    const Node moveRow = kit::Row(board, 14), flipRow = kit::Row(board, 14);
    ui.rotateLevelButton = ToolButton(moveRow, "rotateLevelButton", kit::Blue, "Turn 45°");
    ui.centerLevelButton = ToolButton(moveRow, "centerLevelButton", kit::Blue, "Centre");
    ui.flipHorizontalButton = ToolButton(flipRow, "flipHorizontalButton", kit::Blue, "Mirror ↔");
    ui.flipVerticalButton = ToolButton(flipRow, "flipVerticalButton", kit::Blue, "Mirror ↕");
    // A row to itself keeps the red button away from the harmless ones.
    ui.clearLevelButton = ToolButton(kit::Row(board), "clearLevelButton", kit::Red, "Clear");

    const Node steps = kit::Tabs(Section(column, "Snap"));
    ui.snapGroup = steps;
    for (const float step : {0.f, 0.5f, 1.f, 2.f}) {
        const std::string caption = step > 0 ? FormatNumber(step, "0.#") : "Off";
        const Node tab = kit::Tab(steps, caption).Name("snap" + caption).Width(120).FontSize(40);
        // The last value is the number of steps to a unit: 0.5 gives 2, and 2 gives 0.5. Off has a
        // step of 0, so it takes 1 in place of a division by zero.
        ui.snapToggles.push_back({tab, step, step > 0 ? 1 / step : 1});
    }
}

void AddKeyList(Node column) {
    // These pairs are text to read and bind nothing. A shortcut that changes has to be changed
    // here as well.
    constexpr std::pair<const char*, const char*> keys[] = {
        {"Drag", "Move"},
        {"Right click", "Deselect"},
        {"B + click", "Add a building"},
        {"O + click", "Add a wall"},
        {"P + clicks", "Draw walls"},
        {"[  ]", "Pen thinner, thicker"},
        {"X + click", "Delete"},
        {"Shift + click", "Next type"},
        {"Alt + click", "Next team"},
        {"Shift + drag", "Stretch a wall"},
        {"Alt + drag", "Turn a wall"},
        {"Ctrl + R", "Random board"},
        {"Esc", "Leave a test"},
    };
    const Node card = Section(column, "Keys");
    for (const auto& [key, effect] : keys) {
        const Node row = kit::Row(card, 10);
        // The fixed width of the key makes the effects start at the same place in every row.
        kit::Body(row, key, 34).Size(235, 54).Align(Anchor::Left).Tint(Color::Hex(0x2468C0));
        kit::Body(row, effect, 34).Size(200, 54).Grow().Align(Anchor::Left);
    }
}

Ref<SelectedBuildingView> AddBuildingPanel(Node column) {
    const Node card = Section(column, "Building");
    const auto view = card.Add<SelectedBuildingView>();
    const auto score = [&](std::string caption, std::string name) {
        return kit::TextField(Captioned(card, std::move(caption))).Name(std::move(name)).Width(260);
    };
    view->startScoreInputField = score("Start score", "startScoreInputField");
    view->maxScoreInputField = score("Highest score", "maxScoreInputField");
    view->isMysteryToggle = kit::Checkbox(Captioned(card, "Mystery")).Name("isMysteryToggle");
    view->isFlyingToggle = kit::Checkbox(Captioned(card, "Flying")).Name("isFlyingToggle");
    // Hidden once its controls are wired; the controller gets the view through selectedBuildingUi.
    card.Hidden();
    return view;
}

Ref<SelectionWheel> AddWheel(Node root) {
    const Node hub = kit::Box(root, "selectionWheel");
    const auto wheel = hub.Add<SelectionWheel>();
    kit::Icon(hub, "editor/selection", 250);
    const Node buttons = kit::Box(hub, "buttons");
    // The buttons have a box and a group of their own, so they can be treated apart from the icon
    // in the hub.
    wheel->buttons = buttons.Group();

    const auto spoke = [&](std::string name, float degrees, Color color) {
        // Angles run anticlockwise from the right, with y upwards. Team 0 at 162 degrees lands at
        // about (-176, 57), and type 0 at 216 degrees at about (-150, -109). Neighbours 36 degrees
        // apart are about 114 from centre to centre, which leaves 18 between buttons of 96. A
        // sixth team would come to -18 degrees and overlap a fourth type at 324.
        const Vec2 place = Vec2(std::cos(degrees * DegToRad), std::sin(degrees * DegToRad)) * 185.f;
        const Node button = kit::Panel(buttons, kit::Ink, 48).Name(std::move(name)).Size(96).At(place.x, place.y);
        kit::Panel(button, color, 42).Size(84);
        return button;
    };
    // The teams arch over the building, and the types hang under it.
    for (int team = 0; team < EditorBuilding::TeamCount; ++team)
        spoke(fmt::format("team{}", team), 162 - 36.f * team, TeamMaterials::Of(BuildingTeam(team)).colors.light)
            .OnClick(wheel, [wheel, team] { wheel->SetTeam(team); })
            .Get<Graphic>()
            .minTouchSize = 0;
    for (int type = 0; type < EditorBuilding::TypeCount; ++type) {
        const Node button = spoke(fmt::format("type{}", type), 216 + 36.f * type, Color::Hex(0x56659A));
        // The type is captured by value, since the loop's variable is gone by the time of a click.
        // With a minimum touch size of 0 the touch area is not widened towards the close
        // neighbours.
        button.OnClick(wheel, [wheel, type] { wheel->SetType(type); }).Get<Graphic>().minTouchSize = 0;
        kit::Icon(button, EditorTowerSprite(BuildingType(type)), 84);
    }
    return wheel;
}

Node AddReplaceQuestion(Node root, Ref<LevelEditorUiController> ui) {
    // Stretched over its parent, which is the whole canvas and not the frame.
    const Node question = kit::Box(root, "replaceQuestion").Stretch();
    const Node card = kit::Popup(question, kit::Mood::Defeat);
    kit::Title(card, "Replace the file?");
    kit::Body(card, "The level file cannot be read. If you replace it with this board, it is kept under another name.");
    kit::Button(card, kit::Red, "Replace").OnClick<&LevelEditorUiController::_OnReplaceFilePressed>(ui);
    kit::Button(card, kit::Blue, "Leave it").OnClick<&LevelEditorUiController::_OnKeepFilePressed>(ui);
    return question.Hidden();
}

} // namespace

Ref<LevelEditorUiController> BuildEditorUi(Object& root) {
    root.Add<Canvas>()->referenceSize = EditorCanvasSize;
    const Node canvas = kit::Canvas(root, SortOrder::Scene);
    const auto ui = root.Add<LevelEditorUiController>();
    const Node frame = kit::Box(canvas, "frame").Size(EditorCanvasSize.x, EditorCanvasSize.y);

    AddToolbar(SideColumn(frame, Anchor::TopLeft), *ui);
    // Kept in a variable because two sections go into it. The building panel comes after the keys,
    // so they stay in place when it appears below them.
    const Node right = SideColumn(frame, Anchor::TopRight);
    AddKeyList(right);
    ui->selectedBuildingUi = AddBuildingPanel(right);
    ui->messageText = kit::Text(frame, {}, 40).PlainText().Size(1740, 170).Pin(Anchor::Bottom, 0, 12);
    ui->selectionWheel = AddWheel(canvas);
    ui->replaceQuestion = AddReplaceQuestion(canvas, ui);
    return ui;
}

Ref<TestPlay> BuildTestPlay(Object& root) {
    const auto test = root.Add<TestPlay>();
    kit::Button(kit::Canvas(root, SortOrder::Debug), kit::Purple, "Editor")
        .WithIcon("icons/back")
        .Size(360, 140)
        .Pin(Anchor::BottomLeft, 30, 30)
        .OnClick<&TestPlay::_OnBackToEditorPressed>(test);
    return test;
}

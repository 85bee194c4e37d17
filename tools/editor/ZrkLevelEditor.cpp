/*
 * Carries a level through opening, saving and testing. At the start the toolbar is tied to the
 * layout before the level is opened, either from a test that has just ended, from the file in the
 * data folder, or from the sample. All three pass `ParseEditable` first, since the layout indexes
 * its lists without gaps in mind. Saving checks the file on disk before it overwrites it, and
 * testing leaves that file alone.
 */
#include "tools/editor/ZrkLevelEditor.h"

#include "match/levels/LevelSets.h"
#include "tools/editor/LayoutController.h"
#include "tools/editor/LevelEditorUiController.h"
#include "tools/editor/TestPlay.h"

namespace {
// In degrees, so eight clicks make a full turn.
constexpr float RotationStep = 45;

std::string FilePath() { return DataFolder::PathOf(ZrkLevelEditor::FileName); }

/// Throws a ContentError that names the first entry which the editor could not show, or would lose.
LevelLayout ParseEditable(const LevelText& level) {
    const LevelLayout layout = LevelLayout::Parse(level);
    const auto require = [&](bool holds, std::string_view list, size_t index, std::string_view problem) {
        if (!holds) throw ContentError(level.file, fmt::format("{}[{}]: {}", list, index, problem));
    };
    // Position i belongs to building i. Three buildings with two positions fail as
    // "buildings_pos[2]: the entry is missing".
    for (size_t i = 0; i < layout.buildings.size(); ++i) {
        require(!EnumName(layout.buildings[i].team).empty(), "buildings", i, "the team is out of range");
        require(!EnumName(layout.buildings[i].type).empty(), "buildings", i, "the type is out of range");
        require(i < layout.buildings_pos.size(), "buildings_pos", i, "the entry is missing");
    }
    // The positions decide how many walls there are, and the other two lists have to reach as far.
    for (size_t i = 0; i < layout.obstacles_pos.size(); ++i) {
        require(i < layout.obstacles_rot.size(), "obstacles_rot", i, "the entry is missing");
        require(i < layout.obstacles_scale.size(), "obstacles_scale", i, "the entry is missing");
    }
    for (size_t i = 0; i < layout.bots.size(); ++i) {
        const BuildingTeam team = layout.bots[i].team;
        // A team can have a name and still be refused here, because the layout has bots for enemy
        // teams alone.
        require(IsEnemyTeam(team) && !EnumName(team).empty(), "bots", i, "the team is out of range");
    }
    return layout;
}

/// Nothing when there is no file; a ContentError when there is one that cannot be used.
std::optional<LevelLayout> ReadFile() {
    if (!Files::Exists(FilePath())) return {};
    const auto text = Files::Read(FilePath());
    if (!text) throw ContentError(FilePath(), "the file cannot be opened");
    return ParseEditable({FilePath(), *text});
}
} // namespace

void ZrkLevelEditor::OnCreate() {
    uiController->Construct(Content::Stem(FileName));
    BindToolbar();
    layoutController->Construct(Open());
    // Cleared once `Open` has read it, or the next visit to the editor would bring back this
    // test's level instead of the file.
    levelCategory->debugLevel = {};
}

// Follows the layout every frame, so the toggle is right whoever changed the flag.
void ZrkLevelEditor::OnUpdate() { uiController->variationToggle->SetOn(layoutController->isVariationPossible, false); }

void ZrkLevelEditor::BindToolbar() {
    LevelEditorUiController& ui = *uiController;
    const Ref<LayoutController> layout = layoutController;
    ui.SaveButtonClicked.Add(this, &ZrkLevelEditor::OnSave);
    ui.ReplaceConfirmed.Add(this, &ZrkLevelEditor::ReplaceFile);
    ui.TestButtonClicked.Add(this, &ZrkLevelEditor::OnTest);
    ui.AddBuildingClicked.Add(layout, [layout] { layout->AddBuilding({}); });
    ui.AddObstacleClicked.Add(layout, [layout] { layout->AddObstacle({}); });
    ui.ClearLevelClicked.Add(layout, &LayoutController::ClearLevel);
    ui.RotateLevelClicked.Add(layout, [layout] { layout->Rotate(RotationStep); });
    ui.CenterLevelClicked.Add(layout, &LayoutController::Center);
    ui.FlipHorizontalClicked.Add(layout, &LayoutController::FlipHorizontal);
    ui.FlipVerticalClicked.Add(layout, &LayoutController::FlipVertical);
    ui.variationToggle->OnValueChanged.Add(layout, [layout](bool on) { layout->isVariationPossible = on; });
}

LevelLayout ZrkLevelEditor::Open() {
    // Comes before the file, because the level from a test can hold edits that were never saved.
    if (!levelCategory->debugLevel.text.empty()) {
        uiController->ShowMessage("Back from the test. Testing does not save.");
        return ParseEditable(levelCategory->debugLevel);
    }
    // A file that cannot be used does not keep the editor from starting. It stays on disk
    // untouched, and `OnSave` asks before replacing it.
    try {
        if (auto layout = ReadFile()) {
            uiController->ShowMessage("Opened " + FilePath());
            return *layout;
        }
        uiController->ShowMessage("This is a sample board. Save writes " + FilePath());
    } catch (const ContentError& error) {
        Log::Error(error.what());
        uiController->ShowMessage(fmt::format("{}. This is a sample board instead.", error.what()), true);
    }
    return ParseEditable(levelAsset);
}

void ZrkLevelEditor::OnSave() {
    try {
        // Read for its errors alone. A missing file passes, and so does a usable one; otherwise
        // nothing is written until the question is answered with yes.
        ReadFile();
    } catch (const ContentError& error) {
        uiController->ShowMessage(error.what(), true);
        return uiController->AskToReplace();
    }
    WriteFile();
}

void ZrkLevelEditor::ReplaceFile() {
    // If the old file cannot be set aside, nothing is written and it stays where it is.
    if (Files::Exists(FilePath()) && !Files::SetAside(FilePath()))
        return uiController->ShowMessage("Could not set aside " + FilePath(), true);
    WriteFile();
}

void ZrkLevelEditor::WriteFile() {
    // The game passes over keys that it does not know, such as a designer's note, but they are not ours to lose.
    Json level = ToJson(layoutController->Save());
    // A missing file counts as an empty object, which adds no keys. If the old file has
    // "buildings" and "note", the first comes from the layout and the second is carried over. This
    // looks at top-level keys only.
    const Json old = Json::Parse(Files::Read(FilePath()).value_or("{}"));
    for (const std::string& key : old.keys())
        if (!level.Find(key)) level.Set(key, old[key]);

    const bool saved = Files::Write(FilePath(), level.Dump(2) + "\n");
    const std::string message = (saved ? "Saved to " : "Could not write ") + FilePath();
    if (saved) Log::Info(message);
    uiController->ShowMessage(message, !saved);
}

void ZrkLevelEditor::OnTest() {
    // Set before `Begin`, which leaves this scene. `Open` finds the level here when the editor is
    // loaded again.
    levelCategory->debugLevel = {FileName, ToJson(layoutController->Save()).Dump()};
    if (!TestPlay::Begin(levelCategory->debugLevel))
        uiController->ShowMessage("The test needs to write in " + DataFolder::Path(), true);
}

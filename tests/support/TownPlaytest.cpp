/*
 * Drives the whole game for tests that play in the town. A save or defaults are planted while the
 * game is stopped, then it boots and runs until the town reports itself ready. Launch, scene
 * reload and the return from a won match all end in the same wait, so a caller can use the town as
 * soon as the call returns.
 */
#include "tests/support/TownPlaytest.h"

#include "flow/GameManager.h"
#include "match/levels/LevelSets.h"
#include "tests/support/Autoplayer.h"
#include "tests/support/Board.h"
#include "town/TownInitializer.h"
#include "town/view/ZoomPanController.h"

void TownPlaytest::PlantTown(const TownSave_0_1& save) {
    if (isRunning()) Quit();
    WriteFile("town_save.json", ToJson(save).Dump());
}

void TownPlaytest::OpenTown(int level) {
    if (isRunning()) Quit();
    PlantDefaults(level);
    Boot();
    AwaitTown();
}

void TownPlaytest::AwaitTown() {
    // After Revisit asks for the scene, the old initializer may still be found with Initialized
    // set; the pending check keeps it from ending the wait.
    Await("The town", [] {
        const auto boot = FindInScene<TownInitializer>();
        return !Scenes::IsLoadPending() && boot && boot->Initialized;
    });
}

void TownPlaytest::Revisit() {
    Scenes::Load("TownScene");
    AwaitTown();
}

void TownPlaytest::WinALevel() {
    *LevelFile::Substitute = Board().Blue(40).Red(1).Still().Text();
    hub().LoadEnvironmentAndLevel();
    Await("The match", [this] { return IsOpen("HudUi"); });
    Autoplayer player(*this);
    const bool won = RunUntil([] { return *GameManager::s_LevelSucceeded; }, 60s);
    if (!won) throw std::runtime_error("the level was not won");
    Await("The result", [this] { return CanPress("_OnGreenButtonClicked"); });
    Press("_OnGreenButtonClicked");
    AwaitTown();
}

Camera& TownPlaytest::camera() const { return town().CamController()->Camera(); }

std::map<std::string, std::pair<int, int>> TownPlaytest::Layout() const {
    std::map<std::string, std::pair<int, int>> layout;
    for (const auto& building : town().Grid().Buildings())
        if (building && building->Achievement())
            layout[building->Achievement()->Id] = {building->Position().x, building->Position().z};
    return layout;
}

Vec2 TownPlaytest::OnScreen(Vec3 world) {
    Run(1.5s);
    return camera().WorldToScreenPoint(world);
}

// Needs a selected building. It is held by its visual centre, so the target cell is shifted by the
// centre offset as well.
void TownPlaytest::DragTo(Vec3i cell) {
    const auto building = town().SelectedBuilding();
    Drag(OnScreen(building->VisualCenter()), OnScreen(Vec3(cell) + building->CenterOffset()));
}

// Kinds repeat in turn: with three of them, building 4 gets kind 4 % 3 = 1.
TownSave_0_1 CrowdedTown(int buildings, int radius) {
    std::vector<std::string> kinds;
    for (const std::string& file : Content::List("town/buildings"))
        if (Content::Stem(file) != "TownCenter") kinds.push_back(Content::Stem(file));

    TownSave_0_1 save;
    save.radius = radius;
    save.level = 9;
    // Each wants the middle, so the spiral packs them around it.
    for (int i = 0; i < buildings; ++i)
        save.placedBuildings.push_back({Format("crowd_{0}", i), kinds[size_t(i) % kinds.size()], 25, 25, 1});
    return save;
}

#include "tools/editor/TestPlay.h"

#include <filesystem>

#include "flow/GameManager.h"
#include "match/levels/LevelSets.h"
#include "services/persistence/RebootManager.h"
#include "tools/editor/ZrkLevelEditor.h"
#include "tools/templates/ToolTemplates.h"

namespace {
/// Fills an empty folder with the files of a tester who has seen every tutorial and gets no ads.
bool PrepareScratchFolder(const std::string& folder) {
    std::error_code failure;
    std::filesystem::remove_all(folder, failure);
    if (failure || !std::filesystem::create_directory(folder, failure)) return false;

    const Json files = Content::ReadJson("editor/test_play.json");
    return std::ranges::all_of(
        files.keys(), [&](const std::string& name) { return Files::Write(folder + "/" + name, files[name].Dump()); });
}

void UseDataFolder(const std::string& folder) {
    Preferences::Save();
    DataFolder::Open(folder);
    Preferences::Load();
}
} // namespace

bool TestPlay::Begin(const LevelText& level) {
    const std::string scratch = DataFolder::PathOf("editor_test");
    if (!PrepareScratchFolder(scratch)) return false;

    const Ref<TestPlay> test = Instantiate(Template("TestPlay", BuildTestPlay));
    KeepAcrossScenes(test->object());
    test->playersFolder_ = DataFolder::Path();
    UseDataFolder(scratch);
    *LevelFile::Substitute = level;
    Scenes::Load("Preload");
    return true;
}

Routine TestPlay::Run() {
    while (!GameManager::Instance() || !GameManager::Instance()->PlayerRegistry()) co_await NextFrame();
    GameManager::Instance()->LoadEnvironmentAndLevel();
    while (Scenes::IsLoadPending()) co_await NextFrame();

    // However the match ends, the hub loads another scene.
    const std::string match = Scenes::ActiveName();
    while (!leaving_ && !Input::KeyDown("Escape") && !Scenes::IsLoadPending() && Scenes::ActiveName() == match)
        co_await NextFrame();
    Scenes::Load(InterludeScene);
    for (const Ref<Object>& root : SceneRoot().children())
        if (root != &object()) Destroy(root);
    (*RebootManager::OnRebooting)();

    // The game writes its last saves as it goes, so the folder changes only once all of it has gone.
    co_await NextFrame();
    UseDataFolder(playersFolder_);
    LevelFile::Substitute->reset();
    Time::SetScale(1);
    Scenes::Load(ZrkLevelEditor::SceneName);
    Destroy(object());
}

#include "tests/support/Playtest.h"

#include "flow/GameManager.h"
#include "flow/GameUi.h"
#include "foundation/screens/UIViewController.h"
#include "match/levels/LevelSets.h"
#include "modes/onboarding/TutorialStep.h"

namespace {
constexpr const char* PlayerFile = "player_save.json";
constexpr const char* RemoteFile = "remote_settings.json";
} // namespace

Json Playtest::ReadJson(std::string_view name) const { return Json::Parse(ReadFile(name).value_or("null")); }

Playtest& Playtest::Plant(std::string_view file, std::string_view key, Json value) {
    Json contents = ReadJson(file);
    contents.Set(key, std::move(value));
    WriteFile(file, contents.Dump());
    return *this;
}

Playtest& Playtest::Player(std::string_view field, Json value) { return Plant(PlayerFile, field, std::move(value)); }

Playtest& Playtest::Preference(std::string_view key, Json value) {
    return Plant("preferences.json", key, std::move(value));
}

Playtest& Playtest::Cohort(std::string name) { return Plant(RemoteFile, "cohort", std::move(name)); }

Playtest& Playtest::Remote(std::string_view record, std::string_view field, Json value) {
    Json fields = ReadJson(RemoteFile)[record];
    fields.Set(field, std::move(value));
    return Plant(RemoteFile, record, std::move(fields));
}

void Playtest::PlantDefaults(int level) {
    Json tutorials = Json::NewArray();
    for (int step = 1; step < int(TutorialStep::COUNT); ++step) tutorials.Append(EnumName(TutorialStep(step)));

    Player("currentLevel", level);
    const Json player = ReadJson(PlayerFile), remote = ReadJson(RemoteFile)["RemoteConfigSettings"];
    if (!player.Find("highestLevelProgress")) Player("highestLevelProgress", std::max(level, 1));
    if (!player.Find("lives")) Player("lives", 5);
    if (!player.Find("_tutorials")) Player("_tutorials", tutorials);
    if (remote["MetaMode"].isNull()) Remote("MetaMode", 2);
    if (remote["disableFS"].isNull()) Remote("disableFS", true);
}

void Playtest::Await(std::string_view what, const std::function<bool()>& condition) {
    if (!RunUntil(condition, 20s))
        throw std::runtime_error(fmt::format("{} did not come; the scene is \"{}\"", what, Scenes::ActiveName()));
}

void Playtest::Boot() {
    if (isRunning()) Quit();
    Preference("GDPR", 1);
    Launch();
    Await("The first scene after the hub's", [] { return Scenes::ActiveName() != "Main" && GameManager::Instance(); });
}

void Playtest::StartAtMenu(int level) {
    if (isRunning()) Quit();
    PlantDefaults(level);
    Boot();
    Await("The menu", [this] { return IsOpen("MainMenuUi"); });
}

void Playtest::StartMatch(int level, const std::string& levelText) {
    if (isRunning()) Quit();
    PlantDefaults(level);
    Boot();
    if (!levelText.empty()) *LevelFile::Substitute = LevelText{"the test's level", levelText};
    // The first levels start by themselves.
    if (level != 0 && !hub().IsOnboarding(level)) hub().LoadEnvironmentAndLevel();
    Await("The match", [this] { return IsOpen("HudUi"); });
}

GameManager& Playtest::hub() const { return *GameManager::Instance(); }

GameUi& Playtest::ui() const { return *hub().gameUi; }

bool Playtest::IsOpen(std::string_view className) const { return std::ranges::count(VisibleScreens(), className) > 0; }

std::vector<std::string> VisibleScreens() {
    std::vector<std::string> names;
    const auto add = [&](const Component& screen) { names.push_back(TypeName(typeid(screen))); };
    for (const auto& panel : FindAllInScene<BaseScreenUi>()) add(*panel);
    for (const auto& view : FindAllInScene<UIViewController>()) add(*view);
    return names;
}

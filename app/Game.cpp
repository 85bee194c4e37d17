/*
 * Describes the game as an EngineSetup and runs it in a window. Play takes the scenes and launch
 * action from GameSetup, adds the data folder, wraps the launch action for the development edition
 * and hands the result to RunInWindow. The launch action connects the shared wiring object,
 * through which an opened screen becomes an analytics event and a reboot resets the timed rewards
 * and installs the debug tools again. An exception on the way ends as a log line and exit code 1.
 */
#include "app/Game.h"

#include "app/SceneList.h"
#include "economy/shop/TimedRewardsManager.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/MainLoop.h"
#include "flow/GameManager.h"
#include "foundation/screens/UiEvents.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/persistence/RebootManager.h"
#include "tools/debug/DebugTools.h"
#include "tools/templates/ToolTemplates.h"

namespace {
/// Passes on what the lower layers announce to the higher ones, which they cannot include.
class Wiring : public Tracked {
public:
    void Connect() {
        UiEvents::OnOpened->Add(this, &Wiring::ReportOpening);
        RebootManager::OnRebooting->Add(this, TimedRewardsManager::Reset);
        RebootManager::OnRebooting->Add(this, InstallDebugTools);
    }

private:
    void ReportOpening(const std::string& screen) {
        using namespace Constants::Analytics;
        using Jyx::Analytics::AnalyticsManager;
        // A screen can open while there is no GameManager; the event then reports level 0 instead
        // of reading through an empty reference.
        const Ref<GameManager> hub = GameManager::Instance();
        AnalyticsManager::SendEvent({UIOpen::UiOpen,
                                     {{LevelNumber, hub ? hub->LevelProgress : 0},
                                      {GameCount, AnalyticsManager::s_GameCount()},
                                      {UIOpen::UiView, screen}}});
    }
};

RunStatic<Wiring> wiring;
} // namespace

EngineSetup GameSetup(Edition edition) {
    EngineSetup setup;
    // The editor counts as development too, since only Release is left out.
    setup.development = edition != Edition::Release;
    setup.scenes = SceneList(edition);
    setup.onLaunch = [] {
        wiring->Connect();
        InstallDebugTools();
    };
    return setup;
}

std::string AlreadyRunning(const DataFolder::InUse& taken) {
    return fmt::format("Burgovia is already running, with the saves in {}.", taken.folder);
}

int Play(Edition edition) try {
    EngineSetup setup = GameSetup(edition);
    setup.dataFolder = DataFolder::ForCurrentUser("Ferrowind", "Burgovia");
    // Before a window would open, only to close again.
    if (DataFolder::IsClaimed(setup.dataFolder)) throw DataFolder::InUse(setup.dataFolder);
    // Under the harness the debug buttons stay out of the picture until F1 is pressed.
    if (edition == Edition::Development)
        setup.onLaunch = [launch = setup.onLaunch] {
            // The captured copy of the first launch action has to run before the search below,
            // because it calls InstallDebugTools.
            launch();
            FindInScene<DebugTools>()->ShowBar(true);
        };
    if (edition == Edition::Editor)
        RunInWindow("Burgovia level editor", Window::Shape::Landscape, std::move(setup));
    else
        RunInWindow("Burgovia", Window::Shape::Portrait, std::move(setup));
    return 0;
} catch (const DataFolder::InUse& taken) {
    // Caught ahead of std::exception, so that a second start is logged as information and not as
    // an error.
    Log::Info(AlreadyRunning(taken));
    return 1;
} catch (const std::exception& error) {
    Log::Error(error.what());
    return 1;
}

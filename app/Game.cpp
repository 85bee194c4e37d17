#include "app/Game.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/MainLoop.h"

EngineSetup GameSetup(Edition edition) {
    EngineSetup setup;
    setup.development = edition != Edition::Release;
    return setup;
}

int Play(Edition edition) try {
    EngineSetup setup = GameSetup(edition);
    setup.dataFolder = DataFolder::ForCurrentUser("Ferrowind", "Burgovia");
    if (edition == Edition::Editor)
        RunInWindow("Burgovia level editor", Window::Shape::Landscape, std::move(setup));
    else
        RunInWindow("Burgovia", Window::Shape::Portrait, std::move(setup));
    return 0;
} catch (const std::exception& error) {
    Log::Error(error.what());
    return 1;
}

#pragma once

#include "tests/support/Autoplayer.h"
#include "tests/support/Playtest.h"
#include "tests/support/SdkEvents.h"

/// What the command line of `burgovia-drive` asks for.
struct DriverOptions {
    std::string dataFolder, levelFile;
    std::optional<Vec2i> size;
    SystemLanguage language = SystemLanguage::English;
    DateTime now = WallClock().UtcNow();
    bool editor = false;

    /// Throws std::invalid_argument for what it does not understand.
    static DriverOptions Parse(std::span<char*> arguments);
};

/// The whole game under remote control: one JSON command in, one JSON answer out. See docs/driver.md.
class Driver {
public:
    explicit Driver(const DriverOptions& options);

    Json Execute(const Json& command);
    bool isRunning() const { return game_.isRunning(); }

private:
    Json Step(const Json& command);
    Json Pointer(const Json& command);
    Json TakeLog();
    Json State();

    SdkEvents events_;
    Playtest game_;
    std::optional<Autoplayer> autoplayer_;
    /// Where the last pointer command left it, which may still be queued.
    Vec2 pointer_;
};

/// The driver counts from the top of the picture, the engine from the bottom.
inline Vec2 FlipY(Vec2 position) { return {position.x, Screen::Height() - position.y}; }

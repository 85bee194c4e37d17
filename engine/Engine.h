#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/core/DateTime.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"

/// What `main` or a test hands to the engine. Whatever is pointed to outlives the run.
struct EngineSetup {
    /// In build order; the first is loaded by the first frame.
    std::vector<Scene> scenes;
    /// Runs once before the first frame, to connect the layers of the game.
    std::function<void()> onLaunch;

    std::string dataFolder;
    bool development = false;
    SystemLanguage language = SystemLanguage::English;
    Vec2i screenSize{540, 960};
    /// 0 seeds the random generators from the clock.
    int64_t randomSeed = 0;

    /// Null for the system's clock.
    const WallClock* clock = nullptr;
    Device* device = nullptr;
    /// Null for the real network.
    class HttpTransport* http = nullptr;
    AudioOutput audio = AudioOutput::None;
};

namespace DataFolder {
class Claim;
}

/// One run of the game, from launch to quit. There is one at a time, and it takes all of the game's state with it. It
/// holds its data folder against other programs, and throws `DataFolder::InUse` if one already does.
class Engine {
public:
    explicit Engine(EngineSetup setup);
    Engine(const Engine&) = delete;
    ~Engine();

    /// Runs a frame that took `seconds` of real time. The logic is the same whether or not it is drawn.
    void Frame(double seconds, bool draw);

private:
    std::unique_ptr<DataFolder::Claim> claim_;
};

#pragma once

#include <chrono>

#include "engine/Core.h"
#include "engine/Engine.h"
#include "engine/render/Graphics.h"

using namespace std::chrono_literals;

/// A wall clock that only moves when it is told to.
struct ManualClock final : WallClock {
    DateTime now{2026, 1, 31, 12, 0, 0};
    TimeSpan offset;

    DateTime UtcNow() const override { return now; }
    TimeSpan UtcOffset() const override { return offset; }
};

/// A folder beside the program, removed afterwards, or by the next run if this one is interrupted.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

/// Runs the engine with no display, frame by frame, on a clock and a data folder of its own. Tests, benchmarks and the
/// driver all stand on it. It can own handlers and timers.
class Harness : public Tracked {
public:
    using Duration = std::chrono::duration<double>;
    static constexpr double FrameTime = 1.0 / 60;

    struct LogLine {
        Log::Level level;
        std::string text;
        bool expected = false;
    };

    /// Told of every exception that the engine caught and no test expected.
    static inline std::function<void(const std::string&)> onUnexpectedException;

    /// Nothing runs until Launch. Without a data folder in the setup, a temporary one is used.
    explicit Harness(EngineSetup setup);
    ~Harness() override;

    /// Starts the engine; its first frame will load the first scene.
    void Launch();
    /// As closing the window does.
    void Quit();
    /// Quits and launches again on the same data folder.
    void Relaunch();
    bool isRunning() const { return bool(engine_); }

    void Step(int frames = 1, bool draw = false);
    /// One undrawn frame that takes this long, as on a struggling device.
    void StepSlowly(Duration time);
    void Run(Duration time, bool draw = false);
    /// Runs until the condition holds, and says whether it came to.
    bool RunUntil(const std::function<bool()>& condition, Duration limit = 30s);
    /// As RunUntil, but no faster than real time, for talking to a server.
    bool RunPacedUntil(const std::function<bool()>& condition, Duration limit = 10s, bool draw = false);
    /// Draws the game as it stands, without running a frame, and writes a PNG.
    DrawStats Shot(const std::string& path);
    /// Raised before every frame.
    Event<> beforeFrame;

    // Real input, in screen pixels from the lower left. Each runs the frames that it takes.
    void Pointer(PointerEvent::Phase phase, Vec2 position, int finger = 0, MouseButton button = MouseButton::Left);
    void Tap(Vec2 position);
    void Drag(Vec2 from, Vec2 to, int frames = 6);
    void PressKey(const std::string& name);
    void Send(InputEvent event);

    /// Taps the control of that name, first waiting a moment for it to come within reach and to rest. Throws, listing
    /// those in reach, if it does not.
    void Press(std::string_view name);
    void DragControl(std::string_view name, Vec2 to);
    /// Whether a press would now reach an interactable control of that name.
    bool CanPress(std::string_view name) const;
    /// Whether a label on screen holds that text.
    bool Shows(std::string_view text) const;
    void Type(std::string text) { Send(TextEvent{std::move(text)}); }

    // Files of the data folder, also while the engine is not running.
    void WriteFile(std::string_view name, std::string_view text) const;
    std::optional<std::string> ReadFile(std::string_view name) const;

    const std::vector<LogLine>& log() const { return log_; }
    void ClearLog();
    /// How many lines hold that text.
    int Logged(std::string_view text) const;
    /// Excuses the exceptions so far whose line holds that text, and says how many there were.
    int ExpectException(std::string_view text);

    /// May be changed between runs.
    EngineSetup setup;
    ManualClock clock;

private:
    std::optional<TemporaryFolder> temporaryFolder_;
    std::vector<LogLine> log_;
    std::unique_ptr<Engine> engine_;
};

/// The bare engine with an empty scene, already running, for testing a few components by themselves.
class Sandbox : public Harness {
public:
    explicit Sandbox(EngineSetup setup = {}) : Harness(std::move(setup)) { Launch(); }
};

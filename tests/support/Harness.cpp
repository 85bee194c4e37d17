/*
 * Drives the engine by hand: each step moves the manual clock, raises beforeFrame and then runs
 * one frame of a given length. Waiting and input are built on that, so sending an event or a drag
 * also lets game time pass. Log lines are gathered through a sink for as long as the harness
 * lives, and exceptions that no test has excused are reported when the log is cleared. Data files
 * go to the folder in the setup, or to a temporary one that outlasts relaunches.
 */
#include "tests/support/Harness.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <thread>

#include "engine/motion/Animator.h"

namespace {
/// Beside the program in the build folder, named after the process that made them, so that what an interrupted run
/// left behind is recognised and removed by the next one.
std::filesystem::path ScratchFolder() {
    // Being static, the clearing of old folders happens once in a process, at the first use.
    static const std::filesystem::path folder = [] {
        std::filesystem::path scratch = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "scratch";
        std::filesystem::create_directories(scratch);
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(scratch, ignored)) {
            const std::string name = entry.path().filename().string();
            // Takes the leading digits, so "1234-abcdef" belongs to process 1234. A name without a
            // leading number gives 0 and is left alone.
            const int owner = std::atoi(name.c_str());
            // Signal 0 is not delivered; it only asks whether the process exists. Any error but
            // ESRCH, such as a lack of permission, leaves the folder standing, as its owner may
            // still be running.
            if (owner > 0 && kill(owner, 0) != 0 && errno == ESRCH) std::filesystem::remove_all(entry.path(), ignored);
        }
        return scratch;
    }();
    return folder;
}
} // namespace

TemporaryFolder::TemporaryFolder() : path_(ScratchFolder() / fmt::format("{}-XXXXXX", getpid())) {
    // mkdtemp replaces the six X's in the string itself, so path_ afterwards holds the real name.
    if (!mkdtemp(path_.data())) throw std::runtime_error("could not make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

Harness::Harness(EngineSetup given) : setup(std::move(given)) {
    if (setup.dataFolder.empty()) setup.dataFolder = temporaryFolder_.emplace().path();
    if (setup.randomSeed == 0) setup.randomSeed = 1;
    // The engine's setup points at this object's own clock, so the harness has to outlive the
    // engine.
    setup.clock = &clock;
    Log::SetSink([this](Log::Level level, std::string_view text) { log_.push_back({level, std::string(text)}); });
}

Harness::~Harness() {
    // The order matters: what the engine logs while shutting down still reaches the sink, then
    // ClearLog reports it, and only then is the sink, which holds `this`, taken away.
    Quit();
    ClearLog();
    Log::SetSink({});
}

void Harness::Launch() { engine_ = std::make_unique<Engine>(setup); }
void Harness::Quit() { engine_.reset(); }

void Harness::Relaunch() {
    Quit();
    Launch();
}

void Harness::Step(int frames, bool draw) {
    if (!engine_) throw std::logic_error("the engine is not running");
    for (int frame = 0; frame < frames; ++frame) {
        // The clock moves first, so that the handlers of beforeFrame and the frame itself see the
        // same new time.
        clock.now = clock.now + TimeSpan::FromSeconds(FrameTime);
        beforeFrame();
        engine_->Frame(FrameTime, draw);
        if (draw) Graphics::Finish();
    }
}

void Harness::StepSlowly(Duration time) {
    if (!engine_) throw std::logic_error("the engine is not running");
    clock.now = clock.now + TimeSpan::FromSeconds(time.count());
    beforeFrame();
    engine_->Frame(time.count(), false);
}

DrawStats Harness::Shot(const std::string& path) {
    if (!engine_) throw std::logic_error("the engine is not running");
    // No frame is run here, so the animators are posed explicitly before drawing.
    Animator::PoseAll();
    const DrawStats stats = Graphics::Draw();
    Graphics::SavePng(path);
    return stats;
}

void Harness::Run(Duration time, bool draw) { Step(RoundToInt(time.count() / FrameTime), draw); }

bool Harness::RunUntil(const std::function<bool()>& condition, Duration limit) {
    // The condition is checked before each frame and once more after the last. A limit of 30 s
    // allows 1800 frames, and a condition that already holds runs none.
    for (int left = RoundToInt(limit.count() / FrameTime); !condition(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

bool Harness::RunPacedUntil(const std::function<bool()>& condition, Duration limit, bool draw) {
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 1; !condition(); ++frame) {
        if (frame > RoundToInt(limit.count() / FrameTime)) return false;
        Step(1, draw);
        // Each wake-up is reckoned from the start and not from the previous frame, so a slow frame
        // is made up for by the next ones and the delay does not add up.
        std::this_thread::sleep_until(start + Duration(frame * FrameTime));
    }
    return true;
}

void Harness::Send(InputEvent event) {
    Input::Push(std::move(event));
    while (Input::HasQueued()) Step();
}

void Harness::Pointer(PointerEvent::Phase phase, Vec2 position, int finger, MouseButton button) {
    Send(PointerEvent{phase, position, finger, button});
}

// With no frames in between, the drag is just a press and a release, and the division by `frames`
// is never reached.
void Harness::Tap(Vec2 position) { Drag(position, position, 0); }

void Harness::Drag(Vec2 from, Vec2 to, int frames) {
    Pointer(PointerEvent::Phase::Down, from);
    // The last step has a fraction of 1, so the pointer is already at `to` before it is released
    // there.
    for (int frame = 1; frame <= frames; ++frame)
        Pointer(PointerEvent::Phase::Move, Lerp(from, to, float(frame) / frames));
    Pointer(PointerEvent::Phase::Up, to);
}

void Harness::PressKey(const std::string& name) {
    Send(KeyEvent{name, true});
    Send(KeyEvent{name, false});
}

void Harness::WriteFile(std::string_view name, std::string_view text) const {
    if (!Files::Write(fmt::format("{}/{}", setup.dataFolder, name), text)) throw std::runtime_error("could not write");
}

std::optional<std::string> Harness::ReadFile(std::string_view name) const {
    return Files::Read(fmt::format("{}/{}", setup.dataFolder, name));
}

void Harness::ClearLog() {
    // The log is emptied before the loop, so lines that a handler logs go into the new one and do
    // not disturb the iteration.
    for (const LogLine& line : std::exchange(log_, {}))
        if (line.level == Log::Level::Exception && !line.expected && onUnexpectedException)
            onUnexpectedException(line.text);
}

int Harness::Logged(std::string_view text) const {
    return int(std::ranges::count_if(log_, [&](const LogLine& line) { return line.text.find(text) != text.npos; }));
}

int Harness::ExpectException(std::string_view text) {
    int count = 0;
    // Lines already excused are passed over, so asking twice for the same text gives 0 the second
    // time.
    for (LogLine& line : log_)
        if (line.level == Log::Level::Exception && !line.expected && line.text.find(text) != text.npos)
            line.expected = true, ++count;
    return count;
}

#include "engine/platform/MainLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/render/Graphics.h"

namespace {
using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

/// Keeps the fans quiet where the display does not hold the loop back.
constexpr int FastestFrameRate = 240;
/// Without vertical sync nothing else does, and drawing more often would only heat the machine.
constexpr int UnsyncedFrameRate = 60;

/// Some drivers grant vertical sync and still do not wait for the display. Frames that come faster than the display
/// shows them give that away.
class SyncWatch {
public:
    explicit SyncWatch(const Window& window) : window_(window), synced_(window.isSynced()) {}

    bool synced() const { return synced_; }

    void Drawn(Clock::time_point now) {
        if (!synced_) return;
        ++frames_;
        if (now - counting_ < std::chrono::seconds(1)) return;
        const int display = window_.refreshRate() > 0 ? window_.refreshRate() : UnsyncedFrameRate;
        if (double(frames_) / Duration(now - counting_).count() > display * 1.25) synced_ = false;
        frames_ = 0;
        counting_ = now;
    }

private:
    const Window& window_;
    bool synced_;
    int frames_ = 0;
    Clock::time_point counting_ = Clock::now();
};

void Loop(Window& window, Engine& engine) {
    SyncWatch sync(window);
    auto previous = Clock::now();
    while (!Application::IsQuitRequested()) {
        const auto now = Clock::now();
        window.PumpEvents();
        const bool draw = !window.isMinimised();
        engine.Frame(Duration(now - previous).count(), draw);
        if (draw) {
            Graphics::Present(window.size());
            window.Swap();
            sync.Drawn(now);
        }
        previous = now;

        int rate = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : FastestFrameRate;
        if (!sync.synced()) rate = std::min(rate, UnsyncedFrameRate);
        // When synced, a little early, so that a display of the same rate sets the pace rather than being missed.
        std::this_thread::sleep_until(now + Duration((sync.synced() ? 0.98 : 1.0) / rate));
    }
}
} // namespace

void RunInWindow(const std::string& title, Window::Shape shape, EngineSetup setup) {
    Window window(title, shape);
    setup.device = &window;
    setup.audio = AudioOutput::Speakers;
    setup.screenSize = window.size();
    setup.language = Window::DeviceLanguage();
    Engine engine(std::move(setup));
    Loop(window, engine);
}

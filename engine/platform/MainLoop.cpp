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

void Loop(Window& window, Engine& engine) {
    auto previous = Clock::now();
    while (!Application::IsQuitRequested()) {
        const auto now = Clock::now();
        window.PumpEvents();
        const bool draw = !window.isMinimised();
        engine.Frame(Duration(now - previous).count(), draw);
        if (draw) {
            Graphics::Present(window.size());
            window.Swap();
        }
        previous = now;

        int rate = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : FastestFrameRate;
        if (!window.isSynced()) rate = std::min(rate, UnsyncedFrameRate);
        // When synced, a little early, so that a display of the same rate sets the pace rather than being missed.
        std::this_thread::sleep_until(now + Duration((window.isSynced() ? 0.98 : 1.0) / rate));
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

/*
 * Holds the state shared by Application, Screen and Haptics in one struct. Requests to the
 * hardware go through a device pointer that starts at a do-nothing Device, so they need no null
 * check, even before Begin or when it is given no device. The engine feeds in focus, size and the
 * quit step, and components hear of focus and quitting before the listeners of the matching events
 * do.
 */
#include "engine/platform/Application.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/core/RunStatic.h"
#include "engine/scene/World.h"

namespace {
struct ApplicationState {
    Device none;
    Device* device = &none;
    SystemLanguage language = SystemLanguage::English;
    bool development = false, focused = true, quitRequested = false, quitting = false, haptics = true;
    int frameRate = 0;
    Event<bool> focusChanged;
    Event<> quit, frameEnding;

    int width = 540, height = 960;
    std::optional<Rect> safeArea;
};

RunStatic<ApplicationState> state;
} // namespace

bool Application::IsDevelopmentBuild() { return state->development; }
SystemLanguage Application::Language() { return state->language; }
std::string Application::Version() { return BURGOVIA_VERSION; }
std::string Application::Platform() { return SDL_GetPlatform(); }
bool Application::HasFocus() { return state->focused; }
Event<bool>& Application::OnFocusChanged() { return state->focusChanged; }
Event<>& Application::OnQuitting() { return state->quit; }
Event<>& Application::OnFrameEnding() { return state->frameEnding; }
// Only raises a flag; IsQuitting stays false until AnnounceQuit.
void Application::Quit() { state->quitRequested = true; }
bool Application::IsQuitRequested() { return state->quitRequested; }
bool Application::IsQuitting() { return state->quitting; }
void Application::SetTargetFrameRate(int framesPerSecond) { state->frameRate = framesPerSecond; }
int Application::TargetFrameRate() { return state->frameRate; }
void Application::KeepScreenAwake(bool awake) { state->device->KeepScreenAwake(awake); }
void Application::ShowKeyboard(bool shown) { state->device->ShowKeyboard(shown); }

void Application::OpenUrl(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) return Log::Error("Not a web address: {}", url);
    state->device->OpenUrl(url);
}

void Application::Begin(Device* device, bool development, SystemLanguage language) {
    if (device) state->device = device;
    state->development = development;
    state->language = language;
}

void Application::SetFocus(bool focused) {
    // The exchange hands back the old value, so a repeated report ends here, and whoever is told
    // below already reads the new focus.
    if (std::exchange(state->focused, focused) == focused) return;
    World::Current().Broadcast([=](Component& component) { component.OnApplicationFocus(focused); });
    state->focusChanged(focused);
}

void Application::AnnounceQuit() {
    // Set before the broadcast, so that IsQuitting is already true inside OnApplicationQuit.
    state->quitting = true;
    World::Current().Broadcast(&Component::OnApplicationQuit);
    state->quit();
}

int Screen::Width() { return state->width; }
int Screen::Height() { return state->height; }
// Without a stored area this follows the current size: 540 by 960 gives (0, 0, 540, 960).
Rect Screen::SafeArea() { return state->safeArea.value_or(Rect{0, 0, float(Width()), float(Height())}); }

void Screen::Resize(int width, int height, std::optional<Rect> safeArea) {
    // A size of 0 becomes 1, so dividing by the width or height stays defined.
    state->width = std::max(width, 1);
    state->height = std::max(height, 1);
    state->safeArea = safeArea;
}

void Haptics::SetEnabled(bool enabled) { state->haptics = enabled; }
bool Haptics::Enabled() { return state->haptics; }

void Haptics::Play(HapticPulse pulse) {
    if (state->haptics) state->device->Vibrate(pulse);
}

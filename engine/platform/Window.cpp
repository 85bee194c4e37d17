/*
 * Opens an SDL window with an OpenGL ES context and turns SDL's events into the engine's own. The
 * constructor sets hints, starts video, sets the context's attributes and only then creates window
 * and context, since each step reads what the ones before it set. From then on PumpEvents empties
 * SDL's queue into Input and tells Screen the current size, and Swap shows what was drawn. Pointer
 * positions leave here in drawable pixels from the lower left, whatever the scaling of the
 * desktop.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/platform/MutedErrorStream.h"
#include "engine/render/Gl.h"

namespace {
[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

void StartVideo() {
    constexpr const char* noDisplay = "There is no display to open a window on";
    // Lives until the function returns or throws, so standard error is silent only while drivers
    // are tried.
    const MutedErrorStream whileProbing;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(noDisplay);

    // SDL's last resort draws where nobody can see it, which will only do when it was asked for.
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // EnsureContext sets the hint to "offscreen" before it gets here, so its hidden window passes
    // this test.
    if ((!wanted || !*wanted) && (driver == "offscreen" || driver == "dummy" || driver == "evdev"))
        throw std::runtime_error(fmt::format("{}: start the game from a desktop session", noDisplay));
}

/// As tall as fits on the desktop.
Vec2i OpeningSize(Window::Shape shape) {
    // These numbers stand if SDL cannot tell the usable area.
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const float aspect = shape == Window::Shape::Portrait ? 9.f / 16 : 16.f / 10;
    // The tighter of the two limits wins. On 1920 by 1080, portrait gets min(993.6, 3140) = 993.6
    // and so opens at 559 by 994.
    const float height = std::min(desktop.h * 0.92f, desktop.w * 0.92f / aspect);
    return {RoundToInt(height * aspect), RoundToInt(height)};
}

SystemLanguage LanguageOf(std::string_view code, std::string_view country) {
    using enum SystemLanguage;
    // The script follows from the country; "zh" without one counts as simplified.
    if (code == "zh")
        return country == "TW" || country == "HK" || country == "MO" ? ChineseTraditional : ChineseSimplified;
    constexpr std::pair<std::string_view, SystemLanguage> known[] = {
        {"en", English},    {"fr", French},  {"de", German},   {"es", Spanish}, {"it", Italian}, {"pt", Portuguese},
        {"id", Indonesian}, {"ru", Russian}, {"ja", Japanese}, {"ko", Korean},  {"nl", Dutch}};
    for (auto [name, language] : known)
        if (name == code) return language;
    return Unknown;
}

// Other buttons, such as those on the side of a mouse, give nothing, and PumpEvents drops them.
std::optional<MouseButton> ButtonOf(int sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    default: return {};
    }
}
} // namespace

Window::Window(const std::string& title, Shape shape) {
    // Left on, these two would have SDL report one touch a second time as a mouse, or a click as a
    // touch, and each press would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    StartVideo();

    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    const Vec2i size = OpeningSize(shape);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    // Also reached when the window itself failed, as context_ is then still null.
    if (!context_) Fail("This game needs OpenGL ES 3.0, which the graphics driver does not offer");
    // The interval is read back because a driver may accept the request and not apply it.
    synced_ = SDL_GL_SetSwapInterval(1) == 0 && SDL_GL_GetSwapInterval() == 1;
    SDL_SetWindowMinimumSize(window_, 240, 320);

    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) haptic_ = SDL_HapticOpen(0);
    if (haptic_) SDL_HapticRumbleInit(haptic_);
}

Window::~Window() {
    if (haptic_) SDL_HapticClose(haptic_);
    gl::ForgetContext();
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

void Window::EnsureContext() {
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GL_GetCurrentContext()) return;
    // Override priority beats a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody pumps this window's events, so a signal has to end the process by itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Being static, it is made at most once; it is never deleted, so the context is still there
    // while other statics are destroyed.
    [[maybe_unused]] static const Window* offscreen = new Window("", Shape::Portrait);
}

SystemLanguage Window::DeviceLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    SystemLanguage language = SystemLanguage::Unknown;
    // Only the first locale, the one the user prefers most, is looked at.
    if (locales && locales->language)
        language = LanguageOf(locales->language, locales->country ? locales->country : "");
    SDL_free(locales);
    return language;
}

Vec2i Window::size() const {
    Vec2i pixels;
    SDL_GL_GetDrawableSize(window_, &pixels.x, &pixels.y);
    return pixels;
}

int Window::refreshRate() const {
    SDL_DisplayMode mode;
    return SDL_GetWindowDisplayMode(window_, &mode) == 0 ? mode.refresh_rate : 0;
}

bool Window::isMinimised() const { return SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED; }

// SDL gives mouse positions in window points from the top left. In a window of 800 by 600 points
// with 1600 by 1200 pixels, (200, 150) becomes (0.25, 0.75) and then (400, 900).
Vec2 Window::ToScreen(int x, int y) const {
    Vec2i points;
    SDL_GetWindowSize(window_, &points.x, &points.y);
    return Vec2(Ratio(x, points.x), 1 - Ratio(y, points.y)) * Vec2(size());
}

// Gives a new finger the lowest number not in use, and a known one the number it has, since
// try_emplace leaves an existing entry alone. If 0 and 1 are down and 0 lifts, the next finger is
// 0 again.
int Window::FingerNumber(int64_t id) {
    int free = 0;
    while (std::ranges::any_of(fingers_, [&](const auto& finger) { return finger.second == free; })) ++free;
    return fingers_.try_emplace(id, free).first->second;
}

void Window::PumpEvents() {
    using enum PointerEvent::Phase;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_QUIT: Application::Quit(); break;
        case SDL_MOUSEMOTION: Input::Push(PointerEvent{Move, ToScreen(event.motion.x, event.motion.y)}); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (const auto button = ButtonOf(event.button.button))
                Input::Push(
                    PointerEvent{event.button.state ? Down : Up, ToScreen(event.button.x, event.button.y), 0, *button});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const auto phase = event.type == SDL_FINGERDOWN ? Down : event.type == SDL_FINGERUP ? Up : Move;
            // Touch positions come as fractions of the window, with y growing downwards.
            const Vec2 position = Vec2(event.tfinger.x, 1 - event.tfinger.y) * Vec2(size());
            Input::Push(PointerEvent{phase, position, FingerNumber(event.tfinger.fingerId)});
            // Only after the push, which still needs the finger's number; this frees it for the
            // next finger.
            if (phase == Up) fingers_.erase(event.tfinger.fingerId);
            break;
        }
        case SDL_MOUSEWHEEL: Input::Push(ScrollEvent{event.wheel.preciseY}); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: Input::Push(KeyEvent{SDL_GetKeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN}); break;
        case SDL_TEXTINPUT: Input::Push(TextEvent{event.text.text}); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Input::Push(FocusEvent{true});
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::Push(FocusEvent{false});
            break;
        }
    }
    // Asked on every call instead of waiting for a resize event, so a change in pixel density is
    // caught too.
    Screen::Resize(size().x, size().y);
}

void Window::Swap() { SDL_GL_SwapWindow(window_); }

void Window::KeepScreenAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

void Window::Vibrate(HapticPulse pulse) {
    struct Rumble {
        float strength;
        uint32_t milliseconds;
    };
    // Indexed by HapticPulse, so the rows must keep that enum's order and cover all its values.
    constexpr Rumble rumbles[] = {{0.2f, 15}, {0.25f, 40}, {0.35f, 25}, {0.6f, 40},
                                  {1, 60},    {1, 20},     {0.7f, 160}, {0.9f, 240}};
    if (haptic_) SDL_HapticRumblePlay(haptic_, rumbles[int(pulse)].strength, rumbles[int(pulse)].milliseconds);
}

void Window::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Error("Could not open {}: {}", url, SDL_GetError());
}

void Window::ShowKeyboard(bool shown) {
    // Without an on-screen keyboard nothing is stopped, so text typed on a real one keeps
    // arriving.
    if (SDL_HasScreenKeyboardSupport()) shown ? SDL_StartTextInput() : SDL_StopTextInput();
}

#pragma once

#include <map>
#include <string>

#include "engine/platform/Application.h"

struct SDL_Window;
struct _SDL_Haptic;

/// The game's window with its OpenGL ES 3.0 context, and the source of real input. Throws if there can be none.
class Window final : public Device {
public:
    enum class Shape { Portrait, Landscape };

    Window(const std::string& title, Shape shape);
    Window(const Window&) = delete;
    ~Window() override;

    /// Makes a context without a display, unless there is one already; it lasts as long as the process.
    static void EnsureContext();
    static SystemLanguage DeviceLanguage();

    /// In pixels.
    Vec2i size() const;
    bool isMinimised() const;
    /// Whether the driver says that swapping waits for the display.
    bool isSynced() const { return synced_; }
    /// The display's frames a second; 0 when it does not say.
    int refreshRate() const;
    /// Hands what the player did to Input, Screen and Application.
    void PumpEvents();
    void Swap();

    void KeepScreenAwake(bool awake) override;
    void Vibrate(HapticPulse pulse) override;
    void OpenUrl(const std::string& url) override;
    void ShowKeyboard(bool shown) override;

private:
    Vec2 ToScreen(int x, int y) const;
    int FingerNumber(int64_t id);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    _SDL_Haptic* haptic_ = nullptr;
    bool synced_ = false;
    std::map<int64_t, int> fingers_;
};

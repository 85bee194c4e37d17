#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

enum class SystemLanguage {
    Unknown,
    English,
    French,
    German,
    Spanish,
    Italian,
    Portuguese,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Indonesian,
    Russian,
    Japanese,
    Korean,
    Dutch,
};

enum class HapticPulse { Selection, SoftImpact, LightImpact, MediumImpact, HeavyImpact, RigidImpact, Success, Failure };

/// What the game asks of the device it runs on. This one does nothing; the window is the real one.
class Device {
public:
    virtual ~Device() = default;
    virtual void KeepScreenAwake(bool) {}
    virtual void Vibrate(HapticPulse) {}
    virtual void OpenUrl(const std::string&) {}
    virtual void ShowKeyboard(bool) {}
};

/// The running program.
namespace Application {
/// Whether the debug tools are within reach.
bool IsDevelopmentBuild();
SystemLanguage Language();
std::string Version();
std::string Platform();

bool HasFocus();
/// Raised after the components' own OnApplicationFocus and OnApplicationQuit.
Event<bool>& OnFocusChanged();
Event<>& OnQuitting();
/// Raised last in every frame, once all of its work is done, just before the preferences are written.
Event<>& OnFrameEnding();
/// Ends the game after this frame.
void Quit();
bool IsQuitRequested();
/// True from the quit step on, while everything is being destroyed.
bool IsQuitting();

/// 0 or less leaves the pace to the display.
void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();
void KeepScreenAwake(bool awake);
/// Opens a web address in the browser; anything else is refused.
void OpenUrl(const std::string& url);
void ShowKeyboard(bool shown);

/// For the engine.
void Begin(Device* device, bool development, SystemLanguage language);
void SetFocus(bool focused);
void AnnounceQuit();
} // namespace Application

/// The surface that the game is drawn on, in pixels from its lower left corner.
namespace Screen {
int Width();
int Height();
inline Vec2 Size() { return Vec2(Width(), Height()); }
/// What notches and system bars leave free.
Rect SafeArea();

/// For the engine. Without a safe area, all of the screen is safe.
void Resize(int width, int height, std::optional<Rect> safeArea = {});
} // namespace Screen

namespace Haptics {
void SetEnabled(bool enabled);
bool Enabled();
void Play(HapticPulse pulse);
} // namespace Haptics

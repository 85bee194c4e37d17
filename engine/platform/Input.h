#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

enum class MouseButton { Left, Right, Middle };

/// A finger or the mouse. The left button is finger 0. Positions are screen pixels from the lower left.
struct PointerEvent {
    /// `Cancel` ends a press that the player did not end, as when the game loses focus.
    enum class Phase { Down, Move, Up, Cancel };

    Phase phase = Phase::Move;
    Vec2 position;
    int finger = 0;
    MouseButton button = MouseButton::Left;
};

/// Keys go by SDL's names: "A", "1", "Space", "Left", "Left Shift", "Escape", "F1".
struct KeyEvent {
    std::string name;
    bool down = true;
};

struct TextEvent {
    std::string text;
};

/// In notches of the wheel; away from the player is positive.
struct ScrollEvent {
    float amount = 0;
};

struct FocusEvent {
    bool focused = true;
};

using InputEvent = std::variant<PointerEvent, KeyEvent, TextEvent, ScrollEvent, FocusEvent>;

/// A finger on the screen, up to and including the frame in which it is lifted.
struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };

    int finger = 0;
    Phase phase = Phase::Began;
    Vec2 position, delta;
};

/// What the player is doing in this frame.
namespace Input {
/// The mouse, or the first finger down.
Vec2 PointerPosition();
Vec2 PointerDelta();
const std::vector<Touch>& Touches();
inline int TouchCount() { return int(Touches().size()); }

/// The first finger down counts as the left button.
bool ButtonDown(MouseButton button = MouseButton::Left);
bool ButtonHeld(MouseButton button = MouseButton::Left);
bool ButtonUp(MouseButton button = MouseButton::Left);

bool KeyDown(std::string_view name);
bool KeyHeld(std::string_view name);
bool KeyUp(std::string_view name);

float Scroll();
/// "Horizontal" and "Vertical" (arrows and WASD, from -1 to 1), "Mouse ScrollWheel" (0.1 a notch), "Mouse X" and
/// "Mouse Y" (0.1 a pixel).
float GetAxis(std::string_view name);

/// This frame's events in order, key repeats included.
const std::vector<InputEvent>& Events();

/// Queues an event for the next frame. A press, the moves after it and its release each get a frame of their own, so
/// that even the quickest flick is seen where it began and where it ended.
void Push(InputEvent event);
/// Whether events are still waiting for their frame.
bool HasQueued();

/// For the engine.
void BeginFrame();
} // namespace Input

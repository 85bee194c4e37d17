/*
 * Turns queued input events into a picture of pointer, touches, buttons, keys and scroll that
 * holds for one frame. Push appends to the queue; BeginFrame clears the last frame's changes, then
 * applies events until the queue is empty or a pointer event has to wait. Whatever is left stays
 * in order for the next frame, so a press and release that arrive together are still seen in two
 * frames. Losing the focus lets go of held keys and touches through the same queue.
 */
#include "engine/platform/Input.h"

#include <deque>

#include "engine/core/RunStatic.h"
#include "engine/platform/Application.h"

namespace {
/// A set of things that are held, with what changed in this frame.
template <class T>
struct Switches {
    // `held` lasts from frame to frame, while the other two only list this frame's changes.
    std::vector<T> held, pressed, released;

    static bool Has(const std::vector<T>& list, const auto& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    }

    void Set(const T& item, bool down) {
        // Drops repeats, so a key that auto-repeats is pressed once, and a release of something
        // not held is no release.
        if (down == Has(held, item)) return;
        (down ? pressed : released).push_back(item);
        down ? held.push_back(item) : void(std::erase(held, item));
    }
    void BeginFrame() { pressed.clear(), released.clear(); }
};

struct InputState {
    std::deque<InputEvent> queue;
    std::vector<InputEvent> events;
    std::vector<Touch> touches;
    Switches<MouseButton> buttons;
    Switches<std::string> keys;
    Vec2 pointer, pointerDelta;
    int firstFinger = 0;
    float scroll = 0;

    Touch* TouchOf(int finger) {
        const auto found = std::ranges::find(touches, finger, &Touch::finger);
        return found == touches.end() ? nullptr : &*found;
    }

    /// Whether the event has to wait, because its finger has already done something else in this frame.
    bool MustWait(const PointerEvent& event) const {
        // After a Down, anything more from that finger waits. After a Move, further Moves pass but
        // an Up waits, so the last position is seen before the release.
        return std::ranges::any_of(events, [&](const InputEvent& handled) {
            const auto* earlier = std::get_if<PointerEvent>(&handled);
            return earlier && earlier->finger == event.finger &&
                   (earlier->phase != PointerEvent::Phase::Move || event.phase == PointerEvent::Phase::Up);
        });
    }

    void Apply(const PointerEvent& event) {
        using enum PointerEvent::Phase;
        const bool isTouch = event.button == MouseButton::Left;
        // The finger that acts while there are no touches leads the pointer; fingers that join
        // later do not move it.
        if (touches.empty()) firstFinger = event.finger;
        if (event.finger == firstFinger) {
            // Measured against the old pointer, so it comes before the assignment. A Down
            // elsewhere moves the pointer without adding to the delta.
            if (event.phase == Move) pointerDelta += event.position - pointer;
            pointer = event.position;
        }
        // The left button follows the leading finger alone, other buttons follow any. Cancel
        // counts as a release here, since it is not Down.
        if (event.phase != Move && (!isTouch || event.finger == firstFinger))
            buttons.Set(event.button, event.phase == Down);

        if (Touch* touch = TouchOf(event.finger)) {
            // Adds up over the frame: moves from 10 to 14 to 20 leave a delta of 10.
            touch->delta += event.position - touch->position;
            touch->position = event.position;
            if (event.phase == Move) touch->phase = Touch::Phase::Moved;
            // Only marked here; the touch stays listed until the next BeginFrame, so that the game
            // can see it end.
            if (isTouch && (event.phase == Up || event.phase == Cancel)) touch->phase = Touch::Phase::Ended;
        } else if (isTouch && event.phase == Down) {
            touches.push_back({event.finger, Touch::Phase::Began, event.position, {}});
        }
    }
    void Apply(const KeyEvent& event) { keys.Set(event.name, event.down); }
    void Apply(const TextEvent&) {}
    void Apply(const ScrollEvent& event) { scroll += event.amount; }
    void Apply(const FocusEvent& event) {
        // Releases go to whoever has the focus, so they would never come.
        if (!event.focused) {
            // Put at the front, these overtake input that is already waiting. Going through the
            // queue, they also show up in Events().
            for (const Touch& touch : touches)
                if (touch.phase != Touch::Phase::Ended)
                    queue.push_front(PointerEvent{PointerEvent::Phase::Cancel, touch.position, touch.finger});
            for (MouseButton button : {MouseButton::Right, MouseButton::Middle}) buttons.Set(button, false);
            // Queued rather than set here, because Set would erase from the list that this loop
            // walks.
            for (const std::string& key : keys.held) queue.push_front(KeyEvent{key, false});
        }
        Application::SetFocus(event.focused);
    }
};

RunStatic<InputState> state;

// Opposite keys cancel out, 1 - 1 = 0, and both keys of one side still count as 1.
float KeyAxis(std::string_view less, std::string_view lessToo, std::string_view more, std::string_view moreToo) {
    return float(Input::KeyHeld(more) || Input::KeyHeld(moreToo)) -
           float(Input::KeyHeld(less) || Input::KeyHeld(lessToo));
}
} // namespace

Vec2 Input::PointerPosition() { return state->pointer; }
Vec2 Input::PointerDelta() { return state->pointerDelta; }
const std::vector<Touch>& Input::Touches() { return state->touches; }
bool Input::ButtonDown(MouseButton button) { return state->buttons.Has(state->buttons.pressed, button); }
bool Input::ButtonHeld(MouseButton button) { return state->buttons.Has(state->buttons.held, button); }
bool Input::ButtonUp(MouseButton button) { return state->buttons.Has(state->buttons.released, button); }
bool Input::KeyDown(std::string_view name) { return state->keys.Has(state->keys.pressed, name); }
bool Input::KeyHeld(std::string_view name) { return state->keys.Has(state->keys.held, name); }
bool Input::KeyUp(std::string_view name) { return state->keys.Has(state->keys.released, name); }
float Input::Scroll() { return state->scroll; }
const std::vector<InputEvent>& Input::Events() { return state->events; }
void Input::Push(InputEvent event) { state->queue.push_back(std::move(event)); }
// Can be true right after BeginFrame, when an event had to wait.
bool Input::HasQueued() { return !state->queue.empty(); }

float Input::GetAxis(std::string_view name) {
    if (name == "Horizontal") return KeyAxis("Left", "A", "Right", "D");
    if (name == "Vertical") return KeyAxis("Down", "S", "Up", "W");
    if (name == "Mouse ScrollWheel") return Scroll() * 0.1f;
    if (name == "Mouse X") return PointerDelta().x * 0.1f;
    if (name == "Mouse Y") return PointerDelta().y * 0.1f;
    throw std::invalid_argument("there is no input axis named " + std::string(name));
}

// Ended touches are removed before the rest are reset, so each was visible for the frame it ended
// in. Stationary is only a starting point, which the events below may turn into Moved or Ended.
void Input::BeginFrame() {
    InputState& input = *state;
    input.events.clear();
    input.buttons.BeginFrame();
    input.keys.BeginFrame();
    input.pointerDelta = {};
    input.scroll = 0;
    std::erase_if(input.touches, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
    for (Touch& touch : input.touches) touch.phase = Touch::Phase::Stationary, touch.delta = {};

    while (!input.queue.empty()) {
        if (const auto* pointer = std::get_if<PointerEvent>(&input.queue.front())) {
            // A release somewhere else is a move there first.
            const Touch* touch = input.TouchOf(pointer->finger);
            // With a touch at (0, 0) and an Up at (5, 0), a Move to (5, 0) goes in first and is
            // applied now. The Up then matches the touch's position, but waits for the next frame
            // because of that Move.
            if (pointer->phase == PointerEvent::Phase::Up && touch && touch->position != pointer->position)
                input.queue.push_front(PointerEvent{PointerEvent::Phase::Move, pointer->position, pointer->finger});
            // Read from the queue again, as the front may now be the added Move. Stopping here
            // holds back everything behind it too, which keeps the order of events across fingers
            // and keys.
            if (input.MustWait(std::get<PointerEvent>(input.queue.front()))) break;
        }
        input.events.push_back(std::move(input.queue.front()));
        input.queue.pop_front();
        // Applied from its place in `events`, after leaving the queue, because a loss of focus
        // pushes new entries to the queue's front.
        std::visit([&](const auto& event) { input.Apply(event); }, input.events.back());
    }
}

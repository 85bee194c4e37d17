/*
 * Connects the engine's frame to the toolkit: input events go to the pointer router, the focused
 * text field or a scroll view, and layout and drawing are passed on. RouteInput fits the canvases
 * before any event is tested against them, then hands each event to the Route overload for its
 * type.
 */
#include "engine/ui/UiSystem.h"

#include "engine/render/Graphics.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Ui.h"
#include "engine/ui/draw/CanvasPainter.h"

namespace {

/// Canvas units that a notch of the wheel scrolls.
constexpr float WheelStep = 160;

RunStatic<CanvasPainter> painter;

void Route(const PointerEvent& event) {
    if (event.button != MouseButton::Left) return;
    PointerRouter& router = PointerRouter::Shared();
    switch (event.phase) {
    case PointerEvent::Phase::Down:
        if (const Ref<TextField> field = TextField::Focused()) {
            // A press anywhere else ends the edit before the router hears of the press, so
            // whatever is pressed finds the editing finished.
            if (PointerRouter::PressTarget(Ui::Raycast(event.position)) != &field->object()) field->EndEdit();
        }
        return router.Down(event.finger, event.position);
    case PointerEvent::Phase::Move: return router.Move(event.finger, event.position);
    case PointerEvent::Phase::Up: return router.Up(event.finger, event.position);
    case PointerEvent::Phase::Cancel: return router.Up(event.finger, event.position, true);
    }
}

void Route(const KeyEvent& event) {
    const Ref<TextField> field = TextField::Focused();
    if (!field || !event.down) return;
    if (event.name == "Backspace") field->Backspace();
    if (event.name == "Return" || event.name == "Keypad Enter" || event.name == "Escape") field->EndEdit();
}

void Route(const TextEvent& event) {
    if (const Ref<TextField> field = TextField::Focused()) field->Type(event.text);
}

void Route(const ScrollEvent& event) {
    // The wheel acts on what lies under the pointer when the event is handled; over nothing, it
    // does nothing.
    const Ref<Object> hit = Ui::Raycast(Input::PointerPosition());
    if (const Ref<ScrollView> list = hit ? hit->GetInParents<ScrollView>() : nullptr; list && list->enabled())
        list->ScrollBy(Vec2(1, -1) * event.amount * WheelStep);
}

// Needed although empty: std::visit must find an overload for every kind of event.
void Route(const FocusEvent&) {}

} // namespace

void Ui::Install() {
    Graphics::AddOverlay(0, [] { painter->Draw(); });
}

void Ui::RouteInput() {
    Canvas::FitAll();
    for (const InputEvent& event : Input::Events())
        Guarded({}, [&] { std::visit([](const auto& each) { Route(each); }, event); });
}

void Ui::LayOut() { LayoutGroup::ArrangeAll(); }

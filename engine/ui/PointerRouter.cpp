/*
 * Turns raw finger positions into press, click and drag calls on the objects beneath. Down picks
 * the targets and Move and Up keep to them, wherever the finger goes. Aim looks for a UI graphic
 * first and a collider second, and handlers are then sought from the hit object upwards. Each
 * finger has its own entry, which exists from Down until Up.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>
#include <ranges>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace {

/// How far a finger may slip before a tap becomes a drag, as a share of the screen's shorter side.
constexpr float DragThreshold = 0.02f;

RunStatic<PointerRouter> shared;

// Holds references rather than bare pointers, so that Tell can skip a handler that an earlier one
// destroyed.
template <class Handler>
std::vector<Ref<Component>> HandlersOn(const Object& object) {
    std::vector<Ref<Component>> handlers;
    for (const auto& component : object.components()) {
        if (component->enabled() && dynamic_cast<Handler*>(component.get())) handlers.emplace_back(component.get());
    }
    return handlers;
}

// An object whose handlers are all disabled is passed over in favour of one further up.
template <class Handler>
Ref<Object> NearestWith(Ref<Object> object) {
    while (object && HandlersOn<Handler>(*object).empty()) object = object->parent();
    return object;
}

template <class Handler>
void Tell(Ref<Object> object, void (Handler::*step)(const PointerData&), const PointerData& event) {
    if (!object || !object->activeInHierarchy()) return;
    for (const Ref<Component>& handler : HandlersOn<Handler>(*object)) {
        if (handler) Guarded(handler, [&] { (dynamic_cast<Handler&>(*handler).*step)(event); });
    }
}

void TellComponents(Ref<Object> object, void (Component::*step)()) {
    if (!object || !object->activeInHierarchy()) return;
    for (const Ref<Component>& component : HandlersOn<Component>(*object))
        Guarded(component, [&] { (*component.*step)(); });
}

/// Moves the event to `position` and finds what is there; true if that is UI.
bool Aim(PointerData& event, Vec2 position) {
    // Needs the old position, so it comes before the assignment.
    event.delta = position - event.position;
    event.position = position;
    event.worldPosition = Vec3(0);
    event.hit = Ui::Raycast(position);
    if (event.hit) return true;

    const Ref<Camera> camera = Camera::Main();
    if (!camera) return false;
    if (const auto hit =
            Physics::Raycast(camera->ScreenPointToRay(position), camera->farClipPlane, camera->cullingMask)) {
        event.hit = hit->collider->object();
        event.worldPosition = hit->point;
    }
    return false;
}

} // namespace

Ref<Object> Ui::Raycast(Vec2 screen) {
    const std::vector<ShownGraphic> graphics = ShownGraphics();
    // The list runs from back to front, so it is searched backwards to find the frontmost first.
    for (auto shown = graphics.rbegin(); shown != graphics.rend(); ++shown) {
        const Graphic& graphic = *shown->graphic;
        if (shown->blocksRaycasts && graphic.raycastTarget && shown->clip.Contains(screen) && graphic.Covers(screen))
            return graphic.object();
    }
    return {};
}

bool Ui::IsPointerOverUi() {
    return PointerRouter::Shared().IsHoldingUi() || IsPointerOverUi(Input::PointerPosition());
}

PointerRouter& PointerRouter::Shared() { return *shared; }

Ref<Object> PointerRouter::PressTarget(Ref<Object> hit) { return NearestWith<PressHandler>(hit); }

bool PointerRouter::IsHoldingUi() const {
    return std::ranges::any_of(presses_, [](const auto& entry) { return entry.second.onUi; });
}

void PointerRouter::Down(int finger, Vec2 position) {
    // Ends, without a click, a press that this finger still holds.
    Up(finger, position, true);
    Press press;
    press.event.finger = finger;
    // Set before Aim, so that the first event has a delta of zero.
    press.event.position = press.event.pressPosition = position;
    press.onUi = Aim(press.event, position);
    press.pressed = PressTarget(press.event.hit);
    press.dragged = NearestWith<DragHandler>(press.event.hit);
    if (!press.onUi) press.collider = press.event.hit;
    // Stored before any handler runs, so that a handler asking IsHoldingUi gets an answer that
    // includes this press.
    presses_[finger] = press;
    TellComponents(press.collider, &Component::OnMouseDown);
    Tell(press.pressed, &PressHandler::OnPointerDown, press.event);
}

void PointerRouter::Move(int finger, Vec2 position) {
    const auto held = presses_.find(finger);
    if (held == presses_.end()) return;
    Press& press = held->second;
    if (!press.dragged || position == press.event.position) return;
    // Aiming on every move, even below the threshold, keeps `delta` to the last step: the first
    // OnDrag doesn't include the earlier slip.
    Aim(press.event, position);

    if (!press.dragging) {
        const Vec2 screen = Screen::Size();
        // On a screen of 1080 by 1920 the finger must travel 21.6 pixels.
        if (glm::distance(position, press.event.pressPosition) < DragThreshold * std::min(screen.x, screen.y)) return;
        press.dragging = true;
        // A list that starts to scroll lets go of the button that the finger came down on.
        if (press.pressed != press.dragged)
            Tell(std::exchange(press.pressed, {}), &PressHandler::OnPointerUp, press.event);
        Tell(press.dragged, &DragHandler::OnBeginDrag, press.event);
    }
    Tell(press.dragged, &DragHandler::OnDrag, press.event);
}

void PointerRouter::Up(int finger, Vec2 position, bool cancelled) {
    // Delivers the last stretch of a drag, or starts one, before the release is judged.
    if (!cancelled) Move(finger, position);
    // Taken out of the map before handlers run, so this press no longer counts as held, and the
    // loop below reaches only the other fingers.
    auto released = presses_.extract(finger);
    if (!released) return;
    Press& press = released.mapped();
    Aim(press.event, position);

    // Compares handler objects, not graphics: pressing a button's icon and releasing on its text
    // still clicks. It is decided before OnPointerUp, whose handlers could change what lies under
    // the finger. A press given up to a drag has an empty `pressed` and cannot click.
    const bool clicked = !cancelled && press.mayClick && press.pressed && PressTarget(press.event.hit) == press.pressed;
    // Two buttons at once could open a panel over the match that the other one starts.
    if (clicked)
        for (auto& [other, held] : presses_) held.mayClick = false;
    TellComponents(press.collider, &Component::OnMouseUp);
    Tell(press.pressed, &PressHandler::OnPointerUp, press.event);
    if (clicked) Tell(press.pressed, &PressHandler::OnPointerClick, press.event);
    if (press.dragging) Tell(press.dragged, &DragHandler::OnEndDrag, press.event);
}

#pragma once

#include "engine/Core.h"

/// A finger or the mouse, from press to release. Positions are screen pixels from the lower left.
struct PointerData {
    int finger = 0;
    Vec2 position{0}, pressPosition{0};
    /// The move since the last event.
    Vec2 delta{0};
    /// The graphic, or failing that the collider, under the pointer now; and for a collider, the point hit.
    Ref<Object> hit;
    Vec3 worldPosition{0};
};

/// A component that derives from this as well hears of presses on its object's graphic or collider, and on those below
/// it that have no handler of their own. Presses reach colliders, through the main camera, only where they miss the UI.
class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerData&) {}
    /// Always follows a press: on release anywhere, or when something further up takes over with a drag.
    virtual void OnPointerUp(const PointerData&) {}
    /// Follows `OnPointerUp` if the pointer was released where it was pressed.
    virtual void OnPointerClick(const PointerData&) {}
};

/// Likewise, for a pointer that moves while held.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerData&) {}
    virtual void OnDrag(const PointerData&) {}
    virtual void OnEndDrag(const PointerData&) {}
};

/// Presses as events, for a template to bind.
class PressEvents : public Component, public PressHandler {
public:
    Event<const PointerData&> OnDown, OnUp;

    void OnPointerDown(const PointerData& event) override { OnDown(event); }
    void OnPointerUp(const PointerData& event) override { OnUp(event); }
};

namespace Ui {

/// The object of the frontmost graphic that stops a press at this point; empty if the press would reach the world.
Ref<Object> Raycast(Vec2 screen);
inline bool IsPointerOverUi(Vec2 screen) { return static_cast<bool>(Raycast(screen)); }
/// Whether the pointer is over the UI now, or is held in a press that began there.
bool IsPointerOverUi();

} // namespace Ui

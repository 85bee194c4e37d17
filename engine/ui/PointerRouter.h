#pragma once

#include <map>

#include "engine/ui/Pointer.h"

/// Follows each finger from press to release, and tells the handlers under it.
class PointerRouter {
public:
    static PointerRouter& Shared();

    void Down(int finger, Vec2 position);
    void Move(int finger, Vec2 position);
    /// A cancelled press ends without a click.
    void Up(int finger, Vec2 position, bool cancelled = false);

    bool IsHoldingUi() const;
    /// The object whose handlers hear of a press on `hit`.
    static Ref<Object> PressTarget(Ref<Object> hit);

private:
    struct Press {
        PointerData event;
        Ref<Object> pressed, dragged, collider;
        bool onUi = false, dragging = false, mayClick = true;
    };

    std::map<int, Press> presses_;
};

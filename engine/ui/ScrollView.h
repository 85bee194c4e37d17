#pragma once

#include "engine/ui/Pointer.h"

class RectTransform;

/// Slides `content`, a child anchored to its top or left, under a drag or the wheel; it coasts, and springs back from
/// beyond its ends. A `RectMask` on the same object does the clipping.
class ScrollView : public Component, public DragHandler {
public:
    Ref<RectTransform> content;
    bool horizontal = false, vertical = true;
    /// In canvas units a second.
    Vec2 velocity{0};

    /// Back to the top, or the left.
    void ScrollToStart();
    /// Brings something inside the content as near the middle as the ends allow.
    void ScrollTo(const Object& item);
    /// Moves the content, not past its ends.
    void ScrollBy(Vec2 offset);

    void OnBeginDrag(const PointerData& event) override;
    void OnDrag(const PointerData& event) override;
    void OnEndDrag(const PointerData&) override { dragging_ = false; }

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    Vec2 Axes() const { return Vec2(horizontal, vertical); }
    Vec2 WithinEnds(Vec2 position) const;

    bool dragging_ = false;
    Vec2 grip_{0}, lastPosition_{0};
};

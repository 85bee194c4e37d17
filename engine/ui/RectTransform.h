#pragma once

#include "engine/Core.h"
#include "engine/ui/Anchor.h"

/// Gives an object a rectangle, anchored to the rectangle above it. The pivot sits at the object's own position, so the
/// object is moved, scaled, turned and tweened like any other; on a canvas its world position is in screen pixels.
class RectTransform : public Component {
public:
    /// The object's rectangle, added (100 by 100, centred) if it has none.
    static RectTransform& Of(Object& object);

    /// Corners of the anchor box, as fractions of the parent's rectangle.
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 point) { SetAnchors(point, point); }
    Vec2 pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);

    /// From the anchors to the pivot. Changing anchors or pivot keeps it.
    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// How much larger than the anchor box it is: simply its size, when the anchors are one point.
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 delta);

    Vec2 size() const;
    float width() const { return size().x; }
    float height() const { return size().y; }
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, height()}); }
    void SetHeight(float height) { SetSize({width(), height}); }
    /// Fills the parent, less these margins.
    void Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);

    /// In the object's own space, where the pivot is the origin.
    Rect rect() const;
    /// The upright box around it, in screen pixels.
    Rect screenRect() const;
    Vec2 ScreenToLocal(Vec2 screen) const;
    bool ContainsScreenPoint(Vec2 screen) const { return rect().Contains(ScreenToLocal(screen)); }

    /// Catches up with a change of parent. Drawing and pointing call it; nothing else needs to.
    void FollowParent();

private:
    RectTransform* Parent() const;
    Vec2 AnchorSpan() const;
    void Reanchor();

    Vec2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f}, sizeDelta_{100};
    /// Where the anchors were, in the parent's space, when the object's position was last brought in line with them.
    Vec2 origin_{0};
    Rect rect_;
    Ref<RectTransform> parent_;
};

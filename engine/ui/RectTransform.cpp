/*
 * Places each rectangle relative to its nearest ancestor rectangle, keeping the pivot at a fixed
 * offset from the anchors. The setters for anchors, pivot and size catch up with a change of
 * parent, store their value, then call Reanchor, which shifts the object by however far its anchor
 * point moved and passes a changed rectangle on to the rectangles below. Sizes are worked out
 * afresh by walking up the parents, while origin_ and rect_ remember what was last applied, so
 * that only differences cause work.
 */
#include "engine/ui/RectTransform.h"

namespace {

/// Visits the nearest rectangles below an object, looking through objects that have none.
void ForChildRects(Object& object, auto visit) {
    for (const auto& child : object.children()) {
        if (const auto rect = child->Get<RectTransform>())
            visit(*rect);
        else
            ForChildRects(*child, visit);
    }
}

} // namespace

RectTransform& RectTransform::Of(Object& object) {
    if (const auto rect = object.Get<RectTransform>()) return *rect;
    RectTransform& added = *object.Add<RectTransform>();
    // Puts the pivot on the anchors and z at 0, whatever position the object had before.
    added.SetAnchoredPosition(Vec2(0));
    return added;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    FollowParent();
    anchorMin_ = min;
    anchorMax_ = max;
    Reanchor();
}

void RectTransform::SetPivot(Vec2 pivot) {
    FollowParent();
    pivot_ = pivot;
    Reanchor();
}

Vec2 RectTransform::anchoredPosition() const {
    const_cast<RectTransform*>(this)->FollowParent();
    // The offset is not stored: it is derived from the object's position, so origin_ must first be
    // brought up to date.
    return Vec2(object().localPosition()) - origin_;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    FollowParent();
    object().SetLocalPosition(Vec3(origin_ + position, 0));
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    if (delta == sizeDelta_) return;
    FollowParent();
    sizeDelta_ = delta;
    Reanchor();
}

Vec2 RectTransform::size() const { return glm::max(AnchorSpan() + sizeDelta_, 0.f); }

void RectTransform::SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }

void RectTransform::Stretch(float left, float top, float right, float bottom) {
    SetAnchors(Vec2(0), Vec2(1));
    SetSizeDelta({-left - right, -top - bottom});
    // The pivot's offset has to allow for the size delta. In a parent 400 wide, margins of 10 left
    // and 30 right give a delta of -40 and a width of 360; with the pivot at 0.5 the offset is 10
    // - 20 = -10, which puts the left edge at 10.
    SetAnchoredPosition(Vec2(left, bottom) + sizeDelta_ * pivot_);
}

Rect RectTransform::rect() const {
    const Vec2 extent = size();
    return Rect::FromCorners(-pivot_ * extent, (1.f - pivot_) * extent);
}

Rect RectTransform::screenRect() const {
    const Rect local = rect();
    Vec2 low(INFINITY), high(-INFINITY);
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
        const Vec2 point = object().TransformPoint(Vec3(local.min() + corner * local.size(), 0));
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::FromCorners(low, high);
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const {
    // Solved in the plane, so that a zero z scale does no harm. What is squashed flat contains no point.
    const Mat4 matrix = object().worldMatrix();
    const glm::mat2 axes{Vec2(matrix[0]), Vec2(matrix[1])};
    if (std::abs(glm::determinant(axes)) < 1e-12f) return Vec2(1e9f);
    return glm::inverse(axes) * (screen - Vec2(matrix[3]));
}

void RectTransform::FollowParent() {
    RectTransform* parent = Parent();
    if (parent == parent_.get()) return;
    // One that moves between rectangles stays where its object was put; one built on its own finds its anchors.
    if (parent && parent_) {
        const Rect frame = parent->rect();
        // With origin_ already at the new anchor point, Reanchor finds no difference and leaves
        // the object where it is. Without this it would shift by the distance between the two
        // parents' anchor points.
        origin_ = frame.min() + frame.size() * glm::mix(anchorMin_, anchorMax_, pivot_);
    }
    parent_ = parent;
    Reanchor();
}

RectTransform* RectTransform::Parent() const {
    for (auto above = object().parent(); above; above = above->parent()) {
        if (const auto rect = above->Get<RectTransform>()) return rect.get();
    }
    return nullptr;
}

Vec2 RectTransform::AnchorSpan() const {
    const RectTransform* parent = anchorMin_ == anchorMax_ ? nullptr : Parent();
    return parent ? parent->size() * (anchorMax_ - anchorMin_) : Vec2(0);
}

void RectTransform::Reanchor() {
    const Rect frame = parent_ ? parent_->rect() : Rect();
    // The pivot picks a point between the anchors. If the parent runs from -200 to 200, anchors 0
    // and 1 with a pivot of 0.25 give -200 + 400 * 0.25 = -100.
    const Vec2 origin = frame.min() + frame.size() * glm::mix(anchorMin_, anchorMax_, pivot_);
    if (origin != origin_) object().SetLocalPosition(object().localPosition() + Vec3(origin - origin_, 0));
    origin_ = origin;

    const Rect now = rect();
    // This ends the descent: children depend only on this rectangle, so one that has not changed
    // leaves them as they are.
    if (now == rect_) return;
    rect_ = now;
    ForChildRects(object(), [](RectTransform& child) {
        child.FollowParent();
        child.Reanchor();
    });
}

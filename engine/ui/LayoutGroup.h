#pragma once

#include <vector>

#include "engine/ui/RectTransform.h"

/// How a layout group treats a child. With none of these, it is placed at the size it has.
struct LayoutOptions {
    /// Left where it is.
    bool ignore = false;
    /// As wide as its column, or as tall as its row.
    bool fill = false;
    /// Shares the room that the others leave along the line.
    bool grow = false;
    /// For a label: as long, along the line, as its text needs and the room allows.
    bool hugText = false;
};

/// Gives its object options in the layout group above.
class LayoutElement : public Component, public LayoutOptions {};

/// Places the active children of its object, late in every frame. A child is moved only when its place changes, so it
/// can still be shaken or tweened.
class LayoutGroup : public Component {
public:
    struct Padding {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    Padding padding;
    float spacing = 0;
    Anchor childAlignment = Anchor::Center;
    /// Resizes its own rectangle to hold the children.
    bool fitWidth = false, fitHeight = false;

    /// Lays out at once, for code that needs the places before the frame ends.
    void Rebuild();
    /// The engine's step.
    static void ArrangeAll();

protected:
    struct Child {
        RectTransform* rect;
        const LayoutOptions* element;
    };

    virtual void Arrange(const std::vector<Child>& children) = 0;
    /// Lays out a child that is itself a group.
    static void ArrangeInside(const Child& child);
    /// The room within the padding.
    Vec2 Room() const;
    bool Fits(int axis) const { return axis == 0 ? fitWidth : fitHeight; }
    void FitAround(Vec2 content);
    /// How far in from the upper left of the room something of this size starts, when aligned.
    Vec2 AlignedStart(Vec2 size) const;
    /// `corner` is the child's upper left, measured right and down from that of the room.
    void Place(const Child& child, Vec2 corner);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Run();

    std::vector<std::pair<Ref<RectTransform>, Vec2>> places_;
    ActiveList<LayoutGroup>::Entry entry_;
    size_t placed_ = 0;
    bool arranged_ = false;
};

/// Children one after another along an axis.
class LineLayout : public LayoutGroup {
protected:
    explicit LineLayout(int axis) : axis_(axis) {}
    void Arrange(const std::vector<Child>& children) override;

private:
    void SizeChildren(const std::vector<Child>& children);
    float Length(const std::vector<Child>& children) const;

    int axis_;
};

/// From left to right.
class HorizontalLayout : public LineLayout {
public:
    HorizontalLayout() : LineLayout(0) {}
};

/// From top to bottom.
class VerticalLayout : public LineLayout {
public:
    VerticalLayout() : LineLayout(1) {}
};

/// Equal cells, row after row.
class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{200};
    /// 0 takes as many as the width holds.
    int columns = 0;

protected:
    void Arrange(const std::vector<Child>& children) override;
};

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/Ui.h"

namespace kit {

/// A piece of a screen under construction. Every call returns the node, so placing one reads as a sentence:
///
///     screen->logo = kit::Icon(root, "logo").Size(800, 300).Pin(Anchor::Top, 0, -160);
///
/// Lengths are canvas units; x runs right and y runs up.
class Node {
public:
    /// An object that has no rectangle yet gets one that fills its parent.
    Node(Object& object);
    template <class T>
    Node(const Ref<T>& target) : Node(ObjectOf(*target)) {}

    Object& object() const { return *object_; }
    RectTransform& rect() const { return *object_->Get<RectTransform>(); }
    /// Where pieces made with this node as their parent go: a list's content, a button's face, or else the node itself.
    Object& inside() const { return *inside_; }
    /// The first part of that name below this node, such as "icon" or "label". Throws if there is none.
    Node operator[](std::string_view part) const;

    /// Fills a field: with the object, or with the first `T` on or below it. Throws if there is none.
    template <class T>
    operator Ref<T>() const {
        if constexpr (std::is_same_v<T, Object>)
            return object_;
        else
            return &Get<T>();
    }
    template <class T>
    T& Get() const {
        return dynamic_cast<T&>(Find([](Component& each) { return dynamic_cast<T*>(&each) != nullptr; }));
    }
    template <class T>
    Ref<T> Add() const {
        return object_->Add<T>();
    }
    /// The node's own alpha group, added on first use.
    Ref<CanvasGroup> Group() const;

    // Placing. A new node sits in the middle of its parent, unless that is a row, column or grid.

    Node Size(float width, float height) const { return Width(width).Height(height); }
    Node Size(float side) const { return Size(side, side); }
    Node Width(float width) const;
    Node Height(float height) const;
    /// Moves it this far from its anchor.
    Node At(float x, float y) const;
    /// Lays its `place` on the same place of the parent, then moves it: `Pin(Anchor::TopRight, -30, -30)`.
    Node Pin(Anchor place, float x = 0, float y = 0) const;
    /// Lays its centre on that place of the parent, so that it straddles the edge and scales about its middle.
    Node CenterOn(Anchor place, float x = 0, float y = 0) const;
    Node Pivot(float x, float y) const;
    /// Fills the parent, less margins.
    Node Stretch(float margin = 0) const { return Stretch(margin, margin, margin, margin); }
    Node Stretch(float left, float top, float right, float bottom) const;
    /// As wide as the parent, less margins. Call it after `Pin`.
    Node StretchX(float margin = 0) const;
    Node Scale(float scale) const;
    /// Anticlockwise.
    Node Tilt(float degrees) const;
    /// Goes under its siblings.
    Node Behind() const;

    // In a row or column. `Pin`, `CenterOn`, `At` and `Stretch` take a node out of the line.

    /// As wide as its column, or as tall as its row.
    Node Fill() const;
    /// Takes the room that the others leave.
    Node Grow() const;
    /// For the row, column or grid itself.
    Node Padding(float all) const { return Padding(all, all, all, all); }
    Node Padding(float left, float top, float right, float bottom) const;
    Node Spacing(float spacing) const;
    /// Aligns a text in its box, or the children of a row, column or grid.
    Node Align(Anchor alignment) const;

    // Looks.

    Node Name(std::string name) const;
    Node Hidden(bool hidden = true) const;
    /// Colours the first picture or text.
    Node Tint(Color color) const;
    Node Alpha(float alpha) const;
    Node FontSize(float size) const;
    /// Shows tags as written: for anything a player typed.
    Node PlainText() const;
    /// Puts a picture before a button's text.
    Node WithIcon(Sprite icon) const;
    /// Whether presses stop here. Panels and controls block; icons and texts do not.
    Node Blocking(bool blocking = true) const;

    // Idle motion, in real time.

    Node Pulse(float amount = 0.05f) const;
    Node Bob(float height = 12) const;
    Node Spin(float degreesPerSecond = -20) const;
    /// Springs up each time it appears.
    Node PopIn(float delay = 0) const;

    // Input. Any node can be clicked: one that is not a button becomes one.

    /// Binds the handler and names the button after it: `.OnClick<&ShopUi::_OnClosePressed>(screen)`.
    template <auto Handler, class T>
    Node OnClick(const Ref<T>& owner) const {
        return Name(HandlerName(__PRETTY_FUNCTION__)).OnClick(owner, Handler);
    }
    /// Binds a member function, or anything callable without arguments, for as long as `owner` lives.
    template <class T, class Handler>
    Node OnClick(const Ref<T>& owner, Handler handler) const {
        if constexpr (std::is_member_function_pointer_v<Handler>)
            return Clicked(*owner, [owner, handler] { std::invoke(handler, *owner); });
        else
            return Clicked(*owner, std::move(handler));
    }
    /// Makes it a button that squashes, for a component that subscribes by itself.
    Node Clickable() const;

    /// For the kit's own pieces: names the part that `inside` gives.
    Node Holding(const Node& inside) const;

private:
    static std::string HandlerName(std::string_view signature);

    Component& Find(bool (*matches)(Component&)) const;
    Node Clicked(Tracked& owner, std::function<void()> handler) const;
    Node Floating() const;

    Ref<Object> object_, inside_;
};

} // namespace kit

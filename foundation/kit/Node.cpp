/*
 * Builds and adjusts screen objects through chained calls that act at once on the object and its
 * components. A node holds only references, so the copies that the chain passes on work on the
 * same object. Lookups by part name or component type share one walk and throw on a miss. Sizing
 * calls first switch off the layout settings that would choose the length, and free placement also
 * makes layout ignore the node.
 */
#include "foundation/kit/Node.h"

#include <stdexcept>

#include "foundation/components/ButtonFeedback.h"
#include "foundation/kit/Motion.h"
#include "foundation/kit/Parts.h"

namespace kit {

namespace {

constexpr float MinTouchSize = 120;

/// Nearest first, so that a node's own parts win over those of the pieces put inside it.
std::vector<Object*> SelfAndBelow(Object& object) {
    // The list is its own queue: children go to the end while the index moves on, which yields
    // level after level. The loop counts by index because push_back may move the storage and
    // invalidate iterators.
    std::vector<Object*> found{&object};
    for (size_t i = 0; i < found.size(); ++i) {
        for (const auto& child : found[i]->children()) found.push_back(&*child);
    }
    return found;
}

/// Stops layout from choosing the node's length along an axis.
void FixLength(const Node& node, int axis) {
    if (const auto group = node.object().Get<LayoutGroup>()) (axis == 0 ? group->fitWidth : group->fitHeight) = false;
    const auto element = node.object().Get<LayoutElement>();
    if (!element) return;
    // True when the axis runs along the line: width in a row, height otherwise. There grow and
    // hugText are cleared, and across the line fill is, so a setting for the other axis stays.
    if (InRow(node) == (axis == 0))
        element->grow = element->hugText = false;
    else
        element->fill = false;
}

} // namespace

bool InRow(const Node& node) { return node.object().parent() && node.object().parent()->Get<HorizontalLayout>(); }
bool InColumn(const Node& node) { return node.object().parent() && node.object().parent()->Get<VerticalLayout>(); }

Node::Node(Object& object) : object_(&object), inside_(&object) {
    if (!object.Get<RectTransform>()) RectTransform::Of(object).Stretch();
}

Node Node::operator[](std::string_view part) const {
    for (Object* each : SelfAndBelow(object())) {
        if (each != &object() && each->name() == part) return *each;
    }
    throw std::invalid_argument(fmt::format("\"{}\" has no part \"{}\"", object().name(), part));
}

Component& Node::Find(bool (*matches)(Component&)) const {
    for (Object* each : SelfAndBelow(object())) {
        for (const auto& component : each->components()) {
            if (matches(*component)) return *component;
        }
    }
    throw std::invalid_argument(fmt::format("\"{}\" has no component of the type asked for", object().name()));
}

Ref<CanvasGroup> Node::Group() const { return object().GetOrAdd<CanvasGroup>(); }

Node Node::Width(float width) const {
    FixLength(*this, 0);
    rect().SetWidth(width);
    return *this;
}

Node Node::Height(float height) const {
    FixLength(*this, 1);
    rect().SetHeight(height);
    return *this;
}

Node Node::Floating() const {
    object().GetOrAdd<LayoutElement>()->ignore = true;
    return *this;
}

Node Node::At(float x, float y) const {
    rect().SetAnchoredPosition({x, y});
    return Floating();
}

Node Node::Pin(Anchor place, float x, float y) const {
    const Vec2 point = AnchorPoint(place);
    // CenterOn sets the pivot to the middle, so the real one must be set after it. For TopRight
    // with -30, -30 the pivot becomes the top right corner, which then lies 30 units in from the
    // parent's.
    return CenterOn(place, x, y).Pivot(point.x, point.y);
}

Node Node::CenterOn(Anchor place, float x, float y) const {
    // Read before the anchors move, since a rectangle's size depends on them: a stretched piece
    // would otherwise change size.
    const Vec2 size = rect().size();
    rect().SetAnchor(AnchorPoint(place));
    rect().SetSize(size);
    return Pivot(0.5f, 0.5f).At(x, y);
}

Node Node::Pivot(float x, float y) const {
    rect().SetPivot({x, y});
    return *this;
}

Node Node::Stretch(float left, float top, float right, float bottom) const {
    FixLength(*this, 0);
    FixLength(*this, 1);
    rect().Stretch(left, top, right, bottom);
    return Floating();
}

Node Node::StretchX(float margin) const {
    FixLength(*this, 0);
    RectTransform& area = rect();
    area.SetAnchors({0, area.anchorMin().y}, {1, area.anchorMax().y});
    area.SetSizeDelta({-2 * margin, area.sizeDelta().y});
    // The offset places the pivot so that both margins come out equal. With a margin of 30 the
    // width is 60 less than the parent's, and x becomes 30 for a pivot of 0, 0 for 0.5 and -30 for
    // 1.
    return At(margin - 2 * margin * area.pivot().x, area.anchoredPosition().y);
}

Node Node::Scale(float scale) const {
    object().SetLocalScale(Vec3(scale));
    return *this;
}

Node Node::Tilt(float degrees) const {
    object().SetLocalEulerAngles({0, 0, degrees});
    return *this;
}

Node Node::Behind() const {
    object().SetSiblingIndex(0);
    return *this;
}

Node Node::Fill() const {
    // FixLength clears fill for this axis, so the flag has to be set after it. Outside a row it is
    // the width that fills.
    FixLength(*this, InRow(*this) ? 1 : 0);
    object().GetOrAdd<LayoutElement>()->fill = true;
    return *this;
}

Node Node::Grow() const {
    FixLength(*this, InRow(*this) ? 0 : 1);
    object().GetOrAdd<LayoutElement>()->grow = true;
    return *this;
}

Node Node::Padding(float left, float top, float right, float bottom) const {
    Get<LayoutGroup>().padding = {left, top, right, bottom};
    return *this;
}

Node Node::Spacing(float spacing) const {
    Get<LayoutGroup>().spacing = spacing;
    return *this;
}

Node Node::Align(Anchor alignment) const {
    if (const auto group = inside().Get<LayoutGroup>())
        group->childAlignment = alignment;
    else
        Get<Label>().alignment = alignment;
    return *this;
}

Node Node::Name(std::string name) const {
    object().SetName(std::move(name));
    return *this;
}

Node Node::Hidden(bool hidden) const {
    object().SetActive(!hidden);
    return *this;
}

Node Node::Tint(Color color) const {
    // A bare graphic is a button's invisible touch area.
    Component& shown =
        Find([](Component& each) { return dynamic_cast<Graphic*>(&each) && typeid(each) != typeid(Graphic); });
    static_cast<Graphic&>(shown).color = color;
    return *this;
}

Node Node::Alpha(float alpha) const {
    Group()->alpha = alpha;
    return *this;
}

Node Node::FontSize(float size) const {
    Label& label = Get<Label>();
    label.fontSize = size;
    // Only a text that is the node itself gets more height, and only if its box is too low: size
    // 40 needs 54 units, and a box of 60 stays.
    if (object_ == &label.object() && rect().height() < 1.35f * size) rect().SetHeight(1.35f * size);
    return *this;
}

Node Node::PlainText() const {
    Get<Label>().richText = false;
    return *this;
}

Node Node::WithIcon(Sprite icon) const {
    (*this)["icon"].Hidden(false).Get<Image>().sprite = std::move(icon);
    return *this;
}

Node Node::Blocking(bool blocking) const {
    object().GetOrAdd<Graphic>()->raycastTarget = blocking;
    return *this;
}

Node Node::Pulse(float amount) const {
    // Pulse, Bob and Spin share one component and write separate fields, so they can be combined
    // in any order.
    object().GetOrAdd<IdleMotion>()->pulse = amount;
    return *this;
}

Node Node::Bob(float height) const {
    object().GetOrAdd<IdleMotion>()->bob = height;
    return *this;
}

Node Node::Spin(float degreesPerSecond) const {
    object().GetOrAdd<IdleMotion>()->degreesPerSecond = degreesPerSecond;
    return *this;
}

Node Node::PopIn(float delay) const {
    const BuildScope wiring(object());
    object().GetOrAdd<PopOnEnable>()->delay = delay;
    return *this;
}

Node Node::Clickable() const {
    // A node that is already a button is left alone, so more handlers can be bound without adding
    // components twice.
    if (object().Get<::Button>()) return *this;
    Blocking().Get<Graphic>().minTouchSize = MinTouchSize;
    Add<::Button>();
    // Squashing something that fills the screen, like a dimmer, would bare its edges.
    if (rect().anchorMax() - rect().anchorMin() != Vec2(1)) Add<SelectablePressRelease>();
    return *this;
}

Node Node::Clicked(Tracked& owner, std::function<void()> handler) const {
    Clickable().Get<::Button>().OnClick.Add(&owner, std::move(handler));
    return *this;
}

Node Node::Holding(const Node& inside) const {
    Node node = *this;
    // Takes the other node's inside, not its object, so that nested pieces lead on to the
    // innermost place for content.
    node.inside_ = inside.inside_;
    return node;
}

std::string Node::HandlerName(std::string_view signature) {
    // The compiler spells the template argument "... [Handler = &ShopUi::_OnClosePressed, T = ShopUi]".
    signature.remove_prefix(signature.find("Handler = &"));
    // For the spelling above, this leaves "ShopUi::_OnClosePressed", and the cut after the last
    // colon leaves "_OnClosePressed".
    signature = signature.substr(0, signature.find_first_of(",;]"));
    return std::string(signature.substr(signature.rfind(':') + 1));
}

} // namespace kit

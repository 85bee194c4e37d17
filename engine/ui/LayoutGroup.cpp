/*
 * Sizes and places children in lines or grids, working from the outermost group inwards. Run
 * collects the children and hands them to Arrange, which sizes them, fits the group around them
 * and then calls Place for each in turn. Place matches children to remembered places by that
 * order, so an Arrange must place each child once, in the order given.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/ui/Label.h"

namespace {

RunStatic<ActiveList<LayoutGroup>> activeGroups;

void SetLength(RectTransform& rect, int axis, float length) {
    axis == 0 ? rect.SetWidth(std::max(length, 0.f)) : rect.SetHeight(std::max(length, 0.f));
}

int Depth(const Object& object) { return object.parent() ? 1 + Depth(*object.parent()) : 0; }

} // namespace

// Forgetting the places makes Place set every position again, even for a child that something else
// has moved since.
void LayoutGroup::Rebuild() {
    places_.clear();
    Run();
}

void LayoutGroup::ArrangeAll() {
    std::vector<std::pair<int, LayoutGroup*>> groups;
    activeGroups->ForEach([&](LayoutGroup& group) {
        group.arranged_ = false;
        groups.emplace_back(Depth(group.object()), &group);
    });
    // Outer groups first: they arrange the groups directly inside them as they go.
    std::ranges::sort(groups, {}, &std::pair<int, LayoutGroup*>::first);
    for (const auto& [depth, group] : groups) {
        // A group that an outer one has already run, through ArrangeInside, is not run twice in a
        // pass.
        if (!group->arranged_) Guarded(group, [&] { group->Run(); });
    }
}

void LayoutGroup::Run() {
    static constexpr LayoutOptions plain;
    std::vector<Child> children;
    for (const auto& child : object().children()) {
        const auto rect = child->Get<RectTransform>();
        const auto element = child->Get<LayoutElement>();
        if (!rect || !child->activeSelf() || (element && element->ignore)) continue;
        // Place counts from the parent's upper left, so other anchors are replaced. The size is
        // read first and put back, since a stretched child's size depends on its anchors. The
        // remembered places were meant for the old anchors and no longer hold.
        if (rect->anchorMin() != Vec2(0, 1) || rect->anchorMax() != Vec2(0, 1)) {
            const Vec2 size = rect->size();
            rect->SetAnchor({0, 1});
            rect->SetSize(size);
            places_.clear();
        }
        children.push_back({rect.get(), element ? element.get() : &plain});
    }
    arranged_ = true;
    placed_ = 0;
    places_.resize(children.size());
    Arrange(children);
}

void LayoutGroup::ArrangeInside(const Child& child) {
    if (const auto group = child.rect->object().Get<LayoutGroup>(); group && group->enabled()) group->Run();
}

Vec2 LayoutGroup::Room() const {
    return RectTransform::Of(object()).size() - Vec2(padding.left + padding.right, padding.top + padding.bottom);
}

// Call this before AlignedStart, which reads the room that this may change.
void LayoutGroup::FitAround(Vec2 content) {
    RectTransform& rect = RectTransform::Of(object());
    if (fitWidth) rect.SetWidth(content.x + padding.left + padding.right);
    if (fitHeight) rect.SetHeight(content.y + padding.top + padding.bottom);
}

// Anchor points count upwards and corners downwards, hence `1 - point.y`. Centred, a 100 by 40
// child in a room of 300 by 100 starts at (100, 30).
Vec2 LayoutGroup::AlignedStart(Vec2 size) const {
    const Vec2 point = AnchorPoint(childAlignment);
    return (Room() - size) * Vec2(point.x, 1 - point.y);
}

// A 100 by 40 child with its pivot in the middle, at corner (10, 5) without padding, gets position
// (60, -25). The comparison is with the place last given, not with where the child is now, which
// leaves tweens alone.
void LayoutGroup::Place(const Child& child, Vec2 corner) {
    const Rect area = child.rect->rect();
    const Vec2 position(padding.left + corner.x - area.min().x, -padding.top - corner.y - area.max().y);
    auto& [rect, place] = places_[placed_++];
    if (rect.get() == child.rect && place == position) return;
    rect = child.rect;
    place = position;
    child.rect->SetAnchoredPosition(position);
}

void LayoutGroup::OnEnable() {
    places_.clear();
    activeGroups->Add(*this, entry_);
}

void LayoutGroup::OnDisable() { activeGroups->Remove(entry_); }

float LineLayout::Length(const std::vector<Child>& children) const {
    // Starting at minus one spacing cancels the one added after the last child.
    float length = children.empty() ? 0 : -spacing;
    for (const Child& child : children) length += child.rect->size()[axis_] + spacing;
    return length;
}

// Fixed children take their length first, then texts, and growers split the rest. With room 500,
// spacing 10, a fixed 100, a text of 150 and one grower, `spare` is 380 and the grower gets 230.
// Filling across comes before measuring, so that a label in a column wraps at its final width.
void LineLayout::SizeChildren(const std::vector<Child>& children) {
    const Vec2 room = Room();
    float spare = room[axis_] + spacing, textLength = 0;
    int growers = 0;
    std::vector<std::pair<RectTransform*, float>> texts;
    for (const Child& child : children) {
        if (child.element->fill) SetLength(*child.rect, 1 - axis_, room[1 - axis_]);
        spare -= spacing;
        // A line that fits its children has no spare room to share, so `grow` is ignored there.
        if (child.element->grow && !Fits(axis_)) {
            ++growers;
        } else if (const auto label = child.element->hugText ? child.rect->object().Get<Label>() : Ref<Label>()) {
            const float wrapAt = axis_ == 0 ? TextLayout::Unbounded : child.rect->width();
            textLength += texts.emplace_back(child.rect, std::ceil(label->PreferredSize(wrapAt)[axis_])).second;
        } else {
            ArrangeInside(child);
            spare -= child.rect->size()[axis_];
        }
    }

    // Texts give way, by shrinking, when the line is too short for them.
    const float share = Fits(axis_) || textLength <= spare ? 1 : spare / std::max(textLength, 1.f);
    // Texts of 300 and 100 with 200 to spare are halved to 150 and 50. Where nothing is left,
    // SetLength stops at zero.
    for (const auto& [rect, length] : texts) SetLength(*rect, axis_, length * share);
    for (const Child& child : children) {
        if (!child.element->grow || Fits(axis_)) continue;
        SetLength(*child.rect, axis_, (spare - textLength) / growers);
        ArrangeInside(child);
    }
}

void LineLayout::Arrange(const std::vector<Child>& children) {
    SizeChildren(children);
    const int across = 1 - axis_;
    Vec2 content(0);
    content[axis_] = Length(children);
    for (const Child& child : children) {
        // Filling children took their size from the room, so counting them would keep the group
        // from shrinking.
        if (!child.element->fill) content[across] = std::max(content[across], child.rect->size()[across]);
    }
    // With nothing but children that fill it, there is nothing to fit to.
    if (content[across] == 0) content[across] = Room()[across];
    FitAround(content);

    float along = AlignedStart(content)[axis_];
    for (const Child& child : children) {
        Vec2 corner = AlignedStart(child.rect->size());
        corner[axis_] = along;
        Place(child, corner);
        along += child.rect->size()[axis_] + spacing;
    }
}

void GridLayout::Arrange(const std::vector<Child>& children) {
    const Vec2 pitch = glm::max(cellSize + spacing, 1.f);
    const int count = static_cast<int>(children.size());
    // The last column needs no spacing after it, so one is added to the room: 650 wide with cells
    // of 200 and spacing 10 gives 660 / 210, 3 columns. Seven children then make 3 rows.
    const int across = columns > 0 ? columns : std::max(1, static_cast<int>((Room().x + spacing) / pitch.x));
    const Vec2 content = glm::max(pitch * Vec2(across, (count + across - 1) / across) - spacing, 0.f);
    FitAround(content);

    const Vec2 start = AlignedStart(content);
    for (int i = 0; i < count; ++i) {
        const int column = i % across, row = i / across;
        children[i].rect->SetSize(cellSize);
        // An inner group may resize itself here, and Place reads the resulting rectangle.
        ArrangeInside(children[i]);
        Place(children[i], start + pitch * Vec2(column, row));
    }
}

#include "tests/support/ScreenReader.h"

#include "engine/ui/PointerRouter.h"
#include "engine/ui/Ui.h"
#include "tests/support/Harness.h"

namespace {
std::string CaptionOf(const Object& control) {
    for (const Ref<Label>& label : control.GetAllInChildren<Label>())
        if (label->enabled() && !label->text.empty()) return label->text;
    return {};
}

/// Of several with one name, the first that is interactable.
std::optional<ReachableControl> FindControl(std::string_view name) {
    std::optional<ReachableControl> found;
    for (const ReachableControl& control : ReachableControls())
        if (control.name == name && (!found || (control.enabled && !found->enabled))) found = control;
    return found;
}
/// Whether the letters that a clip lets through reach out of the safe area. A label may fit its box and still run off
/// the screen, when the box itself is placed near an edge.
bool LeavesSafeArea(const Label& label, const Rect& clip) {
    const Rect safe = Screen::SafeArea();
    // The screen itself clips every canvas; only a mask inside it, as a scrolling list has, hides letters on purpose.
    Vec2 low = clip.min(), high = clip.max();
    for (int axis = 0; axis < 2; ++axis) {
        if (low[axis] <= 0.5f) low[axis] = -1e9f;
        if (high[axis] >= Screen::Size()[axis] - 0.5f) high[axis] = 1e9f;
    }
    const Rect mask = Rect::FromCorners(low, high);
    const Vec2 origin = label.rectTransform().rect().min();
    for (const PlacedGlyph& placed : label.layout().glyphs) {
        const float width =
            placed.sprite.empty() ? placed.glyph.advance * placed.size : TextLayout::PictureSize * placed.size;
        if (width <= 0) continue;
        const Vec2 foot = origin + placed.pen - Vec2(0, 0.2f * placed.size);
        const Vec2 head = origin + placed.pen + Vec2(width, 0.75f * placed.size);
        for (const Vec2& corner : {foot, head, Vec2(foot.x, head.y), Vec2(head.x, foot.y)}) {
            const Vec2 point = label.object().TransformPoint(Vec3(corner, 0));
            // A pixel's grace, for letters that only touch the edge.
            if (mask.Contains(point) && !Rect::FromCorners(safe.min() - 1.f, safe.max() + 1.f).Contains(point))
                return true;
        }
    }
    return false;
}
} // namespace

std::vector<ReachableControl> ReachableControls() {
    std::vector<ReachableControl> controls;
    for (const Ref<Selectable>& control : FindAllInScene<Selectable>()) {
        const Ref<RectTransform> rect = control->Get<RectTransform>();
        if (!control->enabled() || !rect) continue;
        const Rect area = rect->screenRect();
        if (PointerRouter::PressTarget(Ui::Raycast(area.center())) == &control->object())
            controls.push_back({control->name(), CaptionOf(control->object()), area, control->IsInteractable()});
    }
    return controls;
}

std::vector<ShownText> ShownTexts() {
    std::vector<ShownText> texts;
    for (const ShownGraphic& shown : ShownGraphics()) {
        const auto* label = dynamic_cast<const Label*>(shown.graphic);
        if (label && !label->text.empty() && shown.alpha * label->color.a > 0)
            texts.push_back(
                {label->text, label->overflows(), label->missingGlyphs(), LeavesSafeArea(*label, shown.clip)});
    }
    return texts;
}

void Harness::Press(std::string_view name) {
    if (!RunUntil([&] { return FindControl(name).has_value(); }, 2s)) {
        std::string names;
        for (const ReachableControl& control : ReachableControls()) names += " " + control.name;
        throw std::runtime_error(fmt::format("no control named {} is within reach; there are:{}", name, names));
    }

    // A popup is still laying itself out and springing up for some frames after it appears.
    Vec2 center(-1);
    const auto isAtRest = [&] {
        const auto control = FindControl(name);
        return control && Distance(std::exchange(center, control->area.center()), control->area.center()) < 0.5f;
    };
    RunUntil(isAtRest, 1s);
    Tap(center);
}

void Harness::DragControl(std::string_view name, Vec2 to) {
    const auto control = FindControl(name);
    if (!control) throw std::runtime_error(fmt::format("no control named {} is within reach", name));
    Drag(control->area.center(), to);
}

bool Harness::CanPress(std::string_view name) const {
    const auto control = FindControl(name);
    return control && control->enabled;
}

bool Harness::Shows(std::string_view text) const {
    return std::ranges::any_of(ShownTexts(),
                               [&](const ShownText& shown) { return shown.text.find(text) != text.npos; });
}

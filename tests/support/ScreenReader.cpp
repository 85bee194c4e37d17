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
            texts.push_back({label->text, label->overflows(), label->missingGlyphs()});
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

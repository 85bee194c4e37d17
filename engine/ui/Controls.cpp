/*
 * Turns presses, drags and typed characters into control values, keeps the linked views in step
 * and raises events. Each control asks IsInteractable before it acts on a pointer, while setters
 * called from code skip that check. The text fields share one focus reference, which Focus and
 * EndEdit hand over together with the keyboard.
 */
#include "engine/ui/Controls.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/text/RichText.h"

namespace {

RunStatic<Ref<TextField>> focusedField;

} // namespace

// Climbs from its own object to the root; one enabled group that is switched off is enough to
// refuse, and disabled groups don't count.
bool Selectable::IsInteractable() const {
    for (Ref<Object> above = object(); above; above = above->parent()) {
        if (const auto group = above->Get<CanvasGroup>(); group && group->enabled() && !group->interactable)
            return false;
    }
    return interactable;
}

// Acts only when the sprite shown disagrees with the flag. It looks at the control's own
// `interactable`, so a group above doesn't change the face.
void Selectable::OnLateUpdate() {
    if (face && interactable == static_cast<bool>(face->overrideSprite))
        face->overrideSprite = interactable ? Sprite() : disabledSprite;
}

void Button::OnPointerClick(const PointerData&) {
    if (IsInteractable()) OnClick();
}

void Toggle::SetOn(bool on, bool notify) {
    const bool changed = std::exchange(isOn_, on) != on;
    ShowValue();
    // `current_` is replaced before the previous toggle is told, so the group already names the
    // new one when handlers run. Going from A to B raises A's event with false, then B's with
    // true.
    if (on && group) {
        const Ref<Toggle> previous = std::exchange(group->current_, this);
        if (previous && previous.get() != this) previous->SetOn(false, notify);
    }
    if (changed && notify) OnValueChanged(on);
}

void Toggle::OnPointerClick(const PointerData&) {
    if (IsInteractable() && !(isOn_ && group && !group->allowSwitchOff)) SetOn(!isOn_);
}

void Toggle::ShowValue() {
    if (onView) onView->SetActive(isOn_);
    if (offView) offView->SetActive(!isOn_);
}

// With ends 0 and 10 and whole numbers, 7.4 becomes 7 and the share 0.7. An empty range gives 0
// rather than a division by zero.
void Slider::SetValue(float value, bool notify) {
    if (wholeNumbers) value = std::nearbyint(value);
    value = std::max(minValue, std::min(value, maxValue));
    const float share = maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
    if (fill) fill->fillAmount = share;
    if (handle) handle->SetAnchor({share, 0.5f});
    if (std::exchange(value_, value) != value && notify) OnValueChanged(value);
}

void Slider::OnDrag(const PointerData& event) {
    if (!IsInteractable()) return;
    // The handle's parent is its range of travel, so that the handle stays under the finger.
    const RectTransform& range = RectTransform::Of(handle ? *handle->object().parent() : object());
    const Rect area = range.rect();
    // A finger beyond either end gives a value outside the range, which SetValue clamps.
    SetValue(
        glm::mix(minValue, maxValue, (range.ScreenToLocal(event.position).x - area.x) / std::max(area.width, 1.f)));
}

Ref<TextField> TextField::Focused() { return *focusedField; }

void TextField::SetText(std::string text, bool notify) {
    if (text == text_) return;
    text_ = std::move(text);
    if (label) label->text = text_;
    if (notify) OnValueChanged(std::string(text_));
}

void TextField::Focus() {
    // The other field must end while it still holds the focus, or its EndEdit would return early
    // and raise nothing.
    if (const Ref<TextField> other = Focused(); other && other.get() != this) other->EndEdit();
    *focusedField = this;
    Application::ShowKeyboard(true);
}

void TextField::EndEdit() {
    if (Focused().get() != this) return;
    *focusedField = nullptr;
    Application::ShowKeyboard(false);
    OnEndEdit(std::string(text_));
}

// Counts code points, not bytes, against the limit. With `integersOnly`, typing "-3" after "5"
// gives "53", as a minus is taken only at the start.
void TextField::Type(std::string_view characters) {
    std::u32string codes = DecodeUtf8(text_);
    for (const char32_t code : DecodeUtf8(characters)) {
        const bool partOfInteger = (code >= U'0' && code <= U'9') || (code == U'-' && codes.empty());
        if (codes.size() < characterLimit && (integersOnly ? partOfInteger : code >= U' ')) codes += code;
    }
    SetText(EncodeUtf8(codes));
}

void TextField::Backspace() {
    std::u32string codes = DecodeUtf8(text_);
    if (!codes.empty()) codes.pop_back();
    SetText(EncodeUtf8(codes));
}

void TextField::OnPointerDown(const PointerData&) {
    if (IsInteractable()) Focus();
}

void TextField::OnLateUpdate() {
    Selectable::OnLateUpdate();
    const bool focused = Focused().get() == this;
    if (placeholder) placeholder->SetActive(text_.empty());
    if (!caret || !label) return;
    caret->color.a = focused && std::fmod(Time::UnscaledNow(), 1.0) < 0.6 ? 1 : 0;
    caret->rectTransform().SetAnchor({0, 0.5f});
    caret->rectTransform().SetAnchoredPosition({label->layout().endPen.x + 5, 0});
}

void TextField::OnDisable() { EndEdit(); }

#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pointer.h"

/// A control: it takes the presses on its own graphic and on those below it.
class Selectable : public Component, public PressHandler {
public:
    bool interactable = true;
    /// While `interactable` is off, `face` shows `disabledSprite`.
    Ref<Image> face;
    Sprite disabledSprite;

    /// Also asks the alpha groups above it.
    bool IsInteractable() const;

protected:
    void OnLateUpdate() override;
};

/// Raises `OnClick` when it is pressed and released.
class Button : public Selectable {
public:
    Event<> OnClick;

    void OnPointerClick(const PointerData&) override;
};

class Toggle;

/// Keeps at most one of the toggles that name it on.
class ToggleGroup : public Component {
public:
    /// Whether pressing the one that is on switches it off.
    bool allowSwitchOff = false;

private:
    friend class Toggle;
    Ref<Toggle> current_;
};

/// A control that each press switches on or off.
class Toggle : public Selectable {
public:
    Event<bool> OnValueChanged;
    Ref<ToggleGroup> group;
    /// Active only while the toggle is on, and only while it is off.
    Ref<Object> onView, offView;

    bool isOn() const { return isOn_; }
    /// Raises the event if the value changes, unless told not to.
    void SetOn(bool on, bool notify = true);

    void OnPointerClick(const PointerData&) override;

protected:
    void OnEnable() override { ShowValue(); }

private:
    void ShowValue();

    bool isOn_ = false;
};

/// A value between two ends, shown by a fill and set by dragging across the slider's own rectangle.
class Slider : public Selectable, public DragHandler {
public:
    Event<float> OnValueChanged;
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    Ref<Image> fill;
    /// Anchored along its parent's width.
    Ref<RectTransform> handle;

    float value() const { return value_; }
    void SetValue(float value, bool notify = true);

    void OnPointerDown(const PointerData& event) override { OnDrag(event); }
    void OnDrag(const PointerData& event) override;

private:
    float value_ = 0;
};

/// One line of text that the player types at the end of, after pressing it.
class TextField : public Selectable {
public:
    Event<const std::string&> OnValueChanged;
    /// On Return, or when a press elsewhere takes the focus away.
    Event<const std::string&> OnEndEdit;
    Ref<Label> label;
    /// Active while the field is empty.
    Ref<Object> placeholder;
    /// A child of the label, blinking at the end of the text.
    Ref<Graphic> caret;
    size_t characterLimit = 64;
    bool integersOnly = false;

    /// The field that typing goes to, if any.
    static Ref<TextField> Focused();

    const std::string& text() const { return text_; }
    void SetText(std::string text, bool notify = true);
    void Focus();
    void EndEdit();
    void Type(std::string_view characters);
    void Backspace();

    void OnPointerDown(const PointerData&) override;

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    std::string text_;
};

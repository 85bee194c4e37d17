#pragma once

#include "engine/Core.h"
#include "engine/motion/Tween.h"

class CanvasGroup;
class GameUi;

/// The base of every full-screen panel. A panel is visible exactly while its object is active.
class BaseScreenUi : public Component {
public:
    static constexpr float FadeDuration = 0.2f;

    Ref<CanvasGroup> canvasGroup;
    /// The registry that created the panel.
    Ref<GameUi> gameUi;
    Event<> OnOpenHandle, OnCloseHandle;

    /// The hooks and events run on every call, whether or not anything changes, and without waiting for the fade.
    void Show(bool visible, bool fade = false, float duration = FadeDuration);
    bool IsVisible() const { return object().activeSelf(); }

    /// An override must call this one.
    void OnDisable() override;

protected:
    virtual void OnOpen() {}
    /// May run before the panel was ever shown, and so before its creation step.
    virtual void OnClose() {}

private:
    void SetVisible(bool visible);

    Tween _fadeTween;
};

/// For AddScreen: makes the object fill its parent, and hides it.
void PrepareScreen(BaseScreenUi& screen);

/// The first line of a panel's template: `auto screen = AddScreen<ShopUi>(root);`. The panel starts hidden.
template <std::derived_from<BaseScreenUi> T>
Ref<T> AddScreen(Object& root) {
    const Ref<T> screen = root.Add<T>();
    PrepareScreen(*screen);
    return screen;
}

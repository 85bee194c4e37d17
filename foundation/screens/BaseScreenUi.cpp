/*
 * Opens and closes screens, at once or by a fade of the canvas group's alpha. PrepareScreen leaves
 * a screen stretched, transparent and inactive, ready for Show. Show switches the object on before
 * a fade in, and off only when a fade out is complete.
 */
#include "foundation/screens/BaseScreenUi.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "foundation/screens/UiEvents.h"

void BaseScreenUi::Show(bool visible, bool fade, float duration) {
    _fadeTween.Complete();

    if (visible != IsVisible()) {
        if (fade) {
            if (visible) SetActive(true);
            _fadeTween = Tweens::Fade(canvasGroup, visible ? 1 : 0, duration).Unscaled().OnComplete([this, visible] {
                _fadeTween = {};
                SetVisible(visible);
            });
        } else {
            SetVisible(visible);
        }
    }

    // This runs even if the visibility did not change, and at the start of a fade, not its end.
    if (visible) {
        (*UiEvents::OnOpened)(name());
        OnOpen();
        OnOpenHandle();
    } else {
        OnClose();
        OnCloseHandle();
    }
}

void BaseScreenUi::SetVisible(bool visible) {
    SetActive(visible);
    canvasGroup->alpha = visible ? 1 : 0;
}

void BaseScreenUi::OnDisable() {
    // Lets the next fade in begin from transparent, however the object was switched off.
    if (canvasGroup) canvasGroup->alpha = 0;
}

void PrepareScreen(BaseScreenUi& screen) {
    Object& root = screen.object();
    RectTransform::Of(root).Stretch();
    screen.canvasGroup = root.GetOrAdd<CanvasGroup>();
    screen.canvasGroup->alpha = 0;
    root.SetActive(false);
}

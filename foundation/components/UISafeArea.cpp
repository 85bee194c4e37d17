/*
 * Converts the safe area from pixels to anchor fractions, skipping frames in which it is
 * unchanged.
 */
#include "foundation/components/UISafeArea.h"

#include "engine/ui/RectTransform.h"

void UISafeArea::OnCreate() {
    rectT = &RectTransform::Of(object());
    Refresh();
}

void UISafeArea::Refresh() {
    const Rect safeArea = Screen::SafeArea();
    if (safeArea == LastSafeArea) return;
    LastSafeArea = safeArea;
    // On a 1000 by 2000 screen, a top edge at 1900 becomes an anchor of 0.95.
    rectT->SetAnchors(safeArea.min() / Screen::Size(), safeArea.max() / Screen::Size());
}

/*
 * Takes a view through showing and hiding, with hooks and events on both sides of the switch that
 * turns its object on or off. A sequence shows its first view and waits until that view is hidden,
 * then drops it and shows the next.
 */
#include "foundation/screens/UIViewController.h"

#include "foundation/screens/UiEvents.h"

void UIViewController::Show(const std::any& parameter) {
    if (_isShown) return;
    if (!std::exchange(_initialized, true)) OnInitialized();

    // Set before the hooks below, so a Show called from one of them returns at once.
    _isShown = true;
    OnBeforeShow(parameter);
    SetActive(true);
    OnShow(parameter);

    (*UiEvents::OnOpened)(name());
    onShow();
    OnShown();
}

void UIViewController::Hide() {
    _isShown = false;
    OnBeforeHide();
    SetActive(false);
    OnHide();

    onHide();
    OnHidden();
}

void UIViewController::Focus() {
    OnFocused(*this);
    onFocus();
    OnFocus();
}

void UIViewController::Unfocus() {
    OnUnfocus();
    OnUnfocused(*this);
}

void UIViewSequence::Run() {
    if (_uiViewControllers.empty()) return;

    // Running again while the head is on screen must not make its one hiding count twice.
    const Ref<UIViewController> head = _uiViewControllers.front();
    head->OnHidden.Remove(this);
    head->OnHidden.Add(this, &UIViewSequence::OnHeadHidden);
    head->Show();
}

void UIViewSequence::OnHeadHidden() {
    // The head must leave the queue before Run, which would otherwise show the same view again.
    _uiViewControllers.front()->OnHidden.Remove(this);
    _uiViewControllers.pop_front();
    Run();
}

void UIViewSequence::Clear() {
    if (!_uiViewControllers.empty() && _uiViewControllers.front()) _uiViewControllers.front()->OnHidden.Remove(this);
    _uiViewControllers.clear();
}

#pragma once

#include <any>
#include <deque>

#include "engine/Core.h"

/// The base of the popups and panels that a meta scene holds for itself. Its template leaves its object inactive.
class UIViewController : public Component {
public:
    Event<> OnShown, OnHidden;
    Event<UIViewController&> OnFocused, OnUnfocused;
    /// For the template to bind; each comes before its twin above.
    Event<> onShow, onHide, onFocus;

    bool Initialized() const { return _initialized; }
    bool IsShown() const { return _isShown; }

    /// Does nothing to a view that is shown. Each view says what its parameter is.
    void Show(const std::any& parameter = {});
    /// Runs every step, also on a view that is hidden.
    void Hide();
    void Refresh() { OnRefresh(); }
    void Focus();
    void Unfocus();
    /// Hides the engine's function of that name: inside a view, write `::Destroy(object)`.
    void Destroy() { OnDestroyed(); }

protected:
    UIViewController() = default;

    virtual void OnRefresh() {}
    /// Once, before the first showing.
    virtual void OnInitialized() {}
    virtual void OnBeforeShow([[maybe_unused]] const std::any& parameter) {}
    virtual void OnShow([[maybe_unused]] const std::any& parameter) {}
    virtual void OnBeforeHide() {}
    virtual void OnHide() {}
    virtual void OnDestroyed() {}
    virtual void OnFocus() {}
    virtual void OnUnfocus() {}

private:
    bool _initialized = false, _isShown = false;
};

/// Shows views one after another, each when the one before it has been hidden.
class UIViewSequence : public Tracked {
public:
    void Queue(Ref<UIViewController> view) { _uiViewControllers.push_back(view); }
    /// Shows the first in the queue.
    void Run();
    /// The view on screen stays.
    void Clear();

private:
    void OnHeadHidden();

    std::deque<Ref<UIViewController>> _uiViewControllers;
};

/*
 * Runs a row of tabs, each of which owns one window of the frame. Init builds the bar, its buttons
 * and their windows, then clicks the middle button. A click goes to Select, which restyles the
 * buttons, sets the direction of the slide and has the frame swap windows. The OpenWindow signal
 * leads to the same frame, so a page can open a window without knowing the bar.
 */
#include "foundation/screens/frame/NavBar.h"

#include "engine/motion/Tween.h"
#include "foundation/kit/Kit.h"

namespace Orbisk::UI::Navbar {

void NavButton::Init(NavBar& navBar, const NavButtonData& data) {
    _navBar = navBar;
    _rectTransform = Get<RectTransform>();
    _iconRectTransform = _icon->Get<RectTransform>();
    _originalBGColor = _background->color;
    normalWidth_ = _rectTransform->width();
    Index = (*lastIndex)++;
    _label->text = data.name;
    _icon->sprite = data.icon;
    // The frame registers the window under this same name, and Select opens it by the button's
    // name.
    object().SetName(data.screenPrefab.name());
    _screenController = navBar.frame->AddScreen(data.screenPrefab, true)->Get<NavBarScreen>();
    _screenController->ownerButton = this;
    SetActive(true);
}

void NavButton::OnClicked() {
    if (!_selected) _navBar->Select(*this);
}

void NavButton::SetSelected(bool on) {
    // Set before the early return: at the first selection the other tabs are already unselected,
    // yet their labels must still be hidden.
    _label->SetActive(on);
    if (std::exchange(_selected, on) == on) return;
    Tweens::Kill(this);
    Tweens::Value(this, _rectTransform->width(), normalWidth_ + (on ? _focusedGrowth : 0), _animDuration,
                  [this](float width) { _rectTransform->SetWidth(width); });
    Tweens::AnchoredMoveY(_iconRectTransform, on ? _focusedYPos : _normalYPos, _animDuration);
    _background->color = on ? _selectedColor : _originalBGColor;
}

void NavButton::SetNotifications(int count) {
    _notifications->SetActive(count > 0);
    _notificationsNumber->text = std::to_string(count);
}

Ref<NavBar> NavBar::Init(UIFrame& frame, const Template<NavBar>& barTemplate, NavBarData data) {
    const auto bar = frame.AddScreen(barTemplate, true)->Get<NavBar>();
    bar->_mainUI = frame;
    bar->_data = std::move(data);
    kit::Node(bar->_navContainerRect).At(0, -40);
    for (const NavButtonData& tab : bar->_data.NavButtons)
        bar->_buttons.emplace_back(Instantiate(bar->_navButtonTemplate, bar->_navContainerRect->object()))
            ->Init(*bar, tab);
    Signal<OpenWindow>().Add(bar, [bar](const std::string& id) { bar->_mainUI->OpenWindow(id); });

    frame.ShowPanel(barTemplate.name());
    // Five tabs open number 2, counted from 0.
    if (!bar->_buttons.empty()) bar->_buttons[bar->_buttons.size() / 2]->OnClicked();
    return bar;
}

void NavBar::Select(NavButton& button) {
    for (const auto& other : _buttons) other->SetSelected(other == &button);
    // The first selection has no predecessor, so no slide is set. Going from tab 1 to tab 3 is
    // onward and uses the two Left transitions; they must be set before the frame closes and opens
    // the windows.
    if (const auto last = std::exchange(_lastSelected, button)) {
        const bool onward = button.Index > last->Index;
        last->_screenController->animOut = onward ? _data.animOutLeft : _data.animOutRight;
        button._screenController->animIn = onward ? _data.animInLeft : _data.animInRight;
    }
    _mainUI->CloseCurrentWindow();
    _mainUI->OpenWindow(button.name());
}

void NavBar::SetNotifications(int index, int count) {
    // A negative index becomes a huge size_t, so one comparison rejects both ends.
    if (size_t(index) < _buttons.size()) _buttons[index]->SetNotifications(count);
}

} // namespace Orbisk::UI::Navbar

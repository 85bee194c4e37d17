#pragma once

#include "engine/ui/Sprite.h"
#include "foundation/screens/frame/UIFrame.h"

class Image;
class Label;
class RectTransform;

namespace Orbisk::UI::Navbar {

class NavBar;
class NavButton;

/// Asks for the window of that id.
struct OpenWindow : Event<const std::string&> {};

struct NavButtonData {
    std::string name;
    Sprite icon;
    Template<> screenPrefab;
};

/// The tabs of a bar, and how their windows come and go.
struct NavBarData {
    std::vector<NavButtonData> NavButtons;
    Transition animInLeft, animOutLeft, animInRight, animOutRight;
};

/// A window that belongs to a tab.
class NavBarScreen : public AWindowController {
public:
    Ref<NavButton> ownerButton;
};

/// One tab of the bar. The selected one is wider, lifts its icon and shows its name.
class NavButton : public Component {
public:
    Ref<Label> _label, _notificationsNumber;
    Ref<Image> _icon, _background;
    Ref<Object> _notifications;
    float _focusedGrowth = 0, _focusedYPos = 0, _normalYPos = 0, _animDuration = 0;
    Color _selectedColor;

    int Index = 0;
    Ref<NavBarScreen> _screenController;

    void Init(NavBar& navBar, const NavButtonData& data);
    void SetSelected(bool on);
    void SetNotifications(int count);
    void OnClicked();

private:
    static inline RunStatic<int> lastIndex;

    Ref<NavBar> _navBar;
    Ref<RectTransform> _rectTransform, _iconRectTransform;
    Color _originalBGColor;
    float normalWidth_ = 0;
    bool _selected = false;
};

/// The row of tabs along the bottom of the frame.
class NavBar : public APanelController {
public:
    Template<NavButton> _navButtonTemplate;
    Ref<RectTransform> _navContainerRect;

    /// Adds the bar and its windows to a frame, and opens the middle one.
    static Ref<NavBar> Init(UIFrame& frame, const Template<NavBar>& barTemplate, NavBarData data);
    void Select(NavButton& button);
    /// An index that no button has is ignored.
    void SetNotifications(int index, int count);

private:
    std::vector<Ref<NavButton>> _buttons;
    Ref<UIFrame> _mainUI;
    NavBarData _data;
    Ref<NavButton> _lastSelected;
};

} // namespace Orbisk::UI::Navbar

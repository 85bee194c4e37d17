#pragma once

#include <deque>

#include "engine/Core.h"

/// The one signal object of a type. A signal is a class derived from an Event.
template <class S>
S& Signal() {
    static RunStatic<S> signal;
    return *signal;
}

namespace Orbisk::UI {

class UIFrame;

/// Animates a screen in or out.
class ATransitionComponent {
public:
    virtual ~ATransitionComponent() = default;
    virtual void Animate(Object& target, Action whenFinished) const = 0;
};
using Transition = std::shared_ptr<const ATransitionComponent>;

/// Slides a screen sideways between two places, given in widths of the display.
class SlideTransition : public ATransitionComponent {
public:
    SlideTransition(float from, float to) : from_(from), to_(to) {}
    void Animate(Object& target, Action whenFinished) const override;

private:
    float from_, to_;
};

struct PanelProperties {
    /// Panels of a higher priority lie on top.
    int priority = 0;
};

struct WindowProperties {
    enum class Priority { ForceForeground, Enqueue };

    virtual ~WindowProperties() = default;

    bool hideOnForegroundLost = true;
    Priority windowQueuePriority = Priority::ForceForeground;
    /// A popup leaves the window under it in sight.
    bool isPopup = false;
};

/// What panels and windows share: a screen of the frame, known by its object's name.
class AScreenController : public Component {
public:
    Transition animIn, animOut;
    Ref<UIFrame> frame;

    void Show();
    void Hide();

protected:
    virtual void OnPropertiesSet() {}
};

/// A screen that stays up beside any others.
class APanelController : public AScreenController {
public:
    PanelProperties properties;
};

/// A screen of which only the foremost takes input.
class AWindowController : public AScreenController {
public:
    std::shared_ptr<WindowProperties> properties = std::make_shared<WindowProperties>();

    void UI_Close();
};

/// A canvas with a layer of windows, a layer of panels over them, and popups over both.
class UIFrame : public Component {
public:
    bool initializeOnAwake = true;

    /// Makes the canvas and its layers.
    void Initialize();
    /// Registers the new object under the template's name; one without a screen controller is logged.
    Ref<Object> AddScreen(const Template<>& screen, bool deactivate);

    void ShowPanel(const std::string& id);
    void OpenWindow(const std::string& id, std::shared_ptr<WindowProperties> properties = {});
    /// Brings up the next window in the queue, or else the one that was open before.
    void CloseCurrentWindow();
    Ref<AWindowController> CurrentWindow() const { return history_.empty() ? nullptr : history_.back().window; }

    void OnCreate() override;

private:
    struct Opening {
        Ref<AWindowController> window;
        std::shared_ptr<WindowProperties> properties;
    };

    template <class T>
    Ref<T> FindScreen(const std::string& id) const;
    void Present(const Opening& opening);

    Ref<Object> mainCanvas, windowLayer, panelLayer, popupLayer_;
    std::map<std::string, Ref<AScreenController>> screens_;
    std::vector<Opening> history_;
    std::deque<Opening> queue_;
};

/// The recipe for a frame and its screens.
struct UISettings {
    Template<UIFrame> templateUIPrefab;
    std::vector<Template<>> screensToRegister;
    bool deactivateScreenGOs = true;

    Ref<UIFrame> CreateUIInstance(bool registerScreens = true) const;
};

} // namespace Orbisk::UI

/*
 * Keeps the screens of one canvas and decides which window is in front. AddScreen files each
 * screen by name and puts it in a layer; ShowPanel and OpenWindow look it up there. Open windows
 * form a stack whose last entry is the current one, and a separate queue holds those that wait for
 * a close. Opening and closing both end in Present, which hands the window its properties, raises
 * it and shows it.
 */
#include "foundation/screens/frame/UIFrame.h"

#include "engine/motion/Tween.h"
#include "foundation/kit/Kit.h"

namespace Orbisk::UI {

// With a width of 1000, a slide from 1 to 0 starts at x = 1000 and ends in place.
void SlideTransition::Animate(Object& target, Action whenFinished) const {
    const auto rect = target.Get<RectTransform>();
    const float width = rect->size().x;
    Tweens::AnchoredMove(rect, {to_ * width, 0}, 0.25f)
        .From(Vec2(from_ * width, 0))
        .OnComplete(std::move(whenFinished));
}

void AScreenController::Show() {
    // A hide still sliding must finish first. Otherwise the object would still count as active,
    // Show would return below, and the end of that slide would hide the screen.
    Tweens::Complete(object());
    OnPropertiesSet();
    if (object().activeSelf()) return;
    SetActive(true);
    if (animIn) animIn->Animate(object(), [] {});
}

void AScreenController::Hide() {
    Tweens::Complete(object());
    if (!animOut) return SetActive(false);
    // Moved back to the middle once hidden, since the next showing may have no transition to place
    // it.
    animOut->Animate(object(), [this] { kit::Node(object()).Hidden().At(0, 0); });
}

void AWindowController::UI_Close() {
    // A second press while the window slides out does nothing, as it has already left the stack.
    if (frame->CurrentWindow() == this) frame->CloseCurrentWindow();
}

void UIFrame::OnCreate() {
    if (initializeOnAwake) Initialize();
}

void UIFrame::Initialize() {
    // A frame may come here twice, from OnCreate and from CreateUIInstance; the layers are made
    // once.
    if (mainCanvas) return;
    mainCanvas = kit::Canvas(object());
    windowLayer = kit::Node(mainCanvas->Child("Windows"));
    panelLayer = kit::Node(mainCanvas->Child("Panels"));
    popupLayer_ = kit::Node(mainCanvas->Child("Popups"));
}

Ref<Object> UIFrame::AddScreen(const Template<>& source, bool deactivate) {
    return Instantiate(source, windowLayer, [&](Object& made) {
        const auto screen = made.Get<AScreenController>();
        if (!screen) return Log::Error("The screen {} has no screen controller", source.name());
        screen->frame = this;
        screens_[source.name()] = screen;
        const auto window = screen.As<AWindowController>();
        made.SetParent(!window ? panelLayer : window->properties->isPopup ? popupLayer_ : windowLayer, false);
        if (deactivate) made.SetActive(false);
    });
}

template <class T>
Ref<T> UIFrame::FindScreen(const std::string& id) const {
    const auto found = screens_.find(id);
    const Ref<T> screen = found == screens_.end() ? nullptr : found->second.As<T>();
    if (!screen) Log::Error("The frame has no such screen: {}", id);
    return screen;
}

void UIFrame::ShowPanel(const std::string& id) {
    const auto panel = FindScreen<APanelController>(id);
    if (!panel) return;
    const auto liesUnder = [&](const Ref<Object>& other) {
        return other->Get<APanelController>()->properties.priority <= panel->properties.priority;
    };
    // The count includes the panel itself, hence the -1. Among priorities 0, 0 and 5, showing a 0
    // counts two and gives index 1, just under the 5.
    panel->object().SetSiblingIndex(int(std::ranges::count_if(panelLayer->children(), liesUnder)) - 1);
    panel->Show();
}

void UIFrame::OpenWindow(const std::string& id, std::shared_ptr<WindowProperties> properties) {
    const auto window = FindScreen<AWindowController>(id);
    if (!window) return;
    const Opening opening{window, properties ? properties : window->properties};
    const auto current = CurrentWindow();
    // Waits only behind an open window; with none open it is presented at once.
    if (current && opening.properties->windowQueuePriority == WindowProperties::Priority::Enqueue)
        return queue_.push_back(opening);

    // Opening the current window again replaces its entry, so one close is enough to leave it.
    if (current == window)
        history_.pop_back();
    else if (current && current->properties->hideOnForegroundLost && !opening.properties->isPopup)
        current->Hide();
    Present(history_.emplace_back(opening));
}

void UIFrame::CloseCurrentWindow() {
    if (history_.empty()) return;
    CurrentWindow()->Hide();
    history_.pop_back();
    // The queue goes before the stack: with B open over A and C waiting, closing B shows C, and
    // closing C returns to A.
    if (!queue_.empty()) {
        history_.push_back(queue_.front());
        queue_.pop_front();
    }
    if (!history_.empty()) Present(history_.back());
}

void UIFrame::Present(const Opening& opening) {
    // Restored on each showing, because the same window may have been opened with other properties
    // since.
    opening.window->properties = opening.properties;
    opening.window->object().SetAsLastSibling();
    opening.window->Show();
}

Ref<UIFrame> UISettings::CreateUIInstance(bool registerScreens) const {
    const auto frame = Instantiate(templateUIPrefab);
    // The layers must exist before AddScreen puts screens into them, even if the frame does not
    // initialize itself.
    frame->Initialize();
    if (registerScreens)
        for (const auto& screen : screensToRegister) frame->AddScreen(screen, deactivateScreenGOs);
    return frame;
}

} // namespace Orbisk::UI

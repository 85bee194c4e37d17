#pragma once

#include "foundation/screens/frame/NavBar.h"

// A small shell that shows how the frame and its navigation bar are used. The game itself never starts it.
namespace Orbisk::UI::Navbar {

struct GameData {
    int Lives = 1;
    int Gold = 1001;
    std::string Name;
};

struct ConfirmationPopupProperties : WindowProperties {
    ConfirmationPopupProperties() { isPopup = true; }

    std::string Title, Message, ConfirmButtonText, CancelButtonText;
    /// Without a cancel action there is no cancel button.
    Action CancelAction, ConfirmAction;
};

struct ShowConfirmationPopup : Event<const ConfirmationPopupProperties&> {};
struct TopBarChanged : Event<> {};

struct TopBarProperties {
    const GameData* Props = nullptr;
};

/// Shows the sample's gold, lives and name.
class TopBar : public APanelController {
public:
    Ref<Label> _gold, _lives, _name;
    TopBarProperties shown;

    void OnCreate() override;

protected:
    void OnPropertiesSet() override;
};

/// Asks a question with one or two answers.
class ConfirmationPopupController : public AWindowController {
public:
    Ref<Label> title, message, confirmLabel, cancelLabel;
    Ref<Object> cancelButton;

    void UI_Confirm() { CloseAndRun(Question().ConfirmAction); }
    void UI_Cancel() { CloseAndRun(Question().CancelAction); }

protected:
    void OnPropertiesSet() override;

private:
    ConfirmationPopupProperties& Question() const { return dynamic_cast<ConfirmationPopupProperties&>(*properties); }
    void CloseAndRun(Action action);
};

/// The middle tab: trades lives for gold, and gold for lives.
class PlayController : public NavBarScreen {
public:
    Ref<Object> playPanel, buyPanel;
    int refreshLivesCost = 1000;
    int amountOfLivesWhenBought = 5;

    void UI_Play();
    void UI_PlayHard();
    void UI_BuyLives();
    void UI_SpecialOffer() { Signal<OpenWindow>()("SpecialOffer"); }

protected:
    void OnPropertiesSet() override;

private:
    void TakeReward();
    void Trade(int gold, int lives);

    int _reward = 0;
};

/// The tab that hands out lives.
class TeamController : public NavBarScreen {
public:
    void UI_AddLives();
};

class AreaController : public NavBarScreen {};
class RankController : public NavBarScreen {};
class SettingsController : public NavBarScreen {};

/// Starts the sample.
class MainUIController : public Component {
public:
    static inline RunStatic<GameData> Data;

    UISettings settings;
    Template<NavBar> navBarTemplate;
    NavBarData navBarData;

    void OnCreate() override;
    void OnStart() override;

private:
    Ref<UIFrame> frame_;
};

/// The template of the whole sample: place it in a scene.
Ref<MainUIController> BuildNavbarSample(Object& root);

} // namespace Orbisk::UI::Navbar

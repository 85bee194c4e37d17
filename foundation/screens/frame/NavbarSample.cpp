/*
 * Plays a tiny game of lives and gold on top of the frame. The pages change the shared Data, then
 * send TopBarChanged so that the counters are written again. Questions travel as a signal to
 * MainUIController, which opens the popup; the chosen answer runs as an action once the popup has
 * closed.
 */
#include "foundation/screens/frame/NavbarSample.h"

#include "engine/ui/Label.h"

namespace Orbisk::UI::Navbar {

namespace {
struct Answer {
    std::string text;
    Action action;
};

void Ask(std::string title, std::string message, Answer confirm, Answer cancel = {}) {
    ConfirmationPopupProperties question;
    question.Title = std::move(title);
    question.Message = std::move(message);
    question.ConfirmButtonText = confirm.text;
    question.ConfirmAction = confirm.action;
    question.CancelButtonText = cancel.text;
    question.CancelAction = cancel.action;
    Signal<ShowConfirmationPopup>()(question);
}
} // namespace

void TopBar::OnCreate() { Signal<TopBarChanged>().Add(this, &TopBar::OnPropertiesSet); }

void TopBar::OnPropertiesSet() {
    _gold->text = "Gold: " + std::to_string(shown.Props->Gold);
    _lives->text = "Lives: " + std::to_string(shown.Props->Lives);
    _name->text = shown.Props->Name;
}

void ConfirmationPopupController::OnPropertiesSet() {
    title->text = Question().Title;
    message->text = Question().Message;
    confirmLabel->text = Question().ConfirmButtonText;
    cancelLabel->text = Question().CancelButtonText;
    // A cancel answer that should only close still needs an action, if an empty one, as in
    // UI_PlayHard.
    cancelButton->SetActive(bool(Question().CancelAction));
}

// Closes first, because the action may ask a new question on this same popup, and a later close
// would take that one away. The action is passed by value, since closing can present another
// opening and replace the properties that held it.
void ConfirmationPopupController::CloseAndRun(Action action) {
    UI_Close();
    if (action) action();
}

void PlayController::OnPropertiesSet() {
    buyPanel->SetActive(MainUIController::Data->Lives <= 0);
    playPanel->SetActive(MainUIController::Data->Lives > 0);
}

void PlayController::UI_Play() {
    // Kept in a field because Ask returns before the player answers. Doubling turns 100 into 200,
    // and either answer costs one life.
    _reward = 100;
    Ask("Results", Format("You played and got {0} gold", _reward), {"ok", [this] { TakeReward(); }},
        {"double it!", [this] { _reward *= 2, TakeReward(); }});
}

void PlayController::UI_PlayHard() {
    _reward = 150;
    Ask("Results", Format("You played HARD and got {0} gold", _reward), {"ok", [this] { TakeReward(); }},
        {"Cancel", [] {}});
}

void PlayController::UI_BuyLives() {
    // With the starting 1001 gold and a cost of 1000, one purchase leaves 1 gold and adds 5 lives;
    // the next one ends in this message.
    if (MainUIController::Data->Gold < refreshLivesCost)
        return Ask("No Money", "You can get more money in Areas!", {"ok"});
    Trade(-refreshLivesCost, amountOfLivesWhenBought);
}

void PlayController::TakeReward() { Trade(_reward, -1); }

void PlayController::Trade(int gold, int lives) {
    MainUIController::Data->Gold += gold;
    MainUIController::Data->Lives += lives;
    Signal<TopBarChanged>()();
    // Closing the popup showed this page again with the old counts, so it must choose between its
    // two panels once more. The first game takes the only life and brings up the buy panel.
    OnPropertiesSet();
}

void TeamController::UI_AddLives() {
    // At 97 lives this gives 99, not 102.
    MainUIController::Data->Lives = std::min(MainUIController::Data->Lives + 5, 99);
    Signal<TopBarChanged>()();
    ownerButton->SetNotifications(0);
}

void MainUIController::OnCreate() {
    frame_ = settings.CreateUIInstance();
    // The popup outlives this call, so it gets its own copy of the question.
    Signal<ShowConfirmationPopup>().Add(this, [this](const ConfirmationPopupProperties& question) {
        frame_->OpenWindow("ConfirmationPopup", std::make_shared<ConfirmationPopupProperties>(question));
    });
}

void MainUIController::OnStart() {
    frame_->ShowPanel("TopBar");
    const auto bar = NavBar::Init(*frame_, navBarTemplate, navBarData);
    // Index 3 is the Team tab, which shows a 4 until lives are taken there. Counts of 0 and -10
    // hide the badge, and index 20 has no button.
    for (auto [index, count] : {std::pair{3, 4}, {4, 0}, {1, 1}, {0, -10}, {20, 1}})
        bar->SetNotifications(index, count);
}

} // namespace Orbisk::UI::Navbar

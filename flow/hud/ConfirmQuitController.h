#pragma once

#include "foundation/screens/BaseScreenUi.h"

class Button;
class Label;

/// Pauses the match and asks before giving it up costs lives.
class ConfirmQuitController : public BaseScreenUi {
public:
    Ref<Button> confirmButton, cancelButton;
    Ref<Label> descriptionText, lifeCountText;

    void SetOnConfirmCallback(Action callback) { _confirmCallback = std::move(callback); }
    void OnConfirm();
    void OnCancel() { Show(false); }

    void OnCreate() override;

protected:
    void OnOpen() override;
    void OnClose() override { Time::SetScale(1); }

private:
    Action _confirmCallback;
    /// The description as the template has it, with {0} for the cost.
    std::string _descriptionLabel;
};

#pragma once

#include "foundation/screens/BaseScreenUi.h"

class Button;
class Label;

/// Asks which progress to keep, the cloud's or this device's, when a Facebook link has led to another account or
/// another device has saved to this one.
class UIAccountMergeView : public BaseScreenUi {
public:
    Ref<Button> onlineButton, localButton, closeButton;
    Ref<Object> promptGroup, confirmationGroup;
    Ref<Label> promptDescriptionText;
    /// What the cloud's copy and this device's hold: the level and the coins.
    Ref<Label> onlineSummaryText, localSummaryText;
    Ref<Label> confirmationDescriptionText;
    Ref<Button> confirmWarningButton, cancelWarningButton;

    /// Nothing is saved to the cloud until the player has chosen, so a question that was left open is asked again.
    static void ShowIfChoicePending(GameUi& panels);

    void ShowPrompt();
    void ShowWarning(std::string text, Action onContinue);

    void OnOnlineClicked();
    void OnLocalClicked();
    /// Puts the question off: nothing is chosen, nothing of the records it is about is sent, and the next main menu
    /// asks again.
    void OnCloseClicked();
    void OnConfirmClicked();
    void OnCancelClicked();

    void OnCreate() override;

protected:
    void OnOpen() override;

private:
    /// Reads the cloud's copy of the player's progress, as the server holds it now, without counting it as seen.
    void ReadCloudCopy();
    void OnConfirmCloudSave();
    void OnConfirmDeviceSave();

    Action _onContinueCallback;
};

#include "modes/settings/UIAccountMergeView.h"

#include "engine/ui/Ui.h"
#include "flow/GameUi.h"
#include "foundation/localisation/LocManager.h"
#include "services/persistence/RebootManager.h"
#include "services/server/NakamaServer.h"
#include "services/server/NakamaServerInitialization.h"

void UIAccountMergeView::ShowIfChoicePending(GameUi& panels) {
    const auto session = FindInScene<NakamaServerInitialization>();
    if (session && session->IsMergeChoicePending()) panels.AccountMergeView()->Show(true);
}

void UIAccountMergeView::OnCreate() {
    onlineButton->OnClick.Add(this, &UIAccountMergeView::OnOnlineClicked);
    localButton->OnClick.Add(this, &UIAccountMergeView::OnLocalClicked);
    closeButton->OnClick.Add(this, &UIAccountMergeView::OnCloseClicked);
    confirmWarningButton->OnClick.Add(this, &UIAccountMergeView::OnConfirmClicked);
    cancelWarningButton->OnClick.Add(this, &UIAccountMergeView::OnCancelClicked);
}

void UIAccountMergeView::OnOpen() {
    const auto session = FindInScene<NakamaServerInitialization>();
    const bool anotherDevice = session && session->NakamaServer().IsChoiceAboutAnotherDevice();
    if (promptDescriptionText)
        LocManager::SetText(promptDescriptionText, LocManager::Get(anotherDevice ? "AccountMerge.OtherDeviceDescription"
                                                                                 : "AccountMerge.Description"));
    ShowPrompt();
}

void UIAccountMergeView::ShowPrompt() {
    promptGroup->SetActive(true);
    confirmationGroup->SetActive(false);
}

void UIAccountMergeView::ShowWarning(std::string text, Action onContinue) {
    promptGroup->SetActive(false);
    confirmationGroup->SetActive(true);
    LocManager::SetText(confirmationDescriptionText, std::move(text));
    _onContinueCallback = std::move(onContinue);
}

void UIAccountMergeView::OnOnlineClicked() {
    ShowWarning(LocManager::Get("AccountMerge.CloudSaveWarningDescription"), [this] { OnConfirmCloudSave(); });
}

void UIAccountMergeView::OnLocalClicked() {
    ShowWarning(LocManager::Get("AccountMerge.DeviceSaveWarningDescription"), [this] { OnConfirmDeviceSave(); });
}

void UIAccountMergeView::OnCloseClicked() {
    _onContinueCallback = {};
    Show(false);
}

void UIAccountMergeView::OnConfirmClicked() {
    if (const Action action = std::exchange(_onContinueCallback, {})) action();
}

void UIAccountMergeView::OnCancelClicked() {
    _onContinueCallback = {};
    ShowPrompt();
}

void UIAccountMergeView::OnConfirmCloudSave() { FindInScene<RebootManager>()->OnAccountMerged(); }

void UIAccountMergeView::OnConfirmDeviceSave() {
    FindInScene<RebootManager>()->KeepDeviceProgress();
    Show(false);
}

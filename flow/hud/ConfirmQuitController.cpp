/*
 * Stops time while the quit dialog is open and fills in the configured cost. A yes runs the stored
 * callback and then hides the dialog; closing sets time going again.
 */
#include "flow/hud/ConfirmQuitController.h"

#include "engine/ui/Controls.h"
#include "foundation/localisation/LocManager.h"
#include "services/settings/RemoteConfigLoader.h"

void ConfirmQuitController::OnCreate() {
    confirmButton->OnClick.Add(this, &ConfirmQuitController::OnConfirm);
    cancelButton->OnClick.Add(this, &ConfirmQuitController::OnCancel);
    // Kept before OnOpen overwrites the label, or a second opening would find no {0} left to fill.
    _descriptionLabel = descriptionText->text;
}

void ConfirmQuitController::OnOpen() {
    Time::SetScale(0);
    const int cost = RemoteConfigLoader::LifeSystemSettings().giveUpCost;
    descriptionText->text = Format(_descriptionLabel, LocManager::Count(cost));
    lifeCountText->text = "-" + LocManager::Count(cost);
}

void ConfirmQuitController::OnConfirm() {
    // Runs before the dialog hides, and may be empty.
    if (_confirmCallback) _confirmCallback();
    Show(false);
}

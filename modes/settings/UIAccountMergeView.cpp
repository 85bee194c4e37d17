/*
 * Lets the player choose between the cloud's progress and this device's, in two stages. OnOpen
 * fills in both summaries and shows the prompt; choosing a side calls ShowWarning, which swaps the
 * prompt for a warning and stores the matching action in _onContinueCallback. Confirming runs that
 * action, which hands the decision to RebootManager, while cancelling or closing drops it. The
 * cloud's summary arrives later, from a read that repeats itself while the view is visible.
 */
#include "modes/settings/UIAccountMergeView.h"

#include "engine/ui/Ui.h"
#include "flow/GameManager.h"
#include "flow/GameUi.h"
#include "flow/player/PlayerRegistry.h"
#include "foundation/localisation/LocManager.h"
#include "modes/onboarding/TutorialUi.h"
#include "services/persistence/RebootManager.h"
#include "services/persistence/SaveFiles.h"
#include "services/server/NakamaServer.h"
#include "services/server/NakamaServerInitialization.h"
#include "services/server/NakamaStorageService.h"

namespace {
/// A copy's level and coins, as the menu and the coin counter show them.
std::string Summary(int level, int coins) {
    return LocManager::LevelName(level) + "\n<sprite=0> " + LocManager::Count(coins);
}
} // namespace

void UIAccountMergeView::ShowIfChoicePending(GameUi& panels) {
    const auto session = FindInScene<NakamaServerInitialization>();
    if (session && session->IsMergeChoicePending()) panels.AccountMergeView()->Show(true);
}

void UIAccountMergeView::OnCreate() {
    // Wired at creation, not in OnOpen, so that showing the view again does not add the handlers a
    // second time.
    onlineButton->OnClick.Add(this, &UIAccountMergeView::OnOnlineClicked);
    localButton->OnClick.Add(this, &UIAccountMergeView::OnLocalClicked);
    closeButton->OnClick.Add(this, &UIAccountMergeView::OnCloseClicked);
    confirmWarningButton->OnClick.Add(this, &UIAccountMergeView::OnConfirmClicked);
    cancelWarningButton->OnClick.Add(this, &UIAccountMergeView::OnCancelClicked);
}

void UIAccountMergeView::OnOpen() {
    const auto session = FindInScene<NakamaServerInitialization>();
    // Without a session this is false, and the ordinary description is shown.
    const bool anotherDevice = session && session->NakamaServer().IsChoiceAboutAnotherDevice();
    if (promptDescriptionText)
        LocManager::SetText(promptDescriptionText, LocManager::Get(anotherDevice ? "AccountMerge.OtherDeviceDescription"
                                                                                 : "AccountMerge.Description"));
    // This device's copy as the game holds it, even as it changes behind the question.
    const auto hub = GameManager::Instance();
    if (hub && hub->PlayerRegistry()) {
        // Runs again at each change of the registry, long after OnOpen has returned, so it tests
        // hub every time.
        const auto refresh = [this, hub] {
            if (hub) LocManager::SetText(localSummaryText, Summary(hub->LevelProgress, hub->Coins()));
        };
        // The view may be opened more than once. Removing first leaves one handler instead of two,
        // and has to come before the Add, or it would take the new handler away.
        hub->PlayerRegistry()->OnChanged.Remove(this);
        hub->PlayerRegistry()->OnChanged.Add(this, refresh);
        refresh();
    }
    // Stands until the cloud's copy has been read, and stays if there is no session or the server
    // is disabled.
    LocManager::SetText(onlineSummaryText, "…");
    ReadCloudCopy();
    ShowPrompt();
}

// Each retry starts again from the top, so hiding the view ends the polling, and the user id is
// taken afresh. It waits half a second for the player to be authenticated, and two seconds after a
// read that brought no answer.
void UIAccountMergeView::ReadCloudCopy() {
    const auto session = FindInScene<NakamaServerInitialization>();
    if (!IsVisible() || !session || session->NakamaServer().DisableServer()) return;
    NakamaServer& server = session->NakamaServer();
    if (!server.IsUserAuthenticated()) {
        Timer::After(this, 0.5, [this] { ReadCloudCopy(); });
        return;
    }
    std::vector<StorageObjectId> ids;
    // The callback matches objects to keys by position, so the ids must follow the order of Keys.
    for (const char* key : MetaMenuOptions::Keys) ids.push_back({SaveFile::DefaultCollection, key, server.UserId()});
    // All six, as the cloud choice reads them: a copy that it would refuse is shown as one that cannot be read.
    server.GetService<NakamaStorageService>()->ReadStateObjects(
        ids,
        [self = Ref(this)](const std::optional<std::vector<StorageObject>>& objects) {
            if (!self) return;
            // Asked again a moment later, until the server answers.
            if (!objects) return void(Timer::After(self, 2, [self] { self->ReadCloudCopy(); }));
            PlayerSave_0_1 record;
            for (size_t index = 0; index < objects->size(); ++index) {
                const std::string& value = (*objects)[index].Value;
                // An empty value is no error. If the player's record is the empty one, the summary
                // shows the level and coins of a default PlayerSave_0_1.
                if (value.empty()) continue;
                if (!MetaMenuOptions::IsRecord(value))
                    return LocManager::SetText(self->onlineSummaryText,
                                               LocManager::Get("AccountMerge.CloudCopyUnreadable"));
                // The other records are only checked, since the summary needs just the player's.
                // The string_view makes this compare text, not pointers.
                if (MetaMenuOptions::Keys[index] == std::string_view(MetaMenuOptions::PlayerKey))
                    ReadRecord(Json::Parse(value), record);
            }
            LocManager::SetText(self->onlineSummaryText, Summary(record.currentLevel, record.coins));
        },
        false);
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
    // The member is emptied before the action runs, so a second press finds nothing to do, and a
    // callback stored by the action itself would survive.
    if (const Action action = std::exchange(_onContinueCallback, {})) action();
}

void UIAccountMergeView::OnCancelClicked() {
    _onContinueCallback = {};
    ShowPrompt();
}

void UIAccountMergeView::OnConfirmCloudSave() {
    Show(false);
    // The device's progress is kept until the cloud's is in hand, and whole; without it, the question waits for the
    // next menu.
    const auto tell = [](const char* text) {
        // Called once the view is hidden, so it captures only the pointer to a string literal,
        // which lives as long as the program, and looks the hub up at that moment.
        return [text] {
            if (const auto hub = GameManager::Instance())
                hub->gameUi->tutorialUi()->ShowTextOnly(LocManager::Get(text));
        };
    };
    FindInScene<RebootManager>()->OnAccountMerged(tell("AccountMerge.CloudUnreachable"),
                                                  tell("AccountMerge.CloudUnreadable"));
}

void UIAccountMergeView::OnConfirmDeviceSave() {
    FindInScene<RebootManager>()->KeepDeviceProgress();
    Show(false);
}

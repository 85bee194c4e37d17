/*
 * Fills and shows the tutorial popup, and pauses a match while it is open. ShowTutorial and
 * ShowTextOnly both end in Present, which sets the three labels, stores the callback and opens the
 * screen; the OK button closes it and runs the callback once.
 */
#include "modes/onboarding/TutorialUi.h"

#include "engine/ui/Ui.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/localisation/LocManager.h"
#include "match/LevelManager.h"
#include "modes/onboarding/TutorialManager.h"

void TutorialUi::ShowTutorial(TutorialStep step, Action callback) {
    const TutorialData* data = TutorialData::Of(step);
    if (!data) return;
    image->sprite = data->Picture();
    Present(LocManager::Get(data->Title), data->HideDescription ? "" : LocManager::Get(data->Description), "",
            std::move(callback));
}

void TutorialUi::ShowTextOnly(const std::string& text, Action callback) { Present("", "", text, std::move(callback)); }

void TutorialUi::Present(const std::string& title, const std::string& description, const std::string& text,
                         Action callback) {
    for (const auto& [label, words] : {std::pair(titleText, title), {descriptionText, description}, {onlyText, text}}) {
        LocManager::SetText(label, words);
        label->SetActive(!words.empty());
    }
    // The title decides: a plain text comes with an empty one, so the trimmings go.
    for (const auto& trimming : trimmings) trimming->SetActive(!title.empty());
    // Replaces a callback that has not run yet, which is then never called.
    returnCallback = std::move(callback);
    Show(true, true);
}

void TutorialUi::OnOkButtonClicked() {
    AudioManager::PlayButtonClick();
    Show(false, true);
    // Taken out first: it may show the next step, and a second tap during the fade must not run it again.
    if (const Action callback = std::exchange(returnCallback, {})) callback();
}

void TutorialUi::OnOpen() {
    // The popup can also open where there is no match, and so no referee to pause.
    if (const auto referee = LevelManager::Instance()) referee->Pause();
}

void TutorialUi::OnClose() {
    if (const auto referee = LevelManager::Instance()) referee->Resume();
}

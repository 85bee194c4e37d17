/*
 * Runs the settings screen. The switches change settings held elsewhere and are then redrawn from
 * them, so the screen keeps no copy of its own. OnOpen finds the server session, which the
 * Facebook handlers and _OnClose rely on, and listens for account merges until _OnClose stops it.
 * Store and Facebook requests raise restoreLoader, and their callbacks lower it. A tutorial replay
 * goes round from Replay to the popup's callback to OnTutorialReturned, which hands the index on
 * to the next Replay.
 */
#include "modes/settings/SettingsUi.h"

#include "engine/ui/Ui.h"
#include "flow/GameUi.h"
#include "flow/player/PlayerEvents.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/localisation/LocManager.h"
#include "modes/onboarding/TutorialManager.h"
#include "modes/onboarding/TutorialUi.h"
#include "services/publisher/Pelloq.h"
#include "services/server/NakamaServerInitialization.h"

namespace {
bool IsAudible(float volume) { return volume > 0.1f; }
// Turning sound back on gives half volume, not the earlier level: 0.8 becomes 0, and 0 becomes
// 0.5. A faint 0.05 counts as off, so it also goes to 0.5.
float Switched(float volume) { return IsAudible(volume) ? 0 : 0.5f; }
} // namespace

void SettingsUi::OnOpen() {
    RefreshSwitches();
    restoreLoader->SetActive(false);
    // Hidden until the answer comes, and shown only if it is yes.
    gdprButton->SetActive(false);
    Pelloq::RequestGdprApplicability(this, [this](bool applies) { gdprButton->SetActive(applies); });

    _nakamaServer = FindInScene<NakamaServerInitialization>();
    _nakamaServer->OnAccountMerged.Add(this, &SettingsUi::OnAccountMerged);
    RefreshFacebookLinkButtons(_nakamaServer->IsAuthenticatedWithFacebook());
    // The store keeps what was bought once and for all, so the screen offers no restore.
    restoreButton->SetActive(false);
}

void SettingsUi::_OnClose() {
    AudioManager::PlayButtonClick();
    Show(false);
    GameUi::Show({gameUi->mainMenuUi()}, true);
    _nakamaServer->OnAccountMerged.Remove(this);
}

void SettingsUi::RefreshSwitches() {
    const auto show = [](Label& text, Toggle& control, bool on) {
        text.text = on ? onString : offString;
        // The switch handlers flip the stored setting whatever value the toggle reports, so a
        // refresh that triggered them would undo the press.
        control.SetOn(on, false);
    };
    show(*musicText, *musicSwitch, IsAudible(AudioManager::GetMusicVolume()));
    show(*sfxText, *sfxSwitch, IsAudible(AudioManager::GetSFXVolume()));
    show(*vibrationText, *vibrationSwitch, Haptics::Enabled());
}

void SettingsUi::_OnSFXToggle() {
    AudioManager::SetSFXVolume(Switched(AudioManager::GetSFXVolume()));
    AudioManager::PlayButtonClick();
    RefreshSwitches();
}

void SettingsUi::_OnMusicToggle() {
    AudioManager::SetMusicVolume(Switched(AudioManager::GetMusicVolume()));
    AudioManager::PlayButtonClick();
    RefreshSwitches();
}

void SettingsUi::_OnVibrationToggle() {
    Haptics::SetEnabled(!Haptics::Enabled());
    Preferences::SetInt("HapticsActive", Haptics::Enabled() ? 1 : 0);
    AudioManager::PlayButtonClick();
    RefreshSwitches();
}

void SettingsUi::_OnGDPRPressed() { Pelloq::ShowGDPRSettings(); }

void SettingsUi::_OnRestorePurchasePressed() {
    restoreLoader->SetActive(true);
    Pelloq::RestorePurchases(this, [this](RestorePurchasesResult result) {
        restoreLoader->SetActive(false);
        const bool restored = result == RestorePurchasesResult::SuccessRestorationProcess;
        gameUi->tutorialUi()->ShowTextOnly(restored ? "Success!" : "Error: " + std::string(EnumName(result)));
    });
}

void SettingsUi::_OnLinkToFacebookPressed() {
    restoreLoader->SetActive(true);
    _nakamaServer->LinkFacebookAccount(this, [this](bool linked) {
        restoreLoader->SetActive(false);
        RefreshFacebookLinkButtons(linked);
        // The failure is told only while this screen is open, but the loader and the buttons are
        // put right either way.
        if (!linked && IsVisible()) gameUi->tutorialUi()->ShowTextOnly(LocManager::Get("Settings.LinkFailed"));
    });
}

void SettingsUi::_OnUnLinkToFacebookPressed() {
    _nakamaServer->UnlinkFacebookAccount();
    RefreshFacebookLinkButtons(_nakamaServer->IsAuthenticatedWithFacebook());
}

void SettingsUi::RefreshFacebookLinkButtons(bool linked) {
    facebookLinkButton->SetActive(!linked);
    facebookUnLinkButton->SetActive(linked);
}

void SettingsUi::OnAccountMerged() { GameUi::Show({gameUi->AccountMergeView()}, true); }

void SettingsUi::_OnHowToPressed() {
    // Replay passes over steps that are not marked as seen, so these two are marked before it
    // starts.
    TutorialManager::SetTutorialSeen(TutorialStep::CONNECT);
    TutorialManager::SetTutorialSeen(TutorialStep::CUT);
    AudioManager::PlayButtonClick();
    StartRoutine(Replay(gameUi->tutorialUi(), 0));
    PlayerEvents::SendWithCoins(Constants::Analytics::Tutorial::TutorialWatched);
}

Routine SettingsUi::Replay(Ref<TutorialUi> popup, int index) {
    while (popup->IsVisible()) co_await NextFrame();
    // The search starts after the given index: from 0 it tries 1 first, and if 3 is the first step
    // seen, the next round starts at 4.
    while (++index < int(TutorialStep::COUNT)) {
        if (!TutorialManager::HasSeenTutorial(TutorialStep(index))) continue;
        // Each round shows one step and ends; the callback carries the index that the next round
        // continues from.
        co_return popup->ShowTutorial(TutorialStep(index), [self = Ref(this), popup, index] {
            if (self) self->OnTutorialReturned(popup, index);
        });
    }
}

void SettingsUi::OnTutorialReturned(Ref<TutorialUi> popup, int index) {
    // Closing the settings during a replay ends it here.
    if (IsVisible()) StartRoutine(Replay(popup, index));
}

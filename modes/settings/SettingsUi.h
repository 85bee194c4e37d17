#pragma once

#include "foundation/screens/BaseScreenUi.h"

class Label;
class NakamaServerInitialization;
class Toggle;
class TutorialUi;

/// The settings: sound and haptics, consent, purchases, the Facebook link and a replay of the tutorials.
class SettingsUi : public BaseScreenUi {
public:
    static constexpr const char *onString = "ON", *offString = "OFF";

    Ref<Label> musicText, sfxText, vibrationText;
    Ref<Toggle> musicSwitch, sfxSwitch, vibrationSwitch;
    Ref<Object> gdprButton, restoreButton, facebookLinkButton, facebookUnLinkButton;
    /// Covers the controls while the store or Facebook is being asked.
    Ref<Object> restoreLoader;

    void _OnClose();
    void _OnSFXToggle();
    void _OnMusicToggle();
    void _OnVibrationToggle();
    void _OnGDPRPressed();
    void _OnHowToPressed();
    void _OnRestorePurchasePressed();
    void _OnLinkToFacebookPressed();
    void _OnUnLinkToFacebookPressed();

protected:
    void OnOpen() override;

private:
    void RefreshSwitches();
    void RefreshFacebookLinkButtons(bool linked);
    void OnAccountMerged();
    /// Shows the first step after `index` that the player has seen, once the popup is free.
    Routine Replay(Ref<TutorialUi> popup, int index);
    void OnTutorialReturned(Ref<TutorialUi> popup, int index);

    Ref<NakamaServerInitialization> _nakamaServer;
};

/*
 * Lays out the settings screen and the account merge question, and stores in each screen the parts
 * its code works with. The settings controls get their handlers here, while the merge view
 * attaches its own in OnCreate, so its buttons are only named and stored. The three small helpers
 * give switch rows, wide buttons and choice buttons a common look. Both screens use the stored
 * parts without testing them, so a part dropped here must be dropped there too.
 */
#include "modes/settings/templates/SettingsTemplates.h"

#include "foundation/kit/Kit.h"

namespace {

/// The row converts to its Toggle. Parts: "state".
kit::Node AddSwitchRow(kit::Node list, Sprite icon, const char* title, Ref<SettingsUi> screen, const char* handlerName,
                       void (SettingsUi::*handler)()) {
    const auto row = kit::Box(list, "row").Size(730, 130);
    // Across the 730 of the row, the icon takes 0 to 110, the title 130 to 410 and the state 410
    // to 520, which leaves 210 for the switch. A wider title would run into the state.
    kit::Icon(kit::Icon(row, "kit/round_blue", 110).Pin(Anchor::Left), icon, 64).At(0, 5);
    kit::Body(row, Localised(title), 50).Size(280, 110).Pin(Anchor::Left, 130, 0).Align(Anchor::Left);
    kit::Body(row, {}, 40).Name("state").Size(110, 70).Pin(Anchor::Right, -210, 0).Tint(kit::SoftInk);
    const auto control = kit::Switch(row).Name(handlerName).Pin(Anchor::Right);
    // The new value is ignored: the handler flips the stored setting itself and then redraws the
    // switch from it.
    control.Get<Toggle>().OnValueChanged.Add(screen, [screen, handler](bool) { std::invoke(handler, *screen); });
    return row;
}

kit::Node AddWideButton(kit::Node card, kit::Hue hue, Sprite icon, const char* title) {
    return kit::Button(card, hue, Localised(title)).Size(780, 140).FontSize(48).WithIcon(icon);
}

kit::Node AddChoice(kit::Node row, const char* name, kit::Hue hue, Sprite icon, const char* title) {
    const auto button = kit::Button(row, name, hue, Localised(title)).Size(370, 400).FontSize(50);
    // The legend sits under the icon. In a height of 400, the icon of 220, raised by 65, covers 25
    // to 245 from the top, and the legend covers 250 to 360.
    button["legend"].Stretch(20, 250, 20, 40);
    kit::Icon(button, icon, 220).At(0, 65);
    return button;
}

} // namespace

Ref<SettingsUi> BuildSettings(Object& root) {
    const auto screen = AddScreen<SettingsUi>(root);
    const auto card = kit::Popup(root);
    kit::Title(card, Localised("Settings.Title"));

    const auto list = kit::Stack(kit::Well(card), 8, 24);
    const auto music =
        AddSwitchRow(list, "icons/music", "Settings.Music", screen, "_OnMusicToggle", &SettingsUi::_OnMusicToggle);
    // The row converts to its Toggle here, while the label beside it is looked up by its name,
    // "state".
    screen->musicSwitch = music;
    screen->musicText = music["state"];
    const auto sfx =
        AddSwitchRow(list, "icons/sound", "Settings.Sounds", screen, "_OnSFXToggle", &SettingsUi::_OnSFXToggle);
    screen->sfxSwitch = sfx;
    screen->sfxText = sfx["state"];
    const auto vibration = AddSwitchRow(list, "icons/vibration", "Settings.Vibration", screen, "_OnVibrationToggle",
                                        &SettingsUi::_OnVibrationToggle);
    screen->vibrationSwitch = vibration;
    screen->vibrationText = vibration["state"];

    AddWideButton(card, kit::Green, "icons/question", "Settings.HowToPlay")
        .OnClick<&SettingsUi::_OnHowToPressed>(screen);
    // Link and unlink are both built; RefreshFacebookLinkButtons shows one and hides the other.
    screen->facebookLinkButton = AddWideButton(card, kit::Blue, "icons/cloud", "Settings.Link")
                                     .OnClick<&SettingsUi::_OnLinkToFacebookPressed>(screen);
    screen->facebookUnLinkButton = AddWideButton(card, kit::Red, "icons/cloud", "Settings.Unlink")
                                       .OnClick<&SettingsUi::_OnUnLinkToFacebookPressed>(screen);
    // Needed even though SettingsUi::OnOpen hides it, because OnOpen uses the reference.
    screen->restoreButton = AddWideButton(card, kit::Blue, "icons/retry", "Settings.Restore")
                                .OnClick<&SettingsUi::_OnRestorePurchasePressed>(screen);
    screen->gdprButton =
        AddWideButton(card, kit::Blue, "icons/lock", "Settings.Privacy").OnClick<&SettingsUi::_OnGDPRPressed>(screen);

    // Added after the controls so that it lies over them, and before the close button, which stays
    // within reach while a request is running.
    const auto loader = kit::Panel(card, kit::Cream.WithAlpha(0.85f)).Stretch(30, 110, 30, 40);
    kit::Spinner(loader).Tint(kit::FaceColor(kit::Blue));
    screen->restoreLoader = loader;
    kit::CloseButton(card).OnClick<&SettingsUi::_OnClose>(screen);
    return screen;
}

Ref<UIAccountMergeView> BuildAccountMerge(Object& root) {
    const auto screen = AddScreen<UIAccountMergeView>(root);

    // The prompt and the warning are separate groups under the root, so that ShowPrompt and
    // ShowWarning can switch between them as wholes.
    screen->promptGroup = kit::Box(root, "promptGroup").Stretch();
    const auto prompt = kit::Popup(screen->promptGroup, kit::Mood::Special);
    kit::Title(prompt, Localised("AccountMerge.Title"));
    screen->closeButton = kit::CloseButton(prompt).Name("closeButton");
    // Only a starting text: OnOpen sets it again to suit the reason for the question.
    screen->promptDescriptionText = kit::Body(prompt, Localised("AccountMerge.Description"));
    const auto choices = kit::Row(prompt, 40);
    screen->onlineButton = AddChoice(choices, "onlineButton", kit::Blue, "icons/cloud", "AccountMerge.Cloud");
    screen->localButton = AddChoice(choices, "localButton", kit::Green, "icons/phone", "AccountMerge.Device");
    // What each copy holds, under its button.
    const auto summaries = kit::Row(prompt, 40);
    // The same width and gap as the choices above, 370 + 40 + 370 = 780, keep each summary under
    // its own button.
    screen->onlineSummaryText = kit::Body(summaries, {}, 42).Size(370, 120).Name("onlineSummary");
    screen->localSummaryText = kit::Body(summaries, {}, 42).Size(370, 120).Name("localSummary");

    screen->confirmationGroup = kit::Box(root, "confirmationGroup").Stretch();
    const auto warning = kit::Popup(screen->confirmationGroup, kit::Mood::Defeat);
    kit::Title(warning, Localised("AccountMerge.WarningTitle"));
    screen->confirmationDescriptionText = kit::Body(warning);
    const auto answers = kit::Row(warning, 40);
    screen->cancelWarningButton =
        kit::Button(answers, "cancelWarningButton", kit::Blue, Localised("Generic.Cancel")).Width(370).FontSize(52);
    screen->confirmWarningButton =
        kit::Button(answers, "confirmWarningButton", kit::Red, Localised("Generic.Confirm")).Width(370).FontSize(52);
    return screen;
}

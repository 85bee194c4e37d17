/*
 * Runs the boot screens. One tween sequence presents the logo and then either loads the next scene
 * or opens the consent panel, whose accept button stores the answer and loads that scene. Preload
 * instead waits for the settings loader's event and then loads the main scene by name.
 */
#include "flow/boot/PlinthwaySplashScreen.h"

#include "engine/ui/Ui.h"
#include "services/Deployment.h"
#include "services/settings/RemoteConfigLoader.h"

void PlinthwaySplashScreen::OnStart() {
    gdprContainer->SetActive(false);
    logo->SetAlpha(0);
    text->SetAlpha(0);
    fade->color = Color::Black;

    const Ref<RectTransform> lettering = text->rectTransform();
    const Vec2 home = lettering->anchoredPosition();
    // The lettering starts at the emblem's place and slides back to `home`, so `home` has to be
    // read before this move.
    lettering->SetAnchoredPosition(logo->rectTransform().anchoredPosition());

    // The steps add up to 0.5 + 1 + 1 + 1 + 0.5 = 4 seconds. The joined text fade runs alongside
    // the move and adds nothing.
    Tweens::Sequence(this)
        .Append(Tweens::Fade(fade, 0, 0.5f))
        .Append(Tweens::Fade(logo, 1, 1))
        .Append(Tweens::AnchoredMove(lettering, home, 1))
        .Join(Tweens::Fade(text, 1, 0.5f))
        .AppendCallback([this] { warmUp->SetActive(true); })
        .AppendInterval(1)
        .Append(Tweens::Fade(fade, 1, 0.5f))
        .OnComplete([this] { OnPresentationComplete(); });
}

void PlinthwaySplashScreen::OnPresentationComplete() {
    // Any value but a stored 1 leads to the question.
    if (Preferences::GetInt("GDPR") == 1) return LoadNextScene();
    gdprContainer->SetActive(true).SetLocalScale(0);
    Tweens::Scale(gdprContainer, 1, 0.5f).Eased(Ease::OutBack);
}

void PlinthwaySplashScreen::_OnAcceptClicked() {
    Preferences::SetInt("GDPR", 1);
    LoadNextScene();
}

void PlinthwaySplashScreen::_OnPrivacyPolicyClicked() { Application::OpenUrl(Deployment::Current().privacyPolicyUrl); }

void Preload::OnStart() {
    RemoteConfigLoader::OnInitFinishedEvent().Add(this, [this] { StartRoutine(LoadMain()); });
}

Routine Preload::LoadMain() {
    co_await EndOfFrame();
    Scenes::Load("Main");
}

#pragma once

#include "engine/Core.h"

class Image;

/// Plays the studio's logo and, until the player has accepted once, asks for consent.
class PlinthwaySplashScreen : public Component {
public:
    /// A position in the scene list.
    int sceneToLoad = 1;
    /// The emblem, the lettering, and a black cover over both.
    Ref<Image> logo, text, fade;
    Ref<Object> gdprContainer;
    /// Drawn out of sight while the logo stands still, where a slow frame cannot be seen.
    Ref<Object> warmUp;

    void OnPresentationComplete();
    void LoadNextScene() { Scenes::Load(sceneToLoad); }

    void _OnAcceptClicked();
    void _OnPrivacyPolicyClicked();

    void OnStart() override;
};

/// Holds the boot scene until the remote settings are in place, and then loads the hub.
class Preload : public Component {
public:
    void OnStart() override;

private:
    Routine LoadMain();
};

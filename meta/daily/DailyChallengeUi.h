#pragma once

#include "foundation/screens/BaseScreenUi.h"

class DailyChallengesManager;
class GameManager;
class Image;
class Label;
class UiParticles;

/// The daily challenge's screen, before a match and after it: the prize and the hearts, or the wait for tomorrow.
class DailyChallengeUi : public BaseScreenUi {
public:
    Ref<Label> title, textReward, playButtonText, timerText;
    Ref<Image> customizationRewardIcon;
    /// Shown until the challenge is won.
    Ref<Object> rewardDescriptionText, playButton, challengeFeatureImage;
    /// Shown from then on.
    Ref<Object> comeBackText, checkMark, okButton, winFeatureImage;
    Ref<Object> heartsContainer, videoContainer;
    Template<> heartPrefab;
    Color hearOn = Color::White, hearOff = Color::White;
    Ref<UiParticles> confetti;

    void RefreshScreen();

    void _OnPlayButtonPressed();
    void _OnBackButtonPressed();
    void _OnDebugResetPressed();

protected:
    void OnOpen() override;
    void OnClose() override { closing_ = true; }

private:
    void ShowCompleted();
    void ShowChallenge();
    void RefreshReward();
    void RefreshHearts();
    void AttemptRefill();
    Routine CountDownToTomorrow();

    Ref<GameManager> gameManager;
    Ref<DailyChallengesManager> dcManager;
    /// A second tap while the screen fades must not cost a second heart.
    bool closing_ = false;
};

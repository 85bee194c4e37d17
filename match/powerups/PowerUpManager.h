#pragma once

#include "foundation/screens/BaseScreenUi.h"
#include "foundation/utilities/SceneSingleton.h"
#include "modes/onboarding/TutorialStep.h"

class Building;
class PowerBar;
class PowerButton;
class PowerUpData;

/// The hand that shows a power-up being dragged onto a building.
class PowerUpTutorialView : public BaseScreenUi {
public:
    Ref<Object> _hand;

    /// Between two points of the screen, back and forth.
    void Animate(Vec3 start, Vec3 end, float duration);
};

/// Teaches each power-up at the start of a match, one a match. It lives as long as the HUD's bar.
class PowerUpManager : public SceneSingleton<PowerUpManager> {
public:
    /// The match stands still from the first of these to the second.
    static inline RunStatic<Event<>> EventOnTutorialShowed, EventOnTutorialComplete;

    void RegisterBar(PowerBar& bar);
    void OnLevelStarted();
    /// The match is being left: a tutorial that is waiting counts as done.
    void OnRestart();

private:
    /// Empty when the player could not do as the tutorial asks in this match.
    static Ref<Building> PracticeTarget(const PowerUpData& power);
    void ShowTutorial(const PowerUpData& power);
    void StartPractice(const PowerUpData& power);
    Routine WatchPractice(const PowerUpData* power);
    void OnButtonUsed(PowerButton& button, TutorialStep step);
    void EndPractice(PowerButton& button);

    Ref<PowerBar> _powerBar;
    Action _tutorialCallback;
};

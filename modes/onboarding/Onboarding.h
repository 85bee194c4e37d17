#pragma once

#include "engine/core/Fields.h"
#include "engine/scene/Component.h"
#include "modes/onboarding/TutorialStep.h"

class Building;
class Button;
class GameUi;
class Label;
class TutorialHand;

/// The script of a hand-made lesson. It leads with the hand, waits for the player, and plays the opponent. Below its
/// object are a label that names the lesson and a button that explains it.
class Onboarding : public Component {
public:
    /// One gesture for the hand to show.
    struct HandControllerDatas {
        float handSpeed = 6;
        Vec3 handPosition;
        std::vector<Vec3> handMove;
        FIELDS(handSpeed, handPosition, handMove)

        void UpdateData(TutorialHand& hand, bool restart) const;
    };

    /// The gestures after the first.
    std::vector<HandControllerDatas> handDatas;
    ::TutorialStep tutorialStep = ::TutorialStep::NONE;

    /// Does nothing while the script runs.
    void StartOnboarding();
    void StopOnboarding() { StopAllRoutines(); }
    void OpenTutorial();
    /// How often the player has asked for help.
    int OnboardingCount() const { return onboardingPopupCount; }
    ::TutorialStep TutorialStep() const { return tutorialStep; }
    void SetTutorialStep(::TutorialStep step);

    void OnCreate() override;

protected:
    /// The hand goes when it ends.
    virtual Routine IOnboarding() { co_await NextFrame(); }

    /// Shows the hand, making one of `handDatas`.
    void Pose(int index);
    static Wait UntilConnections(Ref<Building> building, int atLeast = 1);
    static Wait UntilCut(Ref<Building> building);
    static Wait UntilTaken(Ref<Building> building);
    /// Takes a wall out of the way.
    static void Open(Object& wall);

    Ref<TutorialHand> hand;

private:
    Routine Run();

    int onboardingPopupCount = 0;
    Ref<GameUi> ui;
    RoutineHandle script_;
    Ref<Label> titleText;
    Ref<Button> helpButton;
};

#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class Building;
class GameUi;
class TutorialHand;

/// The script of the very first level: connect, learn the goal, and be reminded of cutting until the level ends.
class Tutorial : public Component {
public:
    Ref<TutorialHand> hand;
    /// Keeps the player from the enemy until the goal has been read.
    Ref<Object> obstacle;
    /// The player's building, and the one to take first.
    Ref<Building> building0, building1;

    void StartTutorial(GameUi& gameUi);
    void EndTutorial() { StopAllRoutines(); }

private:
    Routine Teach();
    /// A popup's callback that ends `UntilDismissed`.
    Action OnDismissal();
    Wait UntilDismissed() {
        return Until([this] { return dismissed_; });
    }

    Ref<GameUi> ui;
    bool dismissed_ = false;
};

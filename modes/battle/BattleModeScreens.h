#pragma once

#include "flow/results/GameOverUi.h"
#include "flow/results/LevelCompleteUi.h"
#include "modes/battle/BattleModePlayerDescription.h"
#include "modes/onboarding/TutorialUi.h"

class Button;
class TextField;

/// The result screen of a battle that was won: the participants in their finishing order, with medals.
class BattleModeLevelCompleteUi : public LevelCompleteUi, public IBattleLevelComplete {
public:
    Ref<Object> _playerContainer;
    Template<BattleModePlayerDescription> _playerDescriptionPrefab;

    void Init(int level) override;
    Routine ShowBattleModeLeaderboardAnimation() override;

    void OnCreate() override;

protected:
    int CalculateCoinsEarned() override;

private:
    /// From last place to first; empty for a row that has not appeared yet.
    std::vector<Ref<BattleModePlayerDescription>> _battleModePlayerDescriptions;
};

/// The screen after a lost battle, which offers a rematch for a video.
class BattleModeGameOverUi : public GameOverUi {
public:
    Ref<Button> _revengeButton;

    void Init(int level) override;

    void OnCreate() override;

private:
    void OnRevengePressed();
};

/// The popup that introduces battle mode and asks for the player's name.
class BattleModeTutorialUi : public TutorialUi {
public:
    Ref<TextField> _inputField;

    void ShowTutorial(TutorialStep step, Action callback = {}) override;
    void OnNameChanged(const std::string& text);
};

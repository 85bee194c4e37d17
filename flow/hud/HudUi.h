#pragma once

#include <map>

#include "foundation/screens/BaseScreenUi.h"
#include "match/board/BuildingTeam.h"

class Image;
class Label;
class PowerBar;
class RectTransform;
class UiParticles;

/// The overlay of a match: its title, the teams' shares, the timer, the freeze offer and the way out. The referee
/// drives it.
class HudUi : public BaseScreenUi {
public:
    /// The title, the share bar and the clock.
    Ref<Object> header;
    Ref<Label> levelText;
    Ref<RectTransform> shareBar;
    /// Stacked with blue on top, so each is filled to the sum of the shares up to its own.
    Ref<Image> blueFill, redFill, greenFill, yellowFill;
    Ref<Image> freezeTimer;
    Ref<Object> freezeButton;
    Ref<Label> movieCountDown;
    Ref<Object> collectCrownsInstructionContainer;
    Ref<UiParticles> confetti;
    Ref<PowerBar> powerUpBar;
    Ref<Object> centeredLevelComplete;
    Ref<RectTransform> battleModeCrown;
    Ref<Object> timeContainer;
    Ref<Label> timerText;

    void Init(int level);
    void SetTimerEnabled(bool enabled);
    /// Sets the title, the share bar and the clock aside while a popup over the paused match shows its own counters.
    void ShowHeader(bool show) { header->SetActive(show); }
    void SetRemainingTime(TimeSpan time);
    /// `totals` holds the score of each of the four teams, and `grandTotal` stands for the whole bar.
    void UpdateFill(const std::map<BuildingTeam, int>& totals, int grandTotal);

    void ShowFreezeButton(bool show);
    bool IsFreezeButtonShowing() const { return freezeButton->activeSelf(); }

    void ShowCenteredLevelComplete(bool show);
    void ShowLevelComplete(bool showCrownInstruction);
    void PlayConfetti();
    /// Counts three seconds down, and calls back.
    void StartMovieCountDown(Action callback);

    /// Gives the level up, unless the match is already decided.
    void ConfirmQuit();

    void _OnFreezeButtonPressed();
    void _OnBackButtonPressed();

    void OnLateUpdate() override;

protected:
    void OnOpen() override;

private:
    Routine ConfirmFreezeWithVideo();
    Routine MovieCountDown(Action callback);

    float blueFillTarget = 1, redFillTarget = 1, greenFillTarget = 1, yellowFillTarget = 1;
    /// Where the leading team's band begins and ends.
    float firstPlayerFillStartValue = 0, firstPlayerFillEndValue = 0;
    /// The last band on the bar jumps; those before it ease.
    bool animateRed = false, animateGreen = false;
    int _lastTimeInSeconds = -1;
};

#pragma once

#include "foundation/screens/BaseScreenUi.h"

class Image;
class Label;
class MenuButtonLayout;
class MultiplierMeter;
class RVClaimButton;
class RegionProgressUi;
class UiParticles;
namespace OrbiskZrk::LeaderBoard {
class LeaderBoardController;
}

/// What the opening of a result screen shows in the campaign.
class ICampaignLevelComplete {
public:
    virtual ~ICampaignLevelComplete() = default;
    virtual Routine ShowRegionProgressAnimation() = 0;
    virtual void ShowCrownCollectionAnimation() = 0;
    virtual void ShowLevelTextAnimation() = 0;
};

/// And after a battle.
class IBattleLevelComplete {
public:
    virtual ~IBattleLevelComplete() = default;
    virtual Routine ShowBattleModeLeaderboardAnimation() = 0;
};

/// The screen after a win: it pays the level's coins and may offer to multiply them for a video. It never hides itself;
/// whoever opened it does, on `OnSequenceComplete`.
class LevelCompleteUi : public BaseScreenUi {
public:
    Event<> OnSequenceComplete;

    Ref<Label> rewardText, noThanksText;
    Ref<Image> bg;
    Ref<UiParticles> confetti;
    Ref<RVClaimButton> button;
    Ref<Object> adButtonContent, noThanksButton;
    Ref<MultiplierMeter> meter;
    Ref<MenuButtonLayout> menuButtonHandler;

    /// At the win, before any celebration: draws the reward and puts it into the wallet at once, so that a player who
    /// quits or is killed before the screen has counted it up keeps it. The screen then shows what is already there.
    virtual void CreditReward();
    /// Before each showing, with the level that was just played. A showing that no win came before, as the debug
    /// options' succeed, is credited here.
    virtual void Init(int level);
    /// What the last win put into the wallet, for the celebration before the screen to count up to.
    int CreditedReward() const { return credited_.value_or(0); }

    void _OnGreenButtonClicked();
    virtual void _OnNoThanksClicked();
    virtual void _OnMenuButtonClicked();

    void OnCreate() override;

protected:
    virtual Routine IOpen();
    virtual int CalculateCoinsEarned() = 0;
    /// A variant's own show, which the reward waits for.
    virtual Routine BeforeReward() { co_return; }
    void OnOpen() override;
    void OnClose() override;

    /// The sound, and the interstitial if one is due.
    Routine Arrive(float pause);
    bool CanOfferMultiplier() const;
    /// The screen takes one press each time it is opened.
    bool TakePress() { return !std::exchange(buttonClicked, true); }
    /// `onWatched` runs before the video's outcome is reported, `onEnded` after.
    void ShowMultiplierVideo(Action onWatched, std::function<void(bool)> onEnded);
    void ExitScreen() { OnSequenceComplete(); }
    int CalculateCoinsFromMeter() const;
    void TrackRVCoinsMultiplier(float coins) const;
    void TrackFinishMenu() const;
    void FadeBG();
    /// "Level 7 complete!", with `separator` before the last word.
    static std::string Headline(int level, std::string_view separator);
    static void PopUp(Object& object, float punch, float seconds);

    bool showMultiplier = false, buttonClicked = false, _rvMultiplierShown = false;
    int coinsEarned = 0, _totalCoinsEarned = 0;
    /// The reward that is in the wallet already, for this showing to count up.
    int rewardShown_ = 0;

private:
    void CountUpReward();
    void ShowButtons();
    Routine ICoinMultiplierClicked();

    bool finishMenuIsDue_ = false;
    /// Credited at the win and not yet taken by a showing.
    std::optional<int> credited_;
};

/// The result screen of the campaign.
class CampaignModeLevelCompleteUi : public LevelCompleteUi, public ICampaignLevelComplete {
public:
    Ref<Label> levelText;
    /// What `levelText` is written on.
    Ref<Object> banner;
    Ref<RegionProgressUi> regionProgress;
    Ref<Object> bear;

    void Init(int level) override;
    Routine ShowRegionProgressAnimation() override;
    void ShowCrownCollectionAnimation() override;
    void ShowLevelTextAnimation() override { PopUp(*banner, 0.3f, 0.5f); }

protected:
    int CalculateCoinsEarned() override;
};

/// The campaign's result screen with a climb up the leaderboard.
class LeaderBoardModeLevelCompleteUi : public LevelCompleteUi {
public:
    Ref<Label> levelText;
    Ref<Object> banner, bear;
    Ref<OrbiskZrk::LeaderBoard::LeaderBoardController> leaderboardController;
    float delayBeforeLeaderboard = 1;
    float minScore = 100, maxScore = 1000;

    void Init(int level) override;

protected:
    int CalculateCoinsEarned() override;
    Routine BeforeReward() override;
};

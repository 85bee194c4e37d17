#pragma once

#include "meta/chests/LevelChestData.h"
#include "meta/chests/UILevelChestRewardView.h"

class Label;
class LevelChestRegistry;
class PlayerRegistry;
class Slider;

/// The gauge of wins, and the chest that can be pressed once it is full.
class UILevelChestProgressView : public UIViewController {
public:
    Event<> OnChestButtonClicked;
    /// For the template to bind.
    Event<> onNotCollectible, onCollectible;
    Ref<Slider> Gauge;
    Ref<Button> chestButton;
    Ref<Label> progressText;

    void Construct();
    void Refresh(int current, int maximum);
};

/// Runs the level chest: counts a win, and leads through the chain of a free chest and two that cost a video. It says
/// what each chest holds, and leaves the granting to its listener.
class UILevelChestView : public UIViewController {
public:
    /// The listener answers with `ShowRewards`.
    Event<const LevelChestRewards&> OnRequestReward;
    Event<const LevelChestRewards&> OnChestCollected;
    Event<> OnLastChestRewardHidden;
    /// The chain has moved on, and its record holds where to; what the chest granted should be kept with it. Raised
    /// as a chest opens, after `OnChestCollected`, and when the chain is refused.
    Event<> OnChainMoved;

    const LevelChestDatabase* database = nullptr;
    Ref<UILevelChestProgressView> _uiLevelChestProgressView;
    Ref<UILevelChestRewardView> _uiCommonChestRewardView, _uiRareChestRewardView, _uiEpicChestRewardView;

    const LevelChestDatabase* Database() const { return database; }
    /// Empty until the save has loaded.
    Ref<::LevelChestRegistry> LevelChestRegistry() const { return _levelChestRegistry; }

    void Construct(::LevelChestRegistry& registry, PlayerRegistry& playerRegistry);
    /// Draws the power-ups anew each time.
    LevelChestRewards GetAllRewards(ChestType type) const;
    void RequestChestContent();
    void ShowRewards(const RewardDisplayList& entries) { RewardViews()[size_t(_currentChestType)]->Show(entries); }

protected:
    void OnShow(const std::any&) override { Refresh(); }
    void OnRefresh() override;

private:
    std::array<Ref<UILevelChestRewardView>, 3> RewardViews() const {
        return {_uiCommonChestRewardView, _uiRareChestRewardView, _uiEpicChestRewardView};
    }
    int MaxProgress() const;
    void OnClaimRequested(UILevelChestRewardView& view);
    void OnChestOpening();
    void OnChestComplete();
    /// Refused: the chain ends here.
    void EndChain();
    /// What the player sees of the chain's end.
    void CloseChain();
    /// Puts the chain away where it stands: the chest now offered is offered again at the next press, or launch.
    void PutOff();
    void HideRewardViews();

    Ref<::LevelChestRegistry> _levelChestRegistry;
    Ref<PlayerRegistry> _playerRegistry;
    ChestType _currentChestType = ChestType::Common;
    LevelChestRewards _pendingRewards;
};

#pragma once

#include "engine/motion/Tween.h"
#include "engine/ui/Sprite.h"
#include "foundation/screens/UIViewController.h"

class Animator;
class Button;
class HorizontalLayout;
class UIRewardItem;
class UIRewardItemProgress;

/// How a reward is shown.
struct UIRewardItemContent {
    UIRewardItemContent(Sprite icon, int amount) : Icon(std::move(icon)), Amount(amount) {}
    virtual ~UIRewardItemContent() = default;

    Sprite Icon;
    int Amount;
};

/// How the fragment of a collection item is shown.
struct UIRewardItemProgressContent : UIRewardItemContent {
    UIRewardItemProgressContent(Sprite icon, int amount, int current, int maximum)
        : UIRewardItemContent(std::move(icon), amount), CurrentProgress(current), MaxProgress(maximum) {}

    int CurrentProgress, MaxProgress;
};

using RewardDisplayList = std::vector<std::shared_ptr<const UIRewardItemContent>>;

/// Offers one chest and holds what is in it. Its parameter is a `RewardDisplayList`.
class UILevelChestRewardView : public UIViewController {
public:
    Event<UILevelChestRewardView&> OnClaimRequested;
    Event<> OnRefused, OnOpening, OnComplete;

    Ref<Object> banner;
    Template<UIRewardItem> rewardItemTemplate;
    Template<UIRewardItemProgress> rewardItemProgressTemplate;
    /// The free chest cannot be refused, and has no `refuseButton`.
    Ref<Button> claimButton, refuseButton, skipButton;

    const std::vector<Ref<Object>>& Items() const { return _items; }
    Ref<Button> SkipButton() const { return skipButton; }

    // A showing raises `OnOpening` at most once, and after it `OnComplete` at most once, whatever is pressed when.
    void ShowRewards();
    void NotifyComplete();

    void OnCreate() override;

protected:
    void OnShow(const std::any& parameter) override;
    void OnHide() override;

private:
    enum class Stage { Closed, Offered, Opening };

    void Enter(Stage stage);
    Ref<Object> CreateItem(const UIRewardItemContent& content);

    std::vector<Ref<Object>> _items;
    Stage _stage = Stage::Closed;
};

/// Plays a chest's opening: the lid flies up, and the rewards hop out one by one into a row.
class UILevelChestRewardSkinView : public Component {
public:
    Ref<UILevelChestRewardView> uiLevelChestRewardView;
    Ref<Animator> animator;
    Ref<Object> originItem, destinationItem;
    float itemPopDuration = 1;
    float itemStartScale = 0.5f;
    float delayBeforeNextItem = 0.5f, delayBeforeRecenter = 0.2f;
    float recenterDuration = 0.3f;
    float delayBeforeClosing = 2;
    /// Only its spacing is used.
    Ref<HorizontalLayout> horizontalLayoutGroup;
    /// For the template's sounds and sparks.
    Event<> onItemPopped;

    // The animation's two events.
    void OnOpened();
    void OnComplete();

    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override { _sequence.Kill(); }

private:
    static constexpr const char *Open = "Open", *Pulse = "Pulse", *Outro = "Outro";

    void AppendItem(size_t index);
    void Skip();

    Sequence _sequence;
};

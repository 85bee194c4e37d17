/*
 * Holds one chest's offer and plays its opening. A showing is Offered until a listener of
 * `OnClaimRequested` calls `ShowRewards`, then Opening, and Closed again on completion or hiding.
 * The skin answers `OnOpening` with the lid's animation, whose event calls `OnOpened` to build the
 * sequence of rewards. That sequence ends in the outro, and the outro or the skip button leads to
 * `NotifyComplete`.
 */
#include "meta/chests/UILevelChestRewardView.h"

#include "engine/motion/Animator.h"
#include "engine/ui/Ui.h"
#include "meta/RewardWidgets.h"

void UILevelChestRewardView::OnCreate() {
    claimButton->OnClick.Add(this, [this] {
        // A press only asks: the stage stays Offered until `ShowRewards` is called, so a claim
        // that comes to nothing leaves the chest open to another press.
        if (_stage == Stage::Offered) OnClaimRequested(*this);
    });
    if (!refuseButton) return;
    refuseButton->OnClick.Add(this, [this] {
        if (_stage != Stage::Offered) return;
        OnRefused();
        Hide();
    });
}

void UILevelChestRewardView::OnShow(const std::any& parameter) {
    _items.clear();
    for (const auto& content : std::any_cast<const RewardDisplayList&>(parameter))
        _items.push_back(CreateItem(*content));
    Enter(Stage::Offered);
}

Ref<Object> UILevelChestRewardView::CreateItem(const UIRewardItemContent& content) {
    if (const auto* progress = dynamic_cast<const UIRewardItemProgressContent*>(&content)) {
        const auto item = Instantiate(rewardItemProgressTemplate, banner);
        item->SetIcon(content.Icon);
        item->ShowProgressBar(true, progress->CurrentProgress, progress->MaxProgress);
        item->ShowIncrement(true, content.Amount);
        return item->object();
    }
    const auto item = Instantiate(rewardItemTemplate, banner);
    item->Refresh(content.Icon, content.Amount);
    return item->object();
}

void UILevelChestRewardView::OnHide() {
    // A video's callback that arrives while the view is closed finds no offer, and `ShowRewards`
    // then does nothing.
    _stage = Stage::Closed;
    DestroyChildren(*banner);
}

void UILevelChestRewardView::Enter(Stage stage) {
    _stage = stage;
    claimButton->SetActive(stage == Stage::Offered);
    if (refuseButton) refuseButton->SetActive(stage == Stage::Offered);
}

void UILevelChestRewardView::ShowRewards() {
    if (_stage != Stage::Offered) return;
    // The stage moves before the event is raised, so a listener that calls back in cannot open the
    // chest, and have it pay, twice.
    Enter(Stage::Opening);
    OnOpening();
}

void UILevelChestRewardView::NotifyComplete() {
    // The skip button and the outro's animation event can both end up here; the second finds the
    // stage Closed and is ignored.
    if (_stage != Stage::Opening) return;
    Enter(Stage::Closed);
    OnComplete();
}

void UILevelChestRewardSkinView::OnCreate() {
    uiLevelChestRewardView->OnShown.Add(this, [this] {
        for (const Ref<Object>& item : uiLevelChestRewardView->Items()) item->SetActive(false);
    });
    uiLevelChestRewardView->OnOpening.Add(this, [this] { animator->SetTrigger(Open); });
    uiLevelChestRewardView->SkipButton()->OnClick.Add(this, &UILevelChestRewardSkinView::Skip);
    uiLevelChestRewardView->SkipButton()->SetActive(false);
}

void UILevelChestRewardSkinView::OnStart() { animator->Advance(0); }

void UILevelChestRewardSkinView::OnOpened() {
    animator->SetTrigger(Pulse);
    _sequence = Tweens::Sequence(this);

    const std::vector<Ref<Object>>& items = uiLevelChestRewardView->Items();
    float span = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        // The last item adds nothing, as the span runs from the first item's place to the last
        // one's: three items 100 wide with spacing 20 give 240, and the recentering moves each by
        // -120.
        if (i + 1 < items.size()) span += RectTransform::Of(*items[i]).width() + horizontalLayoutGroup->spacing;
        AppendItem(i);
    }

    _sequence.AppendInterval(delayBeforeRecenter);
    for (const Ref<Object>& item : items)
        _sequence.Join(Tweens::AnchoredMoveX(item->Get<RectTransform>(), -span / 2, recenterDuration)
                           .Relative()
                           .Eased(Ease::InOutQuad));
    _sequence.AppendCallback([this] { uiLevelChestRewardView->SkipButton()->SetActive(true); })
        .AppendInterval(delayBeforeClosing)
        .AppendCallback([this] { animator->SetTrigger(Outro); });
}

void UILevelChestRewardSkinView::AppendItem(size_t index) {
    const std::vector<Ref<Object>>& items = uiLevelChestRewardView->Items();
    const Ref<Object> item = items[index];
    // Read before the next line shrinks the item, or it would grow back only to its starting
    // scale.
    const Vec3 finalScale = item->localScale();
    item->SetPosition(originItem->position()).SetLocalScale(itemStartScale);

    _sequence.AppendCallback([this, item] {
        // The banner shrinks as the row grows, which has carried the waiting item away from the chest.
        item->SetPosition(originItem->position()).SetActive(true);
        animator->SetTrigger(Pulse);
        onItemPopped();
    });
    _sequence.Append(Tweens::Move(item, destinationItem->position(), itemPopDuration).Eased(Ease::InOutQuad))
        .Join(Tweens::Scale(item, finalScale, itemPopDuration).Eased(Ease::InOutQuad));

    for (size_t earlier = 0; earlier < index; ++earlier) {
        const Ref<RectTransform> rect = items[earlier]->Get<RectTransform>();
        // Shifts count from the x the item has while the sequence is being built, not from its
        // place when the tween runs, hence the factor: at width 100 and spacing 20, item 0 goes to
        // +120 as item 1 pops and to +240 as item 2 pops.
        const float shift = (rect->width() + horizontalLayoutGroup->spacing) * float(index - earlier);
        _sequence.Join(
            Tweens::AnchoredMoveX(rect, rect->anchoredPosition().x + shift, itemPopDuration).Eased(Ease::InOutQuad));
    }
    _sequence.AppendInterval(delayBeforeNextItem);
}

void UILevelChestRewardSkinView::OnComplete() {
    uiLevelChestRewardView->SkipButton()->SetActive(false);
    uiLevelChestRewardView->NotifyComplete();
}

void UILevelChestRewardSkinView::Skip() {
    // Killed first, so that a waiting callback cannot trigger the outro after the chest is
    // complete.
    _sequence.Kill();
    OnComplete();
}

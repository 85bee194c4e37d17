/*
 * Counts wins towards a chest and walks the player through the chain Common, Rare, Epic. A press
 * on the full gauge draws the rewards into `_pendingRewards` and raises `OnRequestReward`; the
 * listener answers with `ShowRewards`, and the reward view's events drive the rest. The registry
 * records the next chest as soon as one opens, while `_currentChestType` stays on the chest in
 * view until it completes, so the two differ in between.
 */
#include "meta/chests/UILevelChestView.h"

#include "economy/CurrencyData.h"
#include "engine/ui/Ui.h"
#include "flow/GameManager.h"
#include "flow/player/PlayerRegistry.h"
#include "foundation/localisation/LocManager.h"
#include "meta/MetaUnlocks.h"
#include "meta/chests/LevelChestRegistry.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/Constants.h"
#include "services/persistence/SaveManager.h"
#include "services/publisher/ZrkRvHandler.h"
#include "services/settings/RemoteConfigLoader.h"

void UILevelChestProgressView::Construct() {
    chestButton->OnClick.Add(this, [this] { OnChestButtonClicked(); });
}

void UILevelChestProgressView::Refresh(int current, int maximum) {
    progressText->text = Format("{0} / {1}", LocManager::Count(current), LocManager::Count(maximum));
    // 3 of 5 fills 0.6 and leaves the button off; a maximum of 0 counts as full, which also avoids
    // the division. A negative maximum disables the button and raises neither event.
    Gauge->SetValue(maximum == 0 ? 1 : float(current) / float(maximum));
    chestButton->interactable = maximum >= 0 && current >= maximum;
    if (maximum >= 0) (current < maximum ? onNotCollectible : onCollectible)();
}

void UILevelChestView::Construct(::LevelChestRegistry& registry, PlayerRegistry& playerRegistry) {
    _levelChestRegistry = registry;
    _playerRegistry = playerRegistry;
    registry.OnChanged.Add(this, [this] { Refresh(); });
    _uiLevelChestProgressView->Construct();
    _uiLevelChestProgressView->OnChestButtonClicked.Add(this, &UILevelChestView::RequestChestContent);
    for (const auto& view : RewardViews()) {
        view->OnClaimRequested.Add(this, &UILevelChestView::OnClaimRequested);
        view->OnOpening.Add(this, &UILevelChestView::OnChestOpening);
        view->OnComplete.Add(this, &UILevelChestView::OnChestComplete);
        view->OnRefused.Add(this, &UILevelChestView::EndChain);
    }

    // A full gauge takes no more wins: at a maximum of 5, 4 becomes 5 and 5 stays.
    if (*GameManager::s_LevelSucceeded && registry.CurrentProgress() < MaxProgress()) registry.IncrementProgress();
    // A chain that was left, or cut short by the game closing, goes on where it stopped.
    _currentChestType = ChestType(registry.NextChest());
    HideRewardViews();
}

int UILevelChestView::MaxProgress() const { return database->progression.GetMaxProgress(_levelChestRegistry->Level()); }

void UILevelChestView::OnRefresh() {
    if (_levelChestRegistry) _uiLevelChestProgressView->Refresh(_levelChestRegistry->CurrentProgress(), MaxProgress());
}

LevelChestRewards UILevelChestView::GetAllRewards(ChestType type) const {
    LevelChestRewards rewards;
    // The level read here moves on in `OnChestOpening` under the same condition, so chests opened
    // before the unlock use up none of the collection's rewards.
    if (MetaUnlocks::Collection())
        rewards = database->rewardProgression.GetRewards(_levelChestRegistry->CollectionRewardLevel());

    const bool hasLives = RemoteConfigLoader::LifeSystemSettings().enabled;
    for (const CurrencyChestRewardData& currency : database->currencyRewards)
        if (hasLives || currency.currencyData->CurrencyType() != CurrencyType::Life)
            rewards.push_back({currency.GetCurrencyAmount(type), currency.currencyData});

    if (!RemoteConfigLoader::RemoteSettings().puShopFeedback) return rewards;
    // A draw may come up empty, so the chest can hold fewer power-ups than the count.
    for (int i = 0; i < database->GetPowerUpDropCount(type); ++i)
        if (const PowerUpRewardData* drop = database->GetPowerUpTable(type).Drop(); drop && drop->PowerData())
            rewards.push_back({drop->Quantity(), drop->PowerData()});
    return rewards;
}

void UILevelChestView::RequestChestContent() {
    // Kept because another draw could differ: what the player is shown must be what
    // `OnChestCollected` pays.
    _pendingRewards = GetAllRewards(_currentChestType);
    OnRequestReward(_pendingRewards);
}

void UILevelChestView::OnClaimRequested(UILevelChestRewardView& view) {
    using namespace Constants::Analytics;
    // A chest whose rewards could not be kept stays closed, and its video unwatched, until they can. The player is let
    // back to the town meanwhile, with the chest still full.
    if (!SaveManager::ReadyToGrant()) return PutOff();
    const ChestType type = _currentChestType;
    if (type == ChestType::Common) {
        view.ShowRewards();
    } else {
        const char* placement =
            type == ChestType::Epic ? RewardedVideo::CollectionEpicChest : RewardedVideo::CollectionRareChest;
        ZrkRvHandler::ShowRv(&view, placement, [&view] { view.ShowRewards(); });
    }
    // Sent for the press itself, so a claim is reported whether or not its video goes on to pay.
    Jyx::Analytics::AnalyticsManager::SendEvent({LevelChest::ChestClaimed,
                                                 {{LevelChest::ChestName, std::string(EnumName(type))},
                                                  {LevelChest::ChestLevel, _levelChestRegistry->Level()},
                                                  {LevelNumber, _playerRegistry->CurrentLevel()}}});
}

// The chest pays as it opens, when its video has paid, and the chain moves past it at once: the player need not see the
// rewards out for them to be kept.
void UILevelChestView::OnChestOpening() {
    // The payment comes first, then the record, then `OnChainMoved`: a listener that saves at the
    // last step finds the grant and the new position together.
    OnChestCollected(_pendingRewards);
    _levelChestRegistry->IncrementRewardLevel();
    if (MetaUnlocks::Collection()) _levelChestRegistry->IncrementCollectionRewardLevel();
    if (_currentChestType == ChestType::Epic) {
        _levelChestRegistry->SetNextChest(int(ChestType::Common));
        _levelChestRegistry->IncrementLevel();
    } else {
        // The values of `ChestType` must run Common, Rare, Epic from 0, since this step adds one
        // and `ShowRewards` uses them as an index into the views.
        _levelChestRegistry->SetNextChest(int(_currentChestType) + 1);
    }
    OnChainMoved();
}

void UILevelChestView::OnChestComplete() {
    if (_currentChestType == ChestType::Epic) return CloseChain();
    HideRewardViews();
    _currentChestType = ChestType(int(_currentChestType) + 1);
    RequestChestContent();
}

void UILevelChestView::EndChain() {
    // A refusal ends the level as a full chain does, but pays nothing and leaves the reward levels
    // alone.
    _levelChestRegistry->SetNextChest(int(ChestType::Common));
    _levelChestRegistry->IncrementLevel();
    OnChainMoved();
    CloseChain();
}

// The record and `_currentChestType` stay as they are, but the next press draws the power-ups
// again.
void UILevelChestView::PutOff() {
    OnLastChestRewardHidden();
    HideRewardViews();
}

void UILevelChestView::CloseChain() {
    _currentChestType = ChestType::Common;
    OnLastChestRewardHidden();
    HideRewardViews();
}

void UILevelChestView::HideRewardViews() {
    // This reaches views that are not shown, and after a refusal the view hides itself once more,
    // so `Hide` must bear being repeated.
    for (const auto& view : RewardViews()) view->Hide();
}

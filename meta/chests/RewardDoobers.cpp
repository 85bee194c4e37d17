/*
 * Flies an icon for each reward to the place on screen that stands for it. `ActivateDoober` looks
 * up the destinations, clones the item template per reward and puts all flights into one sequence,
 * where each clone destroys itself on landing.
 */
#include "meta/chests/RewardDoobers.h"

#include "economy/CurrencyData.h"
#include "engine/ui/Ui.h"
#include "meta/chests/LevelChestData.h"

void RewardDooberItem::SetIcon(Sprite icon) { iconImage->sprite = std::move(icon); }

void RewardDooberController::FindDestinations() {
    for (const auto& destination : FindAllInScene<RewardDooberDestination>(true)) {
        switch (destination->DooberType()) {
        case DooberType::Coin: _coinDestination = destination->object(); break;
        case DooberType::Collection: _collectionDestination = destination->object(); break;
        case DooberType::Play: _playDestination = destination->object(); break;
        case DooberType::Life: _lifeDestination = destination->object(); break;
        }
    }
}

Ref<Object> RewardDooberController::DestinationOf(const LevelChestRewardElement& reward) const {
    if (reward.As<ZrkCollectionMeta::CollectionItemData>()) return _collectionDestination;
    if (reward.As<PowerUpData>()) return _playDestination;
    if (const auto* currency = reward.As<CurrencyData>()) {
        if (currency->CurrencyType() == CurrencyType::Coins) return _coinDestination;
        if (currency->CurrencyType() == CurrencyType::Life) return _lifeDestination;
    }
    // Crowns and empty content have no destination, and the caller skips them.
    return {};
}

void RewardDooberController::ActivateDoober(const LevelChestRewards& rewards) {
    // Panels are made on first use, so a counter may be younger than this scene.
    FindDestinations();

    const Sequence flight = Tweens::Sequence(this);
    for (size_t k = 0; k < rewards.size(); ++k) {
        const Ref<Object> destination = DestinationOf(rewards[k]);
        if (!destination) continue;
        const Ref<RewardDooberItem> item = Instantiate(itemTemplate, object());
        // The whole sequence is built at once, so a clone stays hidden until its own turn starts.
        item->SetActive(false);
        item->SetIcon(rewards[k].Icon());

        const Tween move = Tweens::Move(item->object(), destination->position(), flyDuration);
        move.OnStart([this, item] { onStartDoober(), item->SetActive(true); });
        move.OnComplete([item] { ::Destroy(item->object()); });
        // The three tweens share one start and one duration, so the icon fades and scales while it
        // moves. The start counts `k`, skipped rewards included: with a delay of 0.1, the fourth
        // reward leaves at 0.3 even if the second had no destination.
        for (const Tween& tween :
             {move, Tweens::Fade(item->canvasGroup, 0.2f, flyDuration), Tweens::Scale(item->object(), 1, flyDuration)})
            flight.Insert(delayBetweenItems * float(k), tween.Eased(flyEase));
    }
}

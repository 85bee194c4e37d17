#pragma once

#include "engine/motion/Ease.h"
#include "engine/ui/Sprite.h"
#include "foundation/screens/UIViewController.h"

class CanvasGroup;
class Image;
class RectTransform;
struct LevelChestRewardElement;

enum class DooberType { Coin, Collection, Play, Life };

/// Marks the piece of the interface to which rewards of one kind fly.
class RewardDooberDestination : public Component {
public:
    explicit RewardDooberDestination(::DooberType type) : dooberType(type) {}

    ::DooberType DooberType() const { return dooberType; }

private:
    ::DooberType dooberType;
};

/// A doober: the icon of a reward in flight.
class RewardDooberItem : public Component {
public:
    Ref<Image> iconImage;
    Ref<CanvasGroup> canvasGroup;
    Ref<RectTransform> rectTransform;

    void SetIcon(Sprite icon);
};

/// Flies the rewards of a chain of chests from its own place to where they are kept.
class RewardDooberController : public UIViewController {
public:
    Template<RewardDooberItem> itemTemplate;
    float delayBetweenItems = 0.1f, flyDuration = 0.5f;
    Ease flyEase = Ease::InOutQuad;
    Event<> onStartDoober;

    /// A reward that has nowhere to go, as crowns have not, flies no icon.
    void ActivateDoober(const std::vector<LevelChestRewardElement>& rewards);

private:
    void FindDestinations();
    Ref<Object> DestinationOf(const LevelChestRewardElement& reward) const;

    Ref<Object> _collectionDestination, _coinDestination, _lifeDestination, _playDestination;
};

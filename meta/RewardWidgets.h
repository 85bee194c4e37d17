#pragma once

#include "engine/Core.h"
#include "engine/ui/Sprite.h"

class Image;
class Label;

/// Draws a picture as its own shadow at factor 1, and as it is at 0.
class SilhouetteEffect : public Component {
public:
    Ref<Image> image;

    void SetFactor(float factor);
};

/// A bar that reads "2 / 5".
class UIProgressBar : public Component {
public:
    Ref<Image> _fillImage;
    Ref<Label> _progressText;

    void Refresh(int current, int maximum);
};

/// A reward and its amount.
class UIRewardItem : public Component {
public:
    Ref<Image> image;
    Ref<Label> text;

    void Refresh(Sprite icon, int amount);
};

/// A collection item, the fragments it has just gained, and how far along it is.
class UIRewardItemProgress : public Component {
public:
    Ref<Image> _itemIcon;
    Ref<SilhouetteEffect> _silhouetteEffect;
    Ref<UIProgressBar> _progressBar;
    Ref<Image> _glowImage;
    Ref<Label> _incrementText;
    Ref<Object> _incrementRoot;

    void ShowProgressBar(bool show, int current = 0, int maximum = 1);
    void ShowGlow(bool show);
    void SetIcon(Sprite icon);
    void SetIsSilhouette(bool on) { _silhouetteEffect->SetFactor(on ? 1 : 0); }
    void ShowIncrement(bool show, int amount = 0);
};

// The collection shows its items as the chests do.
namespace ZrkCollectionMeta {
using UICollectionItemProgressBar = UIProgressBar;
using UIItemProgressView = UIRewardItemProgress;
} // namespace ZrkCollectionMeta

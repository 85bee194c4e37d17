#pragma once

#include "engine/Core.h"

class Image;
class Label;

/// A milestone on the region's progress bar.
class RegionProgressNodeUi : public Component {
public:
    /// Lit once the bar is filled beyond this.
    float t = 0;
    Ref<Image> frame, fill;
    Ref<Label> numberText;
    Color onFrameColor, onFillColor, offFrameColor, offFillColor;

    void SetLocked(bool locked);
    void SetNumber(int number);
};

/// Shows how far the player is through a region, and which one comes next.
class RegionProgressUi : public Component {
public:
    Ref<Image> icon, fill;
    std::vector<Ref<RegionProgressNodeUi>> nodes;

    void Refresh(int level);
    void SetT(float t);
    /// Fills the bar from this level to the next.
    void AnimateBetweenLevels(int earlyLevel);
};

/*
 * Draws a region's progress bar from the level number alone, asking RegionsManager for the
 * fraction, the first level and the next icon. Refresh sets everything at once, and the animation
 * starts from it and then moves only the fill and the locks.
 */
#include "world/regions/RegionProgressUi.h"

#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "world/regions/RegionsManager.h"

void RegionProgressNodeUi::SetLocked(bool locked) {
    frame->color = locked ? offFrameColor : onFrameColor;
    fill->color = locked ? offFillColor : onFillColor;
}

void RegionProgressNodeUi::SetNumber(int number) { numberText->text = std::to_string(number); }

void RegionProgressUi::Refresh(int level) {
    const RegionsManager& regions = *RegionsManager::Instance();
    icon->sprite = regions.GetRegionIcon(regions.GetNextVisualRegion(regions.CalculateCurrentRegionByLevel(level)));
    SetT(regions.GetCompletionT(level));

    float number = float(regions.GetFirstRegionLevel(level));
    // With 15 levels and two nodes the step is 5, so level 20 labels them 16 and 21.
    const float step = float(regions.LEVELS_PER_REGION) / float(nodes.size() + 1);
    for (const auto& node : nodes) {
        node->SetNumber(TruncateToInt(number));
        number += step;
    }
}

void RegionProgressUi::SetT(float t) {
    fill->fillAmount = t;
    for (const auto& node : nodes) node->SetLocked(t <= node->t);
}

void RegionProgressUi::AnimateBetweenLevels(int earlyLevel) {
    Refresh(earlyLevel);
    const RegionsManager& regions = *RegionsManager::Instance();
    float end = regions.GetCompletionT(SaturatingAdd(earlyLevel, 1));
    // The fraction falls back to 0 where a region ends: going from level 14 to 15 it would be 0,
    // so the bar fills to 1 instead.
    if (end <= 0.001f) end = 1;

    Tweens::Value(this, regions.GetCompletionT(earlyLevel), end, 1, [this](float t) { SetT(t); }).Eased(Ease::Linear);
    if (end >= 1) Tweens::PunchScale(icon->object(), 0.5f, 0.75f, 10, 1);
}

/*
 * Writes values into the images and labels of the reward widgets, which keep no state of their
 * own.
 */
#include "meta/RewardWidgets.h"

#include "engine/ui/Ui.h"
#include "foundation/localisation/LocManager.h"

void SilhouetteEffect::SetFactor(float factor) {
    image->color = Lerp(Color{1, 1, 1, 1}, Color{0.02f, 0.02f, 0.1f, 0.62f}, factor);
}

void UIProgressBar::Refresh(int current, int maximum) {
    // The floor of 1 avoids a division by zero, while the label still prints the real maximum. 2
    // of 5 fills 0.4 of the bar.
    _fillImage->fillAmount = float(current) / float(std::max(maximum, 1));
    _progressText->text = Format("{0} / {1}", LocManager::Count(current), LocManager::Count(maximum));
}

void UIRewardItem::Refresh(Sprite icon, int amount) {
    image->sprite = std::move(icon);
    text->text = "x" + LocManager::Count(amount);
}

void UIRewardItemProgress::ShowProgressBar(bool show, int current, int maximum) {
    _progressBar->SetActive(show);
    if (show) _progressBar->Refresh(current, maximum);
}

void UIRewardItemProgress::ShowGlow(bool show) { _glowImage->SetActive(show); }

void UIRewardItemProgress::SetIcon(Sprite icon) { _itemIcon->sprite = std::move(icon); }

void UIRewardItemProgress::ShowIncrement(bool show, int amount) {
    // Hiding leaves the old text in place, so `amount` matters only when showing.
    if (show) _incrementText->text = "+" + LocManager::Count(amount);
    _incrementRoot->SetActive(show);
}

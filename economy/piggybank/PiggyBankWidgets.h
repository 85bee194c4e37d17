#pragma once

#include "economy/piggybank/PiggyBankRegistry.h"
#include "engine/Core.h"
#include "engine/ui/Sprite.h"

class CanvasGroup;
class Image;
class Label;

namespace ZrkPiggyBank {

/// A gain that floats up, fades and is gone.
class FeedbackTextUi : public Component {
public:
    Ref<Label> _text;
    Ref<CanvasGroup> _canvasGroup;

    void Show(std::string text);
    void Show(std::string text, Color color);

    void OnDisable() override { Destroy(object()); }
};

/// The pig itself, with what it holds.
class PiggyBankContainerUi : public Component {
public:
    Ref<Image> _image;
    Sprite notFullSprite, fullSprite;
    /// Its parent is the panel that is shown with it.
    Ref<Label> _coinText;
    Template<FeedbackTextUi> _feedbackText;
    Ref<Object> _coinsHolder, _feedBackTextHolder;
    Ref<CanvasGroup> _canvasGroup;
    bool enterAnimationEnabled = true;
    /// Coins that bounce off a full bank.
    Ref<Object> coinBouncePanel;
    float enterAnimDuration = 0.5f;

    void Show(bool full);
    void RefreshIcon(bool full);
    void ShowFeedbackText(int amount);
    void ShowTextPanel(int total, int maximum);
    void EnableCoinBounceAnimation() { coinBouncePanel->SetActive(true); }
    Object& CoinsHolder() const { return *_coinsHolder; }
    Ref<Object> IconTransform() const;

    void OnCreate() override;

private:
    Vec2 _initialPosition;
};

/// The bank's button on the main menu.
class PiggyBankButtonController : public Component {
public:
    Ref<Object> notBreakAble, breakAble, full;
    Ref<Label> coinAmountText;

    void Refresh(PiggyBankState state, int amount);
};

} // namespace ZrkPiggyBank

#pragma once

#include "foundation/screens/BaseScreenUi.h"

class Button;
class Label;

/// The offer of more time when a level's clock has run out. The referee opens it and closes it.
class ExtraTimeController : public BaseScreenUi {
public:
    /// With the seconds bought.
    Event<float> OnBuyExtraTime;
    Event<> OnGiveUp;

    /// The first three are built with a text that has a "{0}" for their number.
    Ref<Label> rvTimeText, coinTimeText, coinCostText, giveUpCostText;
    Ref<Button> rvButton, coinButton, giveUpButton;
    Ref<Object> heartIcon;

    void OnRvClicked();
    void OnCoinClicked();
    void OnGiveUpClicked() { OnGiveUp(); }

    void OnCreate() override;

protected:
    void OnOpen() override;

private:
    void RefreshCoinButton();
    void Buy(int seconds, const char* purchaseType);

    std::string _rvTimeLabel, _coinTimeLabel, _coinCostLabel;
};

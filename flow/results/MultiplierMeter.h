#pragma once

#include "engine/scene/Component.h"

class Label;

/// The swinging arrow that decides by how much a video multiplies a reward.
class MultiplierMeter : public Component {
public:
    /// From left to right; they only hint at the value.
    std::vector<Ref<Label>> multipliers;
    Ref<Object> arrow;
    /// Where the arrow is, from 0 to 1.
    float t = 0;

    void Go() { StartRoutine(Swing()); }
    void Stop() { StopAllRoutines(); }
    /// From 2 at either end to 5 in the middle.
    float GetMultiplier() const;
    int Multiply(int coins) const { return TruncateToInt(GetMultiplier() * float(coins)); }
    void UpdateMultiplierScale();

private:
    Routine Swing();
};

/// The button that leaves a result screen, or claims the multiplied reward.
class RVClaimButton : public Component {
public:
    Ref<Label> buttonText;

    void Init(MultiplierMeter& meter) { _meter = meter; }
    void UpdateLoc();
    /// Shows what a press would pay, until the button is hidden.
    void ProcessMultiplierTextLoop(int coins);
    int CalculateCoinsFromMeter() const { return _meter->Multiply(_coinsEarned); }

private:
    Routine FollowMeter();

    Ref<MultiplierMeter> _meter;
    int _coinsEarned = 0;
};

/// A claim button with a menu button beside it, for players whose next match starts by itself.
class MenuButtonLayout : public Component {
public:
    Ref<RVClaimButton> _rvClaimButton;
    Ref<Object> _rvAdContent;

    void Init(MultiplierMeter& meter) { _rvClaimButton->Init(meter); }
    void SetActive(bool visible, bool withVideo);
    void OnMultiplierShowed(int coins) { _rvClaimButton->ProcessMultiplierTextLoop(coins); }
    void UpdateLoc() { _rvClaimButton->UpdateLoc(); }
};

#pragma once

#include "foundation/screens/BaseScreenUi.h"

class Button;
class Label;

/// The counter at the top of the screen, for coins and once more for crowns, and the coins that fly into it.
/// Positions are in screen pixels, and a burst's radii are shares of the screen's width. They fly in real time, since
/// the shop can be opened over a paused match.
class CoinContainerUi : public BaseScreenUi {
public:
    Ref<Label> coinText;
    Template<> coinPrefab;
    Ref<Object> toCoinAnchor;
    /// Opens the shop.
    Ref<Button> currentButton;
    /// Makes the second copy the crown counter.
    Action dressForCrowns;

    /// While a burst is counting toward that very amount, it is left to get there.
    void SetAmount(int coins, bool animate = false);
    /// Flies coins in and counts up as they land. The wallet is for the caller to change.
    void AnimateAmound(Vec3 from, int fromCoins, int toCoins, bool showLess = true, float minRadius = 0.2f,
                       float maxRadius = 0.25f);
    /// Flies coins somewhere else; the first to land shakes `target`.
    void Doober(Object& parent, Vec3 from, Vec3 to, int fromCoins, int toCoins, float minRadius, float maxRadius,
                Ref<Object> target = {});
    Ref<Object> ToCoinAnchor() const { return toCoinAnchor; }

    void OnCreate() override;

private:
    void ShowNumber(int coins);
    Tween CountTo(int from, int to);
    void Burst(Object& parent, Vec3 from, Vec3 to, double coins, Vec2 radii, const Action& onLanded);

    int previousCoins = 0;
    Tween count_;
    int countTarget_ = 0;
};

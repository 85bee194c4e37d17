/*
 * Shows an amount as text and animates its changes, with pooled coins flying across the screen.
 * SetAmount writes the number or counts up from the one last shown, while AnimateAmound pairs a
 * burst of coins with a delayed count. Both kinds of count share count_ and countTarget_, so a new
 * one replaces the one still running. Doober uses the same burst but leaves the number alone.
 */
#include "economy/CoinContainerUi.h"

#include "engine/ui/Ui.h"
#include "flow/GameUi.h"
#include "flow/menu/MainMenuUi.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/localisation/LocManager.h"

namespace {
/// One flying coin stands for about three.
constexpr double FewerCoins = 0.33;
} // namespace

void CoinContainerUi::OnCreate() {
    if (gameUi->crownContainerUi() == this) dressForCrowns();
    if (currentButton) currentButton->OnClick.Add(this, [this] { gameUi->mainMenuUi()->_OnShopPressed(); });
}

void CoinContainerUi::ShowNumber(int coins) {
    coinText->text = LocManager::Count(coins);
    previousCoins = coins;
}

Tween CoinContainerUi::CountTo(int from, int to) {
    count_.Kill();
    countTarget_ = to;
    // Written at once, so that a delayed count shows the old amount while it waits.
    ShowNumber(from);
    // From 100 to 200, t = 0.5 shows 150. Each step also updates previousCoins, so a count that is
    // cut short can be continued from the number on screen.
    return count_ = Tweens::Value(this, 0.f, 1.f, 0.5f, [=, this](float t) {
                        ShowNumber(TruncateToInt(std::lerp(double(from), double(to), t)));
                    }).Unscaled();
}

void CoinContainerUi::SetAmount(int coins, bool animate) {
    // During a count to 160, SetAmount(160) changes nothing, while SetAmount(150) stops the count
    // and takes over.
    if (count_ && coins == countTarget_) return;
    count_.Kill();
    if (animate)
        CountTo(previousCoins, coins).Eased(Ease::Linear);
    else
        ShowNumber(coins);
}

void CoinContainerUi::AnimateAmound(Vec3 from, int fromCoins, int toCoins, bool showLess, float minRadius,
                                    float maxRadius) {
    // The subtraction is done in double, because the difference of two ints may not fit in an int.
    const double gain = double(toCoins) - fromCoins;
    Burst(object(), from, toCoinAnchor->position(), showLess ? gain * FewerCoins : gain, {minRadius, maxRadius}, {});
    // A coin needs between 1.0 and 1.6 seconds to land, by its random pauses; the count runs from
    // 1.15 to 1.65 seconds and so covers most landings.
    CountTo(fromCoins, toCoins).Delay(1.15f);
}

void CoinContainerUi::Doober(Object& parent, Vec3 from, Vec3 to, int fromCoins, int toCoins, float minRadius,
                             float maxRadius, Ref<Object> target) {
    Burst(parent, from, to, (double(toCoins) - fromCoins) * FewerCoins, {minRadius, maxRadius},
          [unshaken = std::make_shared<Ref<Object>>(target)] {
              // Copies of this callback share one reference through the shared_ptr. The first
              // landing takes it out, and later ones find it empty and shake nothing.
              if (const auto shaken = std::exchange(*unshaken, {}))
                  Tweens::ShakeRotation(shaken, 0.5f, {0, 0, 25}, 30, 45);
          });
}

void CoinContainerUi::Burst(Object& parent, Vec3 from, Vec3 to, double coins, Vec2 radii, const Action& onLanded) {
    AudioManager::PlayCoins();
    RandomGenerator& random = Random::Decoration();
    // A gain of 10 at 0.33 gives 3 coins, 1000 would give 330 and is cut to 100, and a gain below
    // 4 or a loss gives none.
    for (int left = Clamp(TruncateToInt(coins), 0, 100); left > 0; --left) {
        const Ref<Object> coin = Pool::Spawn(coinPrefab, parent)->SetPosition(from).SetLocalScale(0);
        const float angle = random.Range(0.f, 6.28f), reach = random.Range(radii.x, radii.y) * Screen::Width();
        Tweens::Sequence(coin)
            .AppendInterval(random.Range(0.f, 0.3f))
            .Append(Tweens::Scale(coin, 1, 0.4f))
            .Join(
                Tweens::Move(coin, from + Vec3(std::sin(angle), std::cos(angle), 0) * reach, 0.5f).Eased(Ease::OutCirc))
            .AppendInterval(random.Range(0.f, 0.3f))
            .Append(Tweens::Move(coin, to, 0.5f).Eased(Ease::InCirc))
            .Join(Tweens::Scale(coin, 0.5f, 0.5f).Eased(Ease::InCirc))
            .Unscaled()
            .OnComplete([coin, onLanded] {
                if (onLanded) onLanded();
                Pool::Despawn(coin);
            });
    }
}

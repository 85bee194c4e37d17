/*
 * Swings an arrow between the outer labels and turns its position `t` into a multiplier. The claim
 * button reads the meter every frame to show the current prize; stopping the meter leaves `t` as
 * it is, so later readings agree.
 */
#include "flow/results/MultiplierMeter.h"

#include "engine/Core.h"
#include "engine/ui/Label.h"
#include "foundation/localisation/LocManager.h"

Routine MultiplierMeter::Swing() {
    constexpr float speed = 4.5f;
    t = 0;
    for (float elapsed = 0;;) {
        co_await NextFrame();
        elapsed += Time::Delta() * speed;
        t = std::sin(elapsed) * 0.5f + 0.5f;
        arrow->SetPosition(
            WithY(Lerp(multipliers.front()->object().position(), multipliers.back()->object().position(), t),
                  arrow->position().y));
        UpdateMultiplierScale();
    }
}

float MultiplierMeter::GetMultiplier() const {
    const float closeness = 1 - std::abs(t - 0.5f) * 2;
    // At `t` 0.25 closeness is 0.5 and the result 3.5. Between about 0.4 and 0.6 it is the full 5.
    return 2 + 3 * (closeness > 0.8f ? 1 : closeness);
}

void MultiplierMeter::UpdateMultiplierScale() {
    for (const auto& label : multipliers) label->color = Color::White;
    const int count = int(multipliers.size());
    // At `t` 1 the product equals the count, one past the last label, hence the clamp.
    multipliers[Clamp(int(t * count), 0, count - 1)]->color = {0.3f, 0.8f, 0.3f, 1};
}

void RVClaimButton::UpdateLoc() { LocManager::SetText(buttonText, LocManager::Get("Generic.Continue")); }

void RVClaimButton::ProcessMultiplierTextLoop(int coins) {
    _coinsEarned = coins;
    StartRoutine(FollowMeter());
}

Routine RVClaimButton::FollowMeter() {
    for (const std::string claim = LocManager::Get("Generic.Claim");;) {
        LocManager::SetText(buttonText, Format("{0} +{1}", claim, LocManager::Count(CalculateCoinsFromMeter())));
        co_await NextFrame();
    }
}

void MenuButtonLayout::SetActive(bool visible, bool withVideo) {
    object().SetActive(visible);
    _rvAdContent->SetActive(withVideo);
}

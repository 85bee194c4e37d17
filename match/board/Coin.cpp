/*
 * Pops a coin up from nothing, pays the player once when a blue unit touches it, and then whirls
 * it away and destroys it.
 */
#include "match/board/Coin.h"

#include "engine/physics/Collider.h"
#include "flow/GameManager.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/components/Rotator.h"
#include "match/board/Avatar.h"

void Coin::OnStart() { Tweens::Scale(object(), 1, 0.3f).From(Vec3(0)); }

void Coin::OnTriggerEnter(Collider& other) {
    if (const auto unit = other.Get<Avatar>(); unit && unit->team == BuildingTeam::BLUE) Collect();
}

void Coin::Collect() {
    // The exchange hands back the old flag, so a second unit that touches the coin during its exit
    // is not paid for.
    if (std::exchange(collected, true)) return;
    GameManager::Instance()->ChangeCoinBalance(1);
    AudioManager::PlayCoin();
    Haptics::Play(HapticPulse::LightImpact);
    col->SetEnabled(false);
    WhirlAway(object(), rot, Vec3(0.01f)).OnComplete([this] { Destroy(object()); });
}

Tween WhirlAway(Object& prize, Ref<Rotator> spinner, Vec3 endScale) {
    spinner->rotation = {1000, 0, 0};
    Tweens::MoveY(prize, 2, 0.5f).Relative();
    // The delay is as long as the rise, so the shrinking ends last, after 0.7 seconds, and a
    // caller can hang its clean-up on it.
    return Tweens::Scale(prize, endScale, 0.2f).Delay(0.5f);
}

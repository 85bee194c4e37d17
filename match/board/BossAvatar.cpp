/*
 * Moves the boss between roofs in a cycle: a routine picks a target and starts a leap, the end of
 * the leap's tween calls Land, and Land changes the score of the building below. `building`
 * already switches at take-off, but its events are subscribed to only on landing and dropped at
 * the next take-off. A capture of the building underfoot restarts the routine, which jumps right
 * away.
 */
#include "match/board/BossAvatar.h"

#include "engine/motion/Animator.h"
#include "foundation/audio/AudioManager.h"
#include "match/LevelManager.h"
#include "match/board/Avatar.h"
#include "match/board/Building.h"
#include "match/board/BuildingParts.h"
#include "match/board/GameCamera.h"
#include "meta/daily/DailyChallengesManager.h"

namespace {
/// Seconds between jumps while the player owns nothing, and everything.
constexpr float LongestWait = 15, ShortestWait = 8;
constexpr float JumpSeconds = 1.5f, JumpHeight = 6, SettleSeconds = 0.2f;
/// It begins at home, which leaves the player time to get going.
constexpr int JumpsAtHome = 2;
constexpr int PointsPerLanding = 10;
/// How far its tower's score rises while it stands on the roof, to be read over its head.
constexpr float CounterLift = 5.2f;
} // namespace

void BossAvatar::OnStart() {
    levelManager = LevelManager::Instance();
    dcManager = DailyChallengesManager::Instance();
    avatar->team = levelManager->GetRandomEnemyTeam();
    avatar->SetVisual(avatar->team, {dcManager->BossHead, "body_plain", dcManager->BossSword, dcManager->BossShield});
    StartRoutine(JumpLoop());
    avatar->SetModeAttack(true);
}

Routine BossAvatar::JumpLoop() {
    while (!levelManager->GameFinished) {
        JumpOnRandomBuilding();
        // At 50 percent domination the share is 0.5 and the wait 11.5 seconds, counted from
        // take-off to take-off.
        const float share = std::clamp(levelManager->GetPlayerDominationPercentage() / 100, 0.f, 1.f);
        co_await Seconds(std::lerp(LongestWait, ShortestWait, share));
    }
}

void BossAvatar::JumpOnRandomBuilding() {
    // The counter rises even if no target is found, so a failed attempt still uses up one of the
    // jumps at home.
    const Ref<Building> target = ++jumpCount <= JumpsAtHome ? levelManager->GetRandomBuilding(avatar->team, building)
                                                            : levelManager->GetRandomBuilding(building);
    if (!target) return;
    if (building) {
        building->OnCaptured.Remove(this);
        building->OnResized.Remove(this);
        if (building->ui) building->ui->Lift(0);
    }
    building = target;

    // It may still be settling on the roof that it leaves.
    Tweens::Kill(object());
    const Vec3 landing = target->GetTopPositionCalculated();
    object().LookAt(WithY(landing, object().position().y));
    avatar->Animator()->Play("Fly");
    AudioManager::PlayOnAvatarDie(0.5f);
    // Start and end angles describe the same pose, so the mode is needed to keep the full turn.
    Tweens::Rotate(object(), object().eulerAngles() + Vec3(360, 0, 0), JumpSeconds, RotateMode::Beyond360)
        .Eased(Ease::Linear);
    Tweens::Jump(object(), landing, JumpHeight, 1, JumpSeconds).Eased(Ease::Linear).OnComplete([this] { Land(); });
}

void BossAvatar::Land() {
    // Subscribed before the score changes, because RefreshHeight below raises OnResized, which
    // carries the boss along to the new roof height.
    building->OnCaptured.Add(this, &BossAvatar::OnBuildingCaptured);
    building->OnResized.Add(this, &BossAvatar::OnBuildingResized);
    if (building->ui) building->ui->Lift(CounterLift);
    Tweens::Rotate(object(), {0, -180, 0}, SettleSeconds);
    levelManager->gameCamera->Shake();

    if (building->team == avatar->team) {
        building->IncreaseScore(PointsPerLanding);
        building->RefreshHeight(false);
        AudioManager::PlayShield();
    } else {
        building->PlayAllFallBricks();
        building->IncreaseScore(-PointsPerLanding);
        building->RefreshHeight(true);
        // Zero is enough here, while a unit's attack must push the score below it. A score of 4
        // becomes -6 and stays so: the building turns neutral, and OnCaptured is not raised.
        if (building->Score <= 0) {
            building->SetTeam(BuildingTeam::NONE);
            building->DisconnectAll();
        }
        AudioManager::PlayMeteor();
    }
    avatar->Animator()->Play("Idle");
}

void BossAvatar::OnBuildingCaptured(Building&, BuildingTeam, Ref<Building>) {
    // The old loop has to stop first, or two would run side by side.
    StopAllRoutines();
    StartRoutine(JumpLoop());
}

void BossAvatar::OnBuildingResized(Building& resized) {
    Tweens::Move(object(), resized.GetTopPositionCalculated(), SettleSeconds);
}

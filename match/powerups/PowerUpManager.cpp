/*
 * Teaches a single power-up at the start of a match: picks one the player has not been taught,
 * shows its tutorial, and for a full lesson has the player drag the button onto a building.
 * _tutorialCallback is set for just as long as such a practice waits. Using the button, losing the
 * last target and leaving the match all end it through EndPractice. RegisterBar has to come before
 * a practice, since the button is looked up on that bar.
 */
#include "match/powerups/PowerUpManager.h"

#include "engine/render/Camera.h"
#include "flow/GameManager.h"
#include "flow/GameUi.h"
#include "match/LevelManager.h"
#include "match/board/Building.h"
#include "match/board/GameCamera.h"
#include "match/powerups/PowerBar.h"
#include "match/powerups/PowerUpData.h"
#include "modes/onboarding/TutorialManager.h"
#include "modes/onboarding/TutorialUi.h"
#include "services/settings/RemoteConfigLoader.h"

void PowerUpTutorialView::Animate(Vec3 start, Vec3 end, float duration) {
    // A repeating move from an earlier call would otherwise go on pulling the hand about.
    Tweens::Kill(_hand);
    Tweens::Move(_hand->SetPosition(start), end, duration).Eased(Ease::InOutQuad).Yoyo();
}

void PowerUpManager::RegisterBar(PowerBar& bar) { _powerBar = bar; }

void PowerUpManager::OnLevelStarted() {
    if (!RemoteConfigLoader::RemoteSettings().puShopFeedback) return;
    const PowerUpData* lesson = nullptr;
    // There is no break, so the last power-up that qualifies wins: with two untaught ones in the
    // list, the second is taught now and the first stays untaught.
    for (const PowerUpData* power : PowerUpData::GetUnlockedPowerUps()) {
        if (power->Tutorial() == TutorialStep::NONE || TutorialManager::HasSeenTutorial(power->Tutorial())) continue;
        if (!power->IsFullTuto() || PracticeTarget(*power)) lesson = power;
    }
    if (lesson) ShowTutorial(*lesson);
}

Ref<Building> PowerUpManager::PracticeTarget(const PowerUpData& power) {
    const auto referee = LevelManager::Instance();
    if (!referee || (power.Quantity() <= 0 && !power.IsInfinit())) return {};
    const bool hostile =
        power.Tutorial() == TutorialStep::POWERUP_METEOR || power.Tutorial() == TutorialStep::POWERUP_FREEZE;
    for (const auto& building : referee->buildings)
        if ((hostile ? IsEnemyTeam(building->team) : building->team == BuildingTeam::BLUE) &&
            power.CanActivateOnBuilding(*building))
            return building;
    return {};
}

void PowerUpManager::ShowTutorial(const PowerUpData& power) {
    GameManager::Instance()->gameUi->tutorialUi()->ShowTutorial(power.Tutorial(), [self = Ref(this), power = &power] {
        if (power->IsFullTuto())
            self->StartPractice(*power);
        else
            TutorialManager::SetTutorialSeen(power->Tutorial());
    });
}

void PowerUpManager::StartPractice(const PowerUpData& power) {
    // Looked up again, since the board may have changed while the tutorial was open. Leaving here
    // comes before EventOnTutorialShowed, so nothing is left waiting for the end of a practice
    // that never began.
    const Ref<Building> target = PracticeTarget(power);
    if (!target) return;
    const Ref<PowerButton> button = _powerBar->GetButton(power.powerId);

    (*EventOnTutorialShowed)();
    button->EnableArrow(true);
    // Set before the watcher starts, which takes an empty callback to mean that the practice is
    // over.
    _tutorialCallback = [this, button, step = power.Tutorial()] { OnButtonUsed(*button, step); };
    button->_DragHandler->OnUse.Add(this, _tutorialCallback);
    StartRoutine(WatchPractice(&power));

    // The camera may still be flying in, so the hand waits for the building to come to rest on the screen.
    const auto view = GameManager::Instance()->gameUi->powerUpTutorialView();
    view->Show(true, true);
    view->Animate(button->object().position(), button->object().position(), 1.5f);
    view->Invoke(0.6, [=] {
        const Vec2 end = LevelManager::Instance()->gameCamera->cam->WorldToScreenPoint(target->position() + Axis::Up);
        view->Animate(button->object().position(), Vec3(end, 0), 1.5f);
    });
}

// The other power-ups work meanwhile, and a meteorite can leave nothing to practise on. The lesson then comes
// again in a later match.
Routine PowerUpManager::WatchPractice(const PowerUpData* power) {
    co_await Until([this, power] { return !_tutorialCallback || !PracticeTarget(*power); });
    // Still set means the target was lost and the button not used, so the practice ends without
    // counting as seen. After a use, ending it again would raise EventOnTutorialComplete twice.
    if (_tutorialCallback) EndPractice(_powerBar->GetButton(power->powerId));
}

void PowerUpManager::OnButtonUsed(PowerButton& button, TutorialStep step) {
    EndPractice(button);
    TutorialManager::SetTutorialSeen(step);
}

void PowerUpManager::EndPractice(PowerButton& button) {
    _tutorialCallback = {};
    button._DragHandler->OnUse.Remove(this);
    button.EnableArrow(false);
    GameManager::Instance()->gameUi->powerUpTutorialView()->Show(false, true);
    (*EventOnTutorialComplete)();
}

void PowerUpManager::OnRestart() {
    // Called through a copy, because EndPractice empties the member while the action is still
    // running.
    if (const Action complete = _tutorialCallback) complete();
}

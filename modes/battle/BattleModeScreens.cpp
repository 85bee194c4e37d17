/*
 * Adapts the shared result and tutorial screens to battles. After a win, Init clears the old rows
 * and makes an empty slot for each participant; the leaderboard routine then fills the slots from
 * the manager's finishing order, so Init has to run first. After a loss, a rematch is offered only
 * in battle mode and with a video at hand. The tutorial popup passes the typed name on to the
 * manager.
 */
#include "modes/battle/BattleModeScreens.h"

#include "economy/MonetManager.h"
#include "engine/ui/Ui.h"
#include "flow/GameManager.h"
#include "foundation/audio/AudioManager.h"
#include "modes/battle/BattleModeManager.h"
#include "services/analytics/Constants.h"
#include "services/publisher/Pelloq.h"
#include "services/publisher/ZrkRvHandler.h"

void BattleModeLevelCompleteUi::OnCreate() {
    LevelCompleteUi::OnCreate();
    // There is no next level to go on to.
    OnSequenceComplete.Add(this, &LevelCompleteUi::_OnMenuButtonClicked);
}

void BattleModeLevelCompleteUi::Init(int level) {
    LevelCompleteUi::Init(level);
    for (const auto& row : _battleModePlayerDescriptions)
        if (row) Destroy(row->object());
    _battleModePlayerDescriptions.assign(size_t(BattleModeManager::Instance()->PlayerCount()), {});
}

int BattleModeLevelCompleteUi::CalculateCoinsEarned() { return MonetManager::Instance().GetBattleModeReward(); }

Routine BattleModeLevelCompleteUi::ShowBattleModeLeaderboardAnimation() {
    co_await Seconds(0.2);
    const Ref<BattleModeManager> battle = BattleModeManager::Instance();
    std::vector<PlayerDescription> sides = battle->PlayerDescriptions();
    std::ranges::sort(sides, [](const auto& a, const auto& b) { return a.CompareTo(b) < 0; });

    // The copy is sorted from last place to first, so walking it backwards shows the winner's row
    // first. With four sides, index 3 holds place 1 and index 0 place 4, whose row appears last,
    // with the stronger pulse.
    for (size_t i = sides.size(); i-- > 0;) {
        const auto row = Instantiate(_playerDescriptionPrefab, *_playerContainer);
        row->Init(sides[i]);
        row->SetMedal(battle->GetMedalByPosition(sides[i].position), sides[i].position);
        _battleModePlayerDescriptions.at(i) = row;
        Haptics::Play(i == 0 ? HapticPulse::MediumImpact : HapticPulse::LightImpact);
        co_await Seconds(0.2);
    }
}

void BattleModeGameOverUi::OnCreate() { _revengeButton->OnClick.Add(this, &BattleModeGameOverUi::OnRevengePressed); }

void BattleModeGameOverUi::Init(int level) {
    GameOverUi::Init(level);
    _revengeButton->SetActive(GameManager::Instance()->GameMode() == EGameMode::BATTLE &&
                              Pelloq::IsRewardedVideoAvailable());
}

void BattleModeGameOverUi::OnRevengePressed() {
    AudioManager::PlayButtonClick();
    ZrkRvHandler::ShowRv(this, Constants::BattleMode::BattleModeRevenge, [this] {
        // Runs as a callback, so the screen stays up until then.
        Show(false);
        GameManager::Instance()->OnRevenge();
    });
}

void BattleModeTutorialUi::ShowTutorial(TutorialStep step, Action callback) {
    TutorialUi::ShowTutorial(step, std::move(callback));
    _inputField->Focus();
}

void BattleModeTutorialUi::OnNameChanged(const std::string& text) {
    // Passed on as it is typed, an empty text too.
    BattleModeManager::Instance()->ChangePlayerName(text);
}

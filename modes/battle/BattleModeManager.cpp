/*
 * Dresses up the sides of a battle with names and flags, ranks them as they fall, and turns wins
 * and losses into a stored difficulty value. Starting a battle builds the list of sides, the
 * player's at the front; placing and resetting then work on that list and on the count of sides
 * still standing. Falls come in one at a time, and a win fills the places left open before the
 * difficulty moves. Apart from this, the menu's arena is kept in step with the game mode.
 */
#include "modes/battle/BattleModeManager.h"

#include "flow/GameManager.h"
#include "flow/GameUi.h"
#include "flow/menu/MainScene.h"
#include "modes/battle/SearchOpponentView.h"
#include "services/analytics/Constants.h"

namespace Key = Constants::BattleMode;

namespace {
/// How far one more result of a streak moves the difficulty. Counts that result.
float ExtendStreak(int& streak, int longest, const Curve& curve) {
    // The curve is read before the count goes up. With a longest of 5, the first result reads it
    // at 0, the second at 0.2, the sixth and later ones at 1. A longest of 0 reads it at 0 each
    // time.
    const float step = curve.Evaluate(longest > 0 ? float(streak) / float(longest) : 0);
    streak = std::max(0, std::min(streak + 1, longest));
    return step;
}
} // namespace

void BattleModeManager::OnCreate() {
    _gameUI = GameManager::Instance()->gameUi;
    GameManager::EventOnLevelComplete->Add(this, &BattleModeManager::OnLevelCompleted);
    GameManager::EventOnGameModeChanged->Add(this, &BattleModeManager::OnGameModeChanged);
}

void BattleModeManager::OnDestroySpecific() {
    GameManager::EventOnLevelComplete->Remove(this);
    GameManager::EventOnGameModeChanged->Remove(this);
}

void BattleModeManager::Init() {
    _playerDescription = {.pseudo = Preferences::GetString(Key::PlayerPseudo, "Player"),
                          .flag = _flagPool->At(Preferences::GetInt(Key::PlayerFlagIndex)),
                          .team = BuildingTeam::BLUE,
                          .color = _battleModeData->BattleModePlayerColorData().PlayerColor(),
                          .mainPlayer = true};
    _currentBattleModeValue =
        Preferences::GetFloat(Key::BattleModeValue, _battleModeData->BattleModeDifficultyAdjustData().startValue);
}

void BattleModeManager::ChangePlayerName(const std::string& name) {
    _playerDescription.pseudo = name;
    Preferences::SetString(Key::PlayerPseudo, name);
}

void BattleModeManager::OnStartButtonPressed() {
    const LevelDescription& level = GameManager::Instance()->CurrentLevelDescription();
    // Set before the descriptions are made, which draw one name and flag fewer than _playerCount.
    _playerCount = _playerLeftCount = level.playerCount;
    GeneratePlayersDescription(level);

    const auto search = _gameUI->searchOpponentView();
    search->Show(true, true);
    search->InitializeSearch(_playerDescriptions, [search] {
        search->Show(false);
        GameManager::Instance()->OnBattleModeSearchFinished();
    });
}

void BattleModeManager::GeneratePlayersDescription(const LevelDescription& level) {
    const std::vector<BuildingTeam> enemies = level.GetEnemiesTeam();
    auto names = RandomizePseudo::GetRandomPseudos(_pseudoPool, _playerCount - 1, false);
    auto flags = RandomizePseudo::GetRandomFlags(_flagPool, _playerCount - 1, false);
    // An empty pool gives nothing.
    names.resize(enemies.size());
    flags.resize(enemies.size());

    _playerDescriptions = {_playerDescription};
    for (size_t i = 0; i < enemies.size(); ++i)
        _playerDescriptions.push_back(
            {names[i], flags[i], enemies[i], _battleModeData->BattleModePlayerColorData().GetColor(enemies[i])});
}

void BattleModeManager::Reset() {
    _playerLeftCount = _playerCount;
    for (PlayerDescription& side : _playerDescriptions) side.position = 0;
}

void BattleModeManager::UpdatePosition(BuildingTeam team) {
    const auto fallen = std::ranges::find(_playerDescriptions, team, &PlayerDescription::team);
    if (fallen == _playerDescriptions.end()) return;

    // Of four sides, red falls (4), green falls (3), then red comes back and falls again. Green
    // moves from 3 to 4, the count goes from 2 back to 3, and red takes 3, leaving 2.
    if (const int earlier = fallen->position) {
        // It has outlasted those who fell since its earlier fall.
        for (PlayerDescription& side : _playerDescriptions)
            if (side.position != 0 && side.position < earlier) ++side.position;
        ++_playerLeftCount;
    }
    fallen->position = _playerLeftCount--;
}

Sprite BattleModeManager::GetMedalByPosition(int position) const {
    const BattleModeMedalData& medals = _battleModeData->BattleModeMedalData();
    switch (position) {
    case 1: return medals.goldMedal;
    case 2: return medals.silverMedal;
    case 3: return medals.bronzeMedal;
    default: return {};
    }
}

void BattleModeManager::OnLevelCompleted(EGameMode mode) {
    if (mode == EGameMode::CAMPAIGN) return;

    // However the battle was won, everyone gets a place and the player's is the first.
    for (const PlayerDescription& side : _playerDescriptions)
        if (side.position == 0) UpdatePosition(side.team);
    // The player's side comes first in the list, so the loop may have placed it too low. With four
    // sides and one fallen, it gets 3 and the others 2 and 1; this call moves those to 3 and 2 and
    // gives the player 1. A player already at 1 stays there.
    UpdatePosition(BuildingTeam::BLUE);

    const auto& data = _battleModeData->BattleModeDifficultyAdjustData();
    _currentDefeatInARowCount = 0;
    SetCurrentBattleModeValue(_currentBattleModeValue + ExtendStreak(_currentVictoryInARowCount,
                                                                     data.maxVictoryInARowCount,
                                                                     data.victoryIncreaseCurve));
}

// A loss comes in by a direct call, not through the event, and the mode is not tested here, so the
// call must be for a battle.
void BattleModeManager::OnLevelFailed() {
    const auto& data = _battleModeData->BattleModeDifficultyAdjustData();
    _currentVictoryInARowCount = 0;
    SetCurrentBattleModeValue(_currentBattleModeValue - ExtendStreak(_currentDefeatInARowCount,
                                                                     data.maxDefeatInARowCount,
                                                                     data.defeatIncreaseCurve));
}

void BattleModeManager::SetCurrentBattleModeValue(float value) {
    Preferences::SetFloat(Key::BattleModeValue, value);
    _currentBattleModeValue = value;
}

void BattleModeManager::ProcessBattleModeAnimation() {
    // Dropped so that the call below builds a new one from the avatar of the current menu.
    _battleModeAvatarAnimation.reset();
    OnGameModeChanged(GameManager::Instance()->GameMode());
}

void BattleModeManager::SetArenaAside(bool aside) {
    // Outside battle mode the arena is left alone; otherwise a call with false would bring it into
    // the campaign's menu.
    const bool inArena = GameManager::Instance()->GameMode() == EGameMode::BATTLE && _battleModeAvatarAnimation &&
                         _battleModeAvatarAnimation->IsInScene();
    if (inArena) _battleModeAvatarAnimation->ProcessBattleModeAnimation(!aside);
}

void BattleModeManager::OnGameModeChanged(EGameMode mode) {
    if (!_battleModeAvatarAnimation || !_battleModeAvatarAnimation->IsInScene()) {
        const Ref<MainScene> menu = FindInScene<MainScene>();
        // Without a menu in the scene there is no avatar to animate, and a later call sets the
        // arena up.
        if (!menu) return;
        _battleModeAvatarAnimation.emplace(menu->avatar, _arena, _avatar);
    }
    _battleModeAvatarAnimation->ProcessBattleModeAnimation(mode == EGameMode::BATTLE);
}

#pragma once

#include "flow/EGameMode.h"
#include "foundation/utilities/SceneSingleton.h"
#include "modes/battle/BattleModeAvatarAnimation.h"
#include "modes/battle/BattleModeData.h"

class GameUi;
struct LevelDescription;

/// Presents the bots of a battle as other players, keeps their finishing order, and moves the difficulty with the
/// player's results. Nothing goes over the network. It lives with the hub.
class BattleModeManager : public SceneSingleton<BattleModeManager> {
public:
    const PseudoPool* _pseudoPool = nullptr;
    const FlagPool* _flagPool = nullptr;
    const BattleModeData* _battleModeData = nullptr;
    const ::EmojiData* _emojiData = nullptr;
    Template<> _arena;
    Template<Avatar> _avatar;

    void Init();

    const ::EmojiData& EmojiData() const { return *_emojiData; }
    /// Those of the current battle, the player's first.
    const std::vector<PlayerDescription>& PlayerDescriptions() const { return _playerDescriptions; }
    int PlayerCount() const { return _playerCount; }
    /// The bots' settings are spread from 0 to 1, but the value has no bounds.
    float CurrentBattleModeValue() const { return _currentBattleModeValue; }
    int UnlockedLevel() const { return _battleModeData->UnlockedLevel(); }
    /// Empty from the fourth place on.
    Sprite GetMedalByPosition(int position) const;

    void ChangePlayerName(const std::string& name);

    /// Makes up opponents for the level that the hub has prepared, and stages the search for them.
    void OnStartButtonPressed();
    /// For a rematch with the same opponents.
    void Reset();
    /// That side is out, or is the last one standing. One that came back and falls again is placed by its last fall.
    void UpdatePosition(BuildingTeam team);
    void OnLevelFailed();

    /// When a menu scene starts.
    void ProcessBattleModeAnimation();
    /// Takes the arena and its opponent out of the way while the player's unit is to be seen alone.
    void SetArenaAside(bool aside);

    void OnCreate() override;

protected:
    void OnDestroySpecific() override;

private:
    void GeneratePlayersDescription(const LevelDescription& level);
    void OnLevelCompleted(EGameMode mode);
    void OnGameModeChanged(EGameMode mode);
    void SetCurrentBattleModeValue(float value);

    Ref<GameUi> _gameUI;
    std::optional<BattleModeAvatarAnimation> _battleModeAvatarAnimation;
    PlayerDescription _playerDescription;
    std::vector<PlayerDescription> _playerDescriptions;
    int _playerCount = 0, _playerLeftCount = 0;
    float _currentBattleModeValue = 0;
    int _currentVictoryInARowCount = 0, _currentDefeatInARowCount = 0;
};

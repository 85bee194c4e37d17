#pragma once

#include "engine/Core.h"
#include "engine/ui/Sprite.h"
#include "match/board/BuildingTeam.h"

/// One participant of a battle.
struct PlayerDescription {
    std::string pseudo;
    Sprite flag;
    BuildingTeam team = BuildingTeam::NONE;
    Color color;
    bool mainPlayer = false;
    /// 1 is the winner; 0 until it is known.
    int position = 0;

    /// Last place sorts first.
    int CompareTo(const PlayerDescription& other) const {
        return (position < other.position) - (position > other.position);
    }
};

/// How far a result moves the difficulty. The curves are of the streak so far, as a share of the longest that counts.
struct BattleModeDifficultyAdjustData {
    float startValue = 0;
    Curve victoryIncreaseCurve, defeatIncreaseCurve;
    int maxVictoryInARowCount = 1, maxDefeatInARowCount = 1;
    FIELDS(startValue, victoryIncreaseCurve, maxVictoryInARowCount, defeatIncreaseCurve, maxDefeatInARowCount)
};

struct PlayerDescriptionColor {
    Color color;
    BuildingTeam team = BuildingTeam::NONE;
    FIELDS(color, team)
};

/// The colours of the participants' rows.
struct BattleModePlayerColorData {
    Color playerColor;
    std::vector<PlayerDescriptionColor> enemiesColorDescription;
    FIELDS(playerColor, enemiesColorDescription)

    Color PlayerColor() const { return playerColor; }
    /// Transparent for a team without an entry.
    Color GetColor(BuildingTeam team) const;
};

/// The names of the medals' sprites.
struct BattleModeMedalData {
    std::string bronzeMedal, silverMedal, goldMedal;
    FIELDS(bronzeMedal, silverMedal, goldMedal)
};

/// The tuning of battle mode.
struct BattleModeData {
    int _unlockedLevel = 0;
    ::BattleModeDifficultyAdjustData _battleModeDifficultyAdjustData;
    ::BattleModePlayerColorData _battleModePlayerColorData;
    ::BattleModeMedalData _battleModeMedalData;
    FIELDS(_unlockedLevel, _battleModeDifficultyAdjustData, _battleModePlayerColorData, _battleModeMedalData)

    int UnlockedLevel() const { return _unlockedLevel; }
    const auto& BattleModeDifficultyAdjustData() const { return _battleModeDifficultyAdjustData; }
    const auto& BattleModePlayerColorData() const { return _battleModePlayerColorData; }
    const auto& BattleModeMedalData() const { return _battleModeMedalData; }
};

/// The flags that participants fly.
struct FlagPool {
    /// Where the system keeps its pictures of national flags.
    std::string folder;
    /// Country codes, or the names of the game's own sprites.
    std::vector<std::string> _flags;
    FIELDS(folder, _flags)

    /// An index outside the pool counts as 0.
    Sprite At(int index) const;
    /// A country whose picture is not installed gets a plain flag.
    Sprite SpriteOf(const std::string& entry) const;
};

/// The names that opponents go by.
struct PseudoPool {
    std::vector<std::string> _strings;
    FIELDS(_strings)

    /// A name whose length lies strictly between the bounds, -1 being no upper bound; empty when there is none.
    std::string GetRandomString(int minLength, int maxLength) const;
};

/// The faces that rise over buildings when one changes hands.
struct EmojiData {
    std::vector<std::string> _happyFaces, _sadFaces;
    FIELDS(_happyFaces, _sadFaces)

    Sprite GetRandomHappyFace() const;
    Sprite GetRandomSadFace() const;
};

/// Draws from the pools. One that is too small to do without repeats is logged, and repeats.
namespace RandomizePseudo {
std::vector<std::string> GetRandomPseudos(const PseudoPool* pool, int count, bool allowDuplicates);
std::vector<Sprite> GetRandomFlags(const FlagPool* pool, int count, bool allowDuplicates);
} // namespace RandomizePseudo

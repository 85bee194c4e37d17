#pragma once

#include "flow/EGameMode.h"
#include "match/levels/LevelLayout.h"

/// Describes a match for a test: its level, and the player and settings it is played with.
///
///     Board().Blue(20).Red(7).Kind(BuildingType::ATTACK).Neutral(3).At(4, 0).Setting("prolongedWin", true).Still()
///
/// Buildings get the ids 0, 1, 2 and so on. Unless moved, the first six all reach each other, and the first two face
/// each other at z = -7 and 7. No team has a bot until it is given one. The remote settings are the code's defaults,
/// but with the plain menu and without interstitials.
class Board {
public:
    /// The shipped campaign level of that number, in place of a board made here.
    static Board Campaign(int level);
    /// Any level text, sound or not.
    static Board FromText(LevelText text);

    Board& Add(BuildingTeam team, int score);
    Board& Blue(int score) { return Add(BuildingTeam::BLUE, score); }
    Board& Red(int score) { return Add(BuildingTeam::RED, score); }
    Board& Green(int score) { return Add(BuildingTeam::GREEN, score); }
    Board& Yellow(int score) { return Add(BuildingTeam::YELLOW, score); }
    Board& Neutral(int score) { return Add(BuildingTeam::NONE, score); }

    // These change the building that was added last.
    Board& At(float x, float z);
    Board& Kind(BuildingType type);
    Board& Max(int maxScore);
    Board& Mystery();
    Board& Flying();

    /// Along x, unless turned.
    Board& Wall(float x, float z, float length, float yaw = 0);
    /// A bot that plays these steps, `{Bot::ActionType::CONNECT, seconds, from, to}`, and then stops.
    Board& Script(BuildingTeam team, std::vector<SerializableEditorBotAction> steps);
    /// Lets the team's bot play freely, after its script if it has one.
    Board& Brain(BuildingTeam team, float minSeconds, float maxSeconds);
    /// No building grows or sends by itself. Only a MatchPlaytest holds the board so: a level file cannot say it, and
    /// a board that nobody sends from never ends.
    Board& Still();

    Board& Mode(EGameMode gameMode);
    /// The campaign level's number; 5 unless set.
    Board& Level(int number) { return level = number, *this; }
    /// A field of the player's save. To begin with there are 5 lives, and every tutorial has been seen.
    Board& Saved(std::string_view field, Json value);
    /// A field of RemoteConfigSettings, or of LifeSystemSettings.
    Board& Setting(std::string_view field, Json value);
    Board& LifeSetting(std::string_view field, Json value);

    /// Empty for a campaign level. It leaves out `still`.
    std::optional<LevelText> Text() const;

    LevelLayout layout;
    EGameMode mode = EGameMode::CAMPAIGN;
    bool still = false;
    int level = 5;
    Json save, settings, lifeSettings;

private:
    SerializableEditorBot& BotOf(BuildingTeam team);

    bool shipped_ = false;
    std::optional<LevelText> text_;
};

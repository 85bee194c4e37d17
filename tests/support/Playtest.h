#pragma once

#include "app/Game.h"
#include "tests/support/Harness.h"

class GameManager;
class GameUi;

/// The whole real game under a harness. Plant what the player has, and then launch:
///
///     Playtest game;
///     game.Remote("dailyChallenge", true).Lives("enabled", true).Player("coins", 300).StartAtMenu(15);
class Playtest : public Harness {
public:
    explicit Playtest(Edition edition = Edition::Development) : Harness(GameSetup(edition)) {}
    explicit Playtest(EngineSetup setup) : Harness(std::move(setup)) {}

    // Each of these sets one key of a file in the data folder, for the next launch.

    /// A field of the player's save.
    Playtest& Player(std::string_view field, Json value);
    Playtest& Preference(std::string_view key, Json value);
    /// A field of RemoteConfigSettings. Once any remote setting is planted, the others have the code's defaults.
    Playtest& Remote(std::string_view field, Json value) { return Remote("RemoteConfigSettings", field, value); }
    Playtest& Remote(std::string_view record, std::string_view field, Json value);
    /// A field of LifeSystemSettings.
    Playtest& Lives(std::string_view field, Json value) { return Remote("LifeSystemSettings", field, value); }
    Playtest& Cohort(std::string name);

    /// Launches, or launches again, with consent given, and runs until the hub has left scene "Main".
    void Boot();
    /// Boots as a player at that level, from 1, and runs until the menu is up. What was not planted is the simplest:
    /// the plain menu scene, no interstitials, five lives and every tutorial seen.
    void StartAtMenu(int level = 5);
    /// As StartAtMenu, and on until the match of that level has begun. A `levelText` stands in for its level file.
    void StartMatch(int level = 5, const std::string& levelText = {});

    GameManager& hub() const;
    GameUi& ui() const;
    /// Whether a panel or view of that class is visible.
    bool IsOpen(std::string_view className) const;
    /// A JSON file of the data folder as it stands; null when there is none.
    Json ReadJson(std::string_view name) const;

protected:
    void PlantDefaults(int level);
    void Await(std::string_view what, const std::function<bool()>& condition);

private:
    Playtest& Plant(std::string_view file, std::string_view key, Json value);
};

/// The class names of the visible panels and views.
std::vector<std::string> VisibleScreens();

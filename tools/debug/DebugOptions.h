#pragma once

#include <variant>

#include "engine/Core.h"

class LevelChestRegistry;
class TownManager;
struct LevelChestDatabase;

/// Puts a heading above an entry in a list of options.
struct SubHeaderAttribute {
    std::string header;
};

/// What a tester can set and do, from the debug panel or the driver. An action with nothing to act on logs that.
class DebugOptions {
public:
    /// A property or an action.
    struct Entry {
        std::string name;
        std::variant<int*, bool*, Action> target;
        SubHeaderAttribute subHeader;
    };

    static DebugOptions& Current() { return *current; }

    /// Handed over by the town's scene.
    Ref<::LevelChestRegistry> LevelChestRegistry;
    const ::LevelChestDatabase* LevelChestDatabase = nullptr;
    Ref<::TownManager> TownManager;

    /// For `ChangeLevel`.
    int CurrentLevel = 1;
    /// Whether the town is loaded again after the level has changed.
    bool ReloadScene = false;
    /// For `PlaceBuildings`.
    int AmountOfBuildings = 0;

    std::vector<Entry> Entries();

    void Add500Coins();
    void Remove100Coins();
    void SucceedLevel();
    void ChangeLevel();
    void FailLevel();
    void FillChest();
    void PlaceBuildings();
    void Add500ToPiggyBank();
    void ShowPelloqDebugger();

private:
    static RunStatic<DebugOptions> current;

    void ShowNewLevel() const;
};

/// Makes that the level to play next, in the save too.
void JumpToLevel(int level);
/// Has the menu, if it is up, show the player's progress afresh.
void RefreshMainMenu();

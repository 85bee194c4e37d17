#pragma once

#include "engine/Core.h"
#include "town/model/TownRegistry.h"

class GameManager;
class SaveManager;
class TownBuilderController;
class TownManager;

/// Boots the town scene: loads the save, hands out what a won level has earned, and brings up the builder screen.
class TownInitializer : public Component {
public:
    Ref<TownManager> _townManager;
    Ref<TownBuilderController> _townBuilderController;
    Ref<SaveManager> _saveManager;
    /// The save may have to come from the server, so this can take a while.
    bool Initialized = false;

    /// In choice mode: the fewer villagers are waiting, the likelier it is that more come.
    static void TryAddVillagers(TownRegistry& registry);

    void OnCreate() override;

private:
    void OnSaveLoaded(bool existingSave);
    void TryUnlockGameLevelAchievement();
    /// Once the town and the chest have taken what the last win gives them.
    void ForgetTheWin();

    TownProfile _townProfile;
    std::optional<TownRegistry> _townRegistry;
    Ref<GameManager> _gameManager;
    /// Whether the town's file was there when the scene began.
    bool _hadFile = false;
};

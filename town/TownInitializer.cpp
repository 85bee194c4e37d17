#include "town/TownInitializer.h"

#include "flow/GameManager.h"
#include "flow/player/PlayerRegistry.h"
#include "services/persistence/SaveFiles.h"
#include "services/persistence/SaveManager.h"
#include "services/settings/RemoteConfigLoader.h"
#include "town/TownManager.h"
#include "town/screens/BuildingChoiceController.h"
#include "town/screens/TownBuilderController.h"

void TownInitializer::OnCreate() {
    _gameManager = GameManager::Instance();
    if (!_gameManager) return Scenes::Load("Main");
    _gameManager->OnMenuSceneLoaded();
    _saveManager->Init();
    // A file that is there and yet gives no town has lost the town.
    _hadFile = Files::Exists(SaveFile(_saveManager->key).path());
    _saveManager->TryLoad(_townProfile.Content(), [this](bool existingSave) { OnSaveLoaded(existingSave); });
}

void TownInitializer::OnSaveLoaded(bool existingSave) {
    _townProfile = existingSave ? TownProfile(_townProfile.Content()) : TownProfile();
    _saveManager->RefreshSave(_townProfile.Content());
    TownRegistry& registry = _townRegistry.emplace(_townProfile);
    _saveManager->Register(registry);

    const bool succeeded = *GameManager::s_LevelSucceeded;
    _townManager->Construct(registry, *_gameManager->PlayerRegistry());
    _townBuilderController->Construct(registry, *_townManager, succeeded);
    if (succeeded && RemoteConfigLoader::RemoteSettings().choiceForBuilding) {
        // The choice is kept until it is made, and so is a building that is still to be placed: both are the
        // player's.
        registry.AddBuildingChoice();
        TryAddVillagers(registry);
    } else if (succeeded) {
        TryUnlockGameLevelAchievement();
    }
    // After the win's own buildings, which bring their villagers.
    if (existingSave ? _townProfile.BuildingsLost() : _hadFile) {
        const PlayerRegistry& player = *_gameManager->PlayerRegistry();
        _townManager->GiveBackLostBuildings(std::max(player.CurrentLevel(), player.HighestLevelProgress()));
    }

    // A choice that a video has just given is written at once, after the screen has counted it.
    if (RemoteConfigLoader::RemoteSettings().choiceForBuilding)
        _townBuilderController->rvBuildingController->OnRvSuccess.Add(this, [this] { _saveManager->Save(); });

    _townManager->Initialize();
    _townBuilderController->Show();
    Initialized = true;
    if (succeeded) ForgetTheWin();
}

void TownInitializer::ForgetTheWin() {
    // The level chest, awake before this, has counted the win too and written its point. What the town took is
    // written before the player's save forgets the win, so a game killed in between gives it again, not loses it.
    _saveManager->Save();
    _gameManager->PlayerRegistry()->SetLevelSucceeded(false);
    _gameManager->_saveManager->Save();
}

void TownInitializer::TryUnlockGameLevelAchievement() {
    _townManager->UnlockGameLevel(_gameManager->PlayerRegistry()->CurrentLevel());
}

void TownInitializer::TryAddVillagers(TownRegistry& registry) {
    if (Random::Range(1, 4) >= registry.TownProfile().VillagerCount()) registry.AddVillagers(Random::Range(2, 7));
}

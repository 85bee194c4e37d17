#include "town/TownInitializer.h"

#include "flow/GameManager.h"
#include "flow/player/PlayerRegistry.h"
#include "services/persistence/SaveManager.h"
#include "services/settings/RemoteConfigLoader.h"
#include "town/TownManager.h"
#include "town/screens/TownBuilderController.h"

void TownInitializer::OnCreate() {
    _gameManager = GameManager::Instance();
    if (!_gameManager) return Scenes::Load("Main");
    _gameManager->OnMenuSceneLoaded();
    _saveManager->Init();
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
        _townProfile.ClearUnlockedBuildingProfile();
        TryAddVillagers(registry);
    } else if (succeeded) {
        TryUnlockGameLevelAchievement();
    }

    _townManager->Initialize();
    _townBuilderController->Show();
    Initialized = true;
}

void TownInitializer::TryUnlockGameLevelAchievement() {
    _townManager->UnlockGameLevel(_gameManager->PlayerRegistry()->CurrentLevel());
}

void TownInitializer::TryAddVillagers(TownRegistry& registry) {
    if (Random::Range(1, 4) >= registry.TownProfile().VillagerCount()) registry.AddVillagers(Random::Range(2, 7));
}

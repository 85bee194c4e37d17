#include "town/MainContext.h"

#include "economy/boosters/BoosterPacks.h"
#include "economy/piggybank/PiggyBankRegistry.h"
#include "flow/GameManager.h"
#include "flow/player/PlayerRegistry.h"
#include "services/settings/RemoteConfigLoader.h"
#include "town/TownInitializer.h"
#include "town/TownManager.h"
#include "town/screens/TownBuilderController.h"

void MainContext::OnCreate() {
    for (const Ref<UIViewController>& view :
         std::initializer_list<Ref<UIViewController>>{boosterPackReminderController, townBuilderController,
                                                      collectionUnlockedController, piggyBankPurchaseController})
        if (view) view->Hide();
    StartRoutine(WaitForTownInitialized());
}

Routine MainContext::WaitForTownInitialized() {
    co_await Until([this] { return townInitializer->Initialized; });
    if (townManager->PendingBuildings().empty())
        StartSequence();
    else
        townManager->OnBuildModeExit.Add(this, &MainContext::OnBuildModeExit);
}

void MainContext::StartSequence() {
    _sequence.Clear();
    if (CheckBoosterReminderVisible()) _sequence.Queue(boosterPackReminderController);
    if (collectionUnlockedController && CheckCollectionUnlocked()) _sequence.Queue(collectionUnlockedController);
    if (piggyBankUnlockController && CheckPiggyBankUnlocked()) _sequence.Queue(piggyBankUnlockController);
    _sequence.Run();
}

bool MainContext::CheckBoosterReminderVisible() const {
    return RemoteConfigLoader::RemoteSettings().puShopFeedback &&
           boosterPackReminderData->IsDue(townManager->PlayerRegistry().HighestLevelProgress());
}

bool MainContext::CheckCollectionUnlocked() const {
    const auto& settings = RemoteConfigLoader::RemoteSettings();
    return settings.enableCollectionMeta &&
           townManager->PlayerRegistry().HighestLevelProgress() == settings.collectionUnLockAtLevel;
}

bool MainContext::CheckPiggyBankUnlocked() const {
    return RemoteConfigLoader::RemoteSettings().piggyBankEnabled &&
           townManager->PlayerRegistry().CurrentLevel() == GameManager::Instance()->PiggyBankData()->UnlockLevel();
}
